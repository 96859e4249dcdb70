/*
 * Turns the file and format errors of saving and loading into a log line and a false result, and
 * reads and clears saved files.
 */
#include "state/save_files.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "nrbf/graph.hpp"

namespace parapet {
namespace {

// The largest file of the game, the eastern front's regions, has about half a megabyte.
constexpr std::size_t kMaxFileSize = 4 << 20;

// Any other exception passes through to the caller, and nothing done before the throw is undone.
bool Try(const std::function<void()>& operations, const std::string& complaint) {
    try {
        operations();
        return true;
    } catch (const FileError& error) {
        Log::Info(complaint + error.what());
    } catch (const nrbf::FormatError& error) {
        Log::Info(complaint + error.what());
    }
    return false;
}

}  // namespace

bool TrySaving(const std::function<void()>& operations) {
    return Try(operations, "Failed to save data: ");
}

bool TryLoading(const std::function<void()>& operations) {
    return Try(operations, "Failed to deserialize data: ");
}

std::optional<std::string> ReadSavedFile(const std::string& path) {
    if (!Files::Exists(path))
        return std::nullopt;
    return Files::Read(path, kMaxFileSize);
}

void ResetFolder(const std::string& folder) {
    const std::string discarded = folder + ".discarded";
    // Frees the name for the rename if an earlier reset was cut short.
    Files::Remove(discarded);
    if (Files::Exists(folder))
        Files::Rename(folder, discarded);
    Files::CreateFolder(folder);
    // The parent holds both the renamed and the new entry, so it is flushed before the old files
    // are deleted.
    Files::FlushFolder(folder + "/..");
    Files::Remove(discarded);
}

}  // namespace parapet
