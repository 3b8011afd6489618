// save_writer: saves one of the files the game writes, version after version,
// through the game's own save code, until it is killed; and checks such a
// file. The kill tests (tools/scripts/reliability, and a short run in the
// tests) kill the writer with SIGKILL at random moments and check after each
// kill that the file is whole and has not gone back.
//
//   save_writer write <kind> <folder>   saves until killed
//   save_writer check <kind> <folder>   prints the file's version; exit 1 and the fault when it is not whole
//
// The folder holds GameData (or a link to it) for the shipped copies; the
// writer works inside it. Kinds, each with the file it writes there:
//
//   results       player/PlayerData/levelresult.xml through cPlayerResults::SetResult.
//                 The eleven levels' ranks spell a counter in a base-5 Gray
//                 code, so every save changes exactly one level, as a win
//                 does; the first eleven saves turn the levels' -1 into 0 in
//                 order. The version is the counter (negative: levels still -1).
//   achievements  player/PlayerData/achievementresult.xml through
//                 cAchievementStore: the candy count goes up by one per save
//                 (queued with the background writer, as a candy picked up in
//                 play), and achievement i is unlocked right after the count
//                 reaches 97 (i + 1). The version is the candy count; the
//                 unlocked achievements must agree with it.
//   settings      player/settings.xml through cUserSettings::RememberWindowSize,
//                 the counter spelt in the window's width and height.
//   meshtags      meshtags.txt through the model viewer's WriteMeshTags, of a
//                 box mesh whose half width is the counter plus one.
//
// The scene editor's level save is the file still to join this list, once the
// editor saves levels.
//
// A file not yet written has version -100. A file that does not parse, lacks
// an entry or holds a value no save writes is not whole.

#include <unistd.h>  // chdir

#include <algorithm>  // std::max
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cUserSettings.h"
#include "engine/core/AABB.h"
#include "engine/core/ColorRGBA.h"
#include "engine/core/cXmlFile.h"
#include "engine/render/cNullHardwareBufferManager.h"
#include "engine/render/cNullRenderer.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cMeshManager.h"
#include "game/data/cAchievementStore.h"
#include "game/data/cPlayerResults.h"
#include "game/states/MeshTags.h"

namespace {

constexpr const char* kPlayerFolder = "player/";
constexpr const char* kShippedFolder = "GameData/XML_Game/";
constexpr int64_t kNotWritten = -100;

// What a check found: the version, or the fault that makes the file not whole.
struct Found {
    int64_t version = kNotWritten;
    std::string fault;
};

Found Fault(const std::string& why) { return {kNotWritten, why}; }

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// ---- results: eleven ranks spelling a Gray-coded counter ------------------------------

constexpr int kLevels = 11;
constexpr int kRanks = 5;

std::vector<int> GrayDigits(int64_t counter) {
    std::vector<int> digits(kLevels + 1, 0);
    for (int i = 0; i < kLevels; ++i, counter /= kRanks) digits[i] = static_cast<int>(counter % kRanks);
    std::vector<int> gray(kLevels);
    for (int i = 0; i < kLevels; ++i) gray[i] = (digits[i] - digits[i + 1] + kRanks) % kRanks;
    return gray;
}

int64_t GrayCounter(const std::vector<int>& gray) {
    int64_t counter = 0;
    int above = 0;
    for (int i = kLevels - 1; i >= 0; --i) {
        above = (gray[i] + above) % kRanks;
        counter = counter * kRanks + above;
    }
    return counter;
}

std::string ResultsPath() { return std::string(kPlayerFolder) + Game::cPlayerResults::kFileName; }

// The ranks of the player's results file, each -1..4, or a fault.
std::optional<std::vector<int>> ReadRanks(std::string& fault) {
    Engine::cXmlFile file(ResultsPath());
    const tinyxml2::XMLElement* root = file.IsOpen() ? file.Document().RootElement() : nullptr;
    if (root == nullptr) {
        fault = "the results file does not parse";
        return std::nullopt;
    }
    std::vector<int> ranks;
    for (auto* e = root->FirstChildElement("levelStat"); e != nullptr; e = e->NextSiblingElement("levelStat")) {
        int rank = 0;
        if (e->QueryIntAttribute("result", &rank) != tinyxml2::XML_SUCCESS || rank < -1 || rank >= kRanks) {
            fault = "a level's result is no rank";
            return std::nullopt;
        }
        ranks.push_back(rank);
    }
    if (ranks.size() != kLevels) {
        fault = "the results file lists " + std::to_string(ranks.size()) + " levels";
        return std::nullopt;
    }
    return ranks;
}

// Levels still -1 must follow the ones set: their count, negated, is the version.
Found CheckResults() {
    if (!Exists(ResultsPath())) return {};
    std::string fault;
    const std::optional<std::vector<int>> ranks = ReadRanks(fault);
    if (!ranks) return Fault(fault);
    int unset = 0;
    for (int i = 0; i < kLevels; ++i) {
        if ((*ranks)[i] == -1) {
            ++unset;
        } else if (unset > 0) {
            return Fault("a level is set after one still -1");
        }
    }
    if (unset > 0) return {-unset, ""};
    return {GrayCounter(*ranks), ""};
}

void WriteResults() {
    Game::cPlayerResults& results = Game::cPlayerResults::Instance();
    results.Load(kPlayerFolder, kShippedFolder);
    for (int level = 0; level < kLevels; ++level) {
        if (results.Result(level) == -1) results.SetResult(level, 0);
    }
    for (int64_t counter = std::max<int64_t>(CheckResults().version, 0);; ++counter) {
        const std::vector<int> now = GrayDigits(counter);
        const std::vector<int> next = GrayDigits(counter + 1);
        for (int level = 0; level < kLevels; ++level) {
            if (now[level] != next[level]) results.SetResult(level, next[level]);
        }
    }
}

// ---- achievements: the candy count and the achievements it has reached -----------------

constexpr int kAchievements = 10;
constexpr int kCandyPerAchievement = 97;

std::string AchievementsPath() { return std::string(kPlayerFolder) + Game::cAchievementStore::kFileName; }

Found CheckAchievements() {
    if (!Exists(AchievementsPath())) return {};
    Engine::cXmlFile file(AchievementsPath());
    const tinyxml2::XMLElement* root = file.IsOpen() ? file.Document().RootElement() : nullptr;
    if (root == nullptr) return Fault("the achievements file does not parse");
    int count = 0;
    const tinyxml2::XMLElement* candy = root->FirstChildElement("CandyCount");
    if (candy == nullptr || candy->QueryIntAttribute("count", &count) != tinyxml2::XML_SUCCESS || count < 0) {
        return Fault("the achievements file has no candy count");
    }
    int index = 0;
    for (auto* e = root->FirstChildElement("AchievementStat"); e != nullptr;
         e = e->NextSiblingElement("AchievementStat"), ++index) {
        int unlocked = 0;
        if (e->QueryIntAttribute("result", &unlocked) != tinyxml2::XML_SUCCESS || (unlocked != 0 && unlocked != 1)) {
            return Fault("an achievement is neither locked nor unlocked");
        }
        const int reached_at = (index + 1) * kCandyPerAchievement;
        if ((unlocked == 1 && count < reached_at) || (unlocked == 0 && count > reached_at)) {
            return Fault("achievement " + std::to_string(index) + " disagrees with the candy count " +
                         std::to_string(count));
        }
    }
    if (index != kAchievements) return Fault("the achievements file lists " + std::to_string(index) + " achievements");
    return {count, ""};
}

void WriteAchievements() {
    Game::cAchievementStore& store = Game::cAchievementStore::Instance();
    store.Load(kPlayerFolder, kShippedFolder);
    for (;;) {
        store.SetCandyCount(store.CandyCount() + 1);
        store.SaveCandyCount();
        const int32_t count = store.CandyCount();
        if (count % kCandyPerAchievement == 0 && count / kCandyPerAchievement <= kAchievements) {
            store.Unlock(count / kCandyPerAchievement - 1);
        }
    }
}

// ---- settings: the counter in the window's size -----------------------------------------

constexpr int64_t kSides = 16384;

std::string SettingsPath() { return std::string(kPlayerFolder) + "settings.xml"; }

bool IsBool(const tinyxml2::XMLElement& e, const char* name) {
    const char* text = e.Attribute(name);
    return text != nullptr && (std::string(text) == "true" || std::string(text) == "false");
}

Found CheckSettings() {
    if (!Exists(SettingsPath())) return {};
    Engine::cXmlFile file(SettingsPath());
    const tinyxml2::XMLElement* root = file.IsOpen() ? file.Document().RootElement() : nullptr;
    const tinyxml2::XMLElement* settings = root != nullptr ? root->FirstChildElement("Settings") : nullptr;
    if (settings == nullptr) return Fault("the settings file does not parse");
    int64_t width = 0;
    int64_t height = 0;
    float volume = 0.0f;
    if (settings->QueryInt64Attribute("width", &width) != tinyxml2::XML_SUCCESS ||
        settings->QueryInt64Attribute("height", &height) != tinyxml2::XML_SUCCESS || width < 1 || width > kSides ||
        height < 1 || height > kSides) {
        return Fault("the settings file has no window size");
    }
    if (!IsBool(*settings, "fullscreen") || !IsBool(*settings, "VSync") || !IsBool(*settings, "Mute") ||
        settings->QueryFloatAttribute("MusicVolume", &volume) != tinyxml2::XML_SUCCESS) {
        return Fault("the settings file lacks a switch or the volume");
    }
    return {(height - 1) * kSides + (width - 1), ""};
}

void WriteSettings() {
    Game::cUserSettings& settings = Game::cUserSettings::Instance();
    settings.Load(std::string(kShippedFolder) + "settings.xml", SettingsPath());
    const Found found = CheckSettings();
    for (int64_t counter = found.fault.empty() ? std::max<int64_t>(found.version, -1) + 1 : 0;; ++counter) {
        const int64_t wrapped = counter % (kSides * kSides);
        settings.RememberWindowSize(static_cast<unsigned>(wrapped % kSides + 1),
                                    static_cast<unsigned>(wrapped / kSides + 1));
    }
}

// ---- meshtags: the bounds of a box as wide as the counter -------------------------------

constexpr int64_t kLargestExact = 999998;  // six significant digits hold every counter up to this

Found CheckMeshTags() {
    if (!Exists(Game::kMeshTagsFile)) return {};
    std::ifstream file(Game::kMeshTagsFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    float x = 0, y = 0, z = 0, radius = 0, min_x = 0, min_y = 0, min_z = 0, max_x = 0, max_y = 0, max_z = 0;
    int length = 0;
    const int read = std::sscanf(text.c_str(),
                                 "<EnforcedSphere x=\"%g\" y=\"%g\" z=\"%g\" radius=\"%g\" />\n"
                                 "<EnforcedAABB minx=\"%g\" miny=\"%g\" minz=\"%g\" maxx=\"%g\" maxy=\"%g\" maxz=\"%g\" />%n",
                                 &x, &y, &z, &radius, &min_x, &min_y, &min_z, &max_x, &max_y, &max_z, &length);
    if (read != 10 || length != static_cast<int>(text.size())) return Fault("the bounds file is not two whole lines");
    const int64_t counter = static_cast<int64_t>(max_x) - 1;
    if (min_x != -max_x || min_y != -1.0f || min_z != -1.0f || max_y != 1.0f || max_z != 1.0f || counter < 0 ||
        !std::isfinite(radius) || radius < max_x) {
        return Fault("the bounds file holds a box no save wrote");
    }
    return {counter, ""};
}

void WriteMeshTags() {
    Engine::cNullRenderer renderer;
    renderer.Initialise();
    Engine::cNullHardwareBufferManager buffers(renderer);
    Engine::cMeshManager meshes(buffers);
    const Found found = CheckMeshTags();
    for (int64_t counter = found.fault.empty() ? std::max<int64_t>(found.version, -1) + 1 : 0;; ++counter) {
        const float half = static_cast<float>(counter % kLargestExact + 1);
        Engine::cMesh* box = meshes.CreateBoxMesh("Box", Engine::AABB{{-half, -1.0f, -1.0f}, {half, 1.0f, 1.0f}},
                                                  Engine::ColorRGBA{1.0f, 1.0f, 1.0f, 1.0f});
        if (box == nullptr) return;
        Game::WriteMeshTags(*box);
        meshes.Release(box);
    }
}

// ---- the program -------------------------------------------------------------------------

struct Kind {
    const char* name;
    void (*write)();
    Found (*check)();
};

constexpr Kind kKinds[] = {
    {"results", &WriteResults, &CheckResults},
    {"achievements", &WriteAchievements, &CheckAchievements},
    {"settings", &WriteSettings, &CheckSettings},
    {"meshtags", &WriteMeshTags, &CheckMeshTags},
};

int Usage() {
    std::fprintf(stderr, "usage: save_writer write|check results|achievements|settings|meshtags <folder>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    const std::string mode = argv[1];
    const Kind* kind = nullptr;
    for (const Kind& candidate : kKinds) {
        if (candidate.name == std::string(argv[2])) kind = &candidate;
    }
    if (kind == nullptr || (mode != "write" && mode != "check") || chdir(argv[3]) != 0) return Usage();
    if (mode == "write") {
        kind->write();
        return 1;  // a writer only ends when it cannot save at all
    }
    const Found found = kind->check();
    if (!found.fault.empty()) {
        std::printf("not whole: %s\n", found.fault.c_str());
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(found.version));
    return 0;
}
