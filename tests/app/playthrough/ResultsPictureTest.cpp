// The results screen drawn under OpenGL, in-process so that the test can
// hand it a won level: closed, the curtains hide the ranks; open, the
// overall rank's badge shows its white letter on the panel and the kid's
// lantern glows warm right of the panel. Set BRAMBLEBY_TEST_PICTURES to a
// folder to keep the pictures for a look.

#include <SDL_image.h>  // IMG_Load to read the screenshots back

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Random.h"
#include "game/states/LevelResults.h"
#include "tests/app/playthrough/InProcessRun.h"
#include "tests/game/states/ScreenshotPixels.h"
#include "tests/support/GameFolder.h"

namespace {

// The shipped window is 1280 x 720; the overall badge stands at (0.34, 0.3), 0.1 x 0.178 of it.
constexpr int kBadgeLeft = 371, kBadgeRight = 499, kBadgeTop = 440, kBadgeBottom = 568;

void HandAWonLevel() {
    Game::LevelResults& results = Game::LastLevelResults();
    results = Game::LevelResults{};
    results.timeRank = 4;
    results.candyRank = 3;
    results.skillRank = 2;  // overall (4 + 3 + 2) / 3 = 3, A
    results.level_time = 75.0f;
    results.candy_taken = 11;
    results.candy_total = 14;
    results.rated = true;
}

class ResultsPictureTest : public ::testing::Test {
protected:
    // The frame's picture from the executable itself, which has no won level to show;
    // null where there is no OpenGL 3.3.
    SDL_Surface* ShotWithoutAWin(int frame) {
        const std::string file = "closed.png";
        const std::string options = "--state 13 --fixed-dt 0.05 --frames " + std::to_string(frame + 2) +
                                    " --screenshot " + std::to_string(frame) + " " + file;
        const int status = game.Run(options);
        if (status != 0 && game.Read("Engine.log").find("Could not create") != std::string::npos) return nullptr;
        EXPECT_EQ(status, 0) << game.Read("Engine.log");
        return status == 0 ? Read(file) : nullptr;
    }
    // The frame's picture from a run in this process, handed a won level, at a quarter of a second a frame.
    SDL_Surface* ShotOfAWin(int frame) {
        HandAWonLevel();
        const std::string file = "open.png";
        const std::string error = PlaythroughTests::RunInProcess(
            game.dir, {"--state", "13", "--fixed-dt", "0.25", "--seed", "3", "--frames",
                       std::to_string(frame + 2), "--screenshot", std::to_string(frame), file},
            [](float, unsigned) {});
        EXPECT_EQ(error, "");
        return error.empty() ? Read(file) : nullptr;
    }

    SDL_Surface* Read(const std::string& file) {
        if (const char* keep = std::getenv("BRAMBLEBY_TEST_PICTURES")) {
            std::filesystem::copy_file(game.dir.File(file), std::filesystem::path(keep) / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        SDL_Surface* shot = IMG_Load(game.dir.File(file).c_str());
        EXPECT_NE(shot, nullptr) << IMG_GetError();
        return shot;
    }

    static int WhitePixels(SDL_Surface* shot, int left, int top, int right, int bottom) {
        int white = 0;
        StateTests::ForEachPixel(shot, left, top, right, bottom, [&white](int r, int g, int b) {
            if (r > 215 && g > 215 && b > 215) ++white;
        });
        return white;
    }

    TestSupport::GameFolder game;
};

TEST_F(ResultsPictureTest, TheClosedCurtainsHideTheRanksAndOpenOnTheBadgeAndTheLantern) {
    if (Engine::IsRandomSeeded()) GTEST_SKIP() << "ctest runs each test in a process of its own";
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display to draw on";
    SDL_Surface* closed = ShotWithoutAWin(2);
    if (closed == nullptr) GTEST_SKIP() << "no OpenGL 3.3 here: " << game.Read("Engine.log");
    SDL_Surface* open = ShotOfAWin(6);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->w, 1280);
    ASSERT_EQ(open->h, 720);

    const int badge_area = (kBadgeRight - kBadgeLeft) * (kBadgeBottom - kBadgeTop);
    EXPECT_LT(WhitePixels(closed, kBadgeLeft, kBadgeTop, kBadgeRight, kBadgeBottom), badge_area / 100)
        << "the curtains cover the badge";
    EXPECT_GT(WhitePixels(open, kBadgeLeft, kBadgeTop, kBadgeRight, kBadgeBottom), badge_area / 20)
        << "the letter of the overall rank";

    int warm = 0;
    StateTests::ForEachPixel(open, 640, 0, 1280, 720, [&warm](int r, int g, int b) {
        if (r > 200 && g > 120 && r > b + 70) ++warm;
    });
    EXPECT_GT(warm, 200) << "the lantern's warm light right of the panel";
    SDL_FreeSurface(closed);
    SDL_FreeSurface(open);
}

}  // namespace
