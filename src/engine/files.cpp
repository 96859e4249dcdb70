#include "engine/files.hpp"

namespace parapet {
namespace {

std::string dataFolder;

}  // namespace

const std::string& Files::DataFolder() {
    return dataFolder;
}

void Files::SetDataFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    dataFolder = std::move(folder);
}

}  // namespace parapet
