#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// Says who won and what each side lost and spent. Everything is read once, when it is made.
class WindowBattleEndedStatsScript final : public Script {
public:
    static constexpr std::string_view kPrefab = "Prefabs/WindowBattleEndedStats";

    static inline Ref<Node> TR;

    static void Build(Node& root);

private:
    void OnCreate() override { TR = Self(); }
    void OnStart() override;
};

// Leaves the battle.
class WindowBattleEndedOkButtonScript final : public ButtonScript {
public:
    static inline Ref<Node> TR;

private:
    void OnCreate() override { TR = Self(); }
    void Clicked() override;
};

}  // namespace parapet
