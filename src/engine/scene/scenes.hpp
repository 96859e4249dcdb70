#pragma once

#include <functional>

#include "engine/scene/node.hpp"

namespace parapet {

// The scenes by name, and the one that is loaded.
struct Scenes {
    // Adds the scene's objects below `root`. Their scripts are created, and later started, in that order.
    using Builder = std::function<void(Node& root)>;

    static void Register(std::string name, Builder builder);

    // Takes effect at the end of the frame.
    static void Load(std::string name);

    static const std::string& Current();

    // How many scenes have been loaded so far: tells one visit of a scene from the next.
    static int Visit();

    // The parent of the scene's top objects, and that of the objects which outlive it.
    static Node& Root();
    static Node& KeptRoot();
    static void KeepAcrossLoads(Node& node);

    // For the frame loop.
    static void FreeDestroyed();
    static void LoadRequested();
    static void UnloadAll();

private:
    static Node& NewRoot(std::string name);
};

}  // namespace parapet
