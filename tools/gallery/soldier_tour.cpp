/*
 * Lays out soldier animations as sheets of still figures, one strip of eight moments for each
 * clip. The tour gathers strips by country and kind, and then the deaths in a list of their own.
 * ShootSheets cuts a list into scenes of up to 18 strips and pictures each, AddStrip fills one
 * row, and TimeOfFrame picks the moments.
 */
#include "battle/infantry/figure/death_clips.hpp"
#include "battle/infantry/figure/soldier_figure.hpp"
#include "battle/infantry/infantry_kinds.hpp"
#include "engine/graphics/camera.hpp"
#include "foundation/ui/kit.hpp"
#include "gallery/gallery.hpp"

namespace parapet {
namespace {

constexpr Color kMud = Color::Hex(0x75664d);
constexpr int kFrames = 8;
constexpr int kRows = 9;
constexpr Vec2 kCell{2.3f, 2.4f};

// One clip, played by one rig.
struct Strip {
    Country Nation;
    CrewKind Kind;
    // Not owned. Strips keep only the address, so the clip must live until ShootSheets is done
    // with the list.
    const SoldierClip* Motion;
    bool IsArmed = true;
};

// Evenly spaced, but for those nearest to a shot, which are moved onto it.
float TimeOfFrame(const SoldierClip& clip, int frame) {
    // The end of a looping clip is its start again, so eight frames share the length by 8 and
    // leave the end out. Other clips divide by 7 and so show their last moment. A loop of 1.6 s
    // and a single play of 1.4 s both get a spacing of 0.2 s.
    const float spacing = clip.Length() / (clip.Loops ? kFrames : kFrames - 1);
    for (float mark : clip.Marks) {
        // With a spacing of 0.2 s, a mark at 0.45 s rounds to frame 2, which is then shown at 0.48
        // s and not at 0.4 s. If two marks round to the same frame, the first in the list wins.
        if (RoundToInt(mark / spacing) == frame)
            return mark + 0.03f;
    }
    return spacing * frame;
}

void AddStrip(Node& row, const Strip& strip) {
    ui::Caption(row.Add("Name"), {0, 1.25f}, {}, ui::SmallLight.Left(), strip.Motion->Name);
    for (int frame = 0; frame < kFrames; ++frame) {
        auto& figure =
            row.Add("Frame", {(frame + 0.4f) * kCell.x, 0}).Attach<SoldierFigure>(strip.Nation, strip.Kind);
        figure.IsArmed = strip.IsArmed;
        // At speed zero the figure holds the moment given to Play, however long the scene runs
        // before the picture.
        figure.AR.SetSpeed(0);
        figure.AR.Play(*strip.Motion, 0, TimeOfFrame(*strip.Motion, frame));
    }
}

// Two columns of strips to a sheet.
void ShootSheets(Driver& game, Album& album, const std::string& name, const std::vector<Strip>& strips) {
    for (int first = 0; first < std::ssize(strips); first += 2 * kRows) {
        game.Start([&](Node& root) {
            root.Add("Camera").Attach<Camera>(kRows * kCell.y / 2 + 0.3f, kMud);
            for (int index = 0; index < 2 * kRows && first + index < std::ssize(strips); ++index) {
                // The left column starts at x = -19.1 and the right one at 0.5. Rows go down from
                // y = 9.4 to -9.8, as kRows / 2 is a whole 4 and the fifth row lies next to the
                // middle.
                const Vec2 place{index < kRows ? -kFrames * kCell.x - 0.7f : 0.5f,
                                 (kRows / 2 - index % kRows) * kCell.y - 0.2f};
                AddStrip(root.Add("Strip", place), strips[first + index]);
            }
        });
        // The first sheet keeps the plain name. The one that starts at strip 18 gets "_2".
        album.Shoot(first == 0 ? name : name + "_" + ToText(first / (2 * kRows) + 1));
    }
}

const Tour kSoldiers("soldiers", Tour::EnglishOnly, [](Driver& game, Album& album) {
    for (Country country : kCountries) {
        for (CrewKind kind : kInfantryKinds) {
            const ClipFamily& clips = kInfantry[kind].Animations();
            std::vector<Strip> strips;
            for (std::size_t index = 0; index < kHumanStateCount; ++index) {
                const auto state = static_cast<HumanState>(index);
                // This leans on the order of HumanState: Throwing and the states after it are
                // shown for Assault alone.
                if (clips.Has(state) && (state < HumanState::Throwing || kind == CrewKind::Assault))
                    strips.push_back({country, kind, &clips[state]});
            }
            strips.push_back(
                {country, kind, &DieGasAnimation(GasPosture::Standing), kind == CrewKind::Officer});
            ShootSheets(game, album, "rig_" + std::string(NameOf(country)) + std::string(NameOf(kind)), strips);
        }
    }

    std::vector<Strip> deaths;
    for (const SoldierClip& clip : DollClips()) {
        const bool isOfficer = clip.Name.starts_with("DollOfficer");
        // The size before the push is the index of this clip, so the deaths go round the countries
        // in turn.
        deaths.push_back({kCountries[deaths.size() % kCountries.size()],
                          isOfficer ? CrewKind::Officer : CrewKind::Rifleman, &clip, isOfficer});
    }
    ShootSheets(game, album, "rig_deaths", deaths);
});

}  // namespace
}  // namespace parapet
