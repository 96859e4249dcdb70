#pragma once

#include <string>

#include "foundation/texts/text.hpp"
#include "state/vocabulary.hpp"

// How the countries, the crews and the supports are pictured and captioned, on whichever screen.
namespace parapet {

// The word that stands for each in the paths of its sprites.
std::string ArtNameOf(Country country);
std::string ArtNameOf(CrewKind kind);
std::string ArtNameOf(SupportKind kind);

// Sprite names.
std::string IconOf(Country country, CrewKind kind);
std::string IconOf(SupportKind kind);

const Text& CaptionOf(CrewKind kind);
const Text& CaptionOf(SupportKind kind);

}  // namespace parapet
