/*
 * Builds a small scene by hand, with a camera, input and advert services beside one window that
 * holds the widgets. The three local classes fill in what their base widgets leave to a game
 * screen: a slider's stops, a field's handling of text and an item's reaction to a press. The
 * three buttons at the bottom share one counter, so that their effect can be read from the window.
 */
#include "support/widget_display.hpp"

#include "engine/graphics/camera.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "foundation/ui/kit.hpp"
#include "foundation/widgets/info_window.hpp"
#include "foundation/widgets/input_field.hpp"
#include "foundation/widgets/numeric_keyboard.hpp"
#include "foundation/widgets/slider.hpp"

namespace parapet {
namespace {

class SnappingSlider final : public SliderFixedPositionsScript {
    void OnCreate() override {
        InitOnAwake(true);
        // The stops are taken from the slider's own bounds: both ends and the point halfway
        // between them, whatever length it is built with.
        const Vec2 start = MinBoundTR->Position();
        const Vec2 end = MaxBoundTR->Position();
        InitPoints({start, Lerp(start, end, 0.5f), end});
    }

    void SetLimits() override { MaxTextValue = 10; }
};

class DecimalField final : public AbstractInputFieldScript {
    void StartGetSymbols() override {
        // The keyboard opens empty rather than with the field's present text.
        NumericKeyboardControllerScript::InitStartString("");
        NumericKeyboardControllerScript::FloatInputEnabled();
    }

    void StopGetSymbols_GetStringFromKeyboard(const std::string& newText) override {
        // Text that is not a number, such as one with two dots, is replaced by "0", so the field
        // does not show it.
        Text->SetText(InputException::IsDoubleFormat(newText) ? newText : "0");
    }
};

class ExplainedItem final : public UIButtonsScript {
    void MouseDown() override {
        StartRoutine(InfoWindowLauncherScript::MouseHoldedForOpenInfoWindow(CampainUITexts::NeedUpgrade(), 0.2f,
                                                                            Self().Parent()));
    }

    // Left empty, so letting go does nothing in the item itself; its one action is the routine
    // that the press starts.
    void MouseUp() override {}
};

}  // namespace

void BuildWidgetDisplay(Node& root) {
    root.Add("Main Camera", {}, -11).Attach<Camera>(ui::kViewSize, ui::Faded);
    root.Add("Input").Attach<InputControllerScript>();
    AddAdvertServices(root);

    // The widgets below are children of the window and placed relative to it, so moving the window
    // moves them all.
    Node& window = root.Add("Window", {0, 2});
    ui::Modal(window, {20, 11}, Layers::InputColliders);
    ui::Caption(window.Add("Title"), {0, 4.2f}, {16, 1.4f}, ui::Title, CampainUITexts::EndTurnQuestion);
    ui::Rule(window.Add("Rule"), {0, 3.2f}, 12);
    ui::Slider<SnappingSlider>(window.Add("Slider"), {-3, 1.5f}, 9);
    ui::Field<DecimalField>(window.Add("Field"), {6, 1.5f}, {3, 1.2f});
    ui::Button<ExplainedItem>(window.Add("Item"), {-7, -1}, ui::Square("ui/glyph/lock", ui::Face::Paper));

    // Kept as a Ref and copied into each lambda, because the buttons act long after this function
    // has returned.
    Ref<Label> count = ui::Caption(window.Add("Count"), {0, -1}, {4, 1}, ui::Number, "0");
    // The label's text is the only store of the count: "7" is parsed and written back as "8". Yes
    // calls this directly, Video hands it to the advert as its callback, and No sets the text back
    // to "0".
    const auto add = [count] { count->SetText(ToText(ParseInt(count->GetText()) + 1)); };
    ui::Button<ActionButtonScript>(window.Add("Yes"), {-6, -3.5f},
                                   {.Face = ui::Face::Go, .Caption = CampainUITexts::Yes}, add);
    ui::Button<ActionButtonScript>(window.Add("Video"), {0, -3.5f},
                                   {.Caption = CampainUITexts::WatchAdForFreeUnlock, .Icon = "ui/glyph/play"},
                                   [add] { Adverts::ShowRewarded(add); });
    ui::Button<ActionButtonScript>(window.Add("No"), {6, -3.5f},
                                   {.Face = ui::Face::Danger, .Caption = CampainUITexts::No},
                                   [count] { count->SetText("0"); });
}

}  // namespace parapet
