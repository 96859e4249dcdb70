#include "engine/file_transaction.hpp"

#include <string_view>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace parapet {
namespace {

const std::string kDraft = "/.draft";
const std::string kCommitted = "/.committed";
// An empty file with this ending stands for the removal of the file that it is named after.
constexpr std::string_view kRemoval = ".remove";

std::string Joined(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

}  // namespace

FileTransaction::FileTransaction(std::string folder) : folder_(std::move(folder)) {
    Recover(folder_);
}

void FileTransaction::Write(std::string name, std::string bytes) {
    files_.emplace_back(std::move(name), std::move(bytes));
}

void FileTransaction::Remove(const std::string& name) {
    if (Files::Exists(folder_ + "/" + name))
        Write(name + std::string(kRemoval), "");
}

void FileTransaction::Commit() const {
    const std::string draft = folder_ + kDraft;
    Files::Remove(draft);
    Files::CreateFolder(draft);
    for (const auto& [name, bytes] : files_)
        Files::Write(Joined(draft, name), bytes);
    Files::FlushFolder(draft);
    Files::Rename(draft, folder_ + kCommitted);

    try {
        Recover(folder_);
    } catch (const FileError& error) {
        // The changes are safe where they are, and the next `Recover` will move them.
        Log::Info(error.what());
    }
}

// Every step may be repeated, since this can be interrupted too.
void FileTransaction::Recover(const std::string& folder) {
    const std::string committed = folder + kCommitted;
    if (!Files::Exists(committed))
        return;
    Files::FlushFolder(folder);
    for (const std::string& name : Files::List(committed)) {
        if (name.ends_with(kRemoval))
            Files::Remove(folder + "/" + name.substr(0, name.size() - kRemoval.size()));
        else
            Files::Rename(Joined(committed, name), Joined(folder, name));
    }
    Files::FlushFolder(folder);
    Files::Remove(committed);
}

}  // namespace parapet
