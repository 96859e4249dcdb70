#pragma once

#include "foundation/widgets/button.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The flags of a front's two sides, captioned "player" and "ai". The flags stay where they are and only the
// captions change sides. Whenever it is shown, the player is on the left.
class FlagsControllerScript : public Script {
public:
    Side PlayerSide() const { return playerSide_; }
    void ChangeSides();

protected:
    virtual Front ChosenFront() const = 0;
    virtual void ShowSides();

private:
    void OnEnable() override;

    Side playerSide_ = Side::Left;
};

// The arrow between the flags: MM_CW_CountriesArrowScript in the campaign window, MM_BA_CountriesArrowScript
// in the endless battle's, and MM_SG_CountriesArrowScript in the custom battle's.
class CountriesArrowScript final : public ButtonScript {
    void Clicked() override { Self().Parent().Get<FlagsControllerScript>().ChangeSides(); }
};

namespace menu {

// Adds each side's flags, `reach` to the left and to the right of `node`. With a `textSize` they get captions.
void AddSideFlags(Node& node, float reach, float flagSize, float textSize = 0);
void PaintSideFlags(Node& node, Front front);
void CaptionSideFlags(Node& node, Side playerSide);

// The flags and the arrow between them, for a `FlagsControllerScript`.
Node& AddSideSelector(Node& parent, Vec2 position, float flagSize);

}  // namespace menu
}  // namespace parapet
