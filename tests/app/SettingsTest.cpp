/*
 * Checks how the start-up settings files are read. ReadSettings fills a window size and fullscreen
 * flag from a Settings element, and stores the tessary and resolution switches in the game and
 * engine singletons. ResolveWindowDesc turns what was read into a window description, falling back
 * to a 1024 by 768 window. ReadDevSettings picks a start state by name and applies the cursor,
 * sound mute and developer mode. Each test writes its XML into a temporary folder and calls the
 * readers directly, while the fixture resets the shared singleton switches before every test.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Settings.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/cEngineSettings.h"
#include "engine/platform/cWindow.h"
#include "game/data/cGameData.h"
#include "tests/support/TempDir.h"
#include "tests/support/BuildPaths.h"

namespace Game {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    // Puts the process-wide switches back to known values: tessary on, resolution enforcement and
    // developer mode off. The missing-file test depends on these exact values to show that nothing
    // was touched.
    SettingsTest() {
        cGameData::Instance().enable_tessary = true;
        Engine::cEngineSettings::Instance().enforce_res = false;
        Engine::cEngineSettings::Instance().developer_mode = false;
    }

    std::string Settings(const std::string& element) {
        return dir.Write("settings.xml", "<Config>" + element + "</Config>");
    }

    TestSupport::TempDir dir;
    // 7 by 7 is a value no successful read produces here, so a test can tell whether ReadSettings
    // wrote the outputs.
    unsigned width = 7, height = 7;
    bool fullscreen = false;
};

// The two switch attributes land in the singletons, not in the outputs, so they are checked
// through the instances.
TEST_F(SettingsTest, ReadsTheShippedExample) {
    const std::string path = Settings(
        R"(<Settings width="1280" height="720" fullscreen="true" EnableTessary="false" EnforceRes="true"/>)");
    EXPECT_TRUE(ReadSettings(width, height, fullscreen, path));
    EXPECT_EQ(width, 1280u);
    EXPECT_EQ(height, 720u);
    EXPECT_TRUE(fullscreen);
    EXPECT_FALSE(cGameData::Instance().enable_tessary);
    EXPECT_TRUE(Engine::cEngineSettings::Instance().enforce_res);
}

// No Config wrapper is written here, so the reader must also accept Settings as the document's
// root element.
TEST_F(SettingsTest, TheSettingsElementMayBeTheRoot) {
    const std::string path = dir.Write("settings.xml", R"(<Settings width="800" height="600"/>)");
    EXPECT_TRUE(ReadSettings(width, height, fullscreen, path));
    EXPECT_EQ(width, 800u);
    EXPECT_EQ(height, 600u);
}

// A failed read returns false and leaves the size outputs and both singleton switches at the
// fixture's values.
TEST_F(SettingsTest, AMissingFileTouchesNothing) {
    EXPECT_FALSE(ReadSettings(width, height, fullscreen, dir.File("absent.xml")));
    EXPECT_EQ(width, 7u);
    EXPECT_EQ(height, 7u);
    EXPECT_TRUE(cGameData::Instance().enable_tessary);
    EXPECT_FALSE(Engine::cEngineSettings::Instance().enforce_res);
}

// Only a width is given, so the read reports failure, yet EnableTessary is still applied: a false
// return does not mean nothing changed.
TEST_F(SettingsTest, AWidthWithoutHeightIsUnusableButTheSwitchesAreStored) {
    const std::string path = Settings(R"(<Settings width="800" EnableTessary="false"/>)");
    EXPECT_FALSE(ReadSettings(width, height, fullscreen, path));
    EXPECT_FALSE(cGameData::Instance().enable_tessary);
}

// One row of the ResolveWindowDesc table: the inputs as ReadSettings would hand them over, and the
// description expected back; the name becomes the test's suffix.
struct WindowCase {
    const char* name;
    bool read;
    unsigned width, height;
    bool fullscreen;
    int expected_width, expected_height;
    bool expected_fullscreen;
};

class ResolveWindowTest : public ::testing::TestWithParam<WindowCase> {};

// Any unusable input gives 1024 by 768 windowed, even when fullscreen was asked for; the caption
// is the same in every case.
TEST_P(ResolveWindowTest, FallsBackToAWindowedDefault) {
    const WindowCase& c = GetParam();
    const Engine::WindowDesc desc = ResolveWindowDesc(c.read, c.width, c.height, c.fullscreen);
    EXPECT_EQ(desc.caption, "Brambleby");
    EXPECT_EQ(desc.width, c.expected_width);
    EXPECT_EQ(desc.height, c.expected_height);
    EXPECT_EQ(desc.fullscreen, c.expected_fullscreen);
}

// The last two rows pin the largest accepted side at 16384: 16384 by 16384 passes unchanged, while
// a width of 16385 falls back, and so does a zero height.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveWindowTest,
    ::testing::Values(WindowCase{"Usable", true, 1280, 720, true, 1280, 720, true},
                      WindowCase{"Unread", false, 1280, 720, true, 1024, 768, false},
                      WindowCase{"ZeroHeightEvenInFullscreen", true, 800, 0, true, 1024, 768, false},
                      WindowCase{"TooWide", true, 16385, 720, false, 1024, 768, false},
                      WindowCase{"LargestSane", true, 16384, 16384, false, 16384, 16384, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A size that does not read as a sane number falls back like a missing one.
TEST_F(SettingsTest, NegativeOrTextSizesGiveTheDefaultWindow) {
    // Each value runs the whole path from file to window description, so the outcome must be the
    // default window whichever of the two functions rejects it; 99999 lies above the 16384 limit
    // in the table.
    for (const char* bad : {"-5", "abc", "0", "99999"}) {
        const std::string path =
            Settings(std::string(R"(<Settings width=")") + bad + R"(" height="720" fullscreen="true"/>)");
        const bool read = ReadSettings(width, height, fullscreen, path);
        const Engine::WindowDesc desc = ResolveWindowDesc(read, width, height, fullscreen);
        EXPECT_EQ(desc.width, 1024) << bad;
        EXPECT_EQ(desc.height, 768) << bad;
        EXPECT_FALSE(desc.fullscreen) << bad;
    }
}

// Adds a writer for devsettings.xml, with the given attributes on a DevSettings root, and a probe
// of the window's cursor display count.
class DevSettingsTest : public SettingsTest {
protected:
    std::string Dev(const std::string& attributes) {
        return dir.Write("devsettings.xml", "<DevSettings " + attributes + "/>");
    }
    // The cursor tests read a negative count as a hidden system cursor and zero or more as a shown
    // one.
    int CursorCount() { return Engine::cWindow::Instance().CursorDisplayCount(); }
};

// Every known name returns true and its state; the second loop shows that names match exactly,
// case included, so "mainmenu" and the empty string give StateNone.
TEST_F(DevSettingsTest, KnownNamesGiveTheirState) {
    const std::pair<const char*, GameStateId> cases[] = {
        {"MainMenu", StateMainMenu}, {"Splash", StateSplash},           {"Sandbox1", StateSandbox1},
        {"Sandbox2", StateSandbox2}, {"Prototype1", StatePrototype1},   {"Game", StateGame},
        {"SceneEditor", StateSceneEditor}, {"ModelViewer", StateModelViewer}, {"End", StateEnd},
    };
    for (const auto& [name, id] : cases) {
        GameStateId state = StateNone;
        EXPECT_TRUE(ReadDevSettings(state, Dev(std::string("InitialState=\"") + name + "\""))) << name;
        EXPECT_EQ(state, id) << name;
    }
    for (const char* unknown : {"Tester", "mainmenu", "WinScreen", ""}) EXPECT_EQ(StateIdFromName(unknown), StateNone);
}

// An unknown name returns false and sets StateNone, yet MouseCursor is still applied: the cursor,
// hidden first, ends up shown.
TEST_F(DevSettingsTest, AnUnknownNameStillAppliesTheCursor) {
    Engine::cWindow::Instance().ShowSystemCursor(false);
    GameStateId state = StateMainMenu;
    EXPECT_FALSE(ReadDevSettings(state, Dev(R"(InitialState="Tester" MouseCursor="1")")));
    EXPECT_EQ(state, StateNone);
    EXPECT_GE(CursorCount(), 0);
}

// NullState differs from an unknown name: the call returns false, the state keeps its previous
// value and the cursor count does not move, so MouseCursor after it is not applied.
TEST_F(DevSettingsTest, NullStateAppliesNothingAfterTheName) {
    Engine::cWindow::Instance().ShowSystemCursor(false);
    const int before = CursorCount();
    GameStateId state = StateMainMenu;
    EXPECT_FALSE(ReadDevSettings(state, Dev(R"(InitialState="NullState" MouseCursor="1")")));
    EXPECT_EQ(state, StateMainMenu);
    EXPECT_EQ(CursorCount(), before);
}

// MouseCursor of 0 with a valid state hides the cursor, which was shown first so the change is
// visible.
TEST_F(DevSettingsTest, MouseCursorZeroHidesTheSystemCursor) {
    Engine::cWindow::Instance().ShowSystemCursor(true);
    GameStateId state = StateNone;
    EXPECT_TRUE(ReadDevSettings(state, Dev(R"(InitialState="MainMenu" MouseCursor="0")")));
    EXPECT_LT(CursorCount(), 0);
}

// The sound manager on OpenAL Soft's null output: its mute is what the file sets.
class DevSettingsSoundTest : public DevSettingsTest {
protected:
    // The variables are set before the manager is created, so OpenAL Soft opens its null output
    // with logging off.
    DevSettingsSoundTest() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("ALSOFT_LOGLEVEL", "0", 1);
        Engine::CreateSoundManager();
    }
    // Each test creates and destroys its own manager, so a mute state cannot carry over into the
    // next test.
    ~DevSettingsSoundTest() override { Engine::DestroySoundManager(); }
    Engine::iSoundManager& Sound() { return *Engine::GetSoundManager(); }
};

// The rows show that a missing Sound attribute counts as muted, Sound="1" leaves the sound on, an
// unknown name still applies Sound, and NullState applies nothing, so the mute stays off.
TEST_F(DevSettingsSoundTest, SoundZeroMutesAfterAnyStateNameButNullState) {
    const std::pair<const char*, bool> cases[] = {
        {R"(InitialState="MainMenu" Sound="0")", true},
        {R"(InitialState="MainMenu" Sound="1")", false},
        {R"(InitialState="MainMenu")", true},
        {R"(InitialState="Tester" Sound="0")", true},
        {R"(InitialState="NullState" Sound="0")", false},
    };
    for (const auto& [attributes, muted] : cases) {
        // Mute is cleared before each row, so only that row's file can turn it on.
        Sound().SetMute(false);
        GameStateId state = StateNone;
        ReadDevSettings(state, Dev(attributes));
        EXPECT_EQ(Sound().IsMuted(), muted) << attributes;
    }
}

// Only the exact text "true" turns developer mode on, and "1" does not. The state is shared across
// rows, so each row must also be able to turn the flag off again. NullState, which stops the
// cursor and sound settings, still sets developer mode.
TEST_F(DevSettingsTest, DeveloperModeIsOffUnlessTheFileSaysTrue) {
    GameStateId state = StateNone;
    const std::pair<const char*, bool> cases[] = {
        {R"(InitialState="MainMenu")", false},
        {R"(InitialState="MainMenu" DeveloperMode="true")", true},
        {R"(InitialState="MainMenu" DeveloperMode="1")", false},
        {R"(InitialState="NullState" DeveloperMode="true")", true},
    };
    for (const auto& [attributes, expected] : cases) {
        ReadDevSettings(state, Dev(attributes));
        EXPECT_EQ(Engine::cEngineSettings::Instance().developer_mode, expected) << attributes;
    }
    // Set to true on purpose, so that the missing file's lack of effect shows against the
    // constructor's false.
    Engine::cEngineSettings::Instance().developer_mode = true;
    EXPECT_FALSE(ReadDevSettings(state, dir.File("absent.xml")));
    EXPECT_TRUE(Engine::cEngineSettings::Instance().developer_mode) << "an unread file changes nothing";
}

// Reads the real files from the source tree, so an edit to the shipped settings.xml or
// devsettings.xml must be matched here: 1280 by 720 windowed, starting at the splash state, with
// developer mode off.
TEST_F(DevSettingsTest, TheShippedFilesAreUsable) {
    const std::string data = TestSupport::SourceDir() + "/GameData/XML_Game/";
    unsigned w = 0, h = 0;
    bool fs = true;
    EXPECT_TRUE(ReadSettings(w, h, fs, data + "settings.xml"));
    EXPECT_EQ(w, 1280u);
    EXPECT_EQ(h, 720u);
    EXPECT_FALSE(fs);
    GameStateId state = StateNone;
    EXPECT_TRUE(ReadDevSettings(state, data + "devsettings.xml"));
    EXPECT_EQ(state, StateSplash) << "the shipped game starts at its first splash screen";
    EXPECT_FALSE(Engine::cEngineSettings::Instance().developer_mode);
}

}  // namespace
}  // namespace Game
