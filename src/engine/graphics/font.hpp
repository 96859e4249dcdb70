#pragma once

#include <string>
#include <string_view>

namespace parapet {

// The typefaces that ship with the game.
enum class Font { Label, LabelBold, Title, Italic };

inline constexpr int kFontCount = 4;

// A typeface's measures, in ems.
struct FontMetrics {
    static bool HasGlyph(Font font, char32_t letter);
    static float Advance(Font font, char32_t letter);
    static float Kerning(Font font, char32_t before, char32_t letter);
    static float CapitalHeight(Font font);
};

std::u32string DecodeUtf8(std::string_view text);

}  // namespace parapet
