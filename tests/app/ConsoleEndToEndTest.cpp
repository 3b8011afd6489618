// The debug console through the real executable: scripted key presses go
// through SDL's event queue to the console's listener and the GUI's, in
// developer mode, and the commands reach their handlers ("Goto" switches
// state, "crash" ends the process through the crash handler).

#include <SDL.h>
#include <SDL_image.h>  // IMG_Load to read the screenshots back
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/game/states/ScreenshotPixels.h"
#include "tests/support/GameFolder.h"

namespace {

// Virtual-key codes of the script.
constexpr int kTab = 0x09;
constexpr int kEnter = 0x0D;
constexpr int kShift = 0x10;
constexpr int kSpace = 0x20;

// Script lines that press key in frame and let it go in the next.
std::string Press(int& frame, int key) {
    const std::string lines = std::to_string(frame) + " keydown " + std::to_string(key) + "\n" +
                              std::to_string(frame + 1) + " keyup " + std::to_string(key) + "\n";
    frame += 2;
    return lines;
}

// Script lines that type text from frame on, Shift held for capitals.
std::string Type(int& frame, const std::string& text) {
    std::string lines;
    for (char c : text) {
        const bool capital = c >= 'A' && c <= 'Z';
        const int key = c == ' ' ? kSpace : (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        if (capital) lines += std::to_string(frame) + " keydown " + std::to_string(kShift) + "\n";
        lines += Press(frame, key);
        if (capital) lines += std::to_string(frame++) + " keyup " + std::to_string(kShift) + "\n";
    }
    return lines;
}

// Tab from frame 5, the command, Enter.
std::string Command(const std::string& text, int frame = 5) {
    std::string script = Press(frame, kTab);
    script += Type(frame, text);
    script += Press(frame, kEnter);
    return script;
}

class ConsoleEndToEndTest : public ::testing::Test {
protected:
    int Run(const std::string& state, const std::string& script, int frames = 80) {
        game.dir.Write("input.txt", script);
        return game.Run("--headless --fixed-dt 0.02 --state " + state + " --frames " + std::to_string(frames) +
                        " --input input.txt");
    }

    std::string Log() const { return game.Read("Engine.log"); }
    bool Logged(const std::string& line) const { return Log().find(line + "\n") != std::string::npos; }

    TestSupport::GameFolder game;
};

TEST_F(ConsoleEndToEndTest, GotoTypedInCapitalsRunsTheHandlerRegisteredAsGotoWithItsWord) {
    game.UseDeveloperMode();
    ASSERT_EQ(Run("Game", Command("GOTO Editor")), 0) << game.Read("out.txt");
    EXPECT_TRUE(Logged("Console: GOTO Editor")) << Log();
    EXPECT_TRUE(Logged("Goto: Editor")) << Log();
}

TEST_F(ConsoleEndToEndTest, AnUnknownCommandIsAnInvalidCmdAndHelpListsTheCommands) {
    game.UseDeveloperMode();
    std::string script = Command("fly");
    int frame = 50;
    for (int i = 0; i < 11; ++i) script += Press(frame, 0x08);  // Backspace over "Invalid cmd"
    script += Type(frame, "help");
    script += Press(frame, kEnter);
    ASSERT_EQ(Run("Game", script, 120), 0) << game.Read("out.txt");
    EXPECT_TRUE(Logged("Console: Invalid cmd \"fly\"")) << Log();
    EXPECT_TRUE(Logged("Console: Commands: goto gpuprofile help reload")) << Log();
}

TEST_F(ConsoleEndToEndTest, OutsideDeveloperModeTheConsoleHearsNothing) {
    ASSERT_EQ(Run("Game", Command("GOTO Editor")), 0) << game.Read("out.txt");
    EXPECT_EQ(Log().find("Console:"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("Goto:"), std::string::npos) << Log();
}

// "reload" reads every kind of data again and runs the screen again; the
// watcher that starts with developer mode is never made in a player's game.
TEST_F(ConsoleEndToEndTest, ReloadTypedInDeveloperModeReadsTheDataAgainAndRestartsTheScreen) {
    game.UseDeveloperMode();
    ASSERT_EQ(Run("Game", Command("reload"), 120), 0) << game.Read("out.txt");
    EXPECT_TRUE(Logged("Hot reload: watching GameData for edited data")) << Log();
    EXPECT_TRUE(Logged("Reload: XML_Game/Kid.xml read again; 1 in play took it")) << Log();
    EXPECT_NE(Log().find("Reload: XML_Game/GameStats/EnemyStats.xml read again; "), std::string::npos) << Log();
    EXPECT_TRUE(Logged("Reload: everything changed; the screen starts again")) << Log();
}

TEST_F(ConsoleEndToEndTest, OutsideDeveloperModeNothingIsWatchedOrReloaded) {
    ASSERT_EQ(Run("Game", Command("reload")), 0) << game.Read("out.txt");
    EXPECT_EQ(Log().find("Hot reload:"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("Reload:"), std::string::npos) << Log();
}

// Pixels of the panels' night blue in the band across the top of the picture.
int NightBluePixels(const std::string& file) {
    SDL_Surface* shot = IMG_Load(file.c_str());
    if (shot == nullptr) return -1;
    int blue = 0;
    StateTests::ForEachPixel(shot, 100, 30, 1180, 100, [&blue](uint8_t r, uint8_t g, uint8_t b) {
        if (b > 50 && b < 110 && r < 50 && g < 50 && b > r + 25) ++blue;
    });
    SDL_FreeSurface(shot);
    return blue;
}

// Over the exit-game state's empty scene, Tab in frame 4 opens the console.
TEST_F(ConsoleEndToEndTest, UnderOpenGLTheOpenConsoleCoversTheTopOfThePicture) {
    game.UseDeveloperMode();
    game.dir.Write("input.txt", "4 keydown 0x09\n5 keyup 0x09\n");
    const std::string environment = std::getenv("DISPLAY") != nullptr ? "" : "env SDL_VIDEODRIVER=offscreen";
    const int status = game.Run("--fixed-dt 0.1 --state 12 --frames 7 --input input.txt --screenshot 3 closed.png "
                                "--screenshot 6 open.png",
                                environment);
    if (status != 0 && Log().find("Could not create") != std::string::npos) GTEST_SKIP() << "no OpenGL 3.3 here";
    ASSERT_EQ(status, 0) << Log();
    const int closed = NightBluePixels(game.dir.File("closed.png"));
    const int open = NightBluePixels(game.dir.File("open.png"));
    ASSERT_GE(closed, 0) << IMG_GetError();
    EXPECT_GT(open, closed + 30000) << "closed " << closed << ", open " << open;
}

// A copy of the executable in the test's folder leaves its crash report there.
TEST_F(ConsoleEndToEndTest, CrashTypedInPlayEndsTheProcessThroughTheCrashHandler) {
    game.UseDeveloperMode();
    const std::string copy = game.dir.File("brambleby");
    std::filesystem::copy_file(TestSupport::GameExecutable(), copy);
    game.dir.Write("input.txt", Command("crash"));
    const int status = std::system(("cd '" + game.dir.Path().string() + "' && ./brambleby --headless --fixed-dt 0.02 "
                                    "--state Prototype1 --frames 80 --input input.txt >out.txt 2>&1")
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 139) << game.Read("out.txt");
    const std::string report = game.Read("brambleby.dmp");
    EXPECT_EQ(report.rfind("Crash report\nSignal: 11 (SIGSEGV)\n", 0), 0u) << report;
    EXPECT_TRUE(Logged("Console: crash")) << Log();
    EXPECT_FALSE(std::filesystem::exists(game.dir.Path() / "profileLog.log")) << "a crash runs no normal shut-down";
}

}  // namespace
