#pragma once

#include "engine/graphics/sprite.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

class Node;

// The name of a kind in the paths of its sprites.
inline constexpr BySupport<std::string_view> kSupportArtNames{"mortar", "artillery", "antitank", "gas"};
inline constexpr BySupport<std::string_view> kSupportNames{"Mortar", "Artillery", "AntiTank", "Gas"};

Sprite SupportIcon(SupportKind kind);

// Adds the support controller with all its shells, explosions and aiming areas.
void BuildSupports(Node& root);

}  // namespace parapet
