/*
 * Parses a front's atlas file into an AtlasPage. Entries joins continuation lines so that each
 * entry is one string; Read takes its first word as the kind and lets the matching reader consume
 * the rest of the stream. The readers share one notation for points, and a list of points runs to
 * the end of its entry.
 */
#include "campaign/map/atlas_page.hpp"

#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "engine/assets.hpp"

namespace parapet {
namespace {

constexpr ByFront<const char*> kAtlasFiles{"maps/west_atlas.txt", "maps/east_atlas.txt"};

// The file's entries, each joined into one line.
std::vector<std::string> Entries(const std::string& file) {
    std::vector<std::string> entries;
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // An indented line continues the entry above it, and its leading space keeps the numbers
        // apart. Blank lines and # lines are dropped without ending the entry.
        if (line.starts_with(' ') && !entries.empty())
            entries.back() += line;
        else if (!line.empty() && !line.starts_with('#'))
            entries.push_back(line);
    }
    return entries;
}

// Reads a point such as "3.5,-2". The character between the numbers is consumed but not compared
// with a comma.
std::istream& operator>>(std::istream& in, Vec2& point) {
    char comma = 0;
    return in >> point.x >> comma >> point.y;
}

AtlasPage::Line ReadLine(std::istream& in) {
    AtlasPage::Line line;
    // Stops at the first thing that is not a point, so the points must come last in an entry.
    for (Vec2 point; in >> point;)
        line.push_back(point);
    return line;
}

AtlasPage::Land ReadLand(std::istream& in) {
    std::uint32_t rgb = 0;
    in >> std::hex >> rgb >> std::dec;
    return {Color::Hex(rgb), ReadLine(in)};
}

// Towns are read with `isSized` false: they give no size or angle, and both stay 0.
AtlasPage::Name ReadName(std::istream& in, bool isSized) {
    AtlasPage::Name name;
    in >> name.Position;
    if (isSized)
        in >> name.Size >> name.Angle;
    char bar = 0;
    in >> bar;
    for (std::string& wording : name.Wordings) {
        // Spaces around each wording are trimmed. For a blank one the search finds nothing, npos +
        // 1 wraps to 0 and the whole string is erased.
        std::getline(in >> std::ws, wording, '|');
        wording.erase(wording.find_last_not_of(' ') + 1);
    }
    return name;
}

void ReadOrnaments(std::istream& in, std::vector<AtlasPage::Ornament>& ornaments) {
    std::string sprite;
    in >> sprite;
    for (const Vec2& position : ReadLine(in))
        ornaments.push_back({"campaign/atlas/" + sprite, position});
}

}  // namespace

AtlasPage AtlasPage::Read(Front front) {
    AtlasPage page;
    for (const std::string& entry : Entries(Assets::Read(kAtlasFiles[front]))) {
        std::istringstream in(entry);
        std::string kind;
        in >> kind;
        // A misspelt kind ends in the throw below instead of leaving scenery out unnoticed.
        if (kind == "page")
            in >> page.Sheet.Min >> page.Sheet.Max;
        else if (kind == "land")
            page.Lands.push_back(ReadLand(in));
        else if (kind == "river")
            page.Rivers.push_back(ReadLine(in));
        else if (kind == "mountains")
            page.Ranges.push_back(ReadLine(in));
        else if (kind == "scatter")
            ReadOrnaments(in, page.Ornaments);
        else if (kind == "country")
            page.Countries.push_back(ReadName(in, true));
        else if (kind == "sea")
            page.Seas.push_back(ReadName(in, true));
        else if (kind == "town")
            page.Towns.push_back(ReadName(in, false));
        else
            throw std::runtime_error("Unknown entry in an atlas page: " + kind);
    }
    return page;
}

}  // namespace parapet
