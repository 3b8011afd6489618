#pragma once
// LevelFiles: the scene editor's dealings with the level folder.
//
// A typed level name becomes a file name that stays in the level folder: a
// trailing ".xml" is dropped, blanks at either end are trimmed, every
// character other than a letter, a digit, '-', '_' or an inner blank becomes
// '_' (so no path separator, no ".." and no hidden name can get through), and
// the name is cut to 64 characters. A name that is empty afterwards is
// refused.
//
// The open list shows the level files of the folder: the names of its
// regular ".xml" files without the extension, in name order. A folder that
// cannot be read gives no names and a reason.
//
// Autosaves are kept apart from the levels, in the folder's "Autosave"
// subfolder under the level's own name, so that the open list never shows
// them and the level loader reads one as it reads any level. An autosave the
// designer declines to recover is set aside under its name + ".declined"
// (the one declined before it goes): never offered again, yet not lost to a
// slip of the key.

#include <optional>
#include <string>
#include <vector>

namespace Game {

inline constexpr std::size_t kMaxLevelNameLength = 64;
inline constexpr const char* kAutosaveFolder = "Autosave/";

// The safe file name for a typed name; nothing when none is left.
std::optional<std::string> SanitiseLevelName(const std::string& typed);

struct sLevelFolderListing {
    std::vector<std::string> names;
    std::string error;  // empty when the folder was read
};
// The level names of folder.
sLevelFolderListing ListLevelFiles(const std::string& folder);

// folder + name + ".xml".
std::string LevelFilePath(const std::string& folder, const std::string& name);
// The autosave of the named level in folder.
std::string AutosavePath(const std::string& folder, const std::string& name);
// Whether the autosave of the level holds work its level file does not: it
// exists and differs from the level file, which is missing or not newer.
bool AutosaveWorthRecovering(const std::string& folder, const std::string& name);
// Sets the autosave of the named level aside; false, changing nothing, when there is none or it cannot be moved.
bool SetAutosaveAside(const std::string& folder, const std::string& name);

}  // namespace Game
