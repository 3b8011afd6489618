#pragma once
// cFileWatcher: tells which files under a folder changed since it was last
// asked, so developer tools can reload data while the game runs.
//
// It watches the folder and every folder under it with inotify, without
// blocking: Poll drains what the kernel queued and returns each changed
// file once, as a path relative to the watched folder, in the order of
// their first change. A file counts as changed when a writer closes it or
// when it is moved or renamed into a watched folder (editors and our own
// atomic saves write a temporary file and rename it over the old one).
// Folders made after the start are watched from the moment they appear, and
// the files found in them then count as changed.
//
// A folder that cannot be watched (missing, no inotify) leaves the watcher
// closed: IsOpen is false, Poll returns nothing, and one line says why.

#include <map>
#include <string>
#include <vector>

namespace Engine {

class cFileWatcher {
public:
    // Starts watching folder and everything under it.
    explicit cFileWatcher(const std::string& folder);
    ~cFileWatcher();

    cFileWatcher(const cFileWatcher&) = delete;
    cFileWatcher& operator=(const cFileWatcher&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    // The files changed since the last Poll, relative to the folder, each once.
    std::vector<std::string> Poll();

private:
    void WatchTree(const std::string& relative);
    void WatchFolder(const std::string& relative);
    void WatchNewTree(const std::string& relative, std::vector<std::string>& changed);
    static void Note(const std::string& path, std::vector<std::string>& changed);
    void ReadEvents(std::vector<std::string>& changed);

    std::string root;
    int descriptor = -1;
    std::map<int, std::string> folders;  // watch descriptor -> folder relative to root ("" for root)
};

}  // namespace Engine
