/*
 * Resolves a user's per-user folders from environment variables and $HOME, and gives an empty
 * string when neither yields an absolute path. The three base folders share one lookup in
 * BaseFolder. The pictures folder tries three sources in turn: the XDG_PICTURES_DIR line of
 * user-dirs.dirs in the config folder, then the environment variable of that name, then
 * ~/Pictures. Parsing is kept apart from file reading, so PicturesDirFromUserDirs can be given
 * text directly.
 */
#include "engine/core/XdgFolders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

// A variable that is unset and one that is set but empty both come back empty, and callers treat
// both as absent.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// The variable's folder when it is absolute (relative ones are ignored, as the
// rules ask), else home_relative under $HOME, else empty.
std::string BaseFolder(const char* variable, const char* home_relative) {
    const std::string value = Environment(variable);
    if (IsAbsolute(value)) return value;
    const std::string home = Environment("HOME");
    return IsAbsolute(home) ? home + "/" + home_relative : std::string();
}

std::string ReadWholeFile(const std::string& path) {
    // A missing or unreadable file inserts no characters, so it reads as empty text and the parser
    // finds no line.
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::string XdgDataHome() { return BaseFolder("XDG_DATA_HOME", ".local/share"); }

std::string XdgConfigHome() { return BaseFolder("XDG_CONFIG_HOME", ".config"); }

std::string XdgStateHome() { return BaseFolder("XDG_STATE_HOME", ".local/state"); }

std::string XdgPicturesDir() {
    const std::string home = Environment("HOME");
    const std::string config = XdgConfigHome();
    if (!config.empty()) {
        // home may be empty or relative here; the parser then refuses any value that begins with
        // $HOME.
        const std::string from_file = PicturesDirFromUserDirs(ReadWholeFile(config + "/user-dirs.dirs"), home);
        if (!from_file.empty()) return from_file;
    }
    const std::string from_environment = Environment("XDG_PICTURES_DIR");
    if (IsAbsolute(from_environment)) return from_environment;
    return IsAbsolute(home) ? home + "/Pictures" : std::string();
}

// Lines look like XDG_PICTURES_DIR="$HOME/Pictures"; the value is quoted and
// either absolute or starts with $HOME.
std::string PicturesDirFromUserDirs(const std::string& user_dirs_text, const std::string& home) {
    // The key ends in '=', so a longer variable name that merely starts with XDG_PICTURES_DIR is
    // not matched.
    static const std::string kKey = "XDG_PICTURES_DIR=";
    std::istringstream lines(user_dirs_text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        // Blank lines and lines that begin with '#' or another key are skipped; leading spaces and
        // tabs before the key are allowed.
        if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
        std::string value = line.substr(start + kKey.size());
        // Quotes are stripped only when they surround the whole value.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (!IsAbsolute(home)) return {};
            // With home "/home/u", the value "$HOME/Pictures" keeps "/Pictures" and becomes
            // "/home/u/Pictures".
            value = home + value.substr(5);
        }
        // The first matching line decides the result; if its value is not absolute, the answer is
        // empty and later lines are not read.
        return IsAbsolute(value) ? value : std::string();
    }
    return {};
}

}  // namespace Engine
