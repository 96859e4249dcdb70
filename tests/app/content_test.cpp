/*
 * Checks the game's content against its sources and its own assets. LiteralsIn collects the quoted
 * strings from the source folder, and two tests use them: one to see that sprite and sound names
 * lead to files, the other to see that every font can draw their characters. The remaining tests
 * build all prefabs and rasterise all sprites.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/platform/rasteriser.hpp"
#include "engine/scene/prefabs.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

// What stands between double quotes in the sources below a folder.
std::set<std::string> LiteralsIn(const std::string& folder) {
    std::set<std::string> literals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path());
        for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
            // Blank lines, preprocessor lines and lines that are wholly comment are passed over,
            // so include paths are not taken for names.
            const std::size_t start = line.find_first_not_of(' ');
            if (start == line.npos || line[start] == '#' || line.compare(start, 2, "//") == 0)
                continue;
            std::istringstream pieces(line);
            // Splitting at the quotes gives code and literal in turn. The code after the last
            // literal has no partner, which ends the loop.
            for (std::string code, literal;
                 std::getline(pieces, code, '"') && std::getline(pieces, literal, '"');)
                literals.insert(literal);
        }
    }
    return literals;
}

TEST(Content, EveryTemplateBuilds) {
    Driver game;
    StartBattle(game, {});
    // The shelf is inactive, so nothing built on it becomes active in the running battle.
    Node& shelf = Scenes::Root().Add("Shelf").SetActive(false);
    for (const std::string& path : Prefabs::Paths())
        EXPECT_NO_THROW(Prefabs::Make(path, &shelf)) << path;
}

// A name that the code completes with a number or a kind must at least begin that of a file.
TEST(Content, EverySpriteAndSoundThatTheCodeNamesExists) {
    std::vector<std::string> files = Assets::List("sprites");
    std::ranges::copy(Assets::List("sounds"), std::back_inserter(files));
    int named = 0;
    for (const std::string& literal : LiteralsIn(SOURCE_FOLDER)) {
        const std::string folder = literal.substr(0, literal.find('/'));
        const bool isSound = folder == "Sounds";
        // Only a literal whose first part is Sounds or an existing sprite folder is taken for an
        // asset name. One without a slash is its own folder, and is skipped.
        if (folder == literal || folder.empty() || folder[0] == '.' ||
            !(isSound || Assets::Exists("sprites/" + folder)))
            continue;
        // A name is cut at its first brace, so "ui/level{}" would be looked for as "ui/level".
        // Matching by beginning also spares the file's extension.
        const std::string stem = literal.substr(0, literal.find('{'));
        const std::string beginning = isSound ? "sounds" + stem.substr(folder.size()) : "sprites/" + stem;
        EXPECT_TRUE(std::ranges::any_of(files, [&](const std::string& file) {
            return file.starts_with(beginning);
        })) << literal;
        ++named;
    }
    // Without this the test would pass if the scan found no names at all.
    EXPECT_GT(named, 100);
}

TEST(Content, EverySpriteDrawsSomethingWithNothingThatTheRasteriserDrops) {
    for (const std::string& file : Assets::List("sprites")) {
        const Sprite sprite = Sprite::FromSvg(file, Assets::Read(file));
        for (const char* dropped :
             {"<use", "<text", "<image", "<pattern", "<clipPath", "<mask", "<filter", "rgba("})
            EXPECT_EQ(sprite.Svg().find(dropped), std::string::npos) << file << " has " << dropped;
        // The longer side becomes 64 pixels: a sprite of 16 by 8 is drawn at 64 by 32.
        const Vec2 size = sprite.Size() * (64 / std::max(sprite.Size().x, sprite.Size().y));
        const Image image = Rasteriser::Svg(sprite.Svg(), CeilToInt(size.x), CeilToInt(size.y));
        EXPECT_TRUE(std::ranges::any_of(image.Pixels, [](Pixel pixel) { return pixel.A > 0; })) << file;
    }
}

TEST(Content, EveryCharacterOfEveryTextHasAGlyphInEveryFont) {
    std::set<char32_t> letters;
    for (const std::string& text : LiteralsIn(SOURCE_FOLDER))
        std::ranges::copy(DecodeUtf8(text), std::inserter(letters, letters.end()));
    // Shows that the sources were read and decoded beyond plain ASCII; with too few letters the
    // loop below would prove little.
    EXPECT_TRUE(letters.contains(U'ё') && letters.contains(U'¿'));
    for (int font = 0; font < kFontCount; ++font) {
        for (const char32_t letter : letters)
            EXPECT_TRUE(FontMetrics::HasGlyph(Font(font), letter)) << "font " << font << ", " << int(letter);
    }
}

}  // namespace
}  // namespace parapet
