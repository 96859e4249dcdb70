/*
 * Wraps the system's file calls so that their failures come out as a FileError naming the step and
 * the path. Steps that change or flush something are first announced to the change hook. Reading,
 * writing and flushing go through a descriptor that closes itself, while the other steps use the
 * standard library. Replace joins these pieces into a write that keeps the old file until the new
 * one is flushed.
 */
#include "engine/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace parapet {
namespace {

namespace fs = std::filesystem;

std::string dataFolder;
Files::ChangeHook changeHook;

[[noreturn]] void Fail(std::string_view step, const std::string& path, const std::error_code& error) {
    throw FileError("Cannot " + std::string(step) + " " + path + ": " + error.message());
}

// Must directly follow the failed call, since another call in between could overwrite errno.
[[noreturn]] void FailWithErrno(std::string_view step, const std::string& path) {
    Fail(step, path, {errno, std::generic_category()});
}

// Runs before the step itself, so a hook that throws leaves that step undone.
void Announce(std::string_view step, const std::string& path) {
    if (changeHook)
        changeHook(step, path);
}

// Carries out one step of the standard library's that reports through an error code.
template <class Step>
void Change(std::string_view name, const std::string& path, Step step) {
    Announce(name, path);
    std::error_code error;
    step(error);
    if (error)
        Fail(name, path, error);
}

// A descriptor rather than a stream, because only a descriptor can be flushed to the disk.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0)
            FailWithErrno("open", path_);
    }
    ~OpenFile() { ::close(descriptor_); }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string Read(std::size_t size) {
        std::string bytes(size, '\0');
        std::size_t done = 0;
        // One call may return fewer bytes than asked for, so it goes on until the size is reached
        // or the file ends. A file that has shrunk since it was measured gives a shorter string.
        while (done < size) {
            const ssize_t count = ::read(descriptor_, bytes.data() + done, size - done);
            if (count == 0)
                break;
            done += Transferred(count, "read");
        }
        bytes.resize(done);
        return bytes;
    }

    void Write(std::string_view bytes) {
        Announce("write", path_);
        while (!bytes.empty())
            bytes.remove_prefix(Transferred(::write(descriptor_, bytes.data(), bytes.size()), "write"));
    }

    void Flush() {
        Announce("flush", path_);
        // Some file systems cannot flush a folder, and say so with EINVAL.
        if (::fsync(descriptor_) != 0 && errno != EINVAL)
            FailWithErrno("flush", path_);
    }

private:
    // A call that a signal interrupted has moved nothing, and is simply made again.
    std::size_t Transferred(ssize_t count, std::string_view step) const {
        // Relies on errno still being that of the call whose count is passed in. An interrupted
        // call counts as 0 bytes, which leaves the caller's loop where it was.
        if (count < 0 && errno != EINTR)
            FailWithErrno(step, path_);
        return static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }

    std::string path_;
    int descriptor_;
};

}  // namespace

const std::string& Files::DataFolder() {
    return dataFolder;
}

void Files::SetDataFolder(std::string folder) {
    // "saves//" becomes "saves", but a lone "/" stays, as it names the root.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    dataFolder = std::move(folder);
}

bool Files::Exists(const std::string& path) {
    std::error_code error;
    // A missing path is no error here and gives false; trouble in finding out, such as a forbidden
    // folder, throws.
    const bool exists = fs::exists(path, error);
    if (error)
        Fail("look for", path, error);
    return exists;
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file())
                names.push_back(entry.path().filename());
        }
    } catch (const fs::filesystem_error& error) {
        Fail("list", folder, error.code());
    }
    // The system lists a folder in no fixed order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Files::Read(const std::string& path, std::size_t maxSize) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // Checked before the string is allocated, so an oversized file costs no memory. A file of
    // exactly maxSize bytes is still read.
    if (!error && size > maxSize)
        error = std::make_error_code(std::errc::file_too_large);
    if (error)
        Fail("read", path, error);
    return OpenFile(path, O_RDONLY).Read(size);
}

void Files::Write(const std::string& path, std::string_view bytes) {
    Announce("create", path);
    // Opening empties a file that already exists, so a failure after this point has lost the old
    // contents.
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    file.Flush();
}

void Files::Replace(const std::string& path, std::string_view bytes) {
    const std::string aside = path + ".new";
    try {
        // The bytes must be flushed before the rename, or a power cut could leave the final name
        // on an incomplete file.
        Write(aside, bytes);
        Rename(aside, path);
    } catch (const FileError&) {
        ::unlink(aside.c_str());
        throw;
    }
    try {
        FlushFolder(fs::path(path).parent_path());
    } catch (const FileError&) {
        // The new file is in place, so this is no failed write. A power cut could only bring the old one back.
    }
}

void Files::Rename(const std::string& from, const std::string& to) {
    Change("rename", from, [&](std::error_code& error) { fs::rename(from, to, error); });
}

void Files::Remove(const std::string& path) {
    // Removes a folder with all it holds, and a path that does not exist counts as removed, so the
    // step can be repeated.
    Change("remove", path, [&](std::error_code& error) { fs::remove_all(path, error); });
}

void Files::CreateFolder(const std::string& folder) {
    Change("create", folder, [&](std::error_code& error) { fs::create_directories(folder, error); });
}

void Files::FlushFolder(const std::string& folder) {
    // Flushing a file does not secure its name; new and renamed entries belong to the folder,
    // which can be opened only for reading.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

void Files::SetChangeHook(ChangeHook hook) {
    changeHook = std::move(hook);
}

}  // namespace parapet
