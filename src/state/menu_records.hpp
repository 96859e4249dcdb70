#pragma once

#include "state/vocabulary.hpp"

// What the main menu keeps between runs. The values given here are those of a first start.
namespace parapet {

struct MainMenuSaveData {
    int LanguageIndex = 0;

    bool operator==(const MainMenuSaveData&) const = default;
};

// The difficulties that have been unlocked in one of the menu's windows.
struct DifficultyUnlocks {
    bool IsMediumEnabled = false;
    bool IsHardEnabled = false;

    bool operator==(const DifficultyUnlocks&) const = default;
};

struct CampainWindowSaveData : DifficultyUnlocks {};
struct AttrictionWindowSaveData : DifficultyUnlocks {};

// The counts of the custom battle, and the kinds that have been unlocked anywhere in the game.
struct SingleGameSaveData {
    ByCrew<bool> CrewsEnabled{true, false, false, false, true, false};
    BySupport<bool> SupportsEnabled;
    bool MinesEnabled = false;
    BySide<CrewCounts> NumberOfCrews;
    BySide<BySupport<int>> NumberOfSupports;
    int NumberOfMines = 0;
    int FieldLength = 100;  // Written, never applied.

    void UnlockCrewsEnabled(CrewKind kind) { CrewsEnabled[kind] = true; }
    void UnlockSupportsEnabled(SupportKind kind) { SupportsEnabled[kind] = true; }
    void UnlockMines() { MinesEnabled = true; }

    bool operator==(const SingleGameSaveData&) const = default;
};

}  // namespace parapet
