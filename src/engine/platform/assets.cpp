/*
 * Finds the folder of assets and resolves names beneath it. The search runs on first use and its
 * result is kept for the rest of the program. Read and List go through Path, which throws
 * MissingAsset for a name that does not exist.
 */
#include "engine/assets.hpp"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace parapet {
namespace {

namespace fs = std::filesystem;

fs::path FindRoot() {
    char* base = SDL_GetBasePath();
    // SDL may have no base path to give; the working directory then serves.
    const fs::path program = base ? base : ".";
    SDL_free(base);
    for (const char* place : {"assets", "../assets", "../share/parapet"}) {
        if (fs::is_directory(program / place / "sprites"))
            return (program / place).lexically_normal();
    }
    throw MissingAsset((program / "assets").string());
}

const fs::path& Root() {
    static const fs::path root = FindRoot();
    return root;
}

}  // namespace

bool Assets::Exists(std::string_view name) {
    return fs::exists(Root() / name);
}

std::string Assets::Path(std::string_view name) {
    if (!Exists(name))
        throw MissingAsset(name);
    return Root() / name;
}

std::string Assets::Read(std::string_view name) {
    std::ifstream file(Path(name), std::ios::binary);
    std::ostringstream bytes;
    if (!(bytes << file.rdbuf()))
        throw MissingAsset(name);
    return std::move(bytes).str();
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(Path(folder))) {
        // Relative to the root, so that a listed name can be given to Read.
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(Root()));
    }
    // The file system promises no order.
    std::ranges::sort(names);
    return names;
}

}  // namespace parapet
