/*
 * Reads and edits one player data file through a parsed document kept between calls, opened from
 * the player's copy or else the shipped copy. Read and Edit flush the background writer first, so
 * a save still queued for this path is on disk before the file is opened again. Both edits go
 * through ApplyAndQueue, which runs the caller's edit on the root and queues the document's text
 * as the player's copy. Edit then flushes and checks for its path among the writer's failures, and
 * the queued flag makes the destructor wait.
 */
#include "game/data/cPlayerFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/XdgFolders.h"
#include "engine/core/cBackgroundWriter.h"
#include "engine/core/cLog.h"
#include "engine/core/cXmlFile.h"

namespace Game {

namespace {

// The player's copy when it can be read, else the shipped copy; null when neither can.
std::shared_ptr<Engine::cXmlFile> OpenEither(const std::string& player_path, const std::string& shipped_path) {
    auto file = std::make_shared<Engine::cXmlFile>(player_path);
    if (file->IsOpen()) return file;
    file = std::make_shared<Engine::cXmlFile>(shipped_path);
    if (file->IsOpen()) return file;
    Engine::LogError("Cannot read player data: " + player_path + " nor " + shipped_path);
    return nullptr;
}

tinyxml2::XMLElement* RootOf(Engine::cXmlFile& file) {
    tinyxml2::XMLElement* root = file.Document().RootElement();
    if (root == nullptr) Engine::LogError("Player data has no root element: " + file.Path());
    return root;
}

// Creates the folders a save to path needs; false (and a log line) when it cannot.
bool MakeFolderFor(const std::string& path) {
    std::error_code error;
    // Creating folders that already exist is no error, so this runs before every save; only the
    // parent folders are created, not the file.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!error) return true;
    Engine::LogError("Cannot create the player folder for " + path + ": " + error.message());
    return false;
}

}  // namespace

std::string cPlayerFile::DefaultPlayerFolder() {
    const std::string data_home = Engine::XdgDataHome();
    if (!data_home.empty()) return data_home + "/Brambleby_PlayerData/";
    Engine::LogError("Neither XDG_DATA_HOME nor HOME is set; player data goes to ./Brambleby_PlayerData/");
    return "./Brambleby_PlayerData/";
}

cPlayerFile::cPlayerFile(std::string player_folder, std::string shipped_folder, std::string relative_name)
    : player_folder(std::move(player_folder)),
      shipped_folder(std::move(shipped_folder)),
      relative_name(std::move(relative_name)) {}

cPlayerFile::~cPlayerFile() {
    // Only an object that queued a save waits here, so one that only read never blocks on pending
    // saves.
    if (queued) Engine::cBackgroundWriter::FlushIfRunning();
}

bool cPlayerFile::Read(const std::function<void(tinyxml2::XMLElement& root)>& read) const {
    Engine::cBackgroundWriter::Instance().Flush();
    // Read replaces the kept document, so a later EditInBackground edits the content read here.
    document = OpenEither(PlayerPath(), ShippedPath());
    if (document == nullptr) return false;
    tinyxml2::XMLElement* root = RootOf(*document);
    if (root == nullptr) return false;
    read(*root);
    return true;
}

bool cPlayerFile::Edit(const std::function<bool(tinyxml2::XMLElement& root)>& edit) const {
    if (!ApplyAndQueue(edit, true)) return false;
    Engine::cBackgroundWriter& writer = Engine::cBackgroundWriter::Instance();
    writer.Flush();
    const std::vector<std::string> failed = writer.ReportFailures();
    // Only a failure recorded for this file's player path makes Edit fail; failures of other files
    // do not count.
    return std::find(failed.begin(), failed.end(), PlayerPath()) == failed.end();
}

bool cPlayerFile::EditInBackground(const std::function<bool(tinyxml2::XMLElement& root)>& edit) const {
    return ApplyAndQueue(edit, false);
}

bool cPlayerFile::ApplyAndQueue(const std::function<bool(tinyxml2::XMLElement& root)>& edit, bool reread) const {
    // With reread false the kept document is edited as it stands, with no flush or disk read,
    // unless none was kept yet.
    if (reread || document == nullptr) {
        Engine::cBackgroundWriter::Instance().Flush();
        document = OpenEither(PlayerPath(), ShippedPath());
    }
    if (document == nullptr) return false;
    tinyxml2::XMLElement* root = RootOf(*document);
    // The edit runs before the folder is made, so an edit that declines creates no folder and
    // queues nothing.
    if (root == nullptr || !edit(*root) || !MakeFolderFor(PlayerPath())) return false;
    Engine::cBackgroundWriter::Instance().Save(PlayerPath(), document->Text());
    queued = true;
    return true;
}

}  // namespace Game
