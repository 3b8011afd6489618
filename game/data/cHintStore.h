#pragma once
// cHintStore: which first-time hints of play the player has seen.
//
// "PlayerData/hintresult.xml" holds one element per hint seen:
//
//   <HintResults><Seen name="Walk"/><Seen name="Slash"/></HintResults>
//
// A hint is marked seen in the middle of play, so the save to the player's
// copy is queued with the background writer and never waits for the disk
// (see cPlayerFile), like the candy count. A hint already seen writes
// nothing. When neither copy can be read the store starts empty and keeps
// what is seen for the run alone.

#include <set>
#include <string>

#include "engine/core/Singleton.h"
#include "game/data/cPlayerFile.h"

namespace Game {

class cHintStore : public Engine::Singleton<cHintStore> {
public:
    static constexpr const char* kFileName = "PlayerData/hintresult.xml";
    static constexpr const char* kSeenElement = "Seen";

    // Reads the hints seen from the player's copy, or the shipped one; false when neither reads.
    bool Load(const std::string& player_folder, const std::string& shipped_folder);

    bool IsSeen(const std::string& hint) const { return seen.contains(hint); }
    // Remembers the hint as seen and queues the save; false when it could not be queued.
    bool MarkSeen(const std::string& hint);
    std::size_t SeenCount() const { return seen.size(); }

private:
    friend class Engine::Singleton<cHintStore>;
    cHintStore() = default;

    std::set<std::string> seen;
    cPlayerFile file{cPlayerFile::DefaultPlayerFolder(), cPlayerFile::kShippedFolder, kFileName};
};

}  // namespace Game
