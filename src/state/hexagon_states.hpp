#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace parapet {

// The state of every hexagon of the campaign's upgrade menu, found by its saved name ("UMH_MortarLState").
// 0 is out of reach, 1 available and 2 bought; a final hexagon counts its bought neighbours instead, is
// available at 6 and bought at 7.
struct UpgradeMenuButtonsStates {
    static constexpr std::size_t kCount = 98;
    static const std::array<std::string_view, kCount> kNames;

    // A new campaign can reach the intelligence hexagon, the first of the list, and nothing else.
    std::array<short, kCount> States{1};

    // Throws on an unknown name.
    short& operator[](std::string_view name);

    bool operator==(const UpgradeMenuButtonsStates&) const = default;
};

}  // namespace parapet
