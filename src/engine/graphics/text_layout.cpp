/*
 * Breaks a text into lines and gives each visible letter a pen position about the origin. The text
 * is decoded once, then wrapped and measured in ems at ever smaller sizes until it fits the box or
 * the smallest size is reached. Only then are alignment and pens worked out, from the lines of the
 * last attempt. The lines are views into the decoded text, which has to stay unchanged while they
 * are in use.
 */
#include "engine/graphics/text_layout.hpp"

#include <algorithm>

namespace parapet {
namespace {

constexpr float kLineHeight = 1.15f;
// Sixteen steps of 0.96 leave about 0.52 of the size, and a seventeenth would fall just below one
// half, so a text is wrapped at most 17 times.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.5f;

// Widths are in ems.
struct Line {
    std::u32string_view Letters;
    float Width;
};

float Step(Font font, std::u32string_view letters, std::size_t index) {
    const bool last = index + 1 == letters.size();
    const float kerning = last ? 0 : FontMetrics::Kerning(font, letters[index], letters[index + 1]);
    return FontMetrics::Advance(font, letters[index]) + kerning;
}

// Takes as many whole words as fit, and at least one, from the front of a paragraph.
Line TakeLine(std::u32string_view& paragraph, Font font, float limit) {
    Line line{{}, 0};
    float width = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        width += Step(font, paragraph, index);
        // A word ends before a space or at the end of the paragraph. Spaces themselves never end
        // one, so those behind the last word taken stay out of the line and its width.
        const bool endsWord = index + 1 == paragraph.size() || paragraph[index + 1] == U' ';
        if (!endsWord || paragraph[index] == U' ')
            continue;
        // The first word is taken even when it is too wide; otherwise nothing would be removed and
        // Wrap would never finish.
        if (width > limit && !line.Letters.empty())
            break;
        line = {paragraph.substr(0, index + 1), width};
    }
    // Drops the spaces at the break, so "ab  cd" with room for "ab" leaves "cd". A paragraph of
    // nothing but spaces is used up here and gives an empty line.
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.Letters.size()), paragraph.size()));
    return line;
}

std::vector<Line> Wrap(std::u32string_view text, Font font, float limit) {
    std::vector<Line> lines;
    while (!text.empty()) {
        std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        // Runs at least once, so that a blank line between two breaks still takes up its height. A
        // single break at the very end adds no line.
        do {
            lines.push_back(TakeLine(paragraph, font, limit));
        } while (!paragraph.empty());
    }
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    if (lines.empty())
        return {};
    // The first line counts 1 em and each further one 1.15, so three lines are 3.3 ems high.
    return {std::ranges::max(lines, {}, &Line::Width).Width, 1 + kLineHeight * (lines.size() - 1)};
}

// Where something of a length starts within a room centred on 0; `share` is 0 at the low end and 1 at the high.
float Start(float length, float room, float share) {
    // A length of 4 in a room of 10 starts at -5, -2 or 1 for shares of 0, 0.5 and 1. With no room
    // it starts at 0, -2 or -4, which aligns it on the origin.
    return -room / 2 + (room - length) * share;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box) {
    std::u32string letters = DecodeUtf8(text);
    std::erase(letters, U'\r');
    const bool boxed = box.x > 0 && box.y > 0;

    TextLayout layout{.Size = style.Size};
    std::vector<Line> lines;
    Vec2 extent;
    for (;; layout.Size *= kShrinkStep) {
        // The limit in ems grows as the size shrinks, so the breaks can change and each size needs
        // a new wrap.
        lines = Wrap(letters, style.Face, boxed ? box.x / layout.Size : INFINITY);
        extent = Extent(lines) * layout.Size;
        layout.Overflows = boxed && (extent.x > box.x || extent.y > box.y);
        if (!layout.Overflows || layout.Size * kShrinkStep < style.Size * kSmallestShare)
            break;
    }

    const float across = static_cast<float>(style.Horizontal) / 2;
    // Turned round because y points up: Top gives 1, Middle 0.5 and Bottom 0.
    const float up = 1 - static_cast<float>(style.Vertical) / 2;
    const Vec2 corner{Start(extent.x, box.x, across), Start(extent.y, box.y, up)};
    layout.Bounds = {corner, corner + extent};

    // Capitals and digits sit in the middle of their line.
    float baseline = layout.Bounds.Max.y - layout.Size * (1 + FontMetrics::CapitalHeight(style.Face)) / 2;
    for (const Line& line : lines) {
        float x = Start(line.Width * layout.Size, box.x, across);
        for (std::size_t index = 0; index < line.Letters.size(); ++index) {
            // A space yields no letter but still moves the pen.
            if (line.Letters[index] != U' ')
                layout.Letters.push_back({line.Letters[index], {x, baseline}});
            x += Step(style.Face, line.Letters, index) * layout.Size;
        }
        baseline -= kLineHeight * layout.Size;
    }
    return layout;
}

// A lead byte opens a letter with its payload bits, and each continuation byte shifts in six more:
// c3 a9 gives 3, then 3 * 64 + 0x29 = 0xe9. The test for an empty result keeps back() from being
// called when the text starts with a continuation byte.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (const unsigned char byte : text) {
        if ((byte & 0xc0) == 0x80 && !letters.empty())
            letters.back() = letters.back() << 6 | (byte & 0x3f);
        else if (byte < 0x80)
            letters.push_back(byte);
        else
            letters.push_back(byte & (byte < 0xe0 ? 0x1f : byte < 0xf0 ? 0x0f : 0x07));
    }
    return letters;
}

}  // namespace parapet
