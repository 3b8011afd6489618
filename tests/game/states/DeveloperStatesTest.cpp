// The developer states over the tests' small level on the null device: the
// reduced play state, the tester, sandbox 1, the GUI gallery, the model
// viewer and the exit-game state; each one entered and left ten times gives
// every pool back, and the console command "Goto" takes a developer between them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/cConsoleCommands.h"
#include "engine/physics/cCollisionGroupPairObj.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/iCollisionGroupCmp.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cMaterialManager.h"
#include "game/data/cGameMaster.h"
#include "game/entities/cameras/cGameCamera.h"
#include "game/entities/kid/cStroke.h"
#include "game/states/cGameStateFactory.h"
#include "game/states/cGameState_ExitGame.h"
#include "game/states/cGameState_Game.h"
#include "game/states/cGameState_Sandbox1.h"
#include "game/states/cGameState_Tester.h"
#include "tests/game/states/GameplayFixture.h"
#include "tests/game/states/PoolCounts.h"

namespace Game {
namespace {

// Fixture that adds a typed way to build and load a state, plus a visibility check by GUI element
// name, on top of the gameplay fixture's frame helpers.
class DeveloperStatesTest : public GameplayFixture {
protected:
    // Makes the state of the identifier and Loads it, as the main loop's switch does.
    template <class State>
    std::unique_ptr<State> Make(GameStateId id) {
        // Both manager ids are set to the target before the factory runs, so the manager shows no
        // switch pending while the state is created and loaded.
        cGameStateManager::Instance().current_id = cGameStateManager::Instance().next_id = id;
        std::unique_ptr<iGameState> made = cGameStateFactory::Create(id);
        // If the product is not a State, the base-typed pointer still owns it and frees it on
        // return. The caller then gets nullptr, and Load has not run.
        auto* typed = dynamic_cast<State*>(made.get());
        if (typed == nullptr) return nullptr;
        // Ownership passes from the base-typed pointer to the typed one, and release comes first
        // so the object is never owned twice.
        made.release();
        std::unique_ptr<State> owned(typed);
        owned->Load();
        // driven is a raw, non-owning pointer, so the returned unique_ptr must outlive every frame
        // run while driven still points here.
        driven = owned.get();
        return owned;
    }

    // Returns false both for a missing element and for a hidden one. A hiding test therefore
    // passes whether the state removed the element or only hid it.
    bool Visible(const std::string& name) const {
        const Engine::cUIElementBase* element = Element(name);
        return element != nullptr && element->IsVisible();
    }
};

// ---- Every test state, ten times ----------------------------------------------------

class TenRunsTest : public DeveloperStatesTest, public ::testing::WithParamInterface<GameStateId> {};

// Pool counts are taken once before the loop and compared after every run, so a leak in one run is
// reported with that run's number.
TEST_P(TenRunsTest, EnteredAndLeftTenTimesTheStateGivesEveryPoolBack) {
    // States that ask for the cursor texture find it already provided.
    ProvideTexture("MouseCursorTS");
    Engine::cDebugConsole& console = Engine::cDebugConsole::Instance();
    const PoolCounts before = CountPools();
    for (int run = 0; run < 10; ++run) {
        std::unique_ptr<iGameState> made = Make<iGameState>(GetParam());
        ASSERT_NE(made, nullptr);
        console.BeginRun(true);
        made->Enter();
        Frames(5);
        if (run == 4) Tap(Engine::kVK_TAB);  // the console open, for this run and the next
        // The second tap closes the console. Run 5 therefore starts with the console still open
        // from run 4, and the later runs start with it closed.
        if (run == 5) Tap(Engine::kVK_TAB);
        console.EndRun();
        made->Exit();
        made->Unload();
        EXPECT_EQ(CountPools(), before) << "state " << GetParam() << ", run " << run;
    }
    // After the last Exit, no camera is left active in the scene.
    EXPECT_EQ(scene->ActiveCamera(), nullptr);
}

// Each id becomes its own test case, named "State" followed by the id's number.
INSTANTIATE_TEST_SUITE_P(States, TenRunsTest,
                         ::testing::Values(StateGame, StateTester, StateSandbox1, StateSandbox3, StateModelViewer,
                                           StateExitGame),
                         [](const auto& info) { return "State" + std::to_string(info.param); });

// ---- The reduced play state -----------------------------------------------------------

TEST_F(DeveloperStatesTest, TheReducedPlayStateShowsTheLevelFromBehindTheOriginWithItsKidOnTheFloor) {
    // The console singleton is destroyed first, so HasCommand can find "Goto" only if this state's
    // Load registered it.
    Engine::cDebugConsole::Destroy();
    auto reduced = Make<cGameState_Game>(StateGame);
    EXPECT_TRUE(Engine::cDebugConsole::Instance().HasCommand("Goto")) << "Load registers the way between states";
    reduced->Enter();
    ASSERT_TRUE(reduced->LevelLoaded());
    ASSERT_NE(reduced->Kid(), nullptr);
    ASSERT_NE(reduced->Stroke(), nullptr);
    const cGameCamera* camera = reduced->Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(scene->ActiveCamera(), camera);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 90.0f);
    EXPECT_FLOAT_EQ(camera->far, 1000.0f);
    // With the eye at z -3.5 and the target at the origin raised one unit, the camera looks along
    // +z from behind the origin at the kid's height.
    EXPECT_EQ(camera->eye, (Engine::Vector3{0.0f, 1.0f, -3.5f}));
    EXPECT_EQ(camera->target, (Engine::Vector3{0.0f, 1.0f, 0.0f}));
    const Engine::cCollisionManager& collisions = Engine::cCollisionManager::Instance();
    // Names are matched crosswise: a against groupB and b against groupA. For example,
    // paired("Kid", "Floor") needs Kid as groupB and Floor as groupA.
    const auto paired = [&collisions](const char* a, const char* b) {
        const auto& pairs = collisions.GetGroupPairs();
        return std::any_of(pairs.begin(), pairs.end(), [a, b](const Engine::cCollisionGroupPairObj& pair) {
            return pair.groupB->GetName() == a && pair.groupA->GetName() == b;
        });
    };
    EXPECT_TRUE(paired("Follower", "Enemy"));
    EXPECT_TRUE(paired("SpawnEnemy", "Kid"));
    EXPECT_TRUE(paired("Kid", "Floor"));
    // One second of frames gives the kid time to fall. A height still above -1.5 shows she rests
    // on the floor instead of dropping through it.
    Run(1.0f);
    EXPECT_GT(reduced->Kid()->position.y, -1.5f) << "the kid stands on the ground plane";
    // The game master holds the kid only while the state is entered, and Exit clears it.
    EXPECT_EQ(cGameMaster::Instance().Kid(), reduced->Kid());
    reduced->Exit();
    EXPECT_EQ(cGameMaster::Instance().Kid(), nullptr);
}

TEST_F(DeveloperStatesTest, ALevelThatCannotBeLoadedLeavesTheReducedPlayStateEmpty) {
    // Level 7 is a number the tests' level data cannot load. Enter must then leave no level and no
    // kid, while later frames and Exit still run.
    cLevelManager::Instance().current_number = 7;
    auto reduced = Make<cGameState_Game>(StateGame);
    reduced->Enter();
    EXPECT_FALSE(reduced->LevelLoaded());
    EXPECT_EQ(reduced->Kid(), nullptr);
    Frames(3);
    reduced->Exit();
}

// ---- Goto -------------------------------------------------------------------------------

TEST_F(DeveloperStatesTest, GotoTakesADeveloperToTheEditorOrTheReducedPlayState) {
    cGameStateManager& manager = cGameStateManager::Instance();
    struct Case {
        GameStateId from;
        const char* place;
        GameStateId requested;
        bool resume_editor;
    };
    // Each case gives a starting state, a place name, the expected next id and the expected resume
    // flag. Lowercase "editor" and an unknown name both leave next_id unchanged, so matching is
    // case-sensitive. The flag becomes true only when going from the tester to the editor.
    const Case cases[] = {{StatePrototype1, "Editor", StateSceneEditor, false},
                          {StateTester, "Editor", StateSceneEditor, true},
                          {StateTester, "Game", StateGame, false},
                          {StateGame, "editor", StateGame, false},
                          {StateGame, "Nowhere", StateGame, false}};
    for (const Case& c : cases) {
        manager.current_id = manager.next_id = c.from;
        // The flag is reset for every case, so each expectation reflects only that case's Goto.
        cLevelManager::Instance().resume_editor_level = false;
        cConsoleCommands::Goto(c.place);
        EXPECT_EQ(manager.next_id, c.requested) << c.place;
        EXPECT_EQ(cLevelManager::Instance().resume_editor_level, c.resume_editor) << c.place;
    }
    // The unknown place is reported in the log with its name in quotes.
    EXPECT_NE(Log().find("Goto: there is no place called \"Nowhere\""), std::string::npos) << Log();
    manager.current_id = manager.next_id = StateSceneEditor;
    cConsoleCommands::play_test_requested = false;
    // From the scene editor, "Test" only raises the static play-test flag. The flag is cleared
    // afterwards so it cannot carry into other tests.
    cConsoleCommands::Goto("Test");
    EXPECT_TRUE(cConsoleCommands::play_test_requested);
    EXPECT_EQ(manager.next_id, StateSceneEditor) << "Test switches nothing itself";
    cConsoleCommands::play_test_requested = false;
}

// ---- Sandbox 1 ---------------------------------------------------------------------------

TEST_F(DeveloperStatesTest, SandboxOneStandsAKidAndHerStrokeAtTheOriginUnderABlueAmbientLight) {
    auto sandbox = Make<cGameState_Sandbox1>(StateSandbox1);
    sandbox->Enter();
    ASSERT_NE(sandbox->Kid(), nullptr);
    ASSERT_NE(sandbox->Stroke(), nullptr);
    EXPECT_EQ(sandbox->Kid()->name, "Kid");
    EXPECT_EQ(sandbox->Stroke()->name, "Stroke");
    EXPECT_EQ(Engine::cLightManager::Instance().Ambient(), cGameState_Sandbox1::kAmbient);
    ASSERT_NE(sandbox->Camera(), nullptr);
    EXPECT_EQ(scene->ActiveCamera(), sandbox->Camera());
    // Movement is measured as |x| + |z|, so the check passes whichever direction D sends her.
    keys_down.push_back(Engine::kVK_D);
    Run(2.0f);  // the first second is her lantern's opening
    EXPECT_GT(std::abs(sandbox->Kid()->position.x) + std::abs(sandbox->Kid()->position.z), 0.5f)
        << "the kid walks under the keys";
    EXPECT_GT(sandbox->Kid()->position.y, -1.5f) << "on the ground plane";
    // D is released and one frame is run, so no key is still held when Exit runs.
    keys_up.push_back(Engine::kVK_D);
    Frame();
    sandbox->Exit();
}

// ---- The exit-game state -----------------------------------------------------------------

TEST_F(DeveloperStatesTest, TheExitGameStateReadsTheMaterialsAgainOnLoad) {
    // Z-write on the shared standard material is set to 7 before the state is made. The
    // expectation after Make shows that Load reads the material catalogue again and restores 1.
    Engine::cMaterialManager* materials = Engine::cResourceSystem::Instance().MaterialManager();
    Engine::cMaterial* standard = materials->GetMaterial("StandardMat");
    standard->SetRenderState(Engine::RS_ZWrite, 7);
    auto exit_game = Make<cGameState_ExitGame>(StateExitGame);
    EXPECT_EQ(standard->RenderStates().at(Engine::RS_ZWrite), 1) << "the catalogue's value is back";
    exit_game->Enter();
    Frames(2);
    exit_game->Exit();
    // Exit leaves no GUI element behind.
    EXPECT_TRUE(Engine::cGUIManager::Instance().Elements().empty());
}

// ---- The tester ----------------------------------------------------------------------------

class TesterTest : public DeveloperStatesTest {
protected:
    // Each tester test starts with Load done but Enter not yet called.
    void SetUp() override {
        DeveloperStatesTest::SetUp();
        tester = Make<cGameState_Tester>(StateTester);
    }
    void TearDown() override {
        // The tester is destroyed before the fixture's teardown runs, while everything the fixture
        // set up still exists.
        tester.reset();
        DeveloperStatesTest::TearDown();
    }
    std::unique_ptr<cGameState_Tester> tester;
};

TEST_F(TesterTest, TheTestersHUDShowsTheKidsHealthAndTheFairysLight) {
    tester->Enter();
    ASSERT_TRUE(tester->LevelLoaded());
    for (const char* name : {cTesterHUD::kOutline, cTesterHUD::kMirelDisplay, cTesterHUD::kMirsyDisplay,
                             cTesterHUD::kLightBar, "HUDHealthBar"}) {
        EXPECT_TRUE(Visible(name)) << name;
    }
    // With damage 6 and energy at a quarter of its maximum, one frame later the health text must
    // equal HealthText(health, 6) and the bar's scale must be about 0.25.
    tester->Kid()->damage = 6.0f;
    tester->Stroke()->energy = tester->Stroke()->max_energy / 4.0f;
    Frame();
    EXPECT_EQ(static_cast<Engine::cUITextbox*>(Element(cTesterHUD::kMirelDisplay))->Text(),
              cTesterHUD::HealthText(tester->Kid()->health, 6.0f));
    const Engine::cUIElementBase* bar = Element(cTesterHUD::kLightBar);
    EXPECT_NEAR(bar->scaleX, 0.25f, 0.01f) << "the bar shows a quarter (and what the fairy regained in a frame)";
    EXPECT_LT(bar->posX, 0.17f) << "and keeps its left end";
    tester->Exit();
}

TEST_F(TesterTest, InPlayTheTestersHUDStaysHidden) {
    state.Enter();
    Frames(2);
    EXPECT_FALSE(Visible(cTesterHUD::kLightBar));
    EXPECT_FALSE(Visible(cTesterHUD::kOutline));
    state.Exit();
}

TEST_F(TesterTest, AFallHidesTheHUDPlaysTheMenusMusicAndRestartsAfterThreeSeconds) {
    tester->Enter();
    Frames(3);
    // The dead bit is set directly on the kid, and two frames later the substate must be Dead.
    tester->Kid()->status |= cKid::kStatusDead;
    Frames(2);
    ASSERT_EQ(tester->SubState(), cGameState_Prototype1::eSubState::Dead);
    EXPECT_FALSE(Visible("HUDHealthBar"));
    EXPECT_FALSE(Visible(cTesterHUD::kMirelDisplay));
    EXPECT_FALSE(tester->Kid()->LightOn());
    const auto stop_all = std::find(sounds.begin(), sounds.end(), "stop all");
    ASSERT_NE(stop_all, sounds.end());
    // The menu music is searched for only after "stop all", so it must be started after everything
    // was stopped, and the death music must never play.
    EXPECT_NE(std::find(stop_all, sounds.end(), "loop MainMenuBGSound"), sounds.end());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once DeathMusic"), 0);
    int frames = 1;
    // Frames are counted until a restart is requested, capped at 1000. The expected three seconds
    // allow two frames of slack plus rounding.
    while (Requested() != StateRestart && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 3.0f, 2 * kDt + 1e-4f);
    tester->Exit();
}

TEST_F(TesterTest, BackToEditorReopensTheTestedLevelInTheEditor) {
    // Load of the tester has registered the "crash" console command before Enter.
    EXPECT_TRUE(Engine::cDebugConsole::Instance().HasCommand("crash"));
    tester->Enter();
    auto* button = dynamic_cast<Engine::cUIButton*>(Element(cGameState_Tester::kBackButton));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Text(), "Back to Editor");
    EXPECT_FLOAT_EQ(button->posX, 0.9f);
    EXPECT_FLOAT_EQ(button->posY, 0.1f);
    // The flag is cleared first, so only the button's click can make it true and request the scene
    // editor.
    cLevelManager::Instance().resume_editor_level = false;
    Click(cGameState_Tester::kBackButton);
    EXPECT_TRUE(cLevelManager::Instance().resume_editor_level);
    EXPECT_EQ(Requested(), StateSceneEditor);
    tester->Exit();
}

}  // namespace
}  // namespace Game
