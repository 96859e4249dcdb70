#pragma once

#include <string>
#include <utility>
#include <vector>

namespace parapet {

// Changes several files of one folder, all or none, whenever the process may die.
//
// The new files are gathered in a subfolder, and renaming that subfolder is the one step that commits them.
// They are then moved into place, by `Recover` if the process did not get that far.
class FileTransaction {
public:
    // Recovers the folder first, so it may throw `FileError`.
    explicit FileTransaction(std::string folder);

    // Each name is that of a file in the folder.
    void Write(std::string name, std::string bytes);
    void Remove(const std::string& name);

    // Throws `FileError` if the changes could not be committed; then none of them has been made.
    void Commit() const;

    // Completes a transaction that was committed and then interrupted. Call it before touching the folder.
    static void Recover(const std::string& folder);

private:
    std::string folder_;
    std::vector<std::pair<std::string, std::string>> files_;
};

}  // namespace parapet
