// The player's remembered options: read over the shipped settings, a broken
// file set aside with a log line, bad values left out, every change saved at
// once into the player's file and never into the shipped one.

#include "app/cUserSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/OptionActions.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/cEngineSettings.h"
#include "engine/core/cLog.h"
#include "engine/core/cXmlFile.h"
#include "engine/platform/cWindow.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/cGameData.h"
#include "tests/engine/audio/MixingDesk.h"
#include "tests/support/TempDir.h"
#include "tests/support/BuildPaths.h"

namespace Game {
namespace {

using TestSupport::ReadFile;

// The shipped settings every test loads under, unless the test overwrites them; the saving test
// later compares the file with this text, character for character, to show it was never written.
constexpr const char* kShipped =
    R"(<Config><Settings width="1280" height="720" fullscreen="false" VSync="true" PauseOnFocusLoss="true" MuteOnFocusLoss="false"/></Config>)";

// Each test loads from a shipped file and a player's file kept inside a temporary folder, which is
// also the working directory while the test runs.
class UserSettingsTest : public ::testing::Test {
protected:
    // The log and the settings singleton are destroyed first, so each test starts with an empty
    // log and no values loaded by an earlier test.
    void SetUp() override {
        Engine::cLog::Destroy();
        cUserSettings::Destroy();
        shipped = dir.Write("shipped/settings.xml", kShipped);
        player = dir.File("config/brambleby/settings.xml");
        // The MixingDesk writes into the fixture's sounds, volume and muted fields, which is how
        // the tests see what ApplySound and the option actions did.
        Engine::InstallSoundManager(std::make_unique<MixingDesk>(sounds, volume, muted));
    }
    void TearDown() override {
        // The mute button's look went through the GUI manager: it goes before the services it listens to.
        Engine::cGUIManager::Destroy();
        Engine::DestroySoundManager();
        cUserSettings::Destroy();
        // The window goes too, since the fullscreen action changes the shared window.
        Engine::cWindow::Destroy();
        Engine::cLog::Destroy();
    }

    // Loads into the process-wide instance; a second call loads again over the same instance,
    // which the damage test uses to show that each load starts from the defaults.
    cUserSettings& Load() {
        cUserSettings::Instance().Load(shipped, player);
        return cUserSettings::Instance();
    }
    void WritePlayer(const std::string& text) { dir.Write("config/brambleby/settings.xml", text); }
    // Opens the player's file afresh each time and returns one attribute of its Settings element,
    // or "(none)" when the file, root, element or attribute is missing, so an absent attribute can
    // be told from an empty one.
    std::string PlayerAttribute(const char* name) {
        Engine::cXmlFile file(player);
        const tinyxml2::XMLElement* root = file.IsOpen() ? file.Document().FirstChildElement() : nullptr;
        const tinyxml2::XMLElement* settings = root ? root->FirstChildElement("Settings") : nullptr;
        const char* value = settings ? settings->Attribute(name) : nullptr;
        return value ? value : "(none)";
    }
    // The volume the sound manager gives the effects now.
    static float EffectsVolume() { return Engine::GetSoundManager()->GetGroupVolume(Engine::eSoundGroup::Effects); }

    TestSupport::TempDir dir;
    // Moves the working directory into the temporary folder for the fixture's life, so the
    // relative Engine.log that tests read lies there.
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
    std::string shipped;
    std::string player;
    std::vector<std::string> sounds;
    float volume = 1.0f;
    // These match an untouched desk: full music volume and no mute, the values the tests check
    // after a load that should apply nothing.
    bool muted = false;
};

// With no player's file, ReadWindowOver returns false and keeps the caller's size, while the
// options come from the shipped file; loading creates no file and logs nothing.
TEST_F(UserSettingsTest, WithoutAPlayersFileTheShippedValuesStand) {
    dir.Write("shipped/settings.xml",
              R"(<Config><Settings width="800" height="600" VSync="false" PauseOnFocusLoss="false" MuteOnFocusLoss="true"/></Config>)");
    cUserSettings& settings = Load();
    unsigned width = 800, height = 600;
    bool fullscreen = false;
    EXPECT_FALSE(settings.ReadWindowOver(width, height, fullscreen));
    EXPECT_EQ(width, 800u);
    EXPECT_FALSE(settings.Options().vsync);
    EXPECT_FALSE(settings.Options().pause_on_focus_loss);
    EXPECT_TRUE(settings.Options().mute_on_focus_loss);
    EXPECT_FALSE(std::filesystem::exists(player)) << "reading writes nothing";
    EXPECT_EQ(ReadFile("Engine.log"), "") << "a player who never chose has no file, and that is no fault";
}

// Loads the source tree's real settings.xml, so editing its VSync or focus-loss values means
// editing this test.
TEST_F(UserSettingsTest, TheShippedFileWaitsForTheRetracePausesOnAFocusLossAndKeepsTheSound) {
    cUserSettings::Instance().Load(TestSupport::SourceDir() + "/GameData/XML_Game/settings.xml", player);
    const PlayerOptions& options = cUserSettings::Instance().Options();
    EXPECT_TRUE(options.vsync);
    EXPECT_TRUE(options.pause_on_focus_loss);
    EXPECT_FALSE(options.mute_on_focus_loss);
    EXPECT_EQ(ReadFile("Engine.log"), "");
}

// Attributes in the player's file override the shipped ones, and the rest keep their shipped
// values. ApplySound pushes mute, music and effects volume to the sound manager, but never the
// master volume.
TEST_F(UserSettingsTest, ThePlayersValuesWinWhereTheFileHoldsThem) {
    WritePlayer(R"(<Config><Settings width="1024" height="768" fullscreen="true" VSync="false" Mute="true" MusicVolume="0.25" EffectsVolume="0.6"/></Config>)");
    cUserSettings& settings = Load();
    unsigned width = 1280, height = 720;
    bool fullscreen = false;
    EXPECT_TRUE(settings.ReadWindowOver(width, height, fullscreen));
    EXPECT_EQ(width, 1024u);
    EXPECT_EQ(height, 768u);
    EXPECT_TRUE(fullscreen);
    EXPECT_FALSE(settings.Options().vsync);
    EXPECT_TRUE(settings.Options().pause_on_focus_loss) << "what the player's file lacks keeps the shipped value";
    settings.ApplySound();
    EXPECT_TRUE(muted);
    EXPECT_FLOAT_EQ(volume, 0.25f);
    EXPECT_FLOAT_EQ(settings.Options().music_volume, 0.25f);
    EXPECT_FLOAT_EQ(EffectsVolume(), 0.6f);
    EXPECT_FLOAT_EQ(settings.Options().effects_volume, 0.6f);
    EXPECT_FLOAT_EQ(Engine::GetSoundManager()->GetVolume(), 1.0f) << "the master volume is no player's choice";
}

// A missing EffectsVolume leaves the effects group at 1.0 and writes no error, since a missing
// attribute is not a bad one.
TEST_F(UserSettingsTest, AFileWithoutTheEffectsVolumeLeavesTheEffectsAtFullVolume) {
    WritePlayer(R"(<Config><Settings MusicVolume="0.5"/></Config>)");
    cUserSettings& settings = Load();
    settings.ApplySound();
    EXPECT_FLOAT_EQ(volume, 0.5f);
    EXPECT_FLOAT_EQ(EffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(settings.Options().effects_volume, 1.0f);
    EXPECT_EQ(ReadFile("Engine.log").find("Error"), std::string::npos) << ReadFile("Engine.log");
}

// Truncated XML, text that is not XML at all and a root without Settings all take the same path:
// window and sound untouched, one error line naming the path, and the file left as written. The
// log is destroyed each round, so one round's line cannot satisfy the next round's check.
TEST_F(UserSettingsTest, ABrokenPlayersFileFallsBackToTheShippedSettingsWithALogLine) {
    for (const char* text : {"<Config><Settings width=\"1024\"", "not xml at all", "<Config><Other/></Config>"}) {
        Engine::cLog::Destroy();
        WritePlayer(text);
        cUserSettings& settings = Load();
        unsigned width = 1280, height = 720;
        bool fullscreen = false;
        EXPECT_FALSE(settings.ReadWindowOver(width, height, fullscreen)) << text;
        EXPECT_EQ(width, 1280u);
        // The volume is set to a marker before ApplySound, to show it applies nothing from a
        // broken file.
        volume = 0.5f;
        settings.ApplySound();
        EXPECT_FLOAT_EQ(volume, 0.5f) << "the sound is left as the developer settings made it";
        EXPECT_NE(ReadFile("Engine.log").find("Error: the player's settings " + player +
                                              " cannot be read (not XML with a Settings element); the shipped "
                                              "settings are used"),
                  std::string::npos)
            << text;
        EXPECT_EQ(ReadFile(player), text) << "the broken file is not touched by reading";
    }
}

// Each bad attribute is dropped on its own and logged with its text, while a good one from the
// same file, here VSync, still counts. A zero width makes the whole size unusable, so the size and
// fullscreen outputs are left alone.
TEST_F(UserSettingsTest, ValuesThatMakeNoSenseAreLoggedAndLeftOut) {
    WritePlayer(R"(<Config><Settings width="0" height="768" fullscreen="1" Mute="yes" MusicVolume="loud" EffectsVolume="2" VSync="false"/></Config>)");
    cUserSettings& settings = Load();
    unsigned width = 1280, height = 720;
    bool fullscreen = false;
    EXPECT_FALSE(settings.ReadWindowOver(width, height, fullscreen)) << "half a size is no size";
    EXPECT_EQ(width, 1280u);
    EXPECT_FALSE(fullscreen);
    EXPECT_FALSE(settings.Options().vsync) << "the good value of the file still counts";
    settings.ApplySound();
    EXPECT_FALSE(muted);
    EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_FLOAT_EQ(EffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(settings.Options().effects_volume, 1.0f);
    const std::string log = ReadFile("Engine.log");
    for (const char* attribute :
         {"width=\"0\"", "fullscreen=\"1\"", "Mute=\"yes\"", "MusicVolume=\"loud\"", "EffectsVolume=\"2\""}) {
        EXPECT_NE(log.find(attribute), std::string::npos) << attribute << "\n" << log;
    }
}

// Only 100, 75 and 50 are accepted. After 75, the second load rejects 33 and the value goes back
// to 100 instead of staying at 75, so each load resets the assist before reading.
TEST_F(UserSettingsTest, TheDamageAssistIsReadAndOneThatIsNoStepIsLoggedAndLeftOut) {
    WritePlayer(R"(<Config><Settings DamageTaken="75"/></Config>)");
    Load();
    EXPECT_EQ(Game::cGameData::Instance().damage_taken_percent, 75);
    WritePlayer(R"(<Config><Settings DamageTaken="33"/></Config>)");
    Load();
    EXPECT_EQ(Game::cGameData::Instance().damage_taken_percent, 100) << "a fresh load starts from the default";
    EXPECT_NE(ReadFile("Engine.log").find("DamageTaken=\"33\" is not 100, 75 or 50 per cent"), std::string::npos)
        << ReadFile("Engine.log");
}

// Music volumes above 1, below 0, NaN and infinity are all ignored, leaving the 0.75 marker, and a
// width of 20000 is too large for the size to be used.
TEST_F(UserSettingsTest, OutOfRangeVolumesAndSizesAreLeftOut) {
    for (const char* volume_text : {"1.5", "-0.1", "nan", "inf"}) {
        WritePlayer(std::string("<Config><Settings MusicVolume=\"") + volume_text +
                    R"(" width="20000" height="600"/></Config>)");
        cUserSettings& settings = Load();
        volume = 0.75f;
        settings.ApplySound();
        EXPECT_FLOAT_EQ(volume, 0.75f) << volume_text;
        unsigned width = 1280, height = 720;
        bool fullscreen = false;
        EXPECT_FALSE(settings.ReadWindowOver(width, height, fullscreen));
    }
}

// Each Remember call writes the file at once, so every check follows its call directly.
// StartedWith supplies the size written with the first save, which is why width is present after
// only a mute change. Destroying and loading again stands for the next start, and it reads the
// choices back.
TEST_F(UserSettingsTest, EveryChangeIsSavedAtOnceIntoThePlayersFileAndNeverIntoTheShippedOne) {
    cUserSettings& settings = Load();
    settings.StartedWith(1280, 720, false);
    settings.ApplySound();
    ASSERT_FALSE(std::filesystem::exists(player));

    settings.RememberMute(true);
    EXPECT_EQ(PlayerAttribute("Mute"), "true") << "the folder is made on the first save";
    EXPECT_EQ(PlayerAttribute("width"), "1280");
    settings.RememberMusicVolume(0.5f);
    EXPECT_EQ(PlayerAttribute("MusicVolume"), "0.5");
    // EffectsVolume is written as 1 after only the music changed, so a save writes the current
    // value of every sound option, not just the one that changed.
    EXPECT_EQ(PlayerAttribute("EffectsVolume"), "1");
    settings.RememberEffectsVolume(0.4f);
    EXPECT_EQ(PlayerAttribute("EffectsVolume"), "0.4");
    EXPECT_EQ(PlayerAttribute("MusicVolume"), "0.5");
    settings.RememberVSync(false);
    EXPECT_EQ(PlayerAttribute("VSync"), "false");
    settings.RememberFullscreen(true);
    EXPECT_EQ(PlayerAttribute("fullscreen"), "true");
    settings.RememberWindowSize(1024, 768);
    EXPECT_EQ(PlayerAttribute("width"), "1024");
    EXPECT_EQ(PlayerAttribute("height"), "768");
    EXPECT_EQ(PlayerAttribute("fullscreen"), "false") << "a window size is chosen for a window";
    EXPECT_EQ(ReadFile(shipped), kShipped);

    cUserSettings::Destroy();
    cUserSettings& next_start = Load();
    unsigned width = 1280, height = 720;
    bool fullscreen = true;
    EXPECT_TRUE(next_start.ReadWindowOver(width, height, fullscreen));
    EXPECT_EQ(width, 1024u);
    EXPECT_FALSE(fullscreen);
    EXPECT_FALSE(next_start.Options().vsync);
}

// Saving rewrites only the attributes it owns; another attribute, a sibling element and a comment
// in the player's file all survive.
TEST_F(UserSettingsTest, SavingKeepsWhatElseThePlayersFileHolds) {
    WritePlayer(R"(<Config><!-- mine --><Settings MuteOnFocusLoss="true" width="1440" height="1080"/><Other a="1"/></Config>)");
    cUserSettings& settings = Load();
    settings.StartedWith(1440, 1080, false);
    settings.RememberMute(true);
    const std::string text = ReadFile(player);
    EXPECT_NE(text.find("MuteOnFocusLoss=\"true\""), std::string::npos) << text;
    EXPECT_NE(text.find("<Other a=\"1\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("mine"), std::string::npos) << text;
}

// A player's file that could not be read is overwritten by the next save with a whole Settings
// element, including the starting size.
TEST_F(UserSettingsTest, ABrokenFileIsReplacedByTheNextChange) {
    WritePlayer("<Config><Settings");
    cUserSettings& settings = Load();
    settings.StartedWith(1280, 720, false);
    settings.RememberVSync(false);
    EXPECT_EQ(PlayerAttribute("VSync"), "false");
    EXPECT_EQ(PlayerAttribute("width"), "1280");
}

// An empty player path leaves nowhere to save, so Save returns false.
TEST_F(UserSettingsTest, WithNoHomeThereIsNoPlayersFileAndNothingIsWritten) {
    cUserSettings::Instance().Load(shipped, "");
    EXPECT_FALSE(cUserSettings::Instance().Save());
}

// The options panels' actions reach the player's file.
TEST_F(UserSettingsTest, TheOptionActionsRememberWhatTheyChange) {
    // The actions take the names of the buttons whose look they update; with a name that matches
    // no button, the option is still changed and saved.
    cUserSettings& settings = Load();
    settings.StartedWith(1280, 720, false);
    ToggleMute("no such button");
    EXPECT_TRUE(muted);
    EXPECT_EQ(PlayerAttribute("Mute"), "true");
    // The shipped file has VSync on, so the first toggle turns it off and switches the engine to
    // presenting at once; the second toggle brings vsync back.
    ToggleVSync("no such button");
    EXPECT_EQ(PlayerAttribute("VSync"), "false");
    EXPECT_EQ(Engine::cEngineSettings::Instance().config.present_mode, Engine::kPresentAtOnce);
    ToggleVSync("no such button");
    EXPECT_EQ(Engine::cEngineSettings::Instance().config.present_mode, Engine::kPresentWithVSync);
    ChooseMusicVolume(0.3f);
    EXPECT_EQ(PlayerAttribute("MusicVolume"), "0.3");
    ToggleFullscreen();
    EXPECT_EQ(PlayerAttribute("fullscreen"), "true");
    EXPECT_TRUE(Engine::cWindow::Instance().IsFullscreen());
}

// Hints default to on; each toggle saves at once, and the value survives a destroy and a fresh
// load.
TEST_F(UserSettingsTest, TheHintsSwitchIsOnByDefaultAndTheOptionsTurnItOffForTheNextStartToo) {
    cUserSettings& settings = Load();
    EXPECT_TRUE(settings.Options().hints);
    ToggleHints("no such button");
    EXPECT_FALSE(settings.Options().hints);
    EXPECT_EQ(PlayerAttribute("Hints"), "false");
    cUserSettings::Destroy();
    EXPECT_FALSE(Load().Options().hints) << "read back at the next start";
    ToggleHints("no such button");
    EXPECT_EQ(PlayerAttribute("Hints"), "true");
    cUserSettings::Destroy();
    EXPECT_TRUE(Load().Options().hints);
}

// Graphics stay unset until chosen, and a save made for another option writes neither
// GraphicsQuality nor RenderScale.
TEST_F(UserSettingsTest, UntilThePlayerOrTheFirstRunChoosesThereAreNoGraphicsToRemember) {
    cUserSettings& settings = Load();
    EXPECT_FALSE(settings.Options().graphics.has_value());
    settings.RememberMute(true);
    EXPECT_EQ(PlayerAttribute("GraphicsQuality"), "(none)") << "a save writes no choice nobody made";
    EXPECT_EQ(PlayerAttribute("RenderScale"), "(none)");
}

// A file with only a quality gets a scale of 100, the best, and RememberGraphics writes both
// attributes.
TEST_F(UserSettingsTest, TheGraphicsAreReadRememberedAndHalfAChoiceKeepsTheBestForTheOtherHalf) {
    WritePlayer(R"(<Config><Settings GraphicsQuality="medium" RenderScale="75"/></Config>)");
    ASSERT_TRUE(Load().Options().graphics.has_value());
    EXPECT_EQ(*Load().Options().graphics, (GraphicsChoice{eGraphicsQuality::Medium, 75}));
    WritePlayer(R"(<Config><Settings GraphicsQuality="low"/></Config>)");
    EXPECT_EQ(*Load().Options().graphics, (GraphicsChoice{eGraphicsQuality::Low, 100}));
    Load().RememberGraphics({eGraphicsQuality::High, 50});
    EXPECT_EQ(PlayerAttribute("GraphicsQuality"), "high");
    EXPECT_EQ(PlayerAttribute("RenderScale"), "50");
}

// An unknown quality or a scale outside 50 to 100 leaves the whole graphics choice unset, and each
// bad attribute gets its own log line.
TEST_F(UserSettingsTest, GraphicsThatMakeNoSenseAreLoggedAndLeftOut) {
    WritePlayer(R"(<Config><Settings GraphicsQuality="ultra" RenderScale="30"/></Config>)");
    EXPECT_FALSE(Load().Options().graphics.has_value());
    const std::string log = ReadFile("Engine.log");
    EXPECT_NE(log.find("GraphicsQuality=\"ultra\" is not low, medium or high"), std::string::npos) << log;
    EXPECT_NE(log.find("RenderScale=\"30\" is not a render scale of 50 to 100 per cent"), std::string::npos)
        << log;
}

// The first press gives medium, so an unset quality is taken as high. The quality cycles high,
// medium, low and back to high, while the scale cycles 100, 75, 50 and back to 100, and every step
// is saved.
TEST_F(UserSettingsTest, TheGraphicsButtonsStepDownRoundAndRoundAndRememberEachStep) {
    Load();
    CycleGraphicsQuality("no such button", "no such button");
    EXPECT_EQ(PlayerAttribute("GraphicsQuality"), "medium");
    CycleGraphicsQuality("no such button", "no such button");
    CycleGraphicsQuality("no such button", "no such button");
    EXPECT_EQ(PlayerAttribute("GraphicsQuality"), "high") << "after low, high again";
    for (const char* scale : {"75", "50", "100"}) {
        CycleRenderScale("no such button", "no such button");
        EXPECT_EQ(PlayerAttribute("RenderScale"), scale);
    }
    EXPECT_EQ(PlayerAttribute("GraphicsQuality"), "high") << "the scale leaves the quality";
}

}  // namespace
}  // namespace Game
