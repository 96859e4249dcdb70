#pragma once

#include <array>
#include <string_view>

namespace parapet {

// What the runs of one soak have done. It lies in memory that they all share, so that it outlives a kill.
class SoakLog {
public:
    static SoakLog& Shared();

    void Reached(std::string_view screen);

    // How often something of this name has been pressed.
    int& Presses(std::string_view name);

    void Print() const;

    double GameSeconds = 0;
    int Runs = 0;
    int Kills = 0;

private:
    struct Screen {
        std::array<char, 96> Name;
        int Visits;
    };

    std::array<Screen, 256> screens_{};
    std::array<int, 8192> presses_{};
};

}  // namespace parapet
