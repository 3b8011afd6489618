/*
 * Reads named hint lines from an XML file into a map from name to parsed pieces. Read empties the
 * map and walks every Hint element. ReadHint checks each one, parses its text, and keeps it only
 * when it is complete, new and free of unknown placeholders. Find looks a hint up by name.
 */
#include "game/states/cHintBook.h"

#include <tinyxml2.h>

#include "engine/core/cLog.h"

namespace Game {

namespace {

constexpr const char* kRoot = "Hints";
constexpr const char* kHint = "Hint";

}  // namespace

bool cHintBook::Read(const std::string& path) {
    // Cleared first, so a failed read leaves the book empty rather than holding the old hints.
    hints.clear();
    tinyxml2::XMLDocument document;
    // A file that loads but has no Hints root is treated like one that cannot be loaded.
    const tinyxml2::XMLElement* root =
        document.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS ? document.FirstChildElement(kRoot) : nullptr;
    if (root == nullptr) {
        Engine::LogError("Hints: cannot read " + path + " (a \"Hints\" element of \"Hint\" lines); play shows no hints");
        return false;
    }
    for (const auto* e = root->FirstChildElement(kHint); e != nullptr; e = e->NextSiblingElement(kHint)) {
        // A missing attribute comes back as null, which ReadHint rejects. Its false is ignored, so
        // one bad hint never stops the rest.
        ReadHint(e->Attribute("name"), e->Attribute("text"), path);
    }
    return true;
}

bool cHintBook::ReadHint(const char* name, const char* text, const std::string& path) {
    if (name == nullptr || *name == '\0' || text == nullptr || *text == '\0') {
        Engine::LogError("Hints: " + path + " has a hint without a name or words; it is left out");
        return false;
    }
    // The first hint of a name stays; each later one is dropped.
    if (hints.contains(name)) {
        Engine::LogError("Hints: " + path + " names the hint \"" + name + "\" twice; the second is left out");
        return false;
    }
    std::vector<std::string> unknown;
    std::vector<HintPiece> pieces = ParseHint(text, &unknown);
    // Only the first unknown placeholder is named in the log.
    if (!unknown.empty()) {
        Engine::LogError("Hints: the hint \"" + std::string(name) + "\" in " + path + " names the unknown input {" +
                         unknown.front() + "}; it is left out");
        return false;
    }
    hints.emplace(name, std::move(pieces));
    return true;
}

const std::vector<HintPiece>* cHintBook::Find(const std::string& name) const {
    const auto found = hints.find(name);
    return found != hints.end() ? &found->second : nullptr;
}

}  // namespace Game
