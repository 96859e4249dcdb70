// Plays to every screen of the game and writes a picture of each.

#include <fmt/core.h>

#include <deque>
#include <filesystem>
#include <thread>

#include "gallery/gallery.hpp"
#include "support/program_run.hpp"

namespace parapet {
namespace {

// Suffix is appended to the tour's name, and the command line's filter searches the two together.
// Needs is compared as a number with a tour's Takes, so Tour::Variants must stay ordered from the
// fewest takes to the most.
struct Take {
    const char* Suffix;
    int Language;
    float Aspect;
    Tour::Variants Needs;
};

constexpr float kUsual = 16.f / 9;
constexpr float kWide = 21.f / 9;
constexpr Take kTakes[] = {
    {"_en", Language::English, kUsual, Tour::EnglishOnly},
    {"_ru", Language::Russian, kUsual, Tour::AllLanguages},
    {"_es", Language::Spanish, kUsual, Tour::AllLanguages},
    {"_en_wide", Language::English, kWide, Tour::AllLanguagesAndWide},
    {"_ru_wide", Language::Russian, kWide, Tour::AllLanguagesAndWide},
    {"_es_wide", Language::Spanish, kWide, Tour::AllLanguagesAndWide},
};

// Runs a few tours at a time, each in a process of its own.
class Runs {
public:
    void Begin(const Tour& tour, const Take& take, const std::string& folder) {
        // The limit is half the hardware threads. hardware_concurrency may return 0, and 1 / 2 is
        // 0 as well. A limit of 0 would call AwaitOldest on an empty queue, so it is held at one
        // or more.
        if (running_.size() >= std::max(1U, std::thread::hardware_concurrency() / 2))
            AwaitOldest();
        const int process = BeginProgram({.Language = take.Language, .Aspect = take.Aspect}, [&](Driver& game) {
            Album album(game, folder, take.Suffix);
            tour.Play(game, album);
        });
        running_.emplace_back(process, tour.Name + take.Suffix);
    }

    // Returns whether all went well.
    bool Finish() {
        while (!running_.empty())
            AwaitOldest();
        return !failed_;
    }

private:
    void AwaitOldest() {
        // The pair is copied, since pop_front destroys the element that a reference would name.
        const auto [process, name] = running_.front();
        running_.pop_front();
        try {
            // A failure becomes a line on stderr and a flag, so the remaining tours still run and
            // only the exit code tells of it.
            AwaitProgram(process);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", name, error.what());
            failed_ = true;
        }
    }

    std::deque<std::pair<int, std::string>> running_;
    bool failed_ = false;
};

}  // namespace
}  // namespace parapet

int main(int argc, char** argv) {
    using namespace parapet;
    if (argc < 2) {
        fmt::print(stderr, "usage: parapet_gallery FOLDER|--check [PART-OF-A-NAME, such as menu or menu_en]\n");
        return 2;
    }
    const std::string folder = argv[1] == std::string_view("--check") ? "" : argv[1];
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    Runs runs;
    for (const Tour* tour : Tour::All()) {
        for (const Take& take : kTakes) {
            // The search covers the joined name, so "menu_en" picks "_en" and "_en_wide" of the
            // menu tour, while "menu" picks the menu_panorama tour too.
            const bool wanted = argc < 3 || (tour->Name + take.Suffix).find(argv[2]) != std::string::npos;
            if (wanted && take.Needs <= tour->Takes)
                runs.Begin(*tour, take, folder);
        }
    }
    return runs.Finish() ? 0 : 1;
}
