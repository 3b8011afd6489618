// The main menu on the null device, driven through the real mouse and
// keyboard state: the curtains, the cross-fade between the main buttons and
// the panels, level selection with its locks, previews and badges, the
// options, the achievements panel, quitting, the developer keys, and a
// layout or backdrop that is missing.

#include <SDL.h>  // the window events of a key and of a pad
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GraphicsOptions.h"
#include "app/cUserSettings.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/cEngineSettings.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cWindow.h"
#include "engine/render/scene/cLightPool.h"
#include "engine/ui/cUIButton.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUITextbox.h"
#include "game/entities/cameras/cDevCamera.h"
#include "game/entities/kid/cKid.h"
#include "game/states/cGameState_MainMenu.h"
#include "tests/game/states/ScreenFixture.h"

namespace Game {

namespace {

// The menu's screen fixture with helpers that drive it as a player would. Developer mode lives on
// a process-wide settings instance, so it is forced off both before and after each test; otherwise
// the test that turns it on would let F11 and F12 act in whatever test runs next.
class MainMenuStateTest : public ScreenFixture<cGameState_MainMenu, StateMainMenu> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The backdrop needs a level to stand on: the shipped menu level is used unless a test
        // removes it.
        UseShippedLevel("MenuLevel");
        Engine::cEngineSettings::Instance().developer_mode = false;
    }
    void TearDown() override {
        Engine::cEngineSettings::Instance().developer_mode = false;
        ScreenFixture::TearDown();
    }

    // Enter, then the curtains' second of opening.
    void EnterOpen() {
        // Run goes a tenth past the curtains' one second of opening, so IsOpen holds whatever the
        // frame step.
        state.Enter();
        Run(1.1f);
        ASSERT_TRUE(state.Curtains().IsOpen());
    }
    // A main button clicked and the cross-fade run out.
    void OpenPanel(const std::string& button) {
        Click(button);
        // The main group fades out, then the panel fades in, about half a second each; 1.05 s
        // leaves the panel fully shown before the next click.
        Run(1.05f);
    }
    // Ranks go to levels 0, 1, 2 and so on in list order, and -1 means no result. Results stay in
    // the cPlayerResults instance between cases, so tests that call this more than once clear them
    // first.
    void SetResults(std::initializer_list<int> ranks) {
        int level = 0;
        for (int rank : ranks) cPlayerResults::Instance().SetResult(level++, rank);
    }
    float Alpha(const std::string& name) const {
        Engine::cUIElementBase* element = Element(name);
        // -1 lies outside any alpha, so a missing element fails the comparisons instead of being
        // dereferenced.
        if (element == nullptr) return -1.0f;
        if (element->kind == Engine::cUIElementBase::kButton) {
            return static_cast<Engine::cUIButton*>(element)->Sprite().emissive.a;
        }
        if (element->kind == Engine::cUIElementBase::kPanel) {
            return static_cast<Engine::cUIPanel*>(element)->Sprite().emissive.a;
        }
        // Any kind that is neither a button nor a panel is read as an image.
        return static_cast<Engine::cUIImage*>(element)->Sprite().emissive.a;
    }
    // Numbering as the tests below use it: 11 + n is level n's preview, 24 + rank is a badge (D is
    // 24, A is 27), and 29 + n is level n's locked plate for n from 1 to 10.
    static std::string Image(int n) { return "SelectLevelPanel_image_" + std::to_string(n); }
};

// ---- Curtains and the cross-fade ------------------------------------------------

TEST_F(MainMenuStateTest, TheCurtainsOpenOverASecondAndOnlyThenDoTheMainButtonsAct) {
    state.Enter();
    EXPECT_FALSE(state.Curtains().IsOpen());
    // This click falls while the curtains are still opening and must be ignored.
    Click("StartButton");
    // Exactly one second, so the opening ends on this run.
    Run(1.0f);
    EXPECT_FALSE(state.PanelOpen()) << "a click while the curtains open does nothing";
    ASSERT_TRUE(state.Curtains().IsOpen());
    EXPECT_LT(Element("LeftCurtain")->posX, 0.0f) << "open curtains wait off screen";
    // The same click now opens the panel at once: PanelOpen turns true before any fade has run.
    Click("StartButton");
    EXPECT_TRUE(state.PanelOpen());
    state.Exit();
}

TEST_F(MainMenuStateTest, HowToPlayOpensEvenWhileTheCurtainsOpen) {
    // No Run before the click: How to play is the one main button that acts while the curtains
    // open.
    state.Enter();
    Click("HowToPlayButton");
    EXPECT_TRUE(state.PanelOpen());
    state.Exit();
}

TEST_F(MainMenuStateTest, APanelFadesInAfterTheMainButtonsFadeOutAndBackReversesIt) {
    EnterOpen();
    Click("CreditsButton");
    // At 0.3 s only the main group has begun to fade, so its alpha lies between 0 and 0.6 and the
    // panel has not started.
    Run(0.3f);
    EXPECT_TRUE(Visible("StartButton"));
    EXPECT_GT(Alpha("StartButton"), 0.0f);
    EXPECT_LT(Alpha("StartButton"), 0.6f) << "the main group fades first";
    EXPECT_FLOAT_EQ(Alpha("CreditsPanel"), 0.0f);
    // At 1.1 s both halves of the cross-fade are over.
    Run(0.8f);
    EXPECT_FALSE(Visible("StartButton"));
    EXPECT_TRUE(Visible("CreditsPanel"));
    EXPECT_TRUE(Visible("CreditsPanelText")) << "a panel's text goes with it";
    EXPECT_FLOAT_EQ(Alpha("CreditsPanel"), 1.0f);

    Click("CreditsPanel_button_0");
    // Back clears PanelOpen on the click, before any fade.
    EXPECT_FALSE(state.PanelOpen());
    Run(0.3f);
    EXPECT_TRUE(Visible("CreditsPanel"));
    EXPECT_LT(Alpha("CreditsPanel"), 0.6f) << "the panel fades out over half a second";
    EXPECT_FALSE(Visible("StartButton"));
    // At 0.8 s after Back the panel is hidden and the main buttons show again; by 1.1 s their
    // alpha is whole and PanelBlend is back to 0.
    Run(0.5f);
    EXPECT_FALSE(Visible("CreditsPanel"));
    EXPECT_TRUE(Visible("StartButton"));
    Run(0.3f);
    EXPECT_FLOAT_EQ(Alpha("StartButton"), 1.0f);
    EXPECT_FLOAT_EQ(state.PanelBlend(), 0.0f);
    state.Exit();
}

TEST_F(MainMenuStateTest, EveryBackButtonClosesItsPanel) {
    // Each main button with its panel's Back button; the index of Back differs from panel to
    // panel.
    const std::pair<const char*, const char*> cases[] = {
        {"StartButton", "SelectLevelPanel_button_0"},     {"OptionButton", "OptionsPanel_button_2"},
        {"CreditsButton", "CreditsPanel_button_0"},       {"HowToPlayButton", "HowToPlayPanel_button_1"},
        {"ExitButton", "QuitConfirmPanel_button_1"},      {"AchievementButton", "AchievementPanel_button_0"}};
    EnterOpen();
    for (const auto& [opener, back] : cases) {
        OpenPanel(opener);
        ASSERT_TRUE(state.PanelOpen()) << opener;
        Click(back);
        // The full reverse fade runs, so the next opener is clicked on a fully shown main group.
        Run(1.05f);
        EXPECT_FALSE(state.PanelOpen()) << back;
        EXPECT_TRUE(Visible("StartButton")) << back;
    }
    // None of the Back buttons asks for another state.
    EXPECT_EQ(Requested(), StateMainMenu);
    state.Exit();
}

TEST_F(MainMenuStateTest, TheQuitConfirmationEndsTheGame) {
    EnterOpen();
    OpenPanel("ExitButton");
    Click("QuitConfirmPanel_button_0");
    EXPECT_EQ(Requested(), StateQuit);
    state.Exit();
}

// ---- Level selection ------------------------------------------------------------

TEST_F(MainMenuStateTest, LevelsAreOfferedInOrderOnceEveryLevelBeforeThemHasAResult) {
    struct Case {
        std::initializer_list<int> results;
        int offered;
    };
    // Results start from the first level. For example {4, -1, 2} offers levels 1 and 2 only: level
    // 3 has a result, but level 2 before it does not. Eleven results offer ten levels, because
    // level 11 is never offered here.
    const Case cases[] = {{{}, 1}, {{0}, 2}, {{4, 3}, 3}, {{4, -1, 2}, 2}, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10}};
    for (const Case& c : cases) {
        // All eleven results are cleared first, because the last case's results are still stored.
        SetResults({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
        SetResults(c.results);
        EnterOpen();
        OpenPanel("StartButton");
        for (int n = 1; n <= 11; ++n) {
            const bool offered = n <= c.offered;
            EXPECT_EQ(state.LevelOffered(n), offered) << "level " << n << " of " << c.offered;
            if (n <= 10) {
                // Locked plates exist for levels 1 to 10 only: images 30 to 39.
                EXPECT_EQ(Visible(Image(29 + n)), !offered) << "the locked plate of level " << n;
            }
        }
        // Exit on each pass, so the next EnterOpen starts the menu afresh.
        state.Exit();
    }
}

TEST_F(MainMenuStateTest, HoveringALevelShowsItsPreviewAndTheBadgeOfItsStoredRank) {
    // Level 1 was won with D (0) and level 2 with A (3); level 3 has no result.
    SetResults({0, 3});
    EnterOpen();
    OpenPanel("StartButton");
    for (int n = 12; n <= 29; ++n) EXPECT_FALSE(Visible(Image(n))) << "picture " << n << " waits for a hover";

    PointAt(*Element("SelectLevelPanel_button_1"));
    Frame();
    EXPECT_TRUE(Visible(Image(12))) << "the preview of level 1";
    // The badge is image 24 plus the rank, so D is 24.
    EXPECT_TRUE(Visible(Image(24))) << "level 1 was won with D";
    EXPECT_FALSE(Visible(Image(27)));

    PointAt(*Element("SelectLevelPanel_button_2"));
    Frame();
    EXPECT_FALSE(Visible(Image(12)));
    EXPECT_TRUE(Visible(Image(13)));
    // A is rank 3, so the badge is image 24 + 3 = 27.
    EXPECT_TRUE(Visible(Image(27))) << "level 2 was won with A";
    EXPECT_FALSE(Visible(Image(24)));

    PointAt(*Element("SelectLevelPanel_button_3"));
    Frame();
    EXPECT_TRUE(Visible(Image(14)));
    for (int badge = 24; badge <= 29; ++badge) EXPECT_FALSE(Visible(Image(badge))) << "level 3 has no result";
    state.Exit();
}

TEST_F(MainMenuStateTest, ChoosingALevelClosesTheCurtainsShowsTheLoadingPictureAndStartsPlay) {
    // A result for level 1 offers level 2, so its button is live.
    SetResults({2});
    EnterOpen();
    OpenPanel("StartButton");
    Click("SelectLevelPanel_button_2");
    // The choice starts the curtains closing at once.
    EXPECT_EQ(state.Curtains().State(), cCurtains::kClosing);
    Click("SelectLevelPanel_button_1");
    // Button n maps to current_number n - 1, so 1 shows that level 2's choice stood.
    EXPECT_EQ(cLevelManager::Instance().current_number, 1) << "a second choice while the curtains close is ignored";
    // -1 cast to unsigned means no level is loaded yet: the load waits for the curtains.
    EXPECT_EQ(cLevelManager::Instance().loaded_number, static_cast<std::uint32_t>(-1));
    EXPECT_EQ(Requested(), StateMainMenu);
    EXPECT_FALSE(Visible("LoadingScreen"));
    // The frame that asks for play is the last the menu runs.
    int frames = 0;
    // The bound of 100 frames keeps a menu that never asks for play from hanging the test.
    while (Requested() != StatePrototype1 && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(Requested(), StatePrototype1);
    // The tolerance of two and a half frames allows for where the closing's end falls against the
    // frame step.
    EXPECT_NEAR(frames * kDt, 1.1f - 2 * kDt, 2.5f * kDt) << "a second of closing and a tenth shut";
    EXPECT_TRUE(Visible("LoadingScreen"));
    EXPECT_FLOAT_EQ(Element("LeftCurtain")->posX, cCurtains::kClosedLeftX);
    EXPECT_FLOAT_EQ(Element("RightCurtain")->posX, cCurtains::kClosedRightX);
    state.Exit();
}

// ---- Options and achievements ---------------------------------------------------

TEST_F(MainMenuStateTest, TheOptionsToggleTheSoundAndFullScreenAndPickAResolution) {
    Engine::cWindow& window = Engine::cWindow::Instance();
    EnterOpen();
    OpenPanel("OptionButton");
    Click("OptionsPanel_button_0");
    // The first option button toggles the mute, and a second click undoes it.
    EXPECT_TRUE(muted);
    Click("OptionsPanel_button_0");
    EXPECT_FALSE(muted);
    Click("OptionsPanel_button_1");
    EXPECT_TRUE(window.IsFullscreen());
    Click("OptionsPanel_button_1");
    EXPECT_FALSE(window.IsFullscreen());
    // The fifth option button picks 1024 x 768; the next one picks 1440 x 1080.
    Click("OptionsPanel_button_4");
    EXPECT_EQ(window.Width(), 1024);
    EXPECT_EQ(window.Height(), 768);
    state.Exit();
}

// Without a mouse: the d-pad walks the main buttons, A opens a panel, the
// focus moves into it, the slider's knob takes left and right, B comes back.
TEST_F(MainMenuStateTest, ThePadReachesEveryMainButtonAndWorksThePanels) {
    const Engine::cPadFocus& focus = Engine::cGUIManager::Instance().PadFocus();
    // "(none)" stands in for no focus, so a failed comparison prints a name instead of
    // dereferencing null.
    const auto focused = [&focus] { return focus.Focused() != nullptr ? focus.Focused()->name : "(none)"; };
    EnterOpen();
    // The first A only shows the focus; it does not press Play.
    TapPad(Engine::PAD_A);
    EXPECT_EQ(focused(), "StartButton") << "the first A shows the focus on Play";
    const char* column[] = {"OptionButton", "HowToPlayButton", "AchievementButton", "CreditsButton", "ExitButton"};
    for (const char* next : column) {
        TapPad(Engine::PAD_Down);
        EXPECT_EQ(focused(), next);
    }
    // Four ups from ExitButton, the sixth in the column, lead back to the second, OptionButton.
    TapPad(Engine::PAD_Up);
    TapPad(Engine::PAD_Up);
    TapPad(Engine::PAD_Up);
    TapPad(Engine::PAD_Up);
    EXPECT_EQ(focused(), "OptionButton");
    TapPad(Engine::PAD_A);
    Run(1.1f);
    ASSERT_TRUE(Visible("OptionsPanel"));
    EXPECT_EQ(focused(), "OptionsPanel_button_0") << "the panel's first button takes the focus";
    TapPad(Engine::PAD_Down);
    EXPECT_EQ(focused(), "OptionsPanel_button_4") << "the resolutions' row, under Sound";
    TapPad(Engine::PAD_Down);
    EXPECT_EQ(focused(), "OptionsPanel_button_10") << "the graphics row: the quality, under the resolutions";
    TapPad(Engine::PAD_Right);
    EXPECT_EQ(focused(), "OptionsPanel_button_11") << "and the render scale beside it";
    TapPad(Engine::PAD_Down);
    EXPECT_EQ(focused(), "OptionsPanel_button_8") << "down the panel to the volume knob";
    // Left is checked against 0.5, so the step of one press shows: 0.5 becomes 0.45.
    volume = 0.5f;
    TapPad(Engine::PAD_Left);
    EXPECT_NEAR(volume, 0.45f, 1e-6f);
    EXPECT_EQ(focused(), "OptionsPanel_button_8") << "left and right move the knob, not the focus";
    TapPad(Engine::PAD_B);
    Run(1.1f);
    EXPECT_FALSE(Visible("OptionsPanel"));
    // The focus returns to the button that opened the panel, not to the top of the column.
    EXPECT_EQ(focused(), "OptionButton") << "back among the main buttons, where the player left";
    state.Exit();
}

// The hints and the how-to-play text follow the device used last: the mouse's
// click alone, then with a pad its A and B, and the pad's words for the controls.
TEST_F(MainMenuStateTest, HintsAndTheControlsTextShowTheButtonsOfTheDeviceUsedLast) {
    const auto texture = [this](const std::string& name) {
        // "(none)" covers both a missing element and an image with no texture set.
        const auto* image = static_cast<const Engine::cUIImage*>(Element(name));
        return image != nullptr && image->Sprite().TextureSet() != nullptr ? image->Sprite().TextureSet()->Name()
                                                                            : std::string("(none)");
    };
    const auto text = [this](const std::string& name) {
        return static_cast<const Engine::cUITextbox*>(Element(name))->Text();
    };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    // A key press before Enter makes the keyboard the device used last, so the menu starts with
    // the mouse's hints.
    Engine::cWindow::Instance().HandleEvent(key);
    EnterOpen();
    EXPECT_EQ(texture("Hint0Glyph"), "GlyphMouseLeftTS");
    EXPECT_TRUE(Visible("Hint0Caption"));
    EXPECT_FALSE(Visible("Hint1Glyph")) << "Back is a pad's hint alone";
    const std::string keys_words = text("HowToPlayPanel_textbox_0");
    EXPECT_NE(keys_words.find("W A S D"), std::string::npos) << keys_words;

    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    // X rather than A: any pad button makes the pad the device used last.
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_X;
    Engine::cWindow::Instance().HandleEvent(pad);
    Frame();
    EXPECT_EQ(texture("Hint0Glyph"), "GlyphPadATS");
    EXPECT_EQ(texture("Hint1Glyph"), "GlyphPadBTS");
    EXPECT_TRUE(Visible("Hint1Glyph"));
    EXPECT_NE(text("HowToPlayPanel_textbox_0").find("left stick"), std::string::npos);

    // The same key event switches everything back, and the how-to-play text must match the first
    // one exactly.
    Engine::cWindow::Instance().HandleEvent(key);
    Frame();
    EXPECT_EQ(texture("Hint0Glyph"), "GlyphMouseLeftTS");
    EXPECT_EQ(text("HowToPlayPanel_textbox_0"), keys_words) << "the keyboard's words come back";
    state.Exit();
}

// The vsync button says what it does, and the player's choice outlives the run.
TEST_F(MainMenuStateTest, TheVSyncButtonSwitchesAndSaysWhichWayAndTheChoicesAreRemembered) {
    // The shipped settings are read, and changes are written to the player's file in this test's
    // folder.
    cUserSettings::Instance().Load(dir.File("GameData/XML_Game/settings.xml"), dir.File("player/settings.xml"));
    // Records the mode the run started in: 1280 x 720, windowed.
    cUserSettings::Instance().StartedWith(1280, 720, false);
    EnterOpen();
    OpenPanel("OptionButton");
    const auto* vsync = static_cast<const Engine::cUIButton*>(Element("OptionsPanel_button_9"));
    ASSERT_NE(vsync, nullptr);
    EXPECT_EQ(vsync->Text(), "VSync: on") << "the shipped settings wait for the retrace";
    Click("OptionsPanel_button_9");
    EXPECT_EQ(vsync->Text(), "VSync: off");
    EXPECT_FALSE(cUserSettings::Instance().Options().vsync);
    Click("OptionsPanel_button_0");
    // Mute and 1440 x 1080 are picked here so the saved file can be checked for each kind of
    // option, not only VSync.
    Click("OptionsPanel_button_5");
    const std::string saved = TestSupport::ReadFile(dir.File("player/settings.xml"));
    for (const char* value : {"VSync=\"false\"", "Mute=\"true\"", "width=\"1440\"", "height=\"1080\""}) {
        EXPECT_NE(saved.find(value), std::string::npos) << value << "\n" << saved;
    }
    state.Exit();
    // The settings instance holds this test's paths, so it is destroyed before the folder goes
    // away.
    cUserSettings::Destroy();
}

// Each click takes the next quality or the next smaller scale, round and round.
TEST_F(MainMenuStateTest, TheGraphicsButtonsStepThroughTheChoicesSayWhichAndRememberThem) {
    cUserSettings::Instance().Load(dir.File("GameData/XML_Game/settings.xml"), dir.File("player/settings.xml"));
    EnterOpen();
    OpenPanel("OptionButton");
    const auto* quality = static_cast<const Engine::cUIButton*>(Element("OptionsPanel_button_10"));
    const auto* scale = static_cast<const Engine::cUIButton*>(Element("OptionsPanel_button_11"));
    ASSERT_NE(quality, nullptr);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(quality->Text(), "Quality: high") << "no choice yet: the best picture";
    EXPECT_EQ(scale->Text(), "Scale: 100%");
    // Four clicks wrap once: high, medium, low, high, then medium again.
    for (const char* next : {"Quality: medium", "Quality: low", "Quality: high", "Quality: medium"}) {
        Click("OptionsPanel_button_10");
        EXPECT_EQ(quality->Text(), next);
    }
    // The scale wraps the same way: 100, 75, 50, 100, then 75.
    for (const char* next : {"Scale: 75%", "Scale: 50%", "Scale: 100%", "Scale: 75%"}) {
        Click("OptionsPanel_button_11");
        EXPECT_EQ(scale->Text(), next);
    }
    // After four clicks of each, the stored choice is medium quality at 75 per cent.
    EXPECT_EQ(cUserSettings::Instance().Options().graphics, (GraphicsChoice{eGraphicsQuality::Medium, 75}));
    const std::string saved = TestSupport::ReadFile(dir.File("player/settings.xml"));
    for (const char* value : {"GraphicsQuality=\"medium\"", "RenderScale=\"75\""}) {
        EXPECT_NE(saved.find(value), std::string::npos) << value << "\n" << saved;
    }
    state.Exit();
    cUserSettings::Destroy();
}

TEST_F(MainMenuStateTest, TheVolumeKnobSetsTheWholeVolumeAndIgnoresCoincidingEnds) {
    volume = 0.5f;
    EnterOpen();
    OpenPanel("OptionButton");
    Engine::cUIElementBase* left = Element("OptionsPanel_button_6");
    Engine::cUIElementBase* right = Element("OptionsPanel_button_7");
    Engine::cUIElementBase* knob = Element("OptionsPanel_button_8");
    // At volume 0.5 the knob sits halfway between the two ends of its track.
    EXPECT_NEAR(knob->posX, (left->posX + right->posX) / 2.0f, 1e-4f) << "half volume, half way";
    Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    mouse.ButtonDown(0);
    PointAt(*knob);
    Frame();
    // x = 2000 is far past the right end; the volume is clamped to 1.
    mouse.Move(2000, mouse.Y());
    Frame();
    EXPECT_FLOAT_EQ(volume, 1.0f) << "no pause-menu share in the main menu";
    // The right end is moved onto the left, leaving a track of no width. Dragging then has to keep
    // both the volume and the knob's place finite.
    right->SetPosition({left->posX, right->posY});
    mouse.Move(100, mouse.Y());
    Frame();
    EXPECT_TRUE(std::isfinite(volume));
    EXPECT_TRUE(std::isfinite(knob->posX));
    // The button comes up before Exit, so no drag is left held for the next test.
    mouse.ButtonUp(0);
    Frame();
    state.Exit();
}

// The volume the knob is let go at is the one the next run starts with.
TEST_F(MainMenuStateTest, TheVolumeLetGoIsRememberedOnceTheButtonComesUp) {
    cUserSettings::Instance().Load(dir.File("GameData/XML_Game/settings.xml"), dir.File("player/settings.xml"));
    volume = 0.5f;
    EnterOpen();
    OpenPanel("OptionButton");
    Engine::cUIElementBase* left = Element("OptionsPanel_button_6");
    Engine::cUIElementBase* knob = Element("OptionsPanel_button_8");
    Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    mouse.ButtonDown(0);
    PointAt(*knob);
    Frame();
    PointAt(*left);
    // The knob is dragged onto the left end, which gives volume 0.
    Frame();
    EXPECT_FLOAT_EQ(volume, 0.0f);
    // While the knob is held, no settings file is written yet.
    EXPECT_FALSE(std::filesystem::exists(dir.File("player/settings.xml"))) << "not while the knob is held";
    mouse.ButtonUp(0);
    // The save happens on the frame that sees the button come up.
    Frame();
    EXPECT_FLOAT_EQ(cUserSettings::Instance().Options().music_volume, 0.0f);
    EXPECT_NE(TestSupport::ReadFile(dir.File("player/settings.xml")).find("MusicVolume=\"0\""), std::string::npos);
    state.Exit();
    cUserSettings::Destroy();
}

// Each slider of the options sets its own group's volume, leaves the other's
// alone and is remembered apart.
struct SliderCase {
    const char* label;
    const char* left_end;
    const char* knob;
    Engine::eSoundGroup moved;
    Engine::eSoundGroup kept;
    const char* saved;
    const char* kept_saved;
};

// The menu fixture with a SliderCase as its parameter.
class MainMenuSliderTest : public MainMenuStateTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(MainMenuSliderTest, EachSliderSetsItsOwnVolumeOnlyAndIsRemembered) {
    const SliderCase& c = GetParam();
    cUserSettings::Instance().Load(dir.File("GameData/XML_Game/settings.xml"), dir.File("player/settings.xml"));
    EnterOpen();
    OpenPanel("OptionButton");
    Engine::iSoundManager& sound = *Engine::GetSoundManager();
    Engine::cUIElementBase* left = Element(c.left_end);
    Engine::cUIElementBase* knob = Element(c.knob);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(knob, nullptr);
    Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    mouse.ButtonDown(0);
    PointAt(*knob);
    Frame();
    // The drag goes to the left end, so the slider's own group falls to 0 while the other group
    // stays at 1.
    PointAt(*left);
    Frame();
    mouse.ButtonUp(0);
    Frame();
    EXPECT_FLOAT_EQ(sound.GetGroupVolume(c.moved), 0.0f);
    EXPECT_FLOAT_EQ(sound.GetGroupVolume(c.kept), 1.0f);
    EXPECT_FLOAT_EQ(sound.GetVolume(), 1.0f) << "the master volume stays whole";
    const std::string saved = TestSupport::ReadFile(dir.File("player/settings.xml"));
    EXPECT_NE(saved.find(std::string(c.saved) + "=\"0\""), std::string::npos) << saved;
    EXPECT_NE(saved.find(std::string(c.kept_saved) + "=\"1\""), std::string::npos) << saved;
    state.Exit();
    cUserSettings::Destroy();
}

// Each case is named after its label, so the runs read Sliders/MainMenuSliderTest.../Music and
// .../Effects.
INSTANTIATE_TEST_SUITE_P(
    Sliders, MainMenuSliderTest,
    ::testing::Values(SliderCase{"Music", "OptionsPanel_button_6", "OptionsPanel_button_8", Engine::eSoundGroup::Music,
                                 Engine::eSoundGroup::Effects, "MusicVolume", "EffectsVolume"},
                      SliderCase{"Effects", "OptionsPanel_button_14", "OptionsPanel_button_16",
                                 Engine::eSoundGroup::Effects, Engine::eSoundGroup::Music, "EffectsVolume",
                                 "MusicVolume"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainMenuStateTest, EachAchievementShowsItsLockedOrUnlockedPicture) {
    // Only achievement 3 is unlocked; the other nine stay locked.
    cAchievementStore::Instance().Unlock(3);
    EnterOpen();
    OpenPanel("AchievementButton");
    for (int i = 0; i < 10; ++i) {
        const bool unlocked = i == 3;
        // Locked pictures are images 1 to 10 and unlocked ones 11 to 20. The one that applies sits
        // at posX below 1, and the other at 1 or beyond.
        const auto* locked_picture = Element("AchievementPanel_image_" + std::to_string(1 + i));
        const auto* unlocked_picture = Element("AchievementPanel_image_" + std::to_string(11 + i));
        EXPECT_EQ(locked_picture->posX < 1.0f, !unlocked) << "achievement " << i;
        EXPECT_EQ(unlocked_picture->posX < 1.0f, unlocked) << "achievement " << i;
    }
    state.Exit();
}

TEST_F(MainMenuStateTest, WinningTheFirstTenLevelsWithCOrBetterUnlocksTheNinthAchievement) {
    // Ranks from 1 to 4 are C or better, but the tenth is D (0), so the achievement stays locked.
    SetResults({1, 2, 3, 4, 1, 2, 3, 4, 1, 0});
    // Entering the menu is enough for the check to run.
    state.Enter();
    state.Exit();
    EXPECT_FALSE(cAchievementStore::Instance().IsUnlocked(9)) << "a D among them";
    SetResults({1, 2, 3, 4, 1, 2, 3, 4, 1, 1});
    state.Enter();
    EXPECT_TRUE(cAchievementStore::Instance().IsUnlocked(9));
    state.Exit();
}

// ---- Developer keys ---------------------------------------------------------------

TEST_F(MainMenuStateTest, TheDeveloperKeysActOnlyInDeveloperMode) {
    EnterOpen();
    // Outside developer mode, neither F12 nor F11 may change anything.
    Tap(Engine::kVK_F12);
    Tap(Engine::kVK_F11);
    EXPECT_FALSE(state.LevelsUnlocked());
    EXPECT_FALSE(state.LevelOffered(5));
    EXPECT_EQ(cAchievementStore::Instance().QueuedBanners(), 0u);

    Engine::cEngineSettings::Instance().developer_mode = true;
    Tap(Engine::kVK_F12);
    // F12 offers every level, even level 11, which results alone never offer.
    EXPECT_TRUE(state.LevelsUnlocked());
    for (int n = 1; n <= 11; ++n) EXPECT_TRUE(state.LevelOffered(n)) << n;
    // F11 queues exactly one achievement banner.
    Tap(Engine::kVK_F11);
    EXPECT_EQ(cAchievementStore::Instance().QueuedBanners(), 1u);
    state.Exit();
}

// ---- The backdrop and what may be missing ---------------------------------------

TEST_F(MainMenuStateTest, TheBackdropShowsTheKidUpCloseAndGoesAwayOnExit) {
    state.Enter();
    const cKid* kid = state.Backdrop().Kid();
    const cDevCamera* camera = state.Backdrop().Camera();
    ASSERT_NE(kid, nullptr);
    ASSERT_NE(camera, nullptr);
    // The backdrop's camera is frozen and made the scene's active camera.
    EXPECT_TRUE(camera->frozen);
    EXPECT_EQ(scene->ActiveCamera(), camera);
    // The eye stands about four units from the kid, above her, and looks straight at her.
    EXPECT_NEAR(Engine::Length(camera->eye - kid->position), 4.0f, 0.7f);
    EXPECT_GT(camera->eye.y, kid->position.y) << "looking down on her";
    EXPECT_NEAR(Engine::Length(camera->target - kid->position), 0.0f, 1e-3f);
    EXPECT_TRUE(scene->ShadowsEnabled());
    state.Exit();
    // Exit leaves no active camera, no entities and no lights behind.
    EXPECT_EQ(scene->ActiveCamera(), nullptr);
    EXPECT_TRUE(Engine::cSceneManager::Instance().GetEntities().empty());
    EXPECT_TRUE(Engine::cLightPool::Instance().Lights().empty());
}

TEST_F(MainMenuStateTest, AMissingBackdropLeavesAWorkingMenuThatAsksForNoOtherState) {
    // Without the menu level there is no kid, but the curtains and panels still work and no other
    // state is requested.
    std::filesystem::remove(dir.Path() / "GameData" / "Level" / "MenuLevel.xml");
    EnterOpen();
    EXPECT_EQ(state.Backdrop().Kid(), nullptr);
    EXPECT_EQ(Requested(), StateMainMenu);
    OpenPanel("StartButton");
    EXPECT_TRUE(state.PanelOpen());
    // The log names the level that could not be read.
    EXPECT_NE(Log().find("MenuLevel"), std::string::npos);
    state.Exit();
}

TEST_F(MainMenuStateTest, ALayoutWithoutItsElementsIsLoggedAndTheMenuRunsOn) {
    // A layout with only the Play button: every other element the menu looks up is missing.
    WriteGameFile("MainMenuGUI.xml", R"(<GUILayout>
        <UIButton name="StartButton" TSname="buttonTS" text="Play" normwidth="0.2" normheight="0.075"
                  normPosX="0.5" normPosY="0.5" framewidth="512" frameheight="256"/>
    </GUILayout>)");
    state.Enter();
    // 1.2 s is past the curtains' opening, so the click acts.
    Run(1.2f);
    Click("StartButton");
    Run(1.2f);
    // F12 outside developer mode, with the level panel's elements missing, must leave the menu
    // running.
    Tap(Engine::kVK_F12);
    EXPECT_TRUE(state.PanelOpen());
    // Each missing element is logged by name.
    EXPECT_NE(Log().find("no GUI element is named \"SelectLevelPanel\""), std::string::npos);
    state.Exit();
}

}  // namespace

}  // namespace Game
