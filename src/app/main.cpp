/*
 * Starts the game: the data folder, the random seed and the registrations are ready before the
 * window gets LoadFirstScene to call. A standard exception on the way is printed and ends the
 * process with a failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/game.hpp"
#include "engine/files.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/random.hpp"

int main() {
    using namespace parapet;
    try {
        Files::SetDataFolder(Application::PreferencesFolder("Parapet"));
        Random::Seed(std::random_device()());
        RegisterGame();
        RunInWindow("Parapet", "ui/icon", LoadFirstScene);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Parapet: %s\n", error.what());
        // A scene may be standing half built, so no destructor is to run.
        std::_Exit(EXIT_FAILURE);
    }
}
