/*
 * Turns typed names into level file names, lists and locates level files and their autosaves, and
 * decides whether an autosave is offered or set aside. Paths are built by concatenation, so folder
 * must end in a separator.
 */
#include "game/editor/LevelFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Game {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".xml";
constexpr const char* kDeclinedSuffix = ".declined";

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Kept(char c) {
    const auto u = static_cast<unsigned char>(c);
    // isalnum takes the byte as unsigned char, since a negative char is outside its domain; each
    // byte of a multi-byte character is judged on its own.
    return std::isalnum(u) != 0 || c == '-' || c == '_' || c == ' ';
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::string> SanitiseLevelName(const std::string& typed) {
    std::string name = typed;
    // Tabs and line breaks become spaces first, so that Trimmed, which trims spaces only, removes
    // them at the ends instead of letting them turn into '_'.
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    name = Trimmed(name);
    if (EndsWith(name, kExtension)) name = Trimmed(name.substr(0, name.size() - kExtension.size()));
    std::replace_if(name.begin(), name.end(), [](char c) { return !Kept(c); }, '_');
    // The name is trimmed again because the cut can leave a space last. Example: "  ../My
    // Level.xml " gives "___My Level".
    name = Trimmed(name.substr(0, kMaxLevelNameLength));
    if (name.empty()) return std::nullopt;
    return name;
}

sLevelFolderListing ListLevelFiles(const std::string& folder) {
    sLevelFolderListing listing;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        listing.error = "cannot read " + folder + ": " + error.message();
        return listing;
    }
    for (const fs::directory_entry& entry : entries) {
        const std::string file = entry.path().filename().string();
        // A failed type check counts as not a regular file, and the entry is skipped.
        if (!EndsWith(file, kExtension) || !entry.is_regular_file(error)) continue;
        listing.names.push_back(file.substr(0, file.size() - kExtension.size()));
    }
    // The sort is by byte value, so upper-case names come before lower-case ones.
    std::sort(listing.names.begin(), listing.names.end());
    return listing;
}

std::string LevelFilePath(const std::string& folder, const std::string& name) {
    return folder + name + std::string(kExtension);
}

std::string AutosavePath(const std::string& folder, const std::string& name) {
    return LevelFilePath(folder + kAutosaveFolder, name);
}

bool AutosaveWorthRecovering(const std::string& folder, const std::string& name) {
    const std::string autosave = AutosavePath(folder, name);
    const std::string level = LevelFilePath(folder, name);
    const std::optional<std::string> saved = ReadWhole(autosave);
    if (!saved) return false;
    const std::optional<std::string> written = ReadWhole(level);
    if (!written) return true;
    if (*written == *saved) return false;
    std::error_code error;
    const auto autosave_time = fs::last_write_time(autosave, error);
    const auto level_time = fs::last_write_time(level, error);
    // A tie counts as worth recovering, and so does a failure reading the level's time, since the
    // error holds the result of that last call.
    return error || autosave_time >= level_time;
}

bool SetAutosaveAside(const std::string& folder, const std::string& name) {
    const std::string autosave = AutosavePath(folder, name);
    std::error_code error;
    if (!fs::is_regular_file(autosave, error)) return false;
    // std::filesystem::rename replaces an existing target, so an earlier declined autosave is
    // overwritten.
    fs::rename(autosave, autosave + kDeclinedSuffix, error);
    return !error;
}

}  // namespace Game
