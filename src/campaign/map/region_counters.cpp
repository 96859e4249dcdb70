/*
 * Shows a region's crew counts and lets them run from old numbers to new ones. ChangeValues sets
 * the goal in final_ and either starts Count or shows the goal at once. Show writes what is on
 * screen back to shown_, so a change that arrives halfway continues from the visible numbers.
 */
#include "campaign/map/region_counters.hpp"

#include <fmt/format.h>

#include "campaign/map/region_data.hpp"
#include "engine/graphics/label.hpp"
#include "foundation/widgets/value_display.hpp"

namespace parapet {
namespace {

// The kinds that a region lacks stay in the background.
constexpr Color kAbsentKind{1, 1, 1, 0.3f};

void ShowCount(Node& counter, int count, Color color) {
    counter.SetTint(count > 0 ? kWhite : kAbsentKind);
    Label& value = counter.Find("Value").Get<Label>();
    value.SetText(ToText(count));
    value.SetColor(color);
    // The green of a full region is too dark for the black plate, and gets a pale ground.
    const bool isDark = color.R < 1 && color.G < 1;
    counter.Find("Chip").SetActive(count > 0 && isDark);
}

}  // namespace

void CrewsCountersScript::ChangeValues(const CrewCounts& crews, float time) {
    StopAllRoutines();
    final_ = crews;
    // The start is handed to Count as a copy, because Show overwrites shown_ in every frame of the
    // run.
    if (time > 0 && Live() && shown_ != crews)
        StartRoutine(Count(shown_, time));
    else
        Show(crews, 1);
}

void CrewsCountersScript::OnDisable() {
    if (shown_ != final_)
        Show(final_, 1);
}

Routine CrewsCountersScript::Count(CrewCounts from, float time) {
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        Show(from, elapsed / time);
        co_await NextFrame{};
    }
    // The loop stops before progress reaches 1, so this last step lands on the exact numbers.
    Show(from, 1);
}

void CrewsCountersScript::Show(const CrewCounts& from, float progress) {
    // All infantry kinds take their colour from this total, as they share the region's places.
    const float infantry = Lerp<float>(HumanCrewsIn(from), HumanCrewsIn(final_), progress);
    for (const CrewKind kind : kCrewKinds) {
        const bool isTank = kind == CrewKind::Tank;
        const float count = Lerp<float>(from[kind], final_[kind], progress);
        // Tanks are cut down, infantry rounded: going from 0 to 1, at progress 0.6 a rifleman
        // already shows as 1 and a tank still as 0.
        shown_[kind] = isTank ? TruncateToInt(count) : RoundToInt(count);

        using Scale = ChangeColorFromGreenToRedScript;
        const Color color = isTank ? Scale::ChangeColor(0, RegionCapacity(kind), count)
                                   : Scale::ChangeColor(1, RegionCapacity(kind), infantry);
        // The counter's children must stand in the order of CrewKind.
        ShowCount(Self().Child(IndexOf(kind)), shown_[kind], color);
    }
}

void SetCounterText(Node& counter, std::string_view text) {
    counter.Find("Value").Get<Label>().SetText(text);
}

// Expects zero or more; 105 becomes "1.05" and 7 becomes "0.07".
std::string HundredthsText(int hundredths) {
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

}  // namespace parapet
