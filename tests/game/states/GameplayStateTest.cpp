// The gameplay state over a small level of the tests' own: the sub-states
// under scripted input, the pause menu's buttons clicked through the GUI's
// input path, the win and death sequences, restarts, and a run's end that
// gives every pool back.

#include <SDL.h>  // the window event of a lost focus

#include <algorithm>
#include <cmath>

#include "app/cUserSettings.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cProfileRegistry.h"
#include "engine/ui/cUIButton.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUIPanel.h"
#include "engine/resource/cModelAnimationSet.h"
#include "engine/resource/cSpriteAnimationSet.h"
#include "engine/resource/cTextureSet.h"
#include "engine/ui/cUIMouseCursor.h"
#include "game/entities/cameras/cGameCamera.h"
#include "game/entities/kid/cStroke.h"
#include "game/states/LevelResults.h"
#include "game/states/cCutscene.h"
#include "tests/game/data/RecordingPlayTestEvents.h"
#include "tests/game/states/GameplayFixture.h"
#include "tests/game/states/PoolCounts.h"

namespace Game {
namespace {

using Sub = cGameState_Prototype1::eSubState;

class GameplayStateTest : public GameplayFixture {
protected:
    // The window loses the keyboard focus, through the window procedure as the message pump hands it on.
    static void LoseFocus() {
        // The value-initialised event leaves every other field at zero; only the event type and
        // the window sub-event are set, and these are what tell a focus change apart from other
        // window events.
        SDL_Event lost{};
        lost.type = SDL_WINDOWEVENT;
        lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        Engine::cWindow::Instance().HandleEvent(lost);
    }
    // The counterpart of LoseFocus. The tests use it to show that focus coming back does not by
    // itself close a pause menu that the loss opened.
    static void RegainFocus() {
        SDL_Event gained{};
        gained.type = SDL_WINDOWEVENT;
        gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        Engine::cWindow::Instance().HandleEvent(gained);
    }
};

// Records the level number attached to play-test events across two runs. Level 1 is written and
// entered, then level 0 is entered after Exit. The log must hold exactly 1 and then 0, so each
// Enter tags once, and the second run does not keep the first run's number.
TEST_F(GameplayStateTest, EnteringALevelTagsThePlaytestEventsWithItsNumber) {
    TestSupport::PlayTestLog played;
    const TestSupport::ScopedPlayTestRecorder recorder(played);
    // The level manager's current number chooses which level file Enter loads, so it is set before
    // the level is entered.
    cLevelManager::Instance().current_number = 1;
    WriteLevel(1, kSmallLevel);
    state.Enter();
    state.Exit();
    // Set back to 0, so the second Enter loads the fixture's own level and this test leaves the
    // singleton's number as it found it.
    cLevelManager::Instance().current_number = 0;
    state.Enter();
    EXPECT_EQ(played.levels, (std::vector<std::uint8_t>{1, 0}));
}

// Checks in one pass what Enter sets up. The level must be loaded and in Playing, with a kid and a
// camera. The camera must be shared by the state, the level manager and the scene. The test also
// checks the projection, shadows, the sky box, and that the looping background sound is the first
// sound recorded.
TEST_F(GameplayStateTest, EnterLoadsTheNumberedLevelAndStartsInPlay) {
    state.Enter();
    ASSERT_TRUE(state.LevelLoaded());
    EXPECT_EQ(state.SubState(), Sub::Playing);
    ASSERT_NE(state.Kid(), nullptr);
    ASSERT_NE(state.Camera(), nullptr);
    EXPECT_EQ(cLevelManager::Instance().game_camera, state.Camera());
    EXPECT_EQ(scene->ActiveCamera(), state.Camera());
    EXPECT_FLOAT_EQ(state.Camera()->fieldOfView, 10.0f);
    EXPECT_FLOAT_EQ(state.Camera()->far, 500.0f);
    // The aspect must equal 1280 / 720, about 1.778, to float precision.
    EXPECT_FLOAT_EQ(state.Camera()->aspect, 1280.0f / 720.0f);
    EXPECT_TRUE(scene->ShadowsEnabled());
    EXPECT_TRUE(scene->HasSkyBox());
    EXPECT_EQ(sounds.front(), "loop BGSound");
    EXPECT_FALSE(Visible("PausePanel"));
    Frames(50);
    // Fifty frames advance the level clock by fifty fixed steps, so LevelTime must be 50 * kDt
    // within 1e-4.
    EXPECT_NEAR(state.LevelTime(), 50 * kDt, 1e-4f);
    // The camera's target x must match the kid's x in the same frame, so the camera is updated
    // from the kid's position every frame.
    EXPECT_NEAR(state.Camera()->target.x, state.Kid()->position.x, 1e-3f) << "the camera follows the kid";
    state.Exit();
}

// Walks one full pause cycle. Escape starts PauseIn with the page barely visible and the music at
// 0.25. Half a second finishes the fade into Paused, with the menu active and full alpha. The
// clock stands still for 20 frames. A second Escape runs PauseOut back to Playing at full volume
// without asking for another state.
TEST_F(GameplayStateTest, EscapeFadesThePauseMenuInAndOnThePausePageOutAgain) {
    state.Enter();
    Frames(5);
    Tap(Engine::kVK_ESCAPE);
    EXPECT_EQ(state.SubState(), Sub::PauseIn);
    EXPECT_TRUE(Visible("PausePanel"));
    EXPECT_FLOAT_EQ(volume, 0.25f) << "the music plays at a quarter while the menu is up";
    auto* panel = static_cast<Engine::cUIPanel*>(Element("PausePanel"));
    // Right after the tap the panel's alpha is above 0 but below 0.1: the fade has begun but is
    // far from done.
    EXPECT_GT(panel->Sprite().emissive.a, 0.0f);
    EXPECT_LT(panel->Sprite().emissive.a, 0.1f) << "the page fades in";
    // Half a second is enough for the fade-in to reach Paused; the checks below rely on the alpha
    // being exactly 1 afterwards.
    Run(0.5f);
    EXPECT_EQ(state.SubState(), Sub::Paused);
    EXPECT_TRUE(state.Menu().active);
    EXPECT_FLOAT_EQ(panel->Sprite().emissive.a, 1.0f);
    const float clock = state.LevelTime();
    Frames(20);
    EXPECT_FLOAT_EQ(state.LevelTime(), clock) << "the level clock stands while paused";

    // The second Escape deactivates the menu at once, while the sub-state still has to fade out
    // before Playing comes back.
    Tap(Engine::kVK_ESCAPE);
    EXPECT_EQ(state.SubState(), Sub::PauseOut);
    EXPECT_FALSE(state.Menu().active);
    Run(0.5f);
    EXPECT_EQ(state.SubState(), Sub::Playing);
    EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_FALSE(Visible("PausePanel"));
    // StatePrototype1 is the gameplay state itself, so closing the menu must not request a change
    // of state.
    EXPECT_EQ(Requested(), StatePrototype1);
    Frames(5);
    EXPECT_GT(state.LevelTime(), clock) << "play goes on";
    state.Exit();
}

// While paused the world stands (its models hold their pose), yet the cursor still plays its twinkle.
TEST_F(GameplayStateTest, WhilePausedTheGuisSpritesStillAnimate) {
    // The cursor is created before Enter so that the GUI holds an animated sprite whose cells can
    // be compared while the level is paused.
    Engine::cGUIManager::Instance().CreateCursor(64.0f, 64.0f, "MouseCursorTS", {0.0f, 0.0f});
    state.Enter();
    Frames(5);
    OpenPauseMenu();
    const Engine::cAnimationRegistry& animations = Engine::cAnimationRegistry::Instance();
    std::vector<float> model_times;
    // Each animated model's time is sampled before 0.4 s of pause. Afterwards, entry i must still
    // show the same time. The comparison by index also relies on the list keeping its order and
    // length across the pause.
    for (const Engine::cModelAnimationSet* set : animations.AnimatedModels()) model_times.push_back(set->Time());
    const Engine::cUIMouseCursor* cursor = Engine::cGUIManager::Instance().Cursor();
    ASSERT_NE(cursor, nullptr);
    const Engine::cSpriteAnimationSet* twinkle = cursor->Sprite().Animation();
    ASSERT_NE(twinkle, nullptr);
    const uint32_t cursor_frame = twinkle->Frame();
    Run(0.4f);
    for (std::size_t i = 0; i < model_times.size(); ++i) {
        EXPECT_FLOAT_EQ(animations.AnimatedModels()[i]->Time(), model_times[i]) << i;
    }
    // The cursor's frame must differ after 0.4 s, so GUI sprite animation keeps stepping even
    // though the world's clock stands still.
    EXPECT_NE(twinkle->Frame(), cursor_frame) << "the cursor's cells go on";
    state.Exit();
}

// Alt+Tab in the middle of a fight: the game waits for the player.
TEST_F(GameplayStateTest, ALostFocusInPlayOpensThePauseMenu) {
    state.Enter();
    Frames(5);
    LoseFocus();
    // PauseIn is checked only after one Frame, so the focus loss is acted on during the state's
    // update rather than inside HandleEvent.
    Frame();
    EXPECT_EQ(state.SubState(), Sub::PauseIn);
    Run(0.6f);
    EXPECT_EQ(state.SubState(), Sub::Paused);
    // Regaining the focus and running ten frames must leave the state in Paused: the menu opened
    // by the loss does not close itself.
    RegainFocus();
    Frames(10);
    EXPECT_EQ(state.SubState(), Sub::Paused) << "the menu stays up until the player closes it";
    state.Exit();
    // After Exit, std::find must return end(), meaning that no window listener equals the state's
    // address.
    const auto& listeners = Engine::cWindow::Instance().WindowListeners();
    EXPECT_EQ(std::find(listeners.begin(), listeners.end(), &state), listeners.end()) << "the run's end stops listening";
}

TEST_F(GameplayStateTest, TheLastPadUnpluggedInPlayOpensThePauseMenu) {
    Engine::cGamepadState& pads = Engine::cGamepadState::Instance();
    // Two pads are connected so that the first disconnect leaves one behind. Only the second
    // disconnect, which leaves no pad, may start PauseIn.
    pads.Connect();
    pads.Connect();
    state.Enter();
    Frames(5);
    pads.Disconnect();
    Frames(5);
    EXPECT_EQ(state.SubState(), Sub::Playing) << "one pad is still there";
    pads.Disconnect();
    Frame();
    EXPECT_EQ(state.SubState(), Sub::PauseIn);
    state.Exit();
}

// With a pad alone: Start pauses as Escape does (cPadKeys makes it Escape in
// the running game), the d-pad and A work the pause menu, B goes back.
TEST_F(GameplayStateTest, ThePauseMenuIsWorkedWithThePad) {
    state.Enter();
    Frames(5);
    OpenPauseMenu();
    // The first Down puts the focus on button 0 rather than moving past it. Two more Downs then
    // reach button 2, the options button used by the click tests.
    TapPad(Engine::PAD_Down);
    ASSERT_NE(Engine::cGUIManager::Instance().PadFocus().Focused(), nullptr);
    EXPECT_EQ(Engine::cGUIManager::Instance().PadFocus().Focused()->name, "PausePanel_button_0")
        << "the first press shows the focus on Resume";
    TapPad(Engine::PAD_Down);
    TapPad(Engine::PAD_Down);
    EXPECT_EQ(Engine::cGUIManager::Instance().PadFocus().Focused()->name, "PausePanel_button_2");
    TapPad(Engine::PAD_A);
    EXPECT_TRUE(Visible("OptionsPanel"));
    // With the options panel up, B closes it and shows the pause page again. A second B on the
    // page then resumes play after the fade.
    TapPad(Engine::PAD_B);
    EXPECT_FALSE(Visible("OptionsPanel")) << "B is Back";
    EXPECT_TRUE(Visible("PausePanel"));
    TapPad(Engine::PAD_B);
    Run(0.6f);
    EXPECT_EQ(state.SubState(), Sub::Playing) << "B on the pause page resumes";
    state.Exit();
}

TEST_F(GameplayStateTest, APlayerWhoTurnedThePauseOffKeepsPlayingWithoutTheFocus) {
    // A settings file with PauseOnFocusLoss="false" turns the focus pause off, so ten frames after
    // the loss the state is still Playing.
    dir.Write("off.xml", R"(<Config><Settings PauseOnFocusLoss="false"/></Config>)");
    cUserSettings::Instance().Load(dir.File("off.xml"), "");
    state.Enter();
    Frames(5);
    LoseFocus();
    Frames(10);
    EXPECT_EQ(state.SubState(), Sub::Playing);
    state.Exit();
    // Destroy drops the settings singleton that this test loaded, so the switched-off pause does
    // not reach later tests.
    cUserSettings::Destroy();
}

// Escape is tapped with the options panel up and thirty frames are run. The state stays Paused and
// the panel stays visible, so Escape closes the menu only from the pause page.
TEST_F(GameplayStateTest, EscapeOnASubPanelDoesNothing) {
    state.Enter();
    OpenPauseMenu();
    Click("PausePanel_button_2");
    ASSERT_TRUE(Visible("OptionsPanel"));
    Tap(Engine::kVK_ESCAPE);
    Frames(30);
    EXPECT_EQ(state.SubState(), Sub::Paused);
    EXPECT_TRUE(Visible("OptionsPanel"));
    state.Exit();
}

// One row of the parameterised test. It holds the pause-page button that opens a panel, the
// panel's name, and the name of that panel's back button, whose index differs from panel to panel.
struct SubPanelCase {
    const char* opener;
    const char* panel;
    const char* back;
};

class PausePageButtonTest : public GameplayFixture, public ::testing::WithParamInterface<SubPanelCase> {};

// Each of the five buttons swaps the pause page for its panel (with the
// panel's own text); the panel's back button brings the page again.
TEST_P(PausePageButtonTest, OpensItsPanelAndBackReturnsToThePage) {
    const SubPanelCase& c = GetParam();
    state.Enter();
    OpenPauseMenu();
    Click(c.opener);
    EXPECT_TRUE(Visible(c.panel));
    EXPECT_FALSE(Visible("PausePanel"));
    // Not every panel has a text element. The check runs only when an element exists whose name is
    // the panel name with Text appended.
    if (Element(std::string(c.panel) + "Text") != nullptr) {
        EXPECT_TRUE(Visible(std::string(c.panel) + "Text"));
    }
    Click(c.back);
    EXPECT_FALSE(Visible(c.panel));
    EXPECT_TRUE(Visible("PausePanel"));
    EXPECT_EQ(state.SubState(), Sub::Paused) << "back keeps the menu up";
    EXPECT_EQ(Requested(), StatePrototype1);
    state.Exit();
}

// Five rows, one for each pause-page button from 1 to 5; button 0 is Resume and has its own test.
// The name generator turns each row's panel name into the test's suffix, as in
// Panels/PausePageButtonTest.OpensItsPanelAndBackReturnsToThePage/OptionsPanel.
INSTANTIATE_TEST_SUITE_P(
    Panels, PausePageButtonTest,
    ::testing::Values(SubPanelCase{"PausePanel_button_1", "RestartConfirmPanel", "RestartConfirmPanel_button_1"},
                      SubPanelCase{"PausePanel_button_2", "OptionsPanel", "OptionsPanel_button_3"},
                      SubPanelCase{"PausePanel_button_3", "CreditsPanel", "CreditsPanel_button_0"},
                      SubPanelCase{"PausePanel_button_4", "HowToPlayPanel", "HowToPlayPanel_button_1"},
                      SubPanelCase{"PausePanel_button_5", "QuitConfirmPanel", "QuitConfirmPanel_button_2"}),
    [](const ::testing::TestParamInfo<SubPanelCase>& info) { return std::string(info.param.panel); });

TEST_F(GameplayStateTest, ResumeClosesTheMenuAndGivesTheMusicBack) {
    state.Enter();
    OpenPauseMenu();
    Click("PausePanel_button_0");
    // 0.6 s is longer than the half-second fade-out, so by then both Playing and the full music
    // volume must be in place.
    Run(0.6f);
    EXPECT_EQ(state.SubState(), Sub::Playing);
    EXPECT_FALSE(state.Menu().active);
    EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_EQ(Requested(), StatePrototype1) << "resuming asks for no other state";
    state.Exit();
}

TEST_F(GameplayStateTest, QuitConfirmedBlacksTheScreenAndRequestsTheMainMenu) {
    state.Enter();
    OpenPauseMenu();
    Click("PausePanel_button_5");
    Click("QuitConfirmPanel_button_1");
    // Confirming the quit only starts PauseOut; the request for the main menu waits for the fade,
    // as the check after Frames(4) shows.
    EXPECT_EQ(state.SubState(), Sub::PauseOut);
    const auto* black = static_cast<Engine::cUIImage*>(Element("WinBlackScreen"));
    ASSERT_NE(black, nullptr);
    Frame();
    // The black screen's alpha is read after one frame and again after four more. It must rise but
    // stay below 1, so the darkening runs along with the menu's fade rather than jumping.
    const float early = black->Sprite().emissive.a;
    Frames(4);
    EXPECT_EQ(Requested(), StatePrototype1) << "the fade comes first";
    const float midway = black->Sprite().emissive.a;
    EXPECT_LT(early, 0.2f) << "the screen does not start black";
    EXPECT_GT(midway, early) << "the screen darkens as the menu fades";
    EXPECT_LT(midway, 1.0f);
    // Another half second completes the fade. The main menu is requested, the black screen is
    // fully opaque, the confirm panel is hidden and the music is back at 1.
    Run(0.5f);
    EXPECT_EQ(Requested(), StateMainMenu);
    EXPECT_FLOAT_EQ(black->Sprite().emissive.a, 1.0f);
    EXPECT_FALSE(Visible("QuitConfirmPanel"));
    EXPECT_FLOAT_EQ(volume, 1.0f);
    state.Exit();
}

TEST_F(GameplayStateTest, RestartConfirmedRestartsFromTheLevelStartWithoutTheCheckpoint) {
    state.Enter();
    // A reached checkpoint is written at x = 6, so a restart from the checkpoint (x about 6) can
    // be told apart from one at the level's start (x about 0).
    cCheckpointRecord& record = cLevelManager::Instance().checkpoint;
    record.reached = true;
    record.position = {6.0f, -0.9f, 0.0f};
    record.checkpoint_id = 0;
    OpenPauseMenu();
    Click("PausePanel_button_1");
    Click("RestartConfirmPanel_button_0");
    // The record is cleared at the confirming click, before the fade-out has run.
    EXPECT_FALSE(record.reached) << "the checkpoint record is cleared";
    Run(0.6f);
    EXPECT_EQ(Requested(), StateRestart);
    EXPECT_FLOAT_EQ(volume, 1.0f);
    // After Restart the kid must stand near x = 0. The menu's pending action must be kActionNone,
    // so the confirmed restart is not carried out again in the new run.
    Restart();
    ASSERT_NE(state.Kid(), nullptr);
    EXPECT_NEAR(state.Kid()->position.x, 0.0f, 1e-3f) << "the kid starts where the level puts her";
    EXPECT_EQ(state.Menu().action, cPlayMenu::kActionNone) << "the confirmed restart is done with";
    state.Exit();
}

// A quit confirmed and then abandoned by a restart (P) must not end the
// next run's pause at once.
TEST_F(GameplayStateTest, AConfirmedQuitDoesNotCarryOverIntoTheNextRun) {
    state.Enter();
    OpenPauseMenu();
    Click("PausePanel_button_5");
    Click("QuitConfirmPanel_button_1");
    // Restart comes while the quit's fade-out is still running. Ten frames after the new run's
    // pause opens, the state must still be Paused rather than fading out towards the main menu.
    Restart();
    OpenPauseMenu();
    Frames(10);
    EXPECT_EQ(state.SubState(), Sub::Paused);
    state.Exit();
}

// Leaving mid-fade must not run the fade's end, which would ask for the
// main menu on top of whatever ended the run.
TEST_F(GameplayStateTest, ARunEndedDuringTheMenusFadeOutRequestsNothingMore) {
    state.Enter();
    OpenPauseMenu();
    Click("PausePanel_button_5");
    Click("QuitConfirmPanel_button_1");
    ASSERT_EQ(state.SubState(), Sub::PauseOut);
    // Another state is requested before Exit. Exit must leave that request as it is and bring the
    // music back to 1, even though the fade-out never finished.
    cGameStateManager::Instance().next_id = StateSceneEditor;
    state.Exit();
    EXPECT_EQ(Requested(), StateSceneEditor);
    EXPECT_FLOAT_EQ(volume, 1.0f);
}

// The pause menu lowers the music only: its effects slider shows and sets
// the whole effects volume, which play keeps, and the lowered music is given
// back whole.
TEST_F(GameplayStateTest, TheEffectsSliderOfThePauseMenuSetsTheEffectsAloneAtTheirWholeVolume) {
    Engine::iSoundManager& sound = *Engine::GetSoundManager();
    // The effects group is set to 0.5 before Enter. The effects knob standing midway between the
    // slider's ends shows that the menu reads this value unlowered, while the music plays at its
    // lowered share.
    sound.SetGroupVolume(Engine::eSoundGroup::Effects, 0.5f);
    state.Enter();
    OpenPauseMenu();
    Click("PausePanel_button_2");
    Engine::cUIElementBase* left = Element("OptionsPanel_button_15");
    Engine::cUIElementBase* right = Element("OptionsPanel_button_16");
    Engine::cUIElementBase* knob = Element("OptionsPanel_button_17");
    ASSERT_NE(knob, nullptr);
    EXPECT_NEAR(knob->posX, (left->posX + right->posX) / 2.0f, 1e-4f) << "the effects are not lowered in the menu";
    EXPECT_FLOAT_EQ(sound.GetGroupVolume(Engine::eSoundGroup::Effects), 0.5f);
    EXPECT_TRUE(Visible("OptionsPanelTextEffects")) << "the slider's title shows with the panel";
    Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    // The drag holds button 0, points at the knob for one frame to grab it, then points at the
    // left end for one frame, and releases on a third frame.
    mouse.ButtonDown(0);
    PointAt(*knob);
    Frame();
    PointAt(*left);
    Frame();
    mouse.ButtonUp(0);
    Frame();
    // The effects volume lands at 0 while the music stays at 0.25, so this slider changes the
    // effects group alone.
    EXPECT_FLOAT_EQ(sound.GetGroupVolume(Engine::eSoundGroup::Effects), 0.0f);
    EXPECT_FLOAT_EQ(volume, 0.25f) << "the music keeps its lowered share";
    Click("OptionsPanel_button_3");
    // Going back from the options panel hides the slider's title along with the panel.
    EXPECT_FALSE(Visible("OptionsPanelTextEffects"));
    Click("PausePanel_button_0");
    Run(0.6f);
    // After Resume the music is back at 1 while the effects stay at 0: the value set in the menu
    // is kept in play.
    EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_FLOAT_EQ(sound.GetGroupVolume(Engine::eSoundGroup::Effects), 0.0f);
    state.Exit();
}

TEST_F(GameplayStateTest, LeavingThePausedStateAnyOtherWayGivesTheMusicBack) {
    // Developer mode is switched on before P is tapped, and P requests a restart even with the
    // menu up.
    Engine::cEngineSettings::Instance().developer_mode = true;
    state.Enter();
    OpenPauseMenu();
    Tap(Engine::kVK_P);
    EXPECT_EQ(Requested(), StateRestart) << "P restarts even in the menu";
    state.Exit();
    // Exit with the menu still up must bring the music back to 1. Had it stayed at 0.25, the next
    // pause would give 0.25 * 0.25 = 0.0625, which the check after re-entry rules out.
    EXPECT_FLOAT_EQ(volume, 1.0f);
    state.Enter();
    OpenPauseMenu();
    EXPECT_FLOAT_EQ(volume, 0.25f) << "a quarter of the full volume, not of a quarter";
    state.Exit();
    EXPECT_FLOAT_EQ(volume, 1.0f);
}

TEST_F(GameplayStateTest, TheMuteButtonTogglesTheSoundAndShowsItsState) {
    state.Enter();
    OpenPauseMenu();
    Click("PausePanel_button_2");
    // Button 1 toggles mute. Its texture set shows the opposite action: UnmuteButtonTS while
    // muted, MuteButtonTS while sound plays.
    auto* mute = static_cast<Engine::cUIButton*>(Element("OptionsPanel_button_1"));
    ASSERT_NE(mute, nullptr);
    Click("OptionsPanel_button_1");
    EXPECT_TRUE(muted);
    ASSERT_NE(mute->Sprite().TextureSet(), nullptr);
    EXPECT_EQ(mute->Sprite().TextureSet()->Name(), "UnmuteButtonTS");
    Click("OptionsPanel_button_1");
    EXPECT_FALSE(muted);
    EXPECT_EQ(mute->Sprite().TextureSet()->Name(), "MuteButtonTS");
    state.Exit();
}

TEST_F(GameplayStateTest, TheDisplayButtonsWriteWhatTheRendererApplies) {
    Engine::cWindow& window = Engine::cWindow::Instance();
    state.Enter();
    OpenPauseMenu();
    Click("PausePanel_button_2");
    // Button 2 turns full screen on. Each resolution button must then leave full screen and set
    // its size; button 6, for example, gives 1440 x 1080.
    Click("OptionsPanel_button_2");
    EXPECT_TRUE(window.IsFullscreen());
    struct Case {
        const char* button;
        int width;
        int height;
    };
    for (const Case& c : {Case{"OptionsPanel_button_6", 1440, 1080}, Case{"OptionsPanel_button_4", 1280, 960},
                          Case{"OptionsPanel_button_5", 1024, 768}}) {
        Click(c.button);
        EXPECT_FALSE(window.IsFullscreen()) << c.button << " leaves full screen";
        EXPECT_EQ(window.Width(), c.width) << c.button;
        EXPECT_EQ(window.Height(), c.height) << c.button;
        // Full screen is turned on again after each case, so every button is seen leaving it. It
        // is turned off after the loop so that the window is left windowed.
        window.SetFullscreen(true);
    }
    window.SetFullscreen(false);
    state.Exit();
}

TEST_F(GameplayStateTest, TheVolumeKnobFollowsTheDragWithinTheSliderAndStopsOnRelease) {
    state.Enter();
    OpenPauseMenu();
    Click("PausePanel_button_2");
    auto* knob = Element("OptionsPanel_button_9");
    ASSERT_NE(knob, nullptr);
    const Engine::cUIElementBase* left = Element("OptionsPanel_button_7");
    const Engine::cUIElementBase* right = Element("OptionsPanel_button_8");
    // At full volume the knob must sit on the right end. The two ends are invisible markers that
    // only bound the knob's travel.
    EXPECT_NEAR(knob->posX, right->posX, 1e-4f) << "full volume puts the knob at the right end";
    EXPECT_FALSE(left->IsVisible());
    EXPECT_FALSE(right->IsVisible());

    // The pointer over the knob grabs it; a frame with the button up lets go.
    PointAt(*knob);
    // Pointing alone grabs the knob even with the mouse button up. The next Frame sees the button
    // up and lets go, which is why the drag below presses the button first.
    EXPECT_TRUE(state.Menu().slider.knob_held);
    Frame();
    EXPECT_FALSE(state.Menu().slider.knob_held);
    Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    mouse.ButtonDown(0);
    PointAt(*knob);
    Frame();
    EXPECT_TRUE(state.Menu().slider.knob_held);
    // x = 0 lies left of the slider, so the knob is clamped at the left end and the music goes to
    // 0.
    mouse.Move(0, mouse.Y());  // far past the left end
    Frame();
    EXPECT_NEAR(knob->posX, left->posX, 1e-4f);
    EXPECT_FLOAT_EQ(volume, 0.0f);
    const Engine::ScreenRect& viewport = Engine::cGUIManager::Instance().Viewport();
    const float middle = (left->posX + right->posX) / 2.0f;
    // GUI x positions are shares of the viewport, so the pixel is viewport.left + middle * width.
    // With a viewport from 0 to 1280 and a middle of 0.5, for example, the mouse goes to x = 640.
    mouse.Move(static_cast<int32_t>(viewport.left + middle * (viewport.right - viewport.left)), mouse.Y());
    Frame();
    EXPECT_NEAR(knob->posX, middle, 0.002f);
    // A knob halfway means half the volume, and while paused the music plays at a quarter of that:
    // 0.5 * 0.25 = 0.125. The tolerance covers the rounding to a whole pixel.
    EXPECT_NEAR(volume, 0.125f, 0.003f) << "half of the lowered quarter";
    mouse.ButtonUp(0);
    Frame();
    EXPECT_FALSE(state.Menu().slider.knob_held);
    // After release, moving the mouse far right must not move the knob.
    mouse.Move(static_cast<int32_t>(viewport.right + 100.0f), mouse.Y());
    Frame();
    EXPECT_NEAR(knob->posX, middle, 0.002f) << "released, the knob stays";
    Click("OptionsPanel_button_3");
    Click("PausePanel_button_0");
    Run(0.6f);
    // Back in play the same knob gives 0.5. The 0.012 tolerance is the paused 0.003 multiplied by
    // four.
    EXPECT_NEAR(volume, 0.5f, 0.012f) << "the knob's half is half the volume in play";
    state.Exit();
}

TEST_F(GameplayStateTest, ASliderWhoseEndsCoincideNeverDividesByZero) {
    state.Enter();
    OpenPauseMenu();
    Click("PausePanel_button_2");
    Engine::cUIElementBase* left = Element("OptionsPanel_button_7");
    Engine::cUIElementBase* right = Element("OptionsPanel_button_8");
    Engine::cUIElementBase* knob = Element("OptionsPanel_button_9");
    // The right end is moved onto the left end's x, so the slider spans zero width. Grabbing and
    // releasing the knob must still leave the volume and the knob's x finite.
    right->SetPosition({left->posX, right->posY});
    Engine::cMouseState::Instance().ButtonDown(0);
    PointAt(*knob);
    Frame();
    ASSERT_TRUE(state.Menu().slider.knob_held);
    EXPECT_TRUE(std::isfinite(volume));
    EXPECT_TRUE(std::isfinite(knob->posX));
    Engine::cMouseState::Instance().ButtonUp(0);
    Frame();
    EXPECT_TRUE(std::isfinite(knob->posX));
    state.Exit();
}

TEST_F(GameplayStateTest, TheWinDarkensTheScreenFromOneSecondAndAsksForTheResultsAfterThree) {
    state.Enter();
    Frames(10);
    cKid& kid = *state.Kid();
    // Damage and one of the two candies are set before the won flag, so that the results written
    // on the way into Won can be checked. The results are reset first so that values from an
    // earlier run cannot satisfy the checks.
    kid.damage = 4.0f;
    kid.candy = 1;
    kid.status |= cKid::kStatusWon;
    LastLevelResults() = LevelResults{};
    Frame();
    EXPECT_EQ(state.SubState(), Sub::Won);
    const LevelResults& results = LastLevelResults();
    // Eleven frames: the ten run before the win and the one in which the won flag is seen, so the
    // winning frame is counted on the clock.
    EXPECT_NEAR(results.level_time, 11 * kDt, 1e-4f);
    EXPECT_EQ(results.candy_taken, 1);
    EXPECT_EQ(results.candy_total, 2u);
    EXPECT_EQ(results.levelId, 0);
    EXPECT_TRUE(results.rated);
    EXPECT_EQ(results.timeRank, 4) << "well inside the default first rank time";
    EXPECT_EQ(results.candyRank, 2) << "half the candy";
    EXPECT_EQ(results.skillRank, 0) << "a stroke that never slashed fits no band";
    // Candy is raised to 2 after the win. candyRank still being 2 at the end shows that the
    // results are not worked out again.
    kid.candy = 2;
    const auto* black = static_cast<Engine::cUIImage*>(Element("WinBlackScreen"));
    Run(0.9f);
    // Run(0.9) plus Run(1.1) puts the win at 2.0 s. Darkening from 1 s to 3 s gives s = (2 - 1) /
    // 2 = 0.5, and the expected alpha of 0.25 fits s * s.
    EXPECT_FLOAT_EQ(black->Sprite().emissive.a, 0.0f) << "nothing darkens in the first second";
    Run(1.1f);  // two seconds: s = 0.5
    EXPECT_NEAR(black->Sprite().emissive.a, 0.25f, 0.03f);
    EXPECT_EQ(Requested(), StatePrototype1);
    Run(1.1f);
    // Another 1.1 s passes the three-second mark, so the win screen is requested and the black
    // screen is opaque.
    EXPECT_EQ(Requested(), StateWinScreen);
    EXPECT_FLOAT_EQ(black->Sprite().emissive.a, 1.0f);
    EXPECT_EQ(results.candyRank, 2) << "the run is rated once, on the way into the win";
    state.Exit();
}

TEST_F(GameplayStateTest, DeathPlaysTheDeathMusicAndRestartsAfterThreeAndAHalfSeconds) {
    state.Enter();
    Frames(5);
    state.Kid()->status |= cKid::kStatusDead;
    Frame();
    EXPECT_EQ(state.SubState(), Sub::Dead);
    Frame();
    // One frame after Dead, the background loop has been stopped once and the death music started
    // once. The count of the death music is checked again at the restart, to show that it is not
    // replayed each frame.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stop BGSound"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once DeathMusic"), 1);
    // frames starts at 1 for the frame already run after Dead. The loop stops at the restart
    // request or at 1000 frames, so a missing restart fails the timing check instead of hanging.
    int frames = 1;
    while (Requested() != StateRestart && frames < 1000) {
        Frame();
        ++frames;
    }
    // The tolerance is one frame plus a little, since the restart can land only on a frame
    // boundary.
    EXPECT_NEAR(frames * kDt, 3.5f, kDt + 1e-4f) << "the restart comes 3.5 s after the death";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once DeathMusic"), 1) << "played once";
    state.Exit();
}

TEST_F(GameplayStateTest, SpaceAfterDeathRestartsAtOnce) {
    state.Enter();
    Frames(5);
    state.Kid()->status |= cKid::kStatusDead;
    Frames(2);
    ASSERT_EQ(state.SubState(), Sub::Dead);
    // Space is placed among the fixture's held keys for a single frame, and that one frame must
    // already request the restart.
    keys_down.push_back(Engine::kVK_SPACE);
    Frame();
    EXPECT_EQ(Requested(), StateRestart);
    state.Exit();
}

TEST_F(GameplayStateTest, AfterDeathTheKidStartsAgainAtTheLastCheckpoint) {
    // The checkpoint at x = 0.6 lies close to the kid's start, and the assert checks that ten
    // frames bring her onto it.
    WriteLevel(0, R"(<LevelRoot>
    <Kid posX="0.0" posY="-0.9" posZ="0.0" />
    <CheckPoint posX="0.6" posY="-0.9" posZ="0.0" />
</LevelRoot>)");
    state.Enter();
    Frames(10);
    const cCheckpointRecord& record = cLevelManager::Instance().checkpoint;
    ASSERT_TRUE(record.reached) << "the kid stands on the checkpoint";
    state.Kid()->status |= cKid::kStatusDead;
    // 3.7 s passes the 3.5 s death delay. After Restart the kid must stand at the record's x,
    // above 0.3, and therefore away from the level's start.
    Run(3.7f);
    ASSERT_EQ(Requested(), StateRestart);
    Restart();
    EXPECT_TRUE(record.reached) << "a death keeps the record";
    EXPECT_NEAR(state.Kid()->position.x, record.position.x, 1e-3f);
    EXPECT_GT(state.Kid()->position.x, 0.3f) << "not at the level's start";
    state.Exit();
}

TEST_F(GameplayStateTest, WhileTheCameraHasControlTheKidIsHeld) {
    state.Enter();
    Frames(3);
    // Handing control to the camera must move the state to CameraHold and freeze the kid. Taking
    // control back returns both to normal within one frame.
    state.Camera()->has_control = true;
    Frame();
    EXPECT_EQ(state.SubState(), Sub::CameraHold);
    EXPECT_TRUE(state.Kid()->IsFrozen());
    state.Camera()->has_control = false;
    Frame();
    EXPECT_EQ(state.SubState(), Sub::Playing);
    EXPECT_FALSE(state.Kid()->IsFrozen());
    state.Exit();
}

TEST_F(GameplayStateTest, TenRestartsLeaveEveryPoolAsItWas) {
    // Counted once before all runs. Every run must raise the entity and GUI counts while running
    // and return every counted pool to these values after Exit.
    const PoolCounts before = CountPools();
    for (int run = 0; run < 10; ++run) {
        state.Enter();
        Frames(10);
        // Run 3 ends paused and run 5 ends dead, so the cleanup is also checked from those
        // sub-states.
        if (run == 3) OpenPauseMenu();  // a run may end anywhere
        if (run == 5) state.Kid()->status |= cKid::kStatusDead;
        Frames(3);
        const PoolCounts during = CountPools();
        EXPECT_GT(during.entities, before.entities);
        EXPECT_GT(during.gui, before.gui);
        state.Exit();
        const PoolCounts after = CountPools();
        EXPECT_EQ(after.entities, before.entities) << "run " << run;
        EXPECT_EQ(after.physics, before.physics) << "run " << run;
        EXPECT_EQ(after.physics_free, before.physics_free) << "run " << run;
        EXPECT_EQ(after.models, before.models) << "run " << run;
        EXPECT_EQ(after.particles, before.particles) << "run " << run;
        EXPECT_EQ(after.gui, before.gui) << "run " << run;
        EXPECT_EQ(after.lights, before.lights) << "run " << run;
    }
    // After the last Exit the sky box, the scene's active camera and the level manager's camera
    // are all gone.
    EXPECT_FALSE(scene->HasSkyBox());
    EXPECT_EQ(scene->ActiveCamera(), nullptr);
    EXPECT_EQ(cLevelManager::Instance().game_camera, nullptr);
}

TEST_F(GameplayStateTest, ALevelThatFailsToLoadLeavesNothingHalfSetUp) {
    const PoolCounts before = CountPools();
    // Level 7 has no file, so Enter fails: there is no kid, and the end state is requested.
    cLevelManager::Instance().current_number = 7;  // there is no Level7
    state.Enter();
    EXPECT_FALSE(state.LevelLoaded());
    EXPECT_EQ(state.Kid(), nullptr);
    EXPECT_EQ(Requested(), StateEnd) << "a missing numbered level ends the game";
    Tap(Engine::kVK_ESCAPE);
    Frames(10);
    // With no level, Escape and ten frames leave the sub-state None, and Exit must leave the pools
    // exactly as they were before Enter.
    EXPECT_EQ(state.SubState(), Sub::None);
    state.Exit();
    EXPECT_EQ(CountPools(), before);
    // The failed entry requested StateEnd, so the request is set back by hand before level 0 is
    // entered. This shows that a failed load does not stop the next run.
    cGameStateManager::Instance().next_id = StatePrototype1;
    cLevelManager::Instance().current_number = 0;
    state.Enter();
    EXPECT_TRUE(state.LevelLoaded());
    Frames(5);
    EXPECT_EQ(state.SubState(), Sub::Playing);
    state.Exit();
    EXPECT_EQ(CountPools(), before);
}

TEST_F(GameplayStateTest, AStrokeLostInNaNGoesBackToTheKidBeforeAnythingDrawsIt) {
    state.Enter();
    Frames(3);
    ASSERT_NE(state.Stroke(), nullptr);
    // A NaN is written into the stroke's x. After one frame all three coordinates must be numbers
    // again and the error must be logged, so the check and reset happen within the frame.
    state.Stroke()->position.x = std::nanf("");
    Frame();
    const Engine::Vector3& at = state.Stroke()->position;
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
    EXPECT_NE(Log().find("Error: play: the stroke's position is not a number"), std::string::npos) << Log();
    state.Exit();
}

TEST_F(GameplayStateTest, AGuiFileWithoutThePauseMenuIsLoggedAndPlayGoesOn) {
    // The GUI file is replaced by one that holds only the key text. Escape still reaches Paused,
    // but with no page to close, Resume is called on the menu directly.
    WriteGameFile("GameGUI.xml", R"(<GUILayout>
  <UITextbox name="HUDKeyText" text="x 0" normwidth="0.06" normheight="0.04" normPosX="0.09" normPosY="0.885"/>
</GUILayout>)");
    state.Enter();
    ASSERT_TRUE(state.LevelLoaded());
    Frames(3);
    Tap(Engine::kVK_ESCAPE);
    Run(0.6f);
    EXPECT_EQ(state.SubState(), Sub::Paused);
    Tap(Engine::kVK_ESCAPE);  // no page is visible: Escape cannot close it
    state.Menu().Resume();
    Run(0.6f);
    EXPECT_EQ(state.SubState(), Sub::Playing);
    state.Exit();
    const std::string log = Log();
    // Both missing names must be logged: the pause panel and the volume knob that the menu looks
    // up.
    EXPECT_NE(log.find("no GUI element is named \"PausePanel\""), std::string::npos) << log;
    EXPECT_NE(log.find("no GUI element is named \"OptionsPanel_button_9\""), std::string::npos) << log;
}

TEST_F(GameplayStateTest, EveryStageOfTheGameplayStepIsTimedForTheProfiler) {
    state.Enter();
    Frames(4);
    state.Exit();
    // Four frames must leave at least four samples in each of the five stage records, so every
    // stage is timed at least once per frame.
    for (const char* stage :
         {"Gameplay logic", "Gameplay physics", "Gameplay animation", "Gameplay particles", "Gameplay render"}) {
        const Engine::cProfileRecord* record = Engine::cProfileRegistry::Instance().Find(stage);
        ASSERT_NE(record, nullptr) << stage;
        EXPECT_GE(record->sample_count, 4u) << stage;
    }
}

TEST_F(GameplayStateTest, TheHudShowsHealthKeysCandyAndTheChallengeCountdown) {
    state.Enter();
    cKid& kid = *state.Kid();
    Frames(2);
    auto* bar = Element("HUDHealthBar");
    ASSERT_NE(bar, nullptr);
    const float full_x = bar->posX;
    EXPECT_FLOAT_EQ(bar->scaleX, 1.0f);
    // Damage of a quarter of health gives a share of 0.75, so the bar's x scale is 0.75. Its x
    // moves left because the bar shrinks toward a fixed left end.
    kid.damage = kid.health / 4.0f;
    kid.keys = 2;
    kid.candy = 1;
    kid.challenge_time = 75.5f;
    Frame();
    EXPECT_FLOAT_EQ(bar->scaleX, 0.75f);
    EXPECT_LT(bar->posX, full_x) << "the bar keeps its left end";
    EXPECT_EQ(static_cast<Engine::cUITextbox*>(Element("HUDKeyText"))->Text(), "x 2");
    EXPECT_EQ(static_cast<Engine::cUITextbox*>(Element("HUDCandyText"))->Text(), "1 / 2");
    auto* countdown = static_cast<Engine::cUITextbox*>(Element("countdownText"));
    ASSERT_NE(countdown, nullptr);
    EXPECT_FLOAT_EQ(countdown->posX, 0.5f);
    EXPECT_FLOAT_EQ(countdown->posY, 0.8f);
    // 75.5 s is one minute and about fifteen seconds. Only the first three characters are
    // compared, so the check holds whichever whole second the text shows.
    EXPECT_EQ(countdown->Text().substr(0, 3), "1:1") << "a minute and some seconds";
    state.Exit();
    // The countdown element is removed on Exit.
    EXPECT_EQ(Element("countdownText"), nullptr);
}

TEST(PlayHUDTest, CountdownAndHealthShareTables) {
    struct Count {
        int seconds;
        const char* text;
    };
    // Zero and negative seconds give an empty text. Other values give minutes and two-digit
    // seconds, so 125 s reads 2:05.
    for (const Count& c : {Count{0, ""}, Count{-3, ""}, Count{5, "0:05"}, Count{45, "0:45"}, Count{60, "1:00"},
                           Count{125, "2:05"}}) {
        EXPECT_EQ(cPlayHUD::CountdownText(c.seconds), c.text) << c.seconds;
    }
    struct Share {
        float health;
        float damage;
        float share;
    };
    // The rows fit 1 - damage / health clamped to 0..1. For example, 30 and 15 give 0.5, damage 45
    // gives 0 and negative damage gives 1. Zero health and NaN damage both give 0.
    for (const Share& s : {Share{30, 0, 1}, Share{30, 15, 0.5f}, Share{30, 45, 0}, Share{30, -5, 1}, Share{0, 0, 0},
                           Share{30, std::nanf(""), 0}}) {
        EXPECT_FLOAT_EQ(cPlayHUD::HealthShare(s.health, s.damage), s.share) << s.health << " " << s.damage;
    }
}

// ---- The intro cutscene ----------------------------------------------------------

// One framing for Level0: about seven seconds of story.
constexpr const char* kIntroFile = R"(<Cutscenes>
  <Level0 texture="IntroTS"><Section posX="0.5" posY="0.5" scaleX="1" scaleY="0.9"/></Level0>
  <Level1 texture=""/>
</Cutscenes>)";

class IntroTest : public GameplayStateTest {
protected:
    // Before each test the cutscene file is written and the three textures the intro draws are
    // provided, so that Enter finds level 0's story.
    void SetUp() override {
        GameplayStateTest::SetUp();
        WriteCutscenes(kIntroFile);
        for (const char* texture : {"IntroTS", cCutscene::kBlackOverlayTexture, cCutscene::kFrameOverlayTexture}) {
            ProvideTexture(texture);
        }
    }

    // dynamic_cast gives null when the state's intro is not a cCutscene; the tests assert against
    // that before using it.
    const cCutscene* Intro() const { return dynamic_cast<const cCutscene*>(state.IntroCutscene()); }

    // Frames until play begins (limit: thirty seconds), in seconds.
    float RunToPlay() {
        // 1500 frames bound the wait. -1 is returned when play never starts, which then fails
        // every timing check that uses the result.
        for (int frame = 1; frame <= 1500; ++frame) {
            Frame();
            if (state.SubState() == Sub::Playing) return frame * kDt;
        }
        return -1.0f;
    }
};

TEST_F(IntroTest, ALevelWithAnIntroPlaysItWhileTheLevelStandsStillThenPlays) {
    state.Enter();
    ASSERT_EQ(state.SubState(), Sub::Intro);
    EXPECT_TRUE(state.IntroShown());
    ASSERT_NE(Intro(), nullptr);
    ASSERT_NE(Intro()->Picture(), nullptr);
    EXPECT_EQ(Intro()->Picture()->Sprite().TextureSet()->Name(), "IntroTS");
    const Engine::Vector3 kid_at = state.Kid()->position;
    // Three seconds into the story the level clock is still 0 and the kid has not moved.
    Run(3.0f);
    EXPECT_EQ(state.SubState(), Sub::Intro);
    EXPECT_FLOAT_EQ(state.LevelTime(), 0.0f) << "the level's clock waits for the story";
    EXPECT_EQ(state.Kid()->position, kid_at);
    // 3 s plus the time until play starts must come to about 7 s, the story's full length.
    EXPECT_NEAR(3.0f + RunToPlay(), 7.0f, 0.15f);
    EXPECT_FALSE(Intro()->Picture()->IsVisible());
    Frames(10);
    // Ten frames after play begins, the clock shows ten steps, so it starts at play and not at
    // Enter.
    EXPECT_NEAR(state.LevelTime(), 10 * kDt, 1e-4f);
    EXPECT_NE(Log().find("Play: the intro cutscene of Level0 plays\n"), std::string::npos) << Log();
    state.Exit();
}

TEST_F(IntroTest, EscapeDuringTheStorysRestSkipsItToPlayAfterTheFadeOut) {
    state.Enter();
    Run(1.5f);
    // At 1.5 s the story is resting in Hold. Escape switches it to FadeOut, and play begins about
    // a second later.
    ASSERT_EQ(Intro()->Phase(), cCutscene::ePhase::Hold);
    Tap(Engine::kVK_ESCAPE);
    EXPECT_EQ(Intro()->Phase(), cCutscene::ePhase::FadeOut);
    EXPECT_NEAR(RunToPlay(), 1.0f, 0.1f) << "one second of fade-out";
    EXPECT_FALSE(state.Menu().active) << "the Escape that skipped the story opens no pause menu";
    state.Exit();
}

TEST_F(IntroTest, AFocusLostDuringTheStoryIsLetGo) {
    state.Enter();
    Run(1.0f);
    LoseFocus();
    // The loss, 1 s into the story, must not make play start paused.
    ASSERT_GT(RunToPlay(), 0.0f);
    Frames(10);
    EXPECT_EQ(state.SubState(), Sub::Playing) << "play does not start paused for a focus lost long before";
    state.Exit();
}

// A player who presses Escape at once is heard: the story fades in, then fades out again.
TEST_F(IntroTest, EscapeWhileTheStoryFadesInSkipsItAsSoonAsItRests) {
    state.Enter();
    Frames(5);
    Tap(Engine::kVK_ESCAPE);
    EXPECT_EQ(Intro()->Phase(), cCutscene::ePhase::FadeIn);
    // 7 * kDt is the time run before RunToPlay starts counting. The fade-in ends at 1 s and the
    // fade-out takes a second more, about 2 s in all.
    EXPECT_NEAR(7 * kDt + RunToPlay(), 2.0f, 0.15f) << "a second of fade-in, then a second of fade-out";
    EXPECT_FALSE(state.Menu().active) << "the Escape that skipped the story opens no pause menu";
    state.Exit();
}

// The state owns the story: the run's end destroys it once, and the restart
// neither shows it again nor destroys it a second time.
TEST_F(IntroTest, ARestartGoesStraightToPlayAndTheStoryIsDestroyedOnce) {
    state.Enter();
    Run(0.5f);
    state.Exit();
    // Exit drops the state's pointer to the story.
    EXPECT_EQ(state.IntroCutscene(), nullptr);
    Restart();
    EXPECT_EQ(state.SubState(), Sub::Playing) << "a restart does not show the intro again";
    EXPECT_TRUE(state.IntroShown());
    EXPECT_EQ(state.IntroCutscene(), nullptr);
    // The GUI element count is taken after one restart. A second restart must give the same count
    // and keep the HUD health bar visible.
    const std::size_t gui_elements = Engine::cGUIManager::Instance().Elements().size();
    Restart();
    EXPECT_EQ(Engine::cGUIManager::Instance().Elements().size(), gui_elements)
        << "no earlier story takes the GUI's new elements with it";
    EXPECT_NE(Element("HUDHealthBar"), nullptr);
    EXPECT_TRUE(Element("HUDHealthBar")->IsVisible());
    state.Exit();
}

// The developer keys move to another level through a restart: that level's story plays.
TEST_F(IntroTest, ARestartIntoAnotherLevelShowsThatLevelsIntroOnce) {
    WriteCutscenes(R"(<Cutscenes>
  <Level0 texture="IntroTS"><Section posX="0.5" posY="0.5" scaleX="1" scaleY="0.9"/></Level0>
  <Level1 texture="IntroTS"><Section posX="0.5" posY="0.5" scaleX="1" scaleY="0.9"/></Level1>
</Cutscenes>)");
    WriteLevel(1, kSmallLevel);
    state.Enter();
    ASSERT_EQ(state.SubState(), Sub::Intro);
    // Changing the number and restarting loads Level1. Its own story plays, and a further restart
    // of Level1 goes straight to play.
    cLevelManager::Instance().current_number = 1;
    Restart();
    EXPECT_EQ(state.SubState(), Sub::Intro) << "Level1's own story";
    EXPECT_TRUE(state.IntroShown());
    Restart();
    EXPECT_EQ(state.SubState(), Sub::Playing) << "a restart of Level1 does not show it again";
    EXPECT_NE(Log().find("Play: the intro cutscene of Level1 plays\n"), std::string::npos) << Log();
    state.Exit();
}

TEST_F(IntroTest, AStateObjectMadeAfreshShowsTheIntroAgain) {
    state.Enter();
    state.Exit();
    // A new state object, loaded and entered after the first one's run, shows the intro again.
    cGameState_Prototype1 next;
    next.Load();
    next.Enter();
    EXPECT_EQ(next.SubState(), Sub::Intro);
    next.Exit();
}

TEST_F(IntroTest, AFileWithoutTheLevelsElementOrWithAnEmptyTextureStartsInPlay) {
    cLevelManager::Instance().current_number = 1;
    WriteLevel(1, kSmallLevel);
    state.Enter();
    // Level1's texture is empty, so it starts in play without showing an intro.
    EXPECT_EQ(state.SubState(), Sub::Playing) << "Level1's texture is empty";
    EXPECT_FALSE(state.IntroShown());
    state.Exit();
    // The file is rewritten without a Level0 element, so level 0 also starts in play.
    WriteCutscenes("<Cutscenes><Level2 texture=\"IntroTS\"><Section/></Level2></Cutscenes>");
    cLevelManager::Instance().current_number = 0;
    state.Enter();
    EXPECT_EQ(state.SubState(), Sub::Playing) << "no Level0 element";
    state.Exit();
    // Neither case may log anything containing "cutscene".
    EXPECT_EQ(Log().find("cutscene"), std::string::npos) << "a level without a story is no fault\n" << Log();
}

TEST_F(IntroTest, AMissingCutsceneFileIsLoggedAndTheLevelStartsInPlay) {
    // With the cutscene file removed, the level still starts in play, and the read error naming
    // the file's path is logged.
    std::filesystem::remove(dir.File("GameData/XML_Game/Cutscenes/cutscenes.xml"));
    state.Enter();
    EXPECT_EQ(state.SubState(), Sub::Playing);
    EXPECT_NE(Log().find("Error: the cutscene file \"GameData/XML_Game/Cutscenes/cutscenes.xml\" could not be read"),
              std::string::npos)
        << Log();
    state.Exit();
}

}  // namespace
}  // namespace Game
