#pragma once

#include <functional>
#include <string>

namespace parapet {

enum class Platform { Other, Android, Ios };

// The program as the operating system sees it.
struct Application {
    static Platform RunsOn();

    // Ends the program after this frame.
    static void Quit();
    static bool QuitRequested();

    // Hands the address to the system. An empty one is only logged.
    static void OpenLink(const std::string& address);

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // The system's folder for this program's saved files, made if it is missing.
    static std::string PreferencesFolder(const std::string& programName);

    // For the test driver.
    static void PretendToRunOn(Platform platform);
};

}  // namespace parapet
