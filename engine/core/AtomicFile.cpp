#include "engine/core/AtomicFile.h"

#include <fcntl.h>     // open() of the folder to sync it
#include <sys/stat.h>  // stat, fchmod, umask: the saved file keeps the old file's permissions
#include <unistd.h>    // fsync, close

#include <cstdlib>     // mkstemp
#include <filesystem>  // parent folder of the saved file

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

// Writes through the open descriptor and forces it to disk; always closes fd.
bool WriteAndSync(const std::function<bool(std::FILE*)>& write, int fd, mode_t mode) {
    std::FILE* stream = fdopen(fd, "wb");
    if (stream == nullptr) {
        close(fd);
        return false;
    }
    const bool written = fchmod(fd, mode) == 0 && write(stream) && std::fflush(stream) == 0 &&
                         std::ferror(stream) == 0 && fsync(fd) == 0;
    const bool closed = std::fclose(stream) == 0;
    return written && closed;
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

bool ReplaceFileAtomically(const std::string& target, const std::function<bool(std::FILE*)>& write) {
    std::string temporary = target + ".tmp-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    if (WriteAndSync(write, fd, ModeFor(target)) && std::rename(temporary.c_str(), target.c_str()) == 0) {
        SyncFolder(target);
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}

bool ReplaceFileAtomically(const std::string& target, const std::string& text) {
    return ReplaceFileAtomically(target, [&text](std::FILE* stream) {
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    });
}

}  // namespace Engine
