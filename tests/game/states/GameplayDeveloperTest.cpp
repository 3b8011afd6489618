// Play's side of the developer tools and the loose ends a player or a
// developer met in play: the lantern after a fall, the developer keys that act
// only in developer mode, the cursor's animation when the pause menu opens,
// the game master's kid and stroke, the console's command and panels.

#include <algorithm>
#include <vector>

#include "app/cConsoleCommands.h"
#include "engine/core/cEngineSettings.h"
#include "engine/render/scene/cLightGfxCmp.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cSpriteAnimationSet.h"
#include "engine/ui/DebugText.h"
#include "engine/ui/cUIDebugPanel.h"
#include "engine/ui/cUIMouseCursor.h"
#include "game/data/cGameMaster.h"
#include "game/entities/kid/cStroke.h"
#include "tests/game/states/GameplayFixture.h"

namespace Game {
namespace {

using Sub = cGameState_Prototype1::eSubState;

class GameplayDeveloperTest : public GameplayFixture {
protected:
    // The lantern counts as on when the kid's own light object, compared by address, is among the
    // light manager's active lights.
    bool LanternEnabled() const {
        const auto& lights = Engine::cLightManager::Instance().ActiveLights();
        return std::find(lights.begin(), lights.end(), &state.Kid()->Light()->light) != lights.end();
    }
};

TEST_F(GameplayDeveloperTest, AfterAFallTheLanternStaysOffUntilTheRestart) {
    state.Enter();
    Frames(3);
    ASSERT_NE(state.Kid()->Light(), nullptr);
    EXPECT_TRUE(LanternEnabled());
    // Setting the dead bit directly is enough for the state to reach Dead within two frames.
    state.Kid()->status |= cKid::kStatusDead;
    Frames(2);
    ASSERT_EQ(state.SubState(), Sub::Dead);
    Run(1.0f);
    EXPECT_FALSE(LanternEnabled()) << "the kid's own update no longer switches it on";
    EXPECT_FALSE(state.Kid()->LightOn());
    // Restart exits and enters the state again, which rebuilds the kid and its light.
    Restart();
    Frames(2);
    EXPECT_TRUE(LanternEnabled()) << "the restart brings the lantern back";
    state.Exit();
}

// F2 shadows, F1 shaders, P restart: in developer mode, and not while a text box takes the typing.
TEST_F(GameplayDeveloperTest, TheDeveloperKeysActOnlyInDeveloperModeAndNotWhileTyping) {
    // Each case gives whether developer mode is on, whether a text box holds the focus, and
    // whether the three keys should take effect.
    struct Case {
        bool developer;
        bool typing;
        bool acts;
    };
    // Of the three cases only developer mode without a focused box acts. The state is entered and
    // exited per case so each starts fresh.
    for (const Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        Engine::cEngineSettings::Instance().developer_mode = c.developer;
        // next_id is reset each time because a P that acts leaves StateRestart there, and the next
        // case compares against it.
        cGameStateManager::Instance().next_id = StatePrototype1;
        state.Enter();
        Frames(2);
        Engine::cUIEditableTextbox* box =
            Engine::cGUIManager::Instance().CreateEditableTextbox({0.5f, 0.5f}, "typing", 0.1f, 0.1f, 5);
        if (c.typing) Engine::cGUIManager::Instance().SetFocus(box);
        // Made when the catalogue lacks it: the shaders' switch is all that is looked at.
        const Engine::cMaterial* standard =
            Engine::cResourceSystem::Instance().MaterialManager()->GetMaterial("StandardMat");
        ASSERT_NE(standard, nullptr);
        // The values before the taps are kept, so the checks look for a change whatever the
        // starting values are.
        const bool shadows = scene->ShadowsEnabled();
        const bool shaders = standard->UseShader();
        Tap(Engine::kVK_F2);
        Tap(Engine::kVK_F1);
        Tap(Engine::kVK_P);
        EXPECT_EQ(scene->ShadowsEnabled() != shadows, c.acts) << c.developer << c.typing;
        EXPECT_EQ(standard->UseShader() != shaders, c.acts) << c.developer << c.typing;
        EXPECT_EQ(Requested() == StateRestart, c.acts) << c.developer << c.typing;
        state.Exit();
    }
}

TEST_F(GameplayDeveloperTest, OpeningThePauseMenuStartsTheCursorsAnimationAgain) {
    // The cursor is made before Enter, and its animation set is kept so it can be read after the
    // menu opens.
    Engine::cGUIManager::Instance().CreateCursor(64.0f, 64.0f, "MouseCursorTS", {0.0f, 0.0f});
    const Engine::cSpriteAnimationSet* twinkle = Engine::cGUIManager::Instance().Cursor()->Sprite().Animation();
    ASSERT_NE(twinkle, nullptr);
    state.Enter();
    // One and a half seconds is past the end of the cursor's first run of cells.
    Run(1.5f);
    ASSERT_TRUE(twinkle->Finished()) << "the first twinkle is over";
    OpenPauseMenu();
    EXPECT_FALSE(twinkle->Finished());
    EXPECT_LT(twinkle->Frame(), twinkle->Last()) << "the cells run from the start again";
    state.Exit();
}

TEST_F(GameplayDeveloperTest, TheGameMasterHoldsTheKidAndTheStrokeWhileTheLevelStands) {
    state.Enter();
    ASSERT_TRUE(state.LevelLoaded());
    EXPECT_EQ(cGameMaster::Instance().Kid(), state.Kid());
    EXPECT_EQ(cGameMaster::Instance().Stroke(), state.Stroke());
    const auto& listeners = Engine::cSceneManager::Instance().Listeners();
    // While the level stands, the game master is registered exactly once as a scene listener, and
    // after Exit not at all.
    EXPECT_EQ(std::count(listeners.begin(), listeners.end(), &cGameMaster::Instance()), 1);
    state.Exit();
    EXPECT_EQ(cGameMaster::Instance().Kid(), nullptr);
    EXPECT_EQ(std::count(listeners.begin(), listeners.end(), &cGameMaster::Instance()), 0);
    // The game master is destroyed here, since the fixture's TearDown does not destroy it.
    cGameMaster::Destroy();
}

TEST_F(GameplayDeveloperTest, LoadRegistersTheCrashAndWatchCommands) {
    // The console is destroyed first, so commands found afterwards can only come from Load.
    Engine::cDebugConsole::Destroy();
    EXPECT_FALSE(Engine::cDebugConsole::Instance().HasCommand("crash"));
    state.Load();
    EXPECT_TRUE(Engine::cDebugConsole::Instance().HasCommand("crash"));
    EXPECT_TRUE(Engine::cDebugConsole::Instance().HasCommand("watch"));
}

TEST_F(GameplayDeveloperTest, WatchOpensAPanelOfTheKidWhoseHealthCanBeTypedIn) {
    state.Enter();
    cConsoleCommands::Watch("watch");
    const auto& panels = Engine::cDebugConsole::Instance().Panels();
    ASSERT_EQ(panels.size(), 1u);
    Engine::cUIDebugPanel* panel = panels.front();
    EXPECT_EQ(panel->name, cConsoleCommands::kKidPanel);
    Frame();
    // rfind from position 0 checks that the first watch line begins with "PosX: ".
    EXPECT_EQ(panel->WatchText(0).rfind("PosX: ", 0), 0u);
    // The editable line is two spaces, the label, and the health formatted by FixedText with 3.
    EXPECT_EQ(panel->EditableBox(0)->Text(), "  health: " + Engine::FixedText(state.Kid()->health, 3));
    // Focus, new text, a frame, then Return commit the typed 99 to the kid's health.
    Engine::cGUIManager::Instance().SetFocus(panel->EditableBox(0));
    panel->EditableBox(0)->SetText("  health: 99");
    Frame();
    Tap(Engine::kVK_RETURN);
    EXPECT_EQ(state.Kid()->health, 99.0f);
    state.Exit();
    // After Exit there is no kid, so watch opens no panel and writes a log line instead.
    cConsoleCommands::Watch("watch");
    EXPECT_TRUE(Engine::cDebugConsole::Instance().Panels().empty());
    EXPECT_NE(Log().find("Console: watch: there is no kid in play"), std::string::npos) << Log();
}

TEST_F(GameplayDeveloperTest, TheGameplayStepUpdatesTheConsolesPanelsAndExitClosesThem) {
    state.Enter();
    int32_t watched = 7;
    // The panel watches a local int by address, and one play frame refreshes its text to the
    // current value.
    Engine::cUIDebugPanel* panel = Engine::cDebugConsole::Instance().OpenPanel({}, "playwatch", "Play");
    panel->AddWatch("watched", &watched);
    Frame();
    EXPECT_EQ(panel->WatchText(0), "watched: 7");
    state.Exit();
    EXPECT_TRUE(Engine::cDebugConsole::Instance().Panels().empty());
    // Exit closes every console panel, and this panel's kind then reads kReleased.
    EXPECT_EQ(panel->kind, Engine::cUIElementBase::kReleased);
}

}  // namespace
}  // namespace Game
