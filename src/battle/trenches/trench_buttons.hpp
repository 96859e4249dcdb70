#pragma once

#include "foundation/widgets/button.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// One of the controls over a trench that the player holds. Its presses never reach the field behind it, where
// they would fire a support.
class TrenchControlScript : public ButtonScript {
protected:
    Node& Controls() const;
    int TrenchIndex() const { return Controls().Parent().SiblingIndex(); }
    // Shows either the panel or the button that opens it.
    void ShowPanel(bool isOpen) const;

    void MouseDown() override;
};

// Opens its trench's panel and closes every other.
class TrenchButtonScript final : public TrenchControlScript {
private:
    void OnCreate() override;
    void Clicked() override;
    void ClosePanelIfChoosenAnotherTrenchPanel(int pressedID);
};

class TrenchButtonCloseScript final : public TrenchControlScript {
private:
    void Clicked() override { ShowPanel(false); }
};

// Shows the crew in one slot, and sends it on. It is hidden while the slot is free.
class SendCrewTrenchButtonScript final : public TrenchControlScript {
public:
    void Show(CrewKind kind, int unitsCount, int startUnitsCount);
    void LoseMan(int startUnitsCount) { SetUnitsCount(unitsCount_ - 1, startUnitsCount); }

private:
    void Clicked() override;
    void SetUnitsCount(int unitsCount, int startUnitsCount);

    int unitsCount_ = 0;
};

// A locked trench lets the player's further crews walk through.
class LockTrenchButtonScript final : public TrenchControlScript {
private:
    void OnEnable() override;
    void Clicked() override;
    void SetSprite();
};

void RegisterTrenchPrefabs();

}  // namespace parapet
