/*
 * Measures letters and draws them as white pictures with SDL_ttf. Each typeface is opened on first
 * use by FaceOf, which keeps two handles on it: one stays at the measuring size and answers
 * FontMetrics in fractions of the em, the other is resized for each letter that Rasteriser::Glyph
 * draws. Advances and kernings are kept per face once they have been asked for. A drawn letter is
 * cut down to its ink and, where an outline is wanted, spread outwards. The faces are shared
 * without a lock, so calls must not overlap between threads.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/assets.hpp"
#include "engine/platform/rasteriser.hpp"
#include "engine/platform/surfaces.hpp"

namespace parapet {
namespace {

// Indexed by the numeric value of Font, so the order here decides which file each font gets.
constexpr std::array<const char*, kFontCount> kFiles{
    "fonts/PTN57F.ttf", "fonts/PTN77F.ttf", "fonts/OldStandard-Bold.ttf", "fonts/OldStandard-Italic.ttf"};

// Measures are taken at one large size, so that a text breaks the same way in every window.
constexpr float kMeasuringSize = 1000;

// One typeface, opened once to measure and once to draw.
struct Face {
    std::string File;
    TTF_Font* Measuring = nullptr;
    TTF_Font* Drawing = nullptr;
    float CapitalHeight = 0;
    std::unordered_map<char32_t, float> Advances;
    std::unordered_map<std::uint64_t, float> Kernings;

    TTF_Font* Open(int hinting) const {
        // The stream only borrows File's bytes and the font goes on reading from them, so File
        // must not change while a handle is open. The 1 below hands the stream itself over to
        // SDL_ttf to close.
        SDL_RWops* bytes = SDL_RWFromConstMem(File.data(), static_cast<int>(File.size()));
        TTF_Font* font = Required(TTF_OpenFontRW(bytes, 1, kMeasuringSize), "open a font");
        TTF_SetFontHinting(font, hinting);
        return font;
    }
};

Face& FaceOf(Font font) {
    // Allocated once and not deleted, so the faces stay at one address and no destructor runs for
    // them at exit.
    static auto& faces = *new std::array<Face, kFontCount>;
    Face& face = faces[static_cast<int>(font)];
    // A null Measuring marks a face that is not open yet. File has to be filled before the two
    // calls of Open, which read from it.
    if (!face.Measuring) {
        TTF_Init();
        face.File = Assets::Read(kFiles[static_cast<int>(font)]);
        face.Measuring = face.Open(TTF_HINTING_NONE);
        face.Drawing = face.Open(TTF_HINTING_LIGHT);
        int top = 0;
        // The top of a flat capital above the baseline: 700 pixels at the measuring size give a
        // height of 0.7 em.
        TTF_GlyphMetrics32(face.Measuring, U'H', nullptr, nullptr, nullptr, &top, nullptr);
        face.CapitalHeight = top / kMeasuringSize;
    }
    return face;
}

// Cuts the empty rows and columns away but for one at each side, and whitens what is left.
GlyphImage Trimmed(const Image& cell, int penX, int baseline) {
    // The bounds start inside out, so the first pixel with ink sets all four, and right is still
    // -1 if there was none.
    int left = cell.Width, right = -1, top = cell.Height, bottom = -1;
    for (int y = 0; y < cell.Height; ++y) {
        for (int x = 0; x < cell.Width; ++x) {
            if (cell.At(x, y).A == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A letter without ink, such as a space, gets a picture of one pixel at the pen.
    if (right < 0)
        return {Image(1, 1)};
    // Ink in columns 3 to 7 is five wide and gives a picture of 7 - 3 + 3 = 7, which leaves one
    // clear column at either side.
    Image picture(right - left + 3, bottom - top + 3, {255, 255, 255, 0});
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            picture.At(x - left + 1, y - top + 1).A = cell.At(x, y).A;
    }
    // The offsets include the clear border: with ink from column 3 and the pen at column 2, Left
    // is 3 - 1 - 2 = 0.
    return {std::move(picture), left - 1 - penX, top - 1 - baseline};
}

// Spreads a letter by `radius` pixels in every direction.
GlyphImage Thickened(const GlyphImage& glyph, int radius) {
    const Image& thin = glyph.Picture;
    Image thick(thin.Width + 2 * radius, thin.Height + 2 * radius, {255, 255, 255, 0});
    for (int down = 0; down <= 2 * radius; ++down) {
        for (int across = 0; across <= 2 * radius; ++across) {
            // A soft-edged disc. With a radius of 2, a point two pixels straight across has cover
            // 3 - 2 = 1, while the corner of the square, 2.83 away, keeps only 0.17.
            const float cover = std::clamp(radius + 1 - std::hypotf(across - radius, down - radius), 0.f, 1.f);
            for (int y = 0; y < thin.Height; ++y) {
                for (int x = 0; x < thin.Width; ++x) {
                    std::uint8_t& alpha = thick.At(x + across, y + down).A;
                    // The strongest of the overlapping copies wins; a sum would run past 255 and
                    // wrap.
                    alpha = std::max(alpha, static_cast<std::uint8_t>(thin.At(x, y).A * cover));
                }
            }
        }
    }
    // The picture has grown by the radius on each side, so its corner moves out by as much and the
    // letter stays on its pen.
    return {std::move(thick), glyph.Left - radius, glyph.Top - radius};
}

}  // namespace

bool FontMetrics::HasGlyph(Font font, char32_t letter) {
    return TTF_GlyphIsProvided32(FaceOf(font).Measuring, letter);
}

float FontMetrics::Advance(Font font, char32_t letter) {
    Face& face = FaceOf(font);
    // A new entry starts at 0 and is filled once. If the font cannot give metrics, that 0 stays
    // and is not looked up again.
    const auto [found, isNew] = face.Advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.Measuring, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        found->second = advance / kMeasuringSize;
    }
    return found->second;
}

float FontMetrics::Kerning(Font font, char32_t before, char32_t letter) {
    Face& face = FaceOf(font);
    // The pair is packed into one key with the earlier letter in the upper half, so AV and VA have
    // separate entries.
    const auto [found, isNew] = face.Kernings.try_emplace(std::uint64_t{before} << 32 | letter);
    if (isNew)
        found->second = TTF_GetFontKerningSizeGlyphs32(face.Measuring, before, letter) / kMeasuringSize;
    return found->second;
}

float FontMetrics::CapitalHeight(Font font) {
    return FaceOf(font).CapitalHeight;
}

GlyphImage Rasteriser::Glyph(Font font, char32_t letter, int size, int outline) {
    TTF_Font* face = FaceOf(font).Drawing;
    // Has to come before the drawing and the metrics, since both use the handle's current size.
    TTF_SetFontSize(face, size);
    SDL_Surface* cell = TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255});
    if (!cell)
        return {Image(1, 1)};

    // The cell grows to the left and upwards for a letter that reaches beyond its pen or its line.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
    // Finds the pen inside the cell. A letter that starts 3 pixels left of its pen has it at
    // column 3, and one that rises 34 above the baseline in a font with an ascent of 30 has its
    // baseline at row 34.
    const GlyphImage glyph = Trimmed(TakeImage(cell), std::max(0, -left), std::max(top, TTF_FontAscent(face)));
    return outline > 0 ? Thickened(glyph, outline) : glyph;
}

}  // namespace parapet
