#include "engine/platform/cFileWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/cLog.h"

namespace Engine {

namespace {

constexpr uint32_t kFileEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE;

std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

}  // namespace

cFileWatcher::cFileWatcher(const std::string& folder) : root(folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        LogError("File watcher: \"" + root + "\" is not a folder; nothing is watched");
        return;
    }
    descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0) {
        LogError("File watcher: inotify is not available (" + std::string(std::strerror(errno)) +
                 "); nothing is watched");
        return;
    }
    WatchTree("");
}

cFileWatcher::~cFileWatcher() {
    if (descriptor >= 0) close(descriptor);
}

std::vector<std::string> cFileWatcher::Poll() {
    std::vector<std::string> changed;
    if (descriptor >= 0) ReadEvents(changed);
    return changed;
}

void cFileWatcher::WatchTree(const std::string& relative) {
    WatchFolder(relative);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Join(root, relative), error)) {
        if (entry.is_directory(error)) WatchTree(Join(relative, entry.path().filename().string()));
    }
}

void cFileWatcher::WatchFolder(const std::string& relative) {
    const int watch = inotify_add_watch(descriptor, Join(root, relative).c_str(), kFileEvents);
    if (watch < 0) {
        LogError("File watcher: cannot watch \"" + Join(root, relative) + "\" (" + std::strerror(errno) + ")");
        return;
    }
    folders[watch] = relative;
}

// Files can land in a new folder before its watch is added, so everything
// already in it counts as changed.
void cFileWatcher::WatchNewTree(const std::string& relative, std::vector<std::string>& changed) {
    WatchFolder(relative);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Join(root, relative), error)) {
        const std::string path = Join(relative, entry.path().filename().string());
        if (entry.is_directory(error)) {
            WatchNewTree(path, changed);
        } else {
            Note(path, changed);
        }
    }
}

void cFileWatcher::Note(const std::string& path, std::vector<std::string>& changed) {
    if (std::find(changed.begin(), changed.end(), path) == changed.end()) changed.push_back(path);
}

// A new folder is watched at once; a new plain file is not a change until it
// is closed after writing (IN_CLOSE_WRITE follows) or renamed into place.
void cFileWatcher::ReadEvents(std::vector<std::string>& changed) {
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = read(descriptor, buffer, sizeof buffer);
        if (length <= 0) return;  // EAGAIN: the queue is drained
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const auto folder = folders.find(event->wd);
            if (folder == folders.end() || event->len == 0) continue;
            const std::string path = Join(folder->second, event->name);
            if ((event->mask & IN_ISDIR) != 0) {
                if ((event->mask & (IN_CREATE | IN_MOVED_TO)) != 0) WatchNewTree(path, changed);
                continue;
            }
            if ((event->mask & IN_CREATE) == 0) Note(path, changed);
        }
    }
}

}  // namespace Engine
