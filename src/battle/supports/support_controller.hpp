#pragma once

#include <optional>

#include "battle/effects/effects_pool.hpp"
#include "state/unit_stats.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

class AudioClip;

// The event by which the player's button of a kind hears of his strike.
std::string LaunchEventName(Side side, SupportKind kind);

// Calls in the strikes of both sides, and keeps their shells, explosions and aiming areas.
class SupportControllerScript final : public EffectsUserScript {
public:
    using Clips = std::vector<const AudioClip*>;

    // A shell's travel in one physics step: away from its own side's edge, and down.
    static constexpr BySupport<Vec2> SupportVelocities{{{0, 0.6f}, {0, 1.2f}, {2, 1.5f}, {0, 0.6f}}};

    static inline Ref<SupportControllerScript> This;
    static inline Ref<Node> TR;
    static inline Ref<Node> BangsTR;
    static inline Ref<Node> SupportAreasTR;
    // The aiming area that takes the presses on the field, if any.
    static inline Ref<Node> CurrentActivatedSupportAreaGO;

    // Loaded only for the kinds that either side holds.
    static inline BySupport<int> FunnelsIndex;
    static inline int ExhaustGeneratorIndex = 0;
    static inline BySupport<Clips> GroundBangs;
    static inline BySupport<Clips> TankBangs;
    static inline BySupport<Clips> ProjectileFlying;

    // Spends one of the side's supports on a strike, unless it has none. Only the anti-tank gun heeds the y.
    static void Launch(Side whoIsLaunch, SupportKind kind, Vec2 landPosition);

    // Where a shell starts that is to land after `flyTime` seconds.
    static Vec2 CalculateStartProjectilePos(SupportKind kind, Vec2 landPos, Side side, float flyTime);

    // Shows a free explosion of the kind; null when all are in use.
    static Node* ActivateNewBang(SupportKind kind);

    // Shows one aiming area, or none, and hides the others.
    static void SomeSupportAreaSetActive(std::optional<SupportKind> shown);

    // Makes the kind's area the current one and selects its button alone, or leaves no area current.
    static void SupportAreaUnchoosed(SupportKind kind, bool isActive);

    // The parent of a side's shells of one kind.
    static Node& ShellsOf(Side side, SupportKind kind);

private:
    void OnCreate() override;
    static void LoadEffectsFor(SupportKind kind);
    static void LoadSoundsFor(SupportKind kind);

    Routine LaunchStrike(SupportKind kind, Side side, Vec2 areaPos, SupportCharacts characts);
    static void FireShell(Node& shell, SupportKind kind, Side side, Vec2 landPos);
};

}  // namespace parapet
