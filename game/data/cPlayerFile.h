#pragma once
// cPlayerFile: one file of player data, read from the player's own copy when
// there is one and from the shipped copy otherwise.
//
// The player's copies live in the player folder ($XDG_DATA_HOME, or
// ~/.local/share, + "/Brambleby_PlayerData/"); the shipped copies under
// "./GameData/XML_Game/" only seed them. Saves always go to the player's copy,
// creating the folders on the first save, so the shipped data is never
// written over and a fresh install starts from the shipped copy.
//
// Saves go through the background writer (engine/core/cBackgroundWriter.h),
// atomically. Edit reads the file afresh, saves and waits for the disk: for
// the moments between play (a level's results), when the caller needs to know
// the save is done. EditInBackground, for the middle of play, edits the
// document the file last read or saved and only queues the save, so it
// neither reads nor writes the disk on the caller's thread. Reading first
// waits for the pending saves, so it always sees the latest content.

#include <functional>
#include <memory>
#include <string>

#include <tinyxml2.h>  // edits walk the document's elements

namespace Engine {
class cXmlFile;
}

namespace Game {

class cPlayerFile {
public:
    // The player folder of the current user, ending in "/".
    static std::string DefaultPlayerFolder();
    static constexpr const char* kShippedFolder = "./GameData/XML_Game/";

    cPlayerFile(std::string player_folder, std::string shipped_folder, std::string relative_name);
    // Waits for the saves this file queued: they are on disk before it goes.
    ~cPlayerFile();
    cPlayerFile(const cPlayerFile&) = default;
    cPlayerFile& operator=(const cPlayerFile&) = default;

    // Calls read(root) with the root of the player's copy, or of the shipped copy when the player
    // has none; false (and a log line) when neither can be read or the file has no root element.
    bool Read(const std::function<void(tinyxml2::XMLElement& root)>& read) const;
    // Lets edit(root) change the document and, when edit returns true, saves it to the player's
    // copy and waits for the disk; false when reading or saving failed or edit declined.
    bool Edit(const std::function<bool(tinyxml2::XMLElement& root)>& edit) const;
    // The same without waiting: the save is queued with the background writer, which reports
    // a failure later. False when the file could not be read or edit declined.
    bool EditInBackground(const std::function<bool(tinyxml2::XMLElement& root)>& edit) const;

    // Where saves go.
    std::string PlayerPath() const { return player_folder + relative_name; }
    std::string ShippedPath() const { return shipped_folder + relative_name; }

private:
    // Applies the edit to the kept document (read afresh when asked, or when there is none yet)
    // and queues its save; false when nothing was queued.
    bool ApplyAndQueue(const std::function<bool(tinyxml2::XMLElement& root)>& edit, bool reread) const;

    std::string player_folder;
    std::string shipped_folder;
    std::string relative_name;
    // The content last read or saved, kept between edits; null until the first read.
    mutable std::shared_ptr<Engine::cXmlFile> document;
    mutable bool queued = false;
};

}  // namespace Game
