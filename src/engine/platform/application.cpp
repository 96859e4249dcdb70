/*
 * Keeps a few program-wide values in plain variables and passes links and the folder for saved
 * files on to SDL. Quit and SetTargetFrameRate only store what they are told; the code that runs
 * the frames has to ask for it.
 */
#include "engine/platform/application.hpp"

#include "engine/log.hpp"
#include "engine/platform/surfaces.hpp"

namespace parapet {
namespace {

#if defined(__ANDROID__)
// A variable and not a constant, since PretendToRunOn may replace it.
Platform runsOn = Platform::Android;
#elif defined(__IPHONEOS__)
Platform runsOn = Platform::Ios;
#else
Platform runsOn = Platform::Other;
#endif

bool quitRequested = false;
int targetFrameRate = 60;

}  // namespace

Platform Application::RunsOn() {
    return runsOn;
}

void Application::Quit() {
    quitRequested = true;
}

bool Application::QuitRequested() {
    return quitRequested;
}

void Application::OpenLink(const std::string& address) {
    if (address.empty())
        Log::Info("There is no link to open");
    else if (SDL_OpenURL(address.c_str()) != 0)
        Log::Info("Cannot open " + address + ": " + SDL_GetError());
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

std::string Application::PreferencesFolder(const std::string& programName) {
    char* path = Required(SDL_GetPrefPath("", programName.c_str()), "make the folder for saved games");
    // Copied before SDL's own string is freed.
    std::string folder = path;
    SDL_free(path);
    return folder;
}

void Application::PretendToRunOn(Platform platform) {
    runsOn = platform;
}

}  // namespace parapet
