/*
 * Builds the cards for choosing a front and the displays that show the choice later. A card hands
 * its front to the caller's function. The displays hold a reference to a front kept elsewhere and
 * read it when they are enabled, so nothing has to tell them of a change made while they were
 * hidden.
 */
#include "menu/common/front_selection.hpp"

#include "menu/common/menu_kit.hpp"
#include "menu/common/side_selector.hpp"

namespace parapet::menu {
namespace {

constexpr ByFront<const char*> kPictures{"menu/west_front", "menu/east_front"};

class ChosenFrontScript final : public Script {
public:
    explicit ChosenFrontScript(const Front& chosen) : chosen_(chosen) {}

private:
    void OnEnable() override {
        // One script serves both displays: it fills whichever of label and picture its node
        // carries.
        if (auto* name = Self().TryGet<Label>())
            name->SetText(CaptionOf(chosen_)());
        if (auto* picture = Self().TryGet<SpriteRenderer>())
            picture->SetSprite(Sprite::Load(kPictures[chosen_]));
    }

    // Must outlive this script, as it is read anew and not copied.
    const Front& chosen_;
};

}  // namespace

void AddFrontButtons(Node& group, const std::function<void(Front)>& choose) {
    constexpr Vec2 kCardSize{12.7f, 12};
    for (Front front : kFronts) {
        Node& card = group.Add(std::string(NameOf(front)));
        const Vec2 position{front == Front::West ? -7 : 7, -0.7f};
        // The function is copied into the handler, since the parameter may be gone by the time of
        // a click. The group is hidden first, so that it is out of the way before the function
        // shows something else.
        ui::Button<ActionButtonScript>(card, position, {.Size = kCardSize, .Face = ui::Face::Paper},
                                       [&group, choose, front] {
                                           group.SetActive(false);
                                           choose(front);
                                       });
        card.Add("Picture", {0, 1.95f}).SetLocalScale(1.1f).Attach<SpriteRenderer>(kPictures[front]);
        ui::Caption(card.Add("Name"), {0, -2.55f}, {11.5f, 1.6f}, ui::Title, CaptionOf(front));

        Node& flags = card.Add("Flags", {0, -4.5f});
        AddSideFlags(flags, 3.1f, 2.2f);
        PaintSideFlags(flags, front);
        ui::Icon(flags.Add("Against"), {}, "menu/single_game", 1.7f);
    }
}

void AddChosenFrontName(Node& parent, Vec2 position, const Front& chosen) {
    Node& name = parent.Add("FrontName");
    ui::Caption(name, position, {12, 1.6f}, ui::Title);
    name.Attach<ChosenFrontScript>(chosen);
}

void AddChosenFrontPicture(Node& parent, Vec2 position, const Front& chosen) {
    Node& picture = parent.Add("FrontPicture", position).SetLocalScale(1.15f);
    // Has no sprite yet; ChosenFrontScript loads it when enabled.
    picture.Attach<SpriteRenderer>();
    picture.Attach<ChosenFrontScript>(chosen);
}

}  // namespace parapet::menu
