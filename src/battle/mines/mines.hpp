#pragma once

#include <array>
#include <span>

#include "battle/effects/effect_setup.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

class AudioClip;

// The stretches of a field, from `left` to `right`, that keep clear of its trenches: one more than there are
// trenches. One between two close trenches runs backwards.
std::vector<Between> MinableRanges(float left, float right, std::span<const float> trenches);

// Lays the mines, its children. It also owns the clods that every kind of blast throws.
class MinesControllerScript final : public EffectsUserScript {
public:
    static constexpr std::string_view kMinePrefab = "Prefabs/GamePrefabs/Mines/Mine";

    static inline Ref<Node> TR;
    static inline int MineSmokeBang = 0;
    static inline int FunnelsIndex = 0;
    static inline int HaloIndex = 0;
    static inline std::array<int, 5> SingleDirtsIndexes{};
    static inline std::array<const AudioClip*, 3> BangAudioClip{};
    static inline std::vector<Between> XboundsAvaliableForGeneration;

    // The same number in every range; what does not divide evenly is not laid.
    static void GenerateMinesField(int numberOfMinesForAdding);

    // Buys one mine, if the side has the money, and lays it anywhere.
    static void FOR_ATRICTION_MODE_AddMine(Side side);

    // The mines still lying, per unit of minable width.
    static float Density();

private:
    void OnCreate() override;
    void OnStart() override;
    static void LayMine(Between range);
};

// Goes off under any man, and under a tank whose lane it lies in.
class MineScript final : public Script {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    bool isMineBanged_ = false;
};

// The blast, hidden below its mine until that goes off. It hurts both sides for two steps, then removes the
// mine.
class MineBangScript final : public Script {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;
    Routine EndBlast();
};

void RegisterMinePrefabs();
void BuildMines(Node& root);

}  // namespace parapet
