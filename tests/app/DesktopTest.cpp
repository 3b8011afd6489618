// The game as a desktop citizen: where an installed game finds its data and
// writes its logs, the keys every PC game has, and the mute while the window
// is away.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameFolders.h"
#include "app/cDesktopKeys.h"
#include "app/cFocusMute.h"
#include "app/cLaunchOptions.h"
#include "app/cUserSettings.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/core/cLog.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cWindow.h"
#include "tests/engine/audio/MixingDesk.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace Game {
namespace {

using TestSupport::ScopedEnvironment;

// ---- Folders --------------------------------------------------------------------------

class GameFoldersTest : public ::testing::Test {
protected:
    // The log singleton is destroyed after each test, so a test that entered a write folder does
    // not carry its Engine.log into the next one.
    void TearDown() override { Engine::cLog::Destroy(); }

    // An install's tree: <prefix>/bin/brambleby and <prefix>/share/brambleby/GameData.
    std::string Install() {
        // The executable is an empty file, since FindGameFolders only gets its path. The settings
        // file under share/brambleby/GameData is the installed data the tests expect to be found.
        dir.Write("prefix/bin/brambleby", "");
        dir.Write("prefix/share/brambleby/GameData/XML_Game/settings.xml", "<Config/>");
        return dir.File("prefix/bin/brambleby");
    }

    TestSupport::TempDir dir;
    // Every test works from its temporary folder, so relative paths and current_path are compared
    // against dir.
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
};

TEST_F(GameFoldersTest, AnExecutableWithoutInstalledDataBesideItWorksWhereItIsStarted) {
    dir.Write("build/brambleby", "");
    dir.Write("GameData/XML_Game/settings.xml", "<Config/>");
    // Both a build executable with no share tree beside it and an empty path must give an
    // uninstalled result with empty folders. Entering those folders succeeds without moving.
    for (const std::string& executable : {dir.File("build/brambleby"), std::string()}) {
        const GameFolders folders = FindGameFolders(executable);
        EXPECT_FALSE(folders.installed) << executable;
        EXPECT_EQ(folders.data_folder, "");
        EXPECT_EQ(folders.write_folder, "");
        std::string error;
        EXPECT_TRUE(EnterGameFolders(folders, error));
        EXPECT_EQ(std::filesystem::current_path(), dir.Path()) << "nothing moves";
    }
}

TEST_F(GameFoldersTest, AnInstalledGameReadsItsDataFolderAndWritesUnderTheStateFolder) {
    // With XDG_STATE_HOME pointing into the temporary folder, the write folder becomes
    // state/brambleby.
    ScopedEnvironment state("XDG_STATE_HOME", dir.File("state").c_str());
    const GameFolders folders = FindGameFolders(Install());
    ASSERT_TRUE(folders.installed);
    EXPECT_EQ(folders.data_folder, dir.File("prefix/share/brambleby"));
    EXPECT_EQ(folders.write_folder, dir.File("state/brambleby"));

    std::string error;
    ASSERT_TRUE(EnterGameFolders(folders, error)) << error;
    // Once entered, the working directory is the data folder, so the game's relative GameData
    // paths resolve. The log still lands in the write folder, and holds only this line.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folders.data_folder));
    EXPECT_TRUE(std::filesystem::exists("GameData/XML_Game/settings.xml"));
    Engine::LogEngine("installed");
    EXPECT_EQ(TestSupport::ReadFile(dir.File("state/brambleby/Engine.log")), "installed\n");
}

TEST_F(GameFoldersTest, WithoutAStateVariableTheLogsGoUnderHome) {
    // With XDG_STATE_HOME unset, the folder is built from HOME plus .local/state/brambleby. Only
    // the path is computed, so nothing under /home/player is touched.
    ScopedEnvironment state("XDG_STATE_HOME", nullptr);
    ScopedEnvironment home("HOME", "/home/player");
    EXPECT_EQ(FindGameFolders(Install()).write_folder, "/home/player/.local/state/brambleby");
}

TEST_F(GameFoldersTest, ADataFolderThatCannotBeEnteredFailsStartUpWithAMessage) {
    GameFolders folders = FindGameFolders(Install());
    ASSERT_TRUE(folders.installed);
    // The data folder is removed after it was found, so entering it must fail with a message
    // naming that folder.
    std::filesystem::remove_all(folders.data_folder);
    std::string error;
    EXPECT_FALSE(EnterGameFolders(folders, error));
    EXPECT_NE(error.find("cannot enter the game's data folder " + folders.data_folder), std::string::npos) << error;
}

// Files the options name keep naming the same files once the game works elsewhere.
TEST(LaunchOptions, RelativeFilesBecomeAbsoluteFromWhereTheGameWasStarted) {
    cLaunchOptions options;
    std::string error;
    ASSERT_TRUE(options.Parse({"--input", "run.txt", "--record", "/tmp/rec.txt", "--screenshot", "3", "shots/a.png"},
                              error));
    // Relative input and screenshot paths are joined to the start folder, and the absolute record
    // path is kept. Options with no files stay empty.
    options.ResolveFilesFrom("/home/player/work");
    EXPECT_EQ(options.input_path, "/home/player/work/run.txt");
    EXPECT_EQ(options.record_path, "/tmp/rec.txt");
    ASSERT_EQ(options.screenshots.size(), 1u);
    EXPECT_EQ(options.screenshots[0].path, "/home/player/work/shots/a.png");
    cLaunchOptions none;
    none.ResolveFilesFrom("/home/player/work");
    EXPECT_EQ(none.input_path, "") << "no file stays no file";
}

// ---- The desktop keys ------------------------------------------------------------------

class DesktopKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::cLog::Destroy();
        // Player settings are saved to config/settings.xml in the temporary folder, which the F11
        // test reads back. StartedWith records a 1280 x 720 windowed start.
        cUserSettings::Instance().Load(dir.File("shipped.xml"), dir.File("config/settings.xml"));
        cUserSettings::Instance().StartedWith(1280, 720, false);
        // Clearing the keyboard makes sure no key is still held from a previous test.
        Engine::cKeyboardState::Instance().Clear();
    }
    void TearDown() override {
        Engine::cKeyboardState::Destroy();
        Engine::cWindow::Destroy();
        cUserSettings::Destroy();
        Engine::cLog::Destroy();
    }

    // One frame in which the keys go down, and the next in which they come up.
    void Press(std::initializer_list<int> keys, GameStateId state = StatePrototype1, bool developer_mode = false) {
        Engine::cKeyboardState& keyboard = Engine::cKeyboardState::Instance();
        keyboard.Age(kDt);
        for (int key : keys) keyboard.KeyDown(key);
        desktop.Process(keyboard, kDt, state, developer_mode);
        keyboard.Age(kDt);
        for (int key : keys) keyboard.KeyUp(key);
        desktop.Process(keyboard, kDt, state, developer_mode);
    }

    static constexpr float kDt = 0.02f;
    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
    cDesktopKeys desktop;
};

TEST_F(DesktopKeysTest, F11AndAltEnterSwitchFullScreenAndTheChoiceIsRemembered) {
    const Engine::cWindow& window = Engine::cWindow::Instance();
    Press({Engine::kVK_F11});
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_TRUE(cUserSettings::Instance().Options().fullscreen);
    EXPECT_NE(TestSupport::ReadFile(dir.File("config/settings.xml")).find("fullscreen=\"true\""), std::string::npos);
    // Alt+Enter is pressed with both the left and the generic Alt codes down.
    Press({Engine::kVK_LMENU, Engine::kVK_MENU, Engine::kVK_RETURN});
    EXPECT_FALSE(window.IsFullscreen());
    Press({Engine::kVK_RETURN});
    EXPECT_FALSE(window.IsFullscreen()) << "Enter alone is no shortcut";
    // F11 is pressed twice in each state, so the window is windowed again before the next state is
    // tried.
    for (GameStateId state : {StateSplash, StateMainMenu, StateWinScreen, StateEnd}) {
        Press({Engine::kVK_F11}, state);
        EXPECT_TRUE(window.IsFullscreen()) << "in every state: " << state;
        Press({Engine::kVK_F11}, state);
    }
}

TEST_F(DesktopKeysTest, InDeveloperModeTheMainMenuKeepsF11AndF12ForItsOwnKeys) {
    const Engine::cWindow& window = Engine::cWindow::Instance();
    Press({Engine::kVK_F11}, StateMainMenu, true);
    EXPECT_FALSE(window.IsFullscreen());
    Press({Engine::kVK_F12}, StateMainMenu, true);
    EXPECT_FLOAT_EQ(desktop.NoticeSecondsLeft(), 0.0f) << "no screenshot was tried";
    // After this line the window is full screen. The F11 in StatePrototype1 below must switch it
    // back, which the false expectation checks.
    Press({Engine::kVK_LMENU, Engine::kVK_MENU, Engine::kVK_RETURN}, StateMainMenu, true);
    EXPECT_TRUE(window.IsFullscreen()) << "Alt+Enter still switches";
    Press({Engine::kVK_F11}, StatePrototype1, true);
    EXPECT_FALSE(window.IsFullscreen()) << "other states keep F11 in developer mode";
}

// Without the OpenGL renderer there is no picture to keep: the player is told for two seconds.
TEST_F(DesktopKeysTest, F12WithoutTheOpenGLRendererSaysSoForTwoSeconds) {
    Press({Engine::kVK_F12});
    // The notice is expected one kDt short of its full time after the two frames of Press.
    EXPECT_NEAR(desktop.NoticeSecondsLeft(), cDesktopKeys::kNoticeSeconds - kDt, 1e-5f);
    // XDG_PICTURES_DIR comes from the test environment, and the Brambleby folder is made even
    // though no picture is kept.
    EXPECT_TRUE(std::filesystem::is_directory(std::string(std::getenv("XDG_PICTURES_DIR")) + "/Brambleby"));
    // A hundred frames of 0.02 s make two seconds, enough for the notice to run out; state 10 is
    // passed as a raw id.
    for (int frame = 0; frame < 100; ++frame) desktop.Process(Engine::cKeyboardState::Instance(), kDt, 10, false);
    EXPECT_LE(desktop.NoticeSecondsLeft(), 0.0f);
}

TEST_F(DesktopKeysTest, AScreenshotNeverOverwritesAnother) {
    const std::string first = cDesktopKeys::ScreenshotPath(dir.Path().string());
    EXPECT_EQ(first.rfind(dir.File("Brambleby-"), 0), 0u) << first;
    EXPECT_EQ(first.substr(first.size() - 4), ".png");
    dir.Write(std::filesystem::path(first).filename().string(), "taken");
    const std::string second = cDesktopKeys::ScreenshotPath(dir.Path().string());
    // The -2 check runs only when the second name starts with the first name's stem. A name from a
    // later second differs anyway and is covered by the last check.
    if (std::filesystem::path(second).stem().string().rfind(std::filesystem::path(first).stem().string(), 0) == 0) {
        EXPECT_EQ(second, first.substr(0, first.size() - 4) + "-2.png") << "the same second gets a number";
    }
    EXPECT_NE(second, first);
}

// ---- The mute while the window is away --------------------------------------------------------

class FocusMuteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // MixingDesk reports into sounds, volume and muted, which the tests read, so the fake
        // sound manager is installed before the settings load.
        Engine::InstallSoundManager(std::make_unique<MixingDesk>(sounds, volume, muted));
        dir.Write("shipped.xml", R"(<Config><Settings MuteOnFocusLoss="true"/></Config>)");
        cUserSettings::Instance().Load(dir.File("shipped.xml"), "");
    }
    void TearDown() override {
        Engine::DestroySoundManager();
        cUserSettings::Destroy();
        Engine::cWindow::Destroy();
    }

    TestSupport::TempDir dir;
    std::vector<std::string> sounds;
    float volume = 1.0f;
    bool muted = false;
};

TEST_F(FocusMuteTest, TheSoundIsMutedUntilTheFocusComesBack) {
    cFocusMute focus_mute;
    focus_mute.OnFocusChanged(false);
    EXPECT_TRUE(muted);
    focus_mute.OnFocusChanged(true);
    EXPECT_FALSE(muted);
}

TEST_F(FocusMuteTest, APlayersOwnMuteOutlastsTheFocus) {
    cFocusMute focus_mute;
    // A mute set beforehand plays the player's own mute; focus loss and return must leave it in
    // place.
    muted = true;
    focus_mute.OnFocusChanged(false);
    focus_mute.OnFocusChanged(true);
    EXPECT_TRUE(muted) << "only a mute it made itself is lifted";
}

TEST_F(FocusMuteTest, TheShippedSettingLeavesTheSoundAlone) {
    // Loading again with MuteOnFocusLoss false replaces the settings from SetUp.
    dir.Write("shipped.xml", R"(<Config><Settings MuteOnFocusLoss="false"/></Config>)");
    cUserSettings::Instance().Load(dir.File("shipped.xml"), "");
    cFocusMute focus_mute;
    focus_mute.OnFocusChanged(false);
    EXPECT_FALSE(muted);
}

TEST_F(FocusMuteTest, ItHearsTheWindowWhileItLives) {
    {
        cFocusMute focus_mute;
        // One window listener exists while cFocusMute lives, and none once it is destroyed at the
        // end of the block.
        EXPECT_EQ(Engine::cWindow::Instance().WindowListeners().size(), 1u);
    }
    EXPECT_TRUE(Engine::cWindow::Instance().WindowListeners().empty());
}

}  // namespace
}  // namespace Game
