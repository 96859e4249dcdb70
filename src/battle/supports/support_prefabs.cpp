/*
 * Builds, once and in advance, the node tree that support strikes draw on. Shells are stocked
 * apart for each side and kind, while explosions and aiming areas are shared by both sides. These
 * start out inactive, each with its script attached, to be switched on when a strike needs them.
 * Shells carry a trail and a body; a gas shell also carries its cloud and has no explosion of its
 * own. The controller script goes on last, over the finished tree.
 */
#include "battle/supports/support_prefabs.hpp"

#include "battle/effects/blast_animation.hpp"
#include "battle/effects/blast_prefabs.hpp"
#include "battle/supports/aiming_area.hpp"
#include "battle/supports/bang.hpp"
#include "battle/supports/shells.hpp"
#include "battle/supports/support_controller.hpp"
#include "battle/world.hpp"
#include "engine/graphics/particle_system.hpp"
#include "foundation/ui/kit.hpp"
#include "state/kind_art.hpp"

namespace parapet {
namespace {

// Enough for fully upgraded supports: a shell that finds no explosion does no damage.
constexpr int kShellsPerKind = 8;
// Gas has no entry under Bangs, so this stock alone limits how many gas clouds a side can have at
// once.
constexpr int kGasShells = 16;
constexpr int kBangsPerSecondOfClip = 4;
constexpr int kSpareBangs = 4;

constexpr BySupport<Color> kAreaColors{Color::Hex(0xffd98a), Color::Hex(0xff9a5c), Color::Hex(0xff7a66),
                                       Color::Hex(0xdde86e)};

// Wisps that creep along a cloud of gas, in the space of the cloud before it has grown.
ParticleStyle GasWisps() {
    return {.Picture = Sprite::Load("effects/gas_billow"),
            .Count = 4,
            .Loops = true,
            .Life = 5,
            .Source = {{-0.9f, -0.7f}, {0.7f, 0}},
            .Velocity = {{-0.03f, -0.01f}, {0.09f, 0.03f}},
            .Spin = 9,
            .StartSize = 0.2f,
            .EndSize = 0.42f};
}

// Both the trigger and the wisps belong to the cloud's own node, so scaling that node scales them
// together with the picture.
void BuildGasCloud(Node& cloud, Side side) {
    cloud.SetActive(false).SetLayer(BattleLayers::Gas);
    cloud.Attach<Collider>(Shape::Box(world::kGasCloudSize, world::kGasCloudCentre), Collider::Trigger);
    cloud.Attach<GasSmokeCloudScript>(side);
    // The trigger is where men's feet are; the picture reaches over their heads.
    cloud.Add("Sprite", world::kGasCloudCentre + Vec2{0, 0.15f})
        .SetLocalScale(1 / 3.f)
        .Attach<SpriteRenderer>("effects/gas_cloud");
    cloud.Attach<ParticleSystem>(GasWisps());
}

void BuildShell(Node& shell, SupportKind kind, Side side) {
    shell.SetActive(false);
    shell.Add("Trail", {0, 0.5f}).Attach<SpriteRenderer>("supports/shell_trail");
    shell.Add("Body").Attach<SpriteRenderer>("supports/" + ArtNameOf(kind) + "_shell");
    // A gas shell gets its cloud as a child and GasScript in place of ProjectileScript, so the
    // kind and side passed to the other shells reach it only as the side given to the cloud.
    if (kind == SupportKind::Gas) {
        BuildGasCloud(shell.Add("Cloud"), side);
        shell.Attach<GasScript>();
    } else {
        shell.Attach<ProjectileScript>(kind, side);
    }
}

void BuildShells(Node& units, Side side) {
    for (const SupportKind kind : kSupportKinds) {
        Node& shells = units.Add(std::string(kSupportNames[kind]));
        // The child count is the loop counter: each pass adds one shell, so the loop ends at 16
        // for gas and at 8 for the others. Under "Mortar" the shells are all called "MortarShell"
        // and can't be told apart by name.
        while (shells.ChildCount() < (kind == SupportKind::Gas ? kGasShells : kShellsPerKind))
            BuildShell(shells.Add(shells.Name() + "Shell"), kind, side);
    }
}

void BuildBangs(Node& bangs, SupportKind support) {
    const BangKind& kind = BangKind::Of(support);
    const BlastClip& clip = BlastClip::Load(kind.GroundAnimation);
    // The stock grows with the length of the clip, as a longer explosion stays in use longer. A
    // clip of 2.3 seconds gives 2.3 * 4 = 9.2, rounded up to 10, and with the spare ones 14.
    while (bangs.ChildCount() < CeilToInt(clip.Length() * kBangsPerSecondOfClip) + kSpareBangs) {
        Node& bang = bangs.Add(std::string(kind.Name)).SetActive(false).SetLayer(BattleLayers::Blasts);
        // The collider starts disabled, so showing the node doesn't by itself make the explosion
        // hurt anyone; something has to enable it.
        bang.Attach<Collider>(Shape::Oval(kind.BlastSize), Collider::Trigger).SetEnabled(false);
        SpriteRenderer& haze =
            bang.Add("Haze", {0, 0.4f}).Attach<SpriteRenderer>("effects/smoke_puff", Color::Hex(0x8a7658));
        // The haze takes its size from the same value as the collider, which keeps the picture in
        // step with the area that does damage.
        haze.SetSize(kind.BlastSize);
        bang.Attach<BangScript>(support, AddBlastAnimation(bang, clip), haze);
    }
}

void AddLine(Node& line, Vec2 size, Color color) {
    line.Attach<SpriteRenderer>("ui/solid", color.WithAlpha(0.6f)).SetSize(size);
}

void BuildArea(Node& area, SupportKind kind) {
    constexpr float kLineWidth = 0.05f;
    const Color color = kAreaColors[kind];
    const float height = world::kGroundPartSize.y;
    area.SetActive(false);
    // The rectangle is one unit wide here and is handed to the area's script, through which its
    // width can be changed later. Its height is that of a ground part, like the upright line.
    SpriteRenderer& rectangle =
        area.Add("Rectangle").Attach<SpriteRenderer>("supports/aiming_area", color).SetSize({1, height});
    AddLine(area.Add("LineY"), {kLineWidth, height}, color);
    // The anti-tank gun is the one kind that heeds the height of the aim, so it alone gets a level
    // line across the whole view.
    if (kind == SupportKind::AntiTank)
        AddLine(area.Add("LineX"), {ui::kWholeView.x, kLineWidth}, color);
    area.Add("Sight").Attach<SpriteRenderer>("supports/sight", color);
    area.Attach<AllSupportAreaScript>(kind, rectangle);
}

}  // namespace

Sprite SupportIcon(SupportKind kind) {
    return Sprite::Load(IconOf(kind));
}

void BuildSupports(Node& root) {
    Node& controller = root.Add("SupportController");
    BuildShells(controller.Add("LeftUnits"), Side::Left);
    BuildShells(controller.Add("RightUnits"), Side::Right);

    Node& bangs = controller.Add("Bangs");
    Node& areas = controller.Add("SupportAreas");
    for (const SupportKind kind : kSupportKinds) {
        const std::string name(kSupportNames[kind]);
        if (kind != SupportKind::Gas)
            BuildBangs(bangs.Add(name), kind);
        BuildArea(areas.Add(name + "Area"), kind);
    }
    controller.Attach<SupportControllerScript>();
}

}  // namespace parapet
