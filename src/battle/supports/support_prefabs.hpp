#pragma once

#include "engine/graphics/sprite.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

class Node;

inline constexpr BySupport<std::string_view> kSupportNames{"Mortar", "Artillery", "AntiTank", "Gas"};

Sprite SupportIcon(SupportKind kind);

// Adds the support controller with all its shells, explosions and aiming areas.
void BuildSupports(Node& root);

}  // namespace parapet
