/*
 * Checks buttons, slider, text field and item notes by feeding pointer input to a display of
 * widgets and reading the resulting texts. The Widgets tests run once with a mouse and once with a
 * finger, and the Driver turns presses, slides and typing into input for the chosen device.
 * Separate tests cover which colliders the input dispatch lets through and how typed numbers are
 * told from other text.
 */
#include <gtest/gtest.h>

#include "engine/platform/pointer.hpp"
#include "foundation/input/input_controller.hpp"
#include "foundation/ui/kit.hpp"
#include "foundation/widgets/input_field.hpp"
#include "support/driver.hpp"
#include "support/widget_display.hpp"

namespace parapet {
namespace {

class Widgets : public testing::TestWithParam<Device> {
protected:
    Widgets() { game.Start(BuildWidgetDisplay); }

    Driver game{{.Input = GetParam()}};
};

TEST_P(Widgets, AButtonFiresOncePerTapHoweverQuickOrShaky) {
    const Vec2 yes = game.PixelOf("Yes");
    const bool mouse = GetParam() == Device::Mouse;
    for (int tap = 0; tap < 2; ++tap) {
        // Both taps are fed whole before any frame runs, so press and release wait together and
        // neither tap may be lost or merged.
        Pointer::Feed({mouse ? PointerEvent::MouseDown : PointerEvent::FingerDown, yes});
        Pointer::Feed({mouse ? PointerEvent::MouseUp : PointerEvent::FingerUp, yes});
    }
    game.Frames(8);
    EXPECT_EQ(game.TextOf("Count"), "2");

    game.Press(yes);
    // Four pixels are a shaky hand, not a drag: the button stays tinted as pressed. Letting go
    // over another button then cancels the press and restores the colour.
    game.MoveTo(yes + 4.f);
    EXPECT_FALSE(InputControllerScript::IsMouseOrTouchMovedWhilePressed);
    EXPECT_NE(game.Find("Yes").Get<SpriteRenderer>().GetColor(), kWhite);
    game.MoveTo(game.PixelOf("No"));
    game.Release();
    EXPECT_EQ(game.TextOf("Count"), "2");
    EXPECT_EQ(game.Find("Yes").Get<SpriteRenderer>().GetColor(), kWhite);
}

TEST_P(Widgets, ALossOfFocusEndsADrag) {
    game.Press(game.PixelOf("Slider"));
    // No release is ever fed for this press. The press itself sets the slider to 5; a drag still
    // alive could move it or swallow the tap that follows.
    game.LoseFocus();
    game.RegainFocus();
    game.Tap("Yes");
    EXPECT_EQ(game.TextOf("Slider"), "5");
    EXPECT_EQ(game.TextOf("Count"), "1");
}

TEST_P(Widgets, ASliderSnapsAndReachesBothEnds) {
    // The stops are 0, 5 and 10. A share of 0.3 means 3, nearer to 5 than to 0, and 0.7 means 7,
    // nearer to 5 than to 10.
    for (const auto& [share, value] : {std::pair{0.3f, "5"}, {1.f, "10"}, {0.7f, "5"}, {0.f, "0"}}) {
        game.Slide("Slider", share);
        EXPECT_EQ(game.TextOf("Slider"), value);
    }
}

TEST_P(Widgets, TheKeyboardIsModalAndHandsItsTextToTheField) {
    for (const auto& [keys, text] :
         {std::pair{"12.5", "12.5"}, {".1..2", "1.2"}, {"12345678901", "123456789"}}) {
        game.Type("Field", keys);
        EXPECT_EQ(game.TextOf("Field"), text);
    }
    game.Tap("Field");
    game.Tap("Field");
    // The keyboard is open, so the slider beneath it must not move. Hiding the field then has to
    // take the keyboard along, even after two taps on the field.
    game.Slide("Slider", 1);
    EXPECT_EQ(game.TextOf("Slider"), "0");
    game.Find("Field").SetActive(false);
    game.Frames();
    EXPECT_FALSE(game.TryFind("NumericKeyboard"));
}

TEST_P(Widgets, HoldingAnItemShowsItsNoteForAWhileEvenWhenTimeStands) {
    Time::SetScale(0);
    // A hold of 0.1 seconds is too short and 0.25 is enough. The note is still there after 3.5
    // seconds and gone after 4.1.
    game.Hold("Item", 0.1f);
    EXPECT_FALSE(game.TryFind("InfoWindow"));
    game.Hold("Item", 0.25f);
    game.Wait(3.5f);
    EXPECT_EQ(game.TextOf("InfoWindow"), "Need upgrade");
    game.Wait(0.6f);
    EXPECT_FALSE(game.TryFind("InfoWindow"));
}

INSTANTIATE_TEST_SUITE_P(, Widgets, testing::Values(Device::Mouse, Device::Finger),
                         [](const auto& info) { return info.param == Device::Mouse ? "Mouse" : "Finger"; });

TEST(InputDispatch, KeepsToTheMaskAndTheWhitelistAndDropsTenHits) {
    Driver game;
    int refused = 0;
    // The filter reads refused by reference, so assigning it later changes what is let through
    // without setting the filter again.
    InputControllerScript::ChooseWhitelist = [&] { return [&](int id) { return id != refused; }; };
    game.Start(BuildWidgetDisplay);
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::ModalMask);
    // The button is not on a layer of the modal mask, so this tap is lost; the next is lost to the
    // whitelist.
    game.Tap("Yes");
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::NormalMask);
    refused = game.Find("Yes").Get<Collider>().Id();
    game.Tap("Yes");
    EXPECT_EQ(game.TextOf("Count"), "0");

    // With the button and the backdrop, the eighth of these is the tenth hit.
    refused = 0;
    for (int extra = 1; extra <= 8; ++extra) {
        game.Find("Yes").Add("Extra").Attach<Collider>(Shape::Box({1, 1}));
        game.Tap("Yes");
    }
    // Taps with three to nine hits count, which makes seven. The one with ten is dropped whole and
    // logged.
    EXPECT_EQ(game.TextOf("Count"), "7");
    EXPECT_TRUE(game.Logged("inputcolliders no memory"));
}

TEST(InputException, TellsNumbersFromOtherText) {
    // Text that is no whole number becomes 0, even 12. with its bare point, which does pass as a
    // double. What is kept stays as typed, leading zero included.
    for (const auto& [typed, kept] : {std::pair{"", "0"}, {"12.", "0"}, {"042", "042"}})
        EXPECT_EQ(InputException::IfStringVoidReturn0(typed), kept);
    EXPECT_TRUE(InputException::IsDoubleFormat("12."));
    EXPECT_FALSE(InputException::IsDoubleFormat(""));
    // Digits too many for an int throw instead of giving false.
    EXPECT_THROW(InputException::IsInt32Format("99999999999"), std::out_of_range);
}

}  // namespace
}  // namespace parapet
