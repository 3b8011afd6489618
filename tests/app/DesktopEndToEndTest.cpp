// The real executable as a Linux desktop game: installed into a prefix and
// started from elsewhere, with the player's options remembered between runs,
// a broken settings file of the player's set aside, and F12 keeping a picture.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/GameFolder.h"
#include "tests/support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFile;

// The width and height a PNG file's header gives; 0 x 0 when it is no PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    if (!file || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    const auto word = [&header](int at) {
        return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
               uint32_t{header[at + 3]};
    };
    return {word(16), word(20)};
}

// ---- Installed ------------------------------------------------------------------------

// cmake --install into a prefix of the test's own, then the installed game
// started headless from a folder that has no GameData. CMake and the
// validators are the system's programs: a sanitizer run's preloaded runtime
// stays out of them.
class InstalledGameTest : public ::testing::Test {
protected:
    static int Shell(const std::string& command) {
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Prefix() const { return dir.File("prefix"); }
    std::string Installed(const std::string& path) const { return Prefix() + "/" + path; }

    TestSupport::TempDir dir;
};

TEST_F(InstalledGameTest, TheInstalledGameFindsItsDataFromAnyFolderAndLogsUnderTheStateFolder) {
    ASSERT_EQ(Shell("env -u LD_PRELOAD '" + TestSupport::CMakeProgram() + "' --install '" + TestSupport::BinaryDir() +
                    "' --prefix '" + Prefix() +
                    "' >" + dir.File("install.txt") + " 2>&1"),
              0)
        << ReadFile(dir.File("install.txt"));
    for (const char* file : {"bin/brambleby", "share/brambleby/GameData/XML_Game/settings.xml",
                             "share/brambleby/GameData/Level/Level0.xml",
                             "share/applications/org.brambleby.Brambleby.desktop",
                             "share/metainfo/org.brambleby.Brambleby.metainfo.xml"}) {
        EXPECT_TRUE(fs::exists(Installed(file))) << file;
    }
    for (int size : {48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        const std::string icon = "share/icons/hicolor/" + side + "x" + side + "/apps/org.brambleby.Brambleby.png";
        EXPECT_EQ(PngSize(Installed(icon)), std::make_pair(uint32_t(size), uint32_t(size))) << icon;
    }

    fs::create_directories(dir.File("elsewhere"));
    const std::string state = dir.File("state");
    const int status = Shell("cd '" + dir.File("elsewhere") + "' && env XDG_STATE_HOME='" + state +
                             "' XDG_CONFIG_HOME='" + dir.File("config") + "' '" + Installed("bin/brambleby") +
                             "' --headless --state MainMenu --fixed-dt 0.033 --frames 30 >" + dir.File("out.txt") +
                             " 2>&1");
    ASSERT_EQ(status, 0) << ReadFile(dir.File("out.txt"));
    const std::string log = ReadFile(state + "/brambleby/Engine.log");
    EXPECT_NE(log.find("Main menu: levels 1 to 1 are offered"), std::string::npos) << log;
    EXPECT_NE(log.find("Main loop ended after 30 frames"), std::string::npos) << log;
    EXPECT_EQ(log.find("Error"), std::string::npos) << "every file of the data was found\n" << log;
    EXPECT_TRUE(fs::exists(state + "/brambleby/profileLog.log")) << "the profile report goes there too";
    EXPECT_TRUE(fs::is_empty(dir.File("elsewhere"))) << "nothing is written where the game was started";
}

TEST_F(InstalledGameTest, TheLauncherEntryAndTheSoftwareCentresDescriptionAreValid) {
    const std::string out = dir.File("validate.txt");
    EXPECT_EQ(Shell("env -u LD_PRELOAD desktop-file-validate '" + TestSupport::SourceDir() +
                    "/dist/linux/org.brambleby.Brambleby.desktop' >" +
                    out + " 2>&1"),
              0)
        << ReadFile(out);
    EXPECT_EQ(ReadFile(out), "") << "no warning either";
    EXPECT_EQ(Shell("env -u LD_PRELOAD appstreamcli validate --no-net '" + TestSupport::SourceDir() +
                    "/dist/linux/org.brambleby.Brambleby.metainfo.xml' >" +
                    out + " 2>&1"),
              0)
        << ReadFile(out);
}

// ---- Remembered options ----------------------------------------------------------------

class RememberedOptionsTest : public ::testing::Test {
protected:
    // The game in its folder with a settings folder of this test's own.
    int Run(const std::string& arguments) const {
        return game.Run(arguments, "env XDG_CONFIG_HOME='" + Config() + "'");
    }
    std::string Config() const { return game.dir.File("config"); }
    std::string PlayerSettings() const { return ReadFile(Config() + "/brambleby/settings.xml"); }
    std::string Log() const { return game.Read("Engine.log"); }

    TestSupport::GameFolder game;
};

// The clicks of a player in the main menu's options (1280 x 720): Options,
// then sound, vsync and the 1024 x 768 window.
constexpr const char* kOptionClicks =
    "40 move 203 380\n41 buttondown 0\n42 buttonup 0\n"
    "90 move 425 248\n91 buttondown 0\n92 buttonup 0\n"
    "95 move 855 248\n96 buttondown 0\n97 buttonup 0\n"
    "100 move 425 355\n101 buttondown 0\n102 buttonup 0\n";

TEST_F(RememberedOptionsTest, OptionsChangedByClicksAreSavedAndInEffectAtTheNextStart) {
    game.dir.Write("clicks.txt", kOptionClicks);
    ASSERT_EQ(Run("--headless --state MainMenu --fixed-dt 0.033 --frames 110 --input clicks.txt"), 0)
        << game.Read("out.txt");
    const std::string saved = PlayerSettings();
    for (const char* value : {"Mute=\"true\"", "VSync=\"false\"", "width=\"1024\"", "height=\"768\"",
                              "fullscreen=\"false\""}) {
        EXPECT_NE(saved.find(value), std::string::npos) << value << "\n" << saved;
    }
    EXPECT_NE(ReadFile(game.dir.File("GameData/XML_Game/settings.xml")).find("width=\"1280\""), std::string::npos)
        << "the shipped settings are never written";

    ASSERT_EQ(Run("--headless --state MainMenu --frames 5"), 0) << game.Read("out.txt");
    EXPECT_NE(Log().find("[cWindow] Opened 1024 x 768 windowed"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Sound as the player left it: muted"), std::string::npos) << Log();
}

// The options' sliders (1280 x 720), each knob taken with the button held:
// the effects knob dragged past the left end of its track, then the music
// knob dragged to the middle of its own.
constexpr const char* kVolumeDrags =
    "40 move 203 380\n41 buttondown 0\n42 buttonup 0\n"
    "90 buttondown 0\n91 move 927 499\n92 move 676 499\n93 move 650 499\n94 buttonup 0\n"
    "97 buttondown 0\n98 move 604 499\n99 move 479 499\n100 buttonup 0\n";

TEST_F(RememberedOptionsTest, TheMusicAndEffectsVolumesAreSavedApartAndInEffectAtTheNextStart) {
    game.dir.Write("drags.txt", kVolumeDrags);
    ASSERT_EQ(Run("--headless --state MainMenu --fixed-dt 0.033 --frames 110 --input drags.txt"), 0)
        << game.Read("out.txt");
    const std::string saved = PlayerSettings();
    EXPECT_NE(saved.find("EffectsVolume=\"0\""), std::string::npos) << saved;
    const std::size_t music = saved.find("MusicVolume=\"");
    ASSERT_NE(music, std::string::npos) << saved;
    EXPECT_NEAR(std::stof(saved.substr(music + 13)), 0.5f, 0.02f) << saved;

    ASSERT_EQ(Run("--headless --state MainMenu --frames 5"), 0) << game.Read("out.txt");
    EXPECT_NE(Log().find("Sound as the player left it: on, music volume 0.5"), std::string::npos) << Log();
    EXPECT_NE(Log().find(", effects volume 0.000000"), std::string::npos) << Log();
}

TEST_F(RememberedOptionsTest, ABrokenSettingsFileOfThePlayersFallsBackToTheShippedOne) {
    game.dir.Write("config/brambleby/settings.xml", "<Config><Settings width=\"800\"");
    ASSERT_EQ(Run("--headless --state MainMenu --frames 5"), 0) << game.Read("out.txt");
    EXPECT_NE(Log().find("cannot be read (not XML with a Settings element); the shipped settings are used"),
              std::string::npos)
        << Log();
    EXPECT_NE(Log().find("[cWindow] Opened 1280 x 720 windowed"), std::string::npos) << Log();
}

// A disk that is full, as a file-size limit on the game makes it: the save of
// the sound switch cannot be written. The player's file (large, so the limit
// bites on the save and not on the log) keeps its old content whole, nothing
// is left beside it, one line tells of the failed save, and the game plays on
// to its last frame.
TEST_F(RememberedOptionsTest, ASaveIntoAFullDiskKeepsTheOldFileLogsOneLineAndTheGameGoesOn) {
    const std::string old_settings = "<Config><!--" + std::string(300 * 1024, '-') +
                                     "--><Settings width=\"1280\" height=\"720\" Mute=\"false\"/></Config>";
    game.dir.Write("config/brambleby/settings.xml", old_settings);
    game.dir.Write("clicks.txt", "40 move 203 380\n41 buttondown 0\n42 buttonup 0\n"
                                 "90 move 425 248\n91 buttondown 0\n92 buttonup 0\n");
    // 200 blocks of 512 bytes: room for the log, none for the new settings file.
    ASSERT_EQ(game.Run("--headless --state MainMenu --fixed-dt 0.033 --frames 110 --input clicks.txt",
                       "ulimit -f 200 && env XDG_CONFIG_HOME='" + Config() + "'"),
              0)
        << game.Read("out.txt");
    EXPECT_EQ(PlayerSettings(), old_settings);
    EXPECT_EQ(std::distance(fs::directory_iterator(Config() + "/brambleby"), fs::directory_iterator()), 1)
        << "no temporary file is left beside the settings";
    const std::string log = Log();
    const std::string failed = "Error: Failed to save file: " + Config() + "/brambleby/settings.xml\n";
    EXPECT_NE(log.find(failed), std::string::npos) << log;
    EXPECT_EQ(log.find(failed), log.rfind(failed)) << "one line for the one save";
    EXPECT_NE(log.find("Main loop ended after 110 frames"), std::string::npos) << log;
}

// ---- The screenshot key ----------------------------------------------------------------

TEST(ScreenshotKey, F12KeepsAPictureOfTheWindowsSizeInThePicturesFolder) {
    TestSupport::GameFolder game;
    game.dir.Write("f12.txt", "3 keydown 0x7B\n4 keyup 0x7B\n");
    const std::string pictures = game.dir.File("pictures");
    const int status = game.Run("--state MainMenu --fixed-dt 0.033 --frames 6 --input f12.txt",
                                "env XDG_PICTURES_DIR='" + pictures + "' XDG_CONFIG_HOME='" +
                                    game.dir.File("config") + "'");
    const std::string log = game.Read("Engine.log");
    if (status != 0 && log.find("Could not create") != std::string::npos) GTEST_SKIP() << "no OpenGL 3.3 here";
    ASSERT_EQ(status, 0) << log;
    std::vector<fs::path> taken;
    if (fs::is_directory(pictures + "/Brambleby")) {
        for (const auto& entry : fs::directory_iterator(pictures + "/Brambleby")) taken.push_back(entry.path());
    }
    ASSERT_EQ(taken.size(), 1u) << log;
    EXPECT_EQ(taken.front().extension(), ".png");
    EXPECT_EQ(PngSize(taken.front().string()), std::make_pair(uint32_t{1280}, uint32_t{720}));
    EXPECT_NE(log.find("written to " + taken.front().string() + " (1280 x 720)"), std::string::npos) << log;
}

}  // namespace
