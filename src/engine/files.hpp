#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace parapet {

// A file operation that the system refused.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The player's saved files. Every operation that fails throws `FileError`.
struct Files {
    // The folder that holds them, without a closing separator.
    static const std::string& DataFolder();
    static void SetDataFolder(std::string folder);

    static bool Exists(const std::string& path);
    // The names of the files in a folder, sorted, without its subfolders.
    static std::vector<std::string> List(const std::string& folder);
    // Refuses a file of more than `maxSize` bytes.
    static std::string Read(const std::string& path, std::size_t maxSize);

    // Returns once the bytes are on the disk. A process that dies meanwhile may leave only some of them.
    static void Write(const std::string& path, std::string_view bytes);
    // Writes aside and renames, so that the path holds the old bytes or the new whatever happens.
    static void Replace(const std::string& path, std::string_view bytes);
    // Takes the place of a file that is already at `to`, in one step.
    static void Rename(const std::string& from, const std::string& to);
    // Removes a file, or a folder with all that it holds. It need not exist.
    static void Remove(const std::string& path);
    // Creates a folder and its parents. It may exist.
    static void CreateFolder(const std::string& folder);
    // Returns once the folder's new, renamed and removed names are on the disk.
    static void FlushFolder(const std::string& folder);

    // Called before each step that changes the disk. Tests throw from it or end the process there.
    using ChangeHook = std::function<void(std::string_view step, const std::string& path)>;
    static void SetChangeHook(ChangeHook hook);
};

}  // namespace parapet
