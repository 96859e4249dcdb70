#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace parapet {

// The game cannot go on without one of its own files. Unlike a script's error this ends the program.
class MissingAsset : public std::runtime_error {
public:
    explicit MissingAsset(std::string_view name) : std::runtime_error("missing asset: " + std::string(name)) {}
};

// The files that ship with the game, named as "maps/west.txt" and found from the program's own place.
struct Assets {
    static bool Exists(std::string_view name);
    static std::string Path(std::string_view name);
    static std::string Read(std::string_view name);

    // The names of all files below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace parapet
