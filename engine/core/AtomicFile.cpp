#include "engine/core/AtomicFile.h"

#include <fcntl.h>     // open() of the folder to sync it
#include <sys/stat.h>  // stat, fchmod, umask: the saved file keeps the old file's permissions
#include <unistd.h>    // write, fsync, close

#include <cerrno>
#include <cstdio>      // rename, remove
#include <cstdlib>     // mkstemp
#include <filesystem>  // parent folder of the saved file, the leftovers beside it
#include <string_view>
#include <system_error>

namespace Engine {

namespace {

// Permissions for the saved file: the old file's, else the usual ones for a new file.
mode_t ModeFor(const std::string& target) {
    struct stat old_file;
    if (stat(target.c_str(), &old_file) == 0) return old_file.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes every byte to fd, going on after interruptions and short writes.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes the bytes to the open descriptor and forces them to disk; always closes fd.
bool WriteAndSync(int fd, std::string_view bytes, mode_t mode) {
    const bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    return written && closed;
}

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporarySuffixLength = 6;  // mkstemp's XXXXXX

// Removes the temporaries of earlier saves of target that were cut short
// (the process killed between writing one and renaming it); best effort.
void RemoveLeftoverTemporaries(const std::string& target) {
    namespace fs = std::filesystem;
    const fs::path target_path(target);
    const std::string prefix = target_path.filename().string() + std::string(kTemporaryInfix);
    fs::path folder = target_path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() == prefix.size() + kTemporarySuffixLength && name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

// Makes the rename itself durable; best effort, as the new content is already in place.
void SyncFolder(const std::string& target) {
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // Cleared before this save's own temporary exists: saves killed one after
    // another then leave at most the temporary of the last one behind.
    RemoveLeftoverTemporaries(path);
    std::string temporary = path + std::string(kTemporaryInfix) + std::string(kTemporarySuffixLength, 'X');
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    if (WriteAndSync(fd, bytes, ModeFor(path)) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        SyncFolder(path);
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}

}  // namespace Engine
