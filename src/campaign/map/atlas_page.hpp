/*
 * Plain data that carries an atlas page from the reader of its file to the code that paints it.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "foundation/texts/text.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The scenery around a front's regions, as assets/maps/README.md describes it.
struct AtlasPage {
    using Line = std::vector<Vec2>;

    struct Land {
        // Full strength at the coast; the painter also mixes a little of it into the land's fill.
        Color Edge;
        Line Outline;
    };

    struct Ornament {
        std::string Sprite;
        Vec2 Position;
    };

    struct Name {
        Vec2 Position;
        float Size = 0;
        float Angle = 0;
        // Indexed by language, so an entry must give its wordings in that order.
        std::array<std::string, Language::Count> Wordings;
    };

    Rect Sheet;
    std::vector<Land> Lands;
    std::vector<Line> Rivers;
    std::vector<Line> Ranges;
    std::vector<Ornament> Ornaments;
    std::vector<Name> Countries;
    std::vector<Name> Seas;
    std::vector<Name> Towns;

    static AtlasPage Read(Front front);
};

}  // namespace parapet
