#pragma once
// XdgFolders: where a Linux desktop keeps a user's files, after the XDG base
// directory rules. Each base folder comes from its environment variable when
// that holds an absolute path, else from the conventional place under $HOME;
// with neither, the answer is empty and the caller chooses its own fallback.
//
// The pictures folder follows xdg-user-dirs: the XDG_PICTURES_DIR line of
// "user-dirs.dirs" in the config folder, then the variable of that name, then
// ~/Pictures.

#include <string>

namespace Engine {

// $XDG_DATA_HOME or ~/.local/share: player data.
std::string XdgDataHome();
// $XDG_CONFIG_HOME or ~/.config: the player's settings.
std::string XdgConfigHome();
// $XDG_STATE_HOME or ~/.local/state: logs and reports.
std::string XdgStateHome();
// The user's pictures folder: screenshots.
std::string XdgPicturesDir();

// The XDG_PICTURES_DIR value of a user-dirs.dirs text, with "$HOME" expanded
// to home; empty when the text has no such line or its value is not absolute.
std::string PicturesDirFromUserDirs(const std::string& user_dirs_text, const std::string& home);

}  // namespace Engine
