/*
 * Reads the sound catalogue into any sound manager: every Sound2D child of the root, then every
 * Sound3D child, becomes a Load2D or Load3D call, and a newly named sound then gets its group.
 * ReadEntry gathers the three shared attributes with their fallbacks, and ReadGroup maps the group
 * attribute onto the manager. Whether a name is new is asked of the manager through GetSound
 * before each load.
 */
#include "engine/audio/SoundCatalogue.h"

#include "engine/audio/iSoundManager.h"
#include "engine/core/XmlAttributes.h"
#include "engine/core/cLog.h"
#include "engine/core/cXmlFile.h"

namespace Engine {
namespace {

struct EntryFile {
    std::string name;
    std::string file_name;
    std::string folder;
};

// A missing attribute falls back to a placeholder instead of failing, so an incomplete entry is
// still passed on to the manager.
EntryFile ReadEntry(const tinyxml2::XMLElement* element) {
    return {ReadString(element, "name", "noname"), ReadString(element, "filename", "nofilename"),
            ReadString(element, "path", "nopath")};
}

// Only music is marked; an entry without the mark, as in older catalogues, is
// an effect. Called only for the entry that defined its name, so a later
// entry of the same name changes nothing.
void ReadGroup(const tinyxml2::XMLElement* element, const std::string& name, const std::string& path,
               iSoundManager& manager) {
    const std::string group = ReadString(element, "group", "effect");
    if (group == "music") {
        manager.SetGroup(name, eSoundGroup::Music);
    } else if (group != "effect") {
        LogError("Sound \"" + name + "\" in " + path + ": group \"" + group +
                 "\" is neither \"music\" nor \"effect\"; it plays as an effect");
    }
}

}  // namespace

bool ReadSoundCatalogue(const std::string& path, iSoundManager& manager) {
    cXmlFile file(path);
    if (!file.IsOpen()) {
        LogError("Cannot read the sound catalogue " + file.Path() + "; no sounds are catalogued");
        return false;
    }
    const tinyxml2::XMLElement* root = file.First().element;
    // A file with no element at all counts as read: nothing is catalogued, yet true is returned,
    // unlike a file that cannot be opened.
    if (root == nullptr) return true;
    for (auto* e = root->FirstChildElement("Sound2D"); e != nullptr; e = e->NextSiblingElement("Sound2D")) {
        const EntryFile entry = ReadEntry(e);
        // Checked before the load, because once a load has kept the sound the name would look
        // taken and no group would ever be set.
        const bool taken = manager.GetSound(entry.name) != nullptr;
        manager.Load2D(entry.name, entry.file_name, entry.folder);
        if (!taken) ReadGroup(e, entry.name, path, manager);
    }
    for (auto* e = root->FirstChildElement("Sound3D"); e != nullptr; e = e->NextSiblingElement("Sound3D")) {
        const EntryFile entry = ReadEntry(e);
        // A missing attribute reads "log", so only an exact "linear" selects linear roll-off.
        const bool linear = ReadString(e, "distanceModel", "log") == "linear";
        const bool taken = manager.GetSound(entry.name) != nullptr;
        manager.Load3D(entry.name, entry.file_name, entry.folder, linear ? kRolloffLinear : kRolloffLogarithmic);
        if (!taken) ReadGroup(e, entry.name, path, manager);
    }
    return true;
}

}  // namespace Engine
