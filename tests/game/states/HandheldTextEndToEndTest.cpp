// Text on a handheld's 1280 x 800 screen: the main menu drawn by the real
// executable under OpenGL at that size, and the capital P of its Play button
// measured in the picture. Capitals of the screens' font stand at least 12
// pixels high there.

#include <SDL_image.h>  // IMG_Load to read the screenshot back

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/game/states/ScreenshotPixels.h"
#include "tests/support/GameFolder.h"

namespace {

// Text is moon-white; the buttons and the scene behind them are darker in every channel.
bool IsText(uint8_t r, uint8_t g, uint8_t b) { return r > 180 && g > 180 && b > 180; }

TEST(HandheldText, CapitalsStandAtLeastTwelvePixelsHighOnA1280By800Screen) {
    TestSupport::GameFolder game;
    game.dir.Write("config/brambleby/settings.xml", R"(<Config><Settings width="1280" height="800"/></Config>)");
    const std::string environment =
        std::string("env XDG_CONFIG_HOME='") + game.dir.File("config") + "'" +
        (std::getenv("DISPLAY") == nullptr ? " SDL_VIDEODRIVER=offscreen" : "");
    const int status = game.Run("--state MainMenu --fixed-dt 0.2 --frames 12 --screenshot 10 menu.png", environment);
    const std::string log = game.Read("Engine.log");
    if (status != 0 && log.find("Could not create") != std::string::npos) GTEST_SKIP() << "no OpenGL 3.3 here";
    ASSERT_EQ(status, 0) << log;
    SDL_Surface* shot = IMG_Load(game.dir.File("menu.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    ASSERT_EQ(shot->w, 1280);
    ASSERT_EQ(shot->h, 800);

    // The Play button's middle: centred at (0.16, 0.5625) of the picture, 256 x 60 pixels.
    const int centre_x = 205;
    const int centre_y = 350;
    // The first column of text from the left is the P's stem: its rows give the capital's height.
    int stem = -1;
    for (int x = centre_x - 60; x < centre_x + 60 && stem < 0; ++x) {
        StateTests::ForEachPixel(shot, x, centre_y - 20, x + 1, centre_y + 20, [&](uint8_t r, uint8_t g, uint8_t b) {
            if (IsText(r, g, b)) stem = x;
        });
    }
    ASSERT_GE(stem, 0) << "no text in the Play button";
    int top = -1;
    int bottom = -1;
    for (int y = centre_y - 20; y < centre_y + 20; ++y) {
        bool text = false;
        StateTests::ForEachPixel(shot, stem, y, stem + 2, y + 1,
                                 [&](uint8_t r, uint8_t g, uint8_t b) { text = text || IsText(r, g, b); });
        if (!text) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    EXPECT_GE(bottom - top + 1, 12) << "the P of Play spans rows " << top << " to " << bottom;
    SDL_FreeSurface(shot);
}

}  // namespace
