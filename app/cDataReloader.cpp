/*
 * Hot reload of game data: a folder watcher reports changed files, KindOf sorts each path into a
 * kind, and Reload sends it to that kind's handler. XML handlers parse the file first and leave
 * the running values alone if it fails. Layouts, levels and materials end in RunStateAgain, which
 * may ask the state manager to restart the current state. Every handler reports through Tell and
 * returns its line, which the console command and ReloadAll share.
 */
#include "app/cDataReloader.h"

#include <tinyxml2.h>

#include <array>
#include <filesystem>
#include <string_view>

#include "app/cGameStateManager.h"
#include "engine/core/cLog.h"
#include "engine/resource/MaterialCatalogue.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/iShaderManager.h"
#include "engine/resource/iTextureManager.h"
#include "engine/ui/DebugText.h"
#include "engine/ui/cDebugConsole.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/entities/cLiveTuning.h"

namespace Game {

namespace {

constexpr std::string_view kGameFolder = "XML_Game/";
constexpr std::string_view kStatsFile = "XML_Game/GameStats/EnemyStats.xml";
constexpr std::string_view kMaterialFile = "XML_Resources/MaterialData.xml";
// These are stems: the full path is the game folder, the stem and ".xml", as in
// "XML_Game/Kid.xml".
constexpr std::array<std::string_view, 5> kTuningFiles = {"Kid", "KidLight", "Stroke", "GameCamera", "Gamepad"};
// Matching is case-sensitive, so "Textures/a.PNG" is not counted as a texture.
constexpr std::array<std::string_view, 5> kImageExtensions = {".png", ".tga", ".bmp", ".jpg", ".dds"};

// substr clamps to the text, so a prefix longer than the text just compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
// The size test comes first because a suffix longer than the text would make the substr start
// underflow and throw.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A GUI layout is an XML file of the game folder itself whose name says so.
bool IsLayoutFile(std::string_view path) {
    // "XML_Game/MenuGUI.xml" is a layout; "XML_Game/Sub/GUI.xml" is not, because its name holds a
    // slash.
    if (!StartsWith(path, kGameFolder) || !EndsWith(path, ".xml")) return false;
    const std::string_view name = path.substr(kGameFolder.size());
    return name.find('/') == std::string_view::npos &&
           (name.find("GUI") != std::string_view::npos || name.find("Layout") != std::string_view::npos);
}

// "XML_Game/Kid.xml" gives "Kid", the form ApplyTuningFile is given.
std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }
std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

cDataReloader::cDataReloader(const std::string& data_folder, cGameStateManager& manager_)
    : folder(data_folder), manager(manager_), watcher(data_folder) {
    if (watcher.IsOpen()) Engine::LogEngine("Hot reload: watching " + folder + " for edited data");
}

// ============================================================================
// Which file is which
// ============================================================================

eDataKind cDataReloader::KindOf(const std::string& path) {
    // The two exact files are tested before the prefix rules; a "Textures/" path that is not an
    // image returns Other at once, without reaching the tuning or layout tests.
    if (path == kStatsFile) return eDataKind::EnemyStats;
    if (path == kMaterialFile) return eDataKind::Materials;
    if (StartsWith(path, "Shaders/") && EndsWith(path, ".shader")) return eDataKind::Shader;
    if (StartsWith(path, "Level/") && EndsWith(path, ".xml")) return eDataKind::Level;
    if (StartsWith(path, "Textures/")) {
        for (std::string_view extension : kImageExtensions) {
            if (EndsWith(path, extension)) return eDataKind::Texture;
        }
        return eDataKind::Other;
    }
    for (std::string_view tuning : kTuningFiles) {
        if (path == std::string(kGameFolder) + std::string(tuning) + ".xml") return eDataKind::Tuning;
    }
    if (IsLayoutFile(path)) return eDataKind::Layout;
    return eDataKind::Other;
}

// ============================================================================
// Reloading
// ============================================================================

void cDataReloader::Update() {
    // Files of kind Other are skipped here without a message; only a path typed at the console is
    // told it is not reloadable.
    for (const std::string& path : watcher.Poll()) {
        if (KindOf(path) != eDataKind::Other) Reload(path);
    }
}

std::string cDataReloader::Reload(const std::string& path) {
    switch (KindOf(path)) {
        case eDataKind::Tuning: return ReloadTuning(path);
        case eDataKind::EnemyStats: return ReloadEnemyStats(path);
        case eDataKind::Shader: return ReloadShader(path);
        case eDataKind::Texture: return ReloadTexture(path);
        case eDataKind::Materials: return ReloadMaterials(path);
        case eDataKind::Layout:
        case eDataKind::Level: return RunStateAgain(path);
        case eDataKind::Other: break;
    }
    const std::string line = "Reload: " + path + " is not data the game reloads while it runs";
    Tell(line, true);
    return line;
}

std::string cDataReloader::ReloadAll() {
    // The per-file lines are dropped; each was already told, and only the restart line is
    // returned.
    for (std::string_view tuning : kTuningFiles) ReloadTuning(std::string(kGameFolder) + std::string(tuning) + ".xml");
    ReloadEnemyStats(std::string(kStatsFile));
    std::error_code error;
    // The error_code forms keep a missing folder from throwing. generic_string gives forward
    // slashes, so the paths match KindOf's "Shaders/" and "Textures/" prefixes.
    for (const char* sub_folder : {"Shaders", "Textures"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder() + sub_folder, error)) {
            const std::string path = std::filesystem::relative(entry.path(), folder, error).generic_string();
            const eDataKind kind = KindOf(path);
            if (kind == eDataKind::Shader) ReloadShader(path);
            if (kind == eDataKind::Texture) ReloadTexture(path);
        }
    }
    // "everything" is no file, so RunStateAgain skips its parse check for it.
    return RunStateAgain("everything");
}

std::string cDataReloader::ReloadTuning(const std::string& path) {
    // Parsing before applying keeps a half-saved file from reaching the entities; the count in the
    // success line is how many entities in play took the values.
    if (const auto parse_error = ParseError(path)) {
        const std::string line = "Reload: " + path + " does not parse (" + *parse_error + "); the old values stay";
        Tell(line, true);
        return line;
    }
    const int entities = cLiveTuning::ApplyTuningFile(Stem(path));
    const std::string line = "Reload: " + path + " read again; " + std::to_string(entities) + " in play took it";
    Tell(line, false);
    return line;
}

std::string cDataReloader::ReloadEnemyStats(const std::string& path) {
    if (const auto parse_error = ParseError(path)) {
        const std::string line = "Reload: " + path + " does not parse (" + *parse_error + "); the old numbers stay";
        Tell(line, true);
        return line;
    }
    const std::filesystem::path file(Folder() + path);
    // The table is given the folder with a trailing slash and the file name apart; ApplyEnemyStats
    // then pushes the new numbers to enemies already in play.
    cEnemyStatsTable::Instance().Reload(file.parent_path().string() + "/", file.filename().string());
    const int enemies = cLiveTuning::ApplyEnemyStats();
    const std::string line = "Reload: " + path + " read again; " + std::to_string(enemies) + " enemies took it";
    Tell(line, false);
    return line;
}

std::string cDataReloader::ReloadShader(const std::string& path) {
    Engine::iShaderManager* shaders = Engine::cResourceSystem::Instance().ShaderManager();
    // Without a shader manager this returns without Tell, so nothing is logged or replied on the
    // console; the texture and material checks below do the same.
    if (shaders == nullptr) return "Reload: " + path + ": no shaders are made in this run";
    // Only the file name is passed, so the manager finds the shader by name, whatever subfolder it
    // lies in.
    const Engine::sRecompileResult result = shaders->RecompileFile(FileName(path));
    std::string line = "Reload: " + path + " compiled again for " + std::to_string(result.recompiled) + " stages";
    // Any failed stage replaces the success line and marks the report as a failure, even when
    // other stages compiled.
    if (result.failed > 0) {
        line = "Reload: " + path + " does not compile for " + std::to_string(result.failed) +
               " stages, which keep their old program: " + result.error;
    }
    Tell(line, result.failed > 0);
    return line;
}

std::string cDataReloader::ReloadTexture(const std::string& path) {
    Engine::iTextureManager* textures = Engine::cResourceSystem::Instance().TextureManager();
    // An image never loaded is not read now; the existing lookup decides, so reloading cannot load
    // a texture early.
    if (textures == nullptr || textures->FindTexture(FileName(path)) == nullptr) {
        return "Reload: " + path + " is not loaded; it is read when it is first used";
    }
    const bool replaced = textures->ReloadTexture(FileName(path));
    const std::string line = "Reload: " + path + (replaced ? " shown anew" : " cannot be read; the old image stays");
    Tell(line, !replaced);
    return line;
}

std::string cDataReloader::ReloadMaterials(const std::string& path) {
    if (const auto parse_error = ParseError(path)) {
        const std::string line = "Reload: " + path + " does not parse (" + *parse_error + "); the old materials stay";
        Tell(line, true);
        return line;
    }
    Engine::cResourceSystem& resources = Engine::cResourceSystem::Instance();
    if (resources.MaterialManager() == nullptr) return "Reload: " + path + ": no materials are made in this run";
    const std::filesystem::path file(Folder() + path);
    Engine::LoadMaterialCatalogue(file.parent_path().string() + "/", file.filename().string(),
                                  *resources.MaterialManager(), resources.ShaderManager());
    // Lights and effects attach to the programs when a state builds its scene.
    return RunStateAgain(path);
}

// Layouts and levels are read when a state starts, so the state starts again;
// play keeps its checkpoint across a restart.
std::string cDataReloader::RunStateAgain(const std::string& path) {
    if (path != "everything") {
        if (const auto parse_error = ParseError(path)) {
            const std::string line = "Reload: " + path + " does not parse (" + *parse_error + "); nothing changes";
            Tell(line, true);
            return line;
        }
    }
    std::string line;
    // The editor is never restarted, so its unsaved scene survives; the developer reopens the
    // level by hand.
    if (manager.current_id == StateSceneEditor) {
        line = "Reload: " + path + " changed; the scene editor keeps its work: open the level again to see it";
    } else if (manager.current_id == manager.next_id && manager.current_id != StateNone) {
        manager.next_id = StateRestart;
        line = "Reload: " + path + " changed; the screen starts again";
    } else {
        line = "Reload: " + path + " changed; it is read by the next screen";
    }
    Tell(line, false);
    return line;
}

std::optional<std::string> cDataReloader::ParseError(const std::string& path) const {
    tinyxml2::XMLDocument document;
    // The path is resolved under the data folder; nullopt means the file parsed, otherwise the
    // parser's message is returned.
    if (document.LoadFile((Folder() + path).c_str()) == tinyxml2::XML_SUCCESS) return std::nullopt;
    return std::string(document.ErrorStr());
}

// ============================================================================
// Telling the developer
// ============================================================================

// A failure is logged once: an editor that saves the same broken file again
// adds nothing until the file reads whole. The console's reply line always shows it.
void cDataReloader::Tell(const std::string& line, bool failed) {
    // Any success clears last_failure. Saving the same broken file twice logs once; fixing it and
    // breaking it again logs again.
    const bool repeated = failed && last_failure == line;
    last_failure = failed ? line : std::string();
    if (!repeated) failed ? Engine::LogError(line) : Engine::LogEngine(line);
    // The Exists test lets Tell run when no console has been made, such as when reloading before
    // the GUI is up.
    if (Engine::cDebugConsole::Exists()) Engine::cDebugConsole::Instance().Reply(line);
}

void cDataReloader::RegisterCommand() {
    // A command typed without a word after it is handed its own name.
    Engine::cDebugConsole::Instance().RegisterCommand(kCommand, [this](const std::string& argument) {
        // An empty argument or one that, lowercased, equals the command name reloads everything;
        // any other word is taken as a data path.
        const bool alone = argument.empty() || Engine::LowerAsciiLetters(argument) == kCommand;
        // The returned line is dropped here because Tell has already put it on the console's reply
        // line.
        alone ? ReloadAll() : Reload(argument);
    });
}

}  // namespace Game
