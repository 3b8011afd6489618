/*
 * Holds the names of hints seen in a set loaded through cPlayerFile, and appends one Seen element
 * for each newly seen hint through a background edit.
 */
#include "game/data/cHintStore.h"

namespace Game {

bool cHintStore::Load(const std::string& player_folder, const std::string& shipped_folder) {
    // Clearing first means a failed read leaves the set empty.
    seen.clear();
    file = cPlayerFile(player_folder, shipped_folder, kFileName);
    return file.Read([this](tinyxml2::XMLElement& root) {
        for (auto* e = root.FirstChildElement(kSeenElement); e != nullptr; e = e->NextSiblingElement(kSeenElement)) {
            // Missing or empty names are skipped, and duplicate names collapse into one entry in
            // the set.
            if (const char* name = e->Attribute("name"); name != nullptr && *name != '\0') seen.insert(name);
        }
    });
}

bool cHintStore::MarkSeen(const std::string& hint) {
    // A hint that is already in the set reports success without queuing any write.
    if (!seen.insert(hint).second) return true;
    return file.EditInBackground([&hint](tinyxml2::XMLElement& root) {
        root.InsertNewChildElement(kSeenElement)->SetAttribute("name", hint.c_str());
        return true;
    });
}

}  // namespace Game
