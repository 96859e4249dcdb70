/*
 * Saves the gallery's pictures and checks each screen that is shot. A text that overflows or a
 * console without room ends the tour with an exception, while a text that has shrunk too far is
 * only printed. Tours list themselves when they are constructed.
 */
#include "gallery/gallery.hpp"

#include <fmt/core.h>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/drawing.hpp"
#include "engine/graphics/label.hpp"
#include "engine/platform/rasteriser.hpp"
#include "foundation/adverts/console.hpp"
#include "foundation/ui/modal_window.hpp"

namespace parapet {
namespace {

// Only for texts that have shrunk: what is small by design, like the counters of a far map, is not reported.
constexpr float kSmallestPixels = 15.5f;

void ReportCrampedTexts(const std::string& picture) {
    // A screen 720 pixels high that shows 18 units gives 40 pixels per unit.
    const float pixelsPerUnit = Screen::Size().y / Camera::Main().View().Size().y;
    for (const Renderer* renderer : Drawing::InView()) {
        const auto* label = dynamic_cast<const Label*>(renderer);
        if (!label)
            continue;
        const TextLayout& layout = label->Layout();
        // The length of the Y axis is the label's scale, so size 0.5 at scale 1 and 40 pixels per
        // unit makes 20 pixels.
        const float pixels = layout.Size * Length(label->Self().World().Y) * pixelsPerUnit;
        if (layout.Overflows)
            throw std::runtime_error(fmt::format("{}: \"{}\" overflows its box", picture, label->GetText()));
        if (layout.Size < label->Style().Size && pixels < kSmallestPixels)
            fmt::print("{}: \"{}\" is cramped at {:.0f} px\n", picture, label->GetText(), pixels);
    }
}

// Behind a window, where it covers nothing that can be pressed, the console may stand anywhere.
void RequireRoomForTheConsole(const std::string& picture) {
    if (!ModalBackdropScript::BehindShownWindows() && !ConsoleScript::RoomFor(LongestConsoleReport()))
        throw std::runtime_error(picture + ": the console would cover a control");
}

}  // namespace

std::string LongestConsoleReport() {
    std::string report;
    // Each piece has 23 characters, so the loop stops after nine, at 207, and the ending brings
    // the report to 230.
    while (report.size() <= 200)
        report += "RewardedVideo finished|";
    return report + "Interstitial NOT loaded";
}

void Album::Shoot(const std::string& name) {
    // Without a folder nothing is drawn, but the text check still needs Drawing::InView to be
    // current.
    if (folder_.empty())
        Drawing::Cull();
    else
        Save(name, game_.Picture());
    ReportCrampedTexts(name + suffix_);
    RequireRoomForTheConsole(name + suffix_);
}

void Album::Save(const std::string& name, const Image& picture) const {
    if (!folder_.empty())
        Rasteriser::SavePng(picture, fmt::format("{}/{}{}.png", folder_, name, suffix_));
}

Tour::Tour(std::string name, Variants variants, std::function<void(Driver&, Album&)> play)
    : Name(std::move(name)), Takes(variants), Play(std::move(play)) {
    // Keeps the address, so a tour must outlive each use of the list and must not be moved.
    All().push_back(this);
}

std::vector<const Tour*>& Tour::All() {
    // Created on the first call, so tours in other files can register whatever the order in which
    // their globals are built.
    static std::vector<const Tour*> tours;
    return tours;
}

}  // namespace parapet
