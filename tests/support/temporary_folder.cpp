/*
 * Creates a uniquely named folder and deletes it with its owner.
 */
#include "support/temporary_folder.hpp"

#include <cstdlib>
#include <filesystem>

namespace parapet {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "parapet-XXXXXX") {
    // mkdtemp replaces the X's in path_ itself.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all does not throw for a file system error inside the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace parapet
