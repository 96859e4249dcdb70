#pragma once

#include <string>

namespace parapet {

// The folder that holds the player's saved files.
struct Files {
    // Without a closing separator.
    static const std::string& DataFolder();
    static void SetDataFolder(std::string folder);
};

}  // namespace parapet
