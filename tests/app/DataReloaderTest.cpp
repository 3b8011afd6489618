// Hot reload in process, through the real file watcher: a play field of the
// enemy tests stands in a folder whose "GameData" the reloader watches; the
// test edits files there and calls Update as the main loop does each frame.

#include "app/cDataReloader.h"

#include <gtest/gtest.h>

#include <string>

#include "app/cGameStateManager.h"
#include "engine/platform/cWindow.h"
#include "engine/resource/cNullShader.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/iGPUProgram.h"
#include "game/entities/enemies/cDumbEnemy.h"
#include "tests/game/entities/enemies/EnemyFixture.h"

namespace {

namespace Types = Game::GAME_ENT_TYPES;

// The stats file sits inside the "GameData" folder the reloader watches, so each write to this
// path is an edit that the next Update can pick up.
constexpr const char* kStatsPath = "GameData/XML_Game/GameStats/EnemyStats.xml";

// Builds a stats file with the single DollEnemy entry and AttPower fixed at 0.4. Health and speed
// are passed as text and copied in verbatim, so Stats("0.25", "2") gives Health="0.25" Speed="2".
std::string Stats(const char* health, const char* speed) {
    return std::string("<EnemyStats>\n  <EnemyStat Name=\"DollEnemy\" Health=\"") + health + "\" Speed=\"" + speed +
           "\" AttPower=\"0.4\"/>\n</EnemyStats>\n";
}

class DataReloaderTest : public EnemyTest::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // The file is written and loaded before the reloader exists, so the table starts at health
        // 0.25 and speed 2. Those are the numbers the broken-file test expects to survive.
        dir.Write(kStatsPath, Stats("0.25", "2"));
        ASSERT_TRUE(Game::cEnemyStatsTable::Instance().Load("GameData/XML_Game/GameStats/", "EnemyStats.xml"));
        // Both ids start at the main menu, so a test can tell whether a reload asked for a restart
        // (next_id turns to StateRestart) or left the screen alone.
        manager.current_id = manager.next_id = Game::StateMainMenu;
        reloader = std::make_unique<Game::cDataReloader>("GameData", manager);
    }
    // The manager listens to the window: it goes first, then the window.
    void TearDown() override {
        // The reloader goes first because it holds a reference to the manager destroyed on the
        // next line.
        reloader.reset();
        Game::cGameStateManager::Destroy();
        Engine::cWindow::Destroy();
        EnemyFixture::TearDown();
    }

    // Each search starts one character after the last hit, so overlapping hits count too: "aa" in
    // "aaa" counts 2.
    int Count(const std::string& log, const std::string& line) {
        int count = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
        return count;
    }

    Game::cGameStateManager& manager = Game::cGameStateManager::Instance();
    std::unique_ptr<Game::cDataReloader> reloader;
};

TEST_F(DataReloaderTest, AnEditedStatGivesLiveEnemiesTheNewNumbersAndKeepsTheirDamage) {
    Game::cDumbEnemy* ghost = Make<Game::cDumbEnemy>(Types::DUMB_ENEMY, {4.0f, 0.0f, 3.0f});
    ASSERT_NE(ghost, nullptr);
    ghost->Spawn(ghost->position);
    // Damage and a halved speed are set before the edit. Reloading must keep the damage and scale
    // the current speed with the base: base 2 to 4 takes speed 1 to 2.
    ghost->damage = 0.1f;
    ghost->speed = ghost->base_speed * 0.5f;  // slowed for the moment

    dir.Write(kStatsPath, Stats("0.75", "4"));
    reloader->Update();
    EXPECT_FLOAT_EQ(ghost->health, 0.75f);
    EXPECT_FLOAT_EQ(ghost->damage, 0.1f);
    EXPECT_FLOAT_EQ(ghost->base_speed, 4.0f);
    EXPECT_FLOAT_EQ(ghost->speed, 2.0f);
    EXPECT_EQ(Game::cEnemyStatsTable::Instance().Find("DollEnemy")->health, 0.75f);
}

TEST_F(DataReloaderTest, ABrokenStatsFileKeepsTheOldNumbersAndSaysWhyOnce) {
    Game::cDumbEnemy* ghost = Make<Game::cDumbEnemy>(Types::DUMB_ENEMY, {4.0f, 0.0f, 3.0f});
    ASSERT_NE(ghost, nullptr);
    ghost->Spawn(ghost->position);
    // The same unparsable content is written twice, each time followed by Update. The count of one
    // below expects the second failure not to be logged again.
    dir.Write(kStatsPath, "<EnemyStats><EnemyStat Name=\"DollEnemy\" Health=\"9\"");
    reloader->Update();
    dir.Write(kStatsPath, "<EnemyStats><EnemyStat Name=\"DollEnemy\" Health=\"9\"");
    reloader->Update();
    // 0.25 is the health loaded in SetUp, so the failed reload changed neither the live enemy nor
    // the table.
    EXPECT_FLOAT_EQ(ghost->health, 0.25f);
    ASSERT_TRUE(Game::cEnemyStatsTable::Instance().Find("DollEnemy"));
    EXPECT_FLOAT_EQ(Game::cEnemyStatsTable::Instance().Find("DollEnemy")->health, 0.25f);
    EXPECT_EQ(Count(EngineLog(), "Reload: XML_Game/GameStats/EnemyStats.xml does not parse"), 1);
}

TEST_F(DataReloaderTest, AnEditedKidTuningChangesTheLiveKidsHealthAgainstHerDamage) {
    Game::cKid* live = dynamic_cast<Game::cKid*>(Game::cGameFactory::Instance().Create(Types::KID));
    ASSERT_NE(live, nullptr);
    live->Init("Kid");
    // Health 12 must reach both the live kid and the tuning it holds, as the two checks below
    // show.
    dir.Write("GameData/XML_Game/Kid.xml", "<Kid Health=\"12\"/>");
    reloader->Update();
    EXPECT_FLOAT_EQ(live->health, 12.0f);
    EXPECT_FLOAT_EQ(live->Tuning().health, 12.0f);
}

TEST_F(DataReloaderTest, ALayoutEditRunsTheCurrentScreenAgainButNeverTheEditor) {
    dir.Write("GameData/XML_Game/MainMenuGUI.xml", "<GUILayout/>");
    reloader->Update();
    // A layout edit while the main menu runs asks the manager to restart the current screen.
    EXPECT_EQ(manager.next_id, Game::StateRestart);

    // In the scene editor the same kind of edit changes nothing. A level edit only logs that the
    // editor keeps its work, so unsaved editor changes are not thrown away.
    manager.current_id = manager.next_id = Game::StateSceneEditor;
    dir.Write("GameData/Level/Level3.xml", "<Level/>");
    reloader->Update();
    EXPECT_EQ(manager.next_id, Game::StateSceneEditor);
    EXPECT_NE(EngineLog().find("Reload: Level/Level3.xml changed; the scene editor keeps its work"),
              std::string::npos);
}

TEST_F(DataReloaderTest, ALevelThatDoesNotParseRestartsNothing) {
    dir.Write("GameData/Level/Level1.xml", "<Level><Kid</Level>");
    reloader->Update();
    // A level that does not parse leaves next_id untouched and logs the parse error instead.
    EXPECT_EQ(manager.next_id, Game::StateMainMenu);
    EXPECT_NE(EngineLog().find("Reload: Level/Level1.xml does not parse ("), std::string::npos);
}

TEST_F(DataReloaderTest, AShaderEditRecompilesItsStagesAndABrokenOneKeepsTheOldProgram) {
    Engine::iShaderManager* shaders = Engine::cResourceSystem::Instance().ShaderManager();
    ASSERT_NE(shaders, nullptr);
    // One file holds both stages; VERTEX_STAGE picks VS, and PS is defined only in the #else
    // branch.
    const char* shader = "#ifdef VERTEX_STAGE\nvoid VS() {}\n#else\nuniform vec4 gTint;\nvoid PS() {}\n#endif\n";
    dir.Write("GameData/Shaders/tint.shader", shader);
    const std::string folder = "./GameData/Shaders/";
    Engine::iGPUProgram* program = shaders->CreateShaderProgram("tint.shader", folder, "VS", "tint.shader", folder, "PS");
    // Under this resource system the pixel stage is a cNullShader, whose Id changes on each
    // successful compile. Comparing Ids therefore shows whether a recompile took.
    const auto* pixel = static_cast<const Engine::cNullShader*>(program->PixelStage());
    const uint32_t first = pixel->Id();

    // Dropping the #else branch leaves the pixel stage without PS. Reload is called directly so
    // its returned message can be compared, and the unchanged Id shows the old program kept.
    dir.Write("GameData/Shaders/tint.shader", "#ifdef VERTEX_STAGE\nvoid VS() {}\n#endif\n");
    EXPECT_EQ(reloader->Reload("Shaders/tint.shader"),
              "Reload: Shaders/tint.shader does not compile for 1 stages, which keep their old program: the entry "
              "point PS is not defined for this stage");
    EXPECT_EQ(pixel->Id(), first);

    // Restoring the first source and running Update recompiles the pixel stage, giving it a new
    // Id.
    dir.Write("GameData/Shaders/tint.shader", shader);
    reloader->Update();
    EXPECT_NE(pixel->Id(), first);
    EXPECT_TRUE(pixel->IsCompiled());
}

TEST_F(DataReloaderTest, FilesTheGameDoesNotReloadAreLeftAlone) {
    // KindOf sorts by folder and name: a ".tmp" suffix, settings.xml, player data and sounds all
    // fall to Other.
    const std::pair<const char*, Game::eDataKind> cases[] = {
        {"XML_Game/Kid.xml", Game::eDataKind::Tuning},
        {"XML_Game/GameStats/EnemyStats.xml", Game::eDataKind::EnemyStats},
        {"XML_Game/GameGUI.xml", Game::eDataKind::Layout},
        {"XML_Game/AchievementLayout.xml", Game::eDataKind::Layout},
        {"Level/Level0.xml", Game::eDataKind::Level},
        {"Shaders/standard.shader", Game::eDataKind::Shader},
        {"Textures/GUI/button.png", Game::eDataKind::Texture},
        {"XML_Resources/MaterialData.xml", Game::eDataKind::Materials},
        {"XML_Game/GameGUI.xml.tmp", Game::eDataKind::Other},
        {"XML_Game/settings.xml", Game::eDataKind::Other},
        {"XML_Game/PlayerData/results.xml", Game::eDataKind::Other},
        {"Sounds/music.ogg", Game::eDataKind::Other},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(Game::cDataReloader::KindOf(path), kind) << path;

    // An edit to a file of kind Other must not request a restart.
    dir.Write("GameData/XML_Game/settings.xml", "<Settings/>");
    reloader->Update();
    EXPECT_EQ(manager.next_id, Game::StateMainMenu);
}

}  // namespace
