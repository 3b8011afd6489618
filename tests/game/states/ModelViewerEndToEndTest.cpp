// The model viewer through the real executable in developer mode: F7 opens
// it from another state, and a click on its button writes the shipped
// "ModelViewerMesh"'s bounds where the game was started.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameFolder.h"

namespace {

TEST(ModelViewerEndToEndTest, F7OpensTheViewerWhoseButtonWritesTheBoundsFile) {
    TestSupport::GameFolder game;
    game.UseDeveloperMode();
    // F7 in frame 3; the button "Write bounds" is centred at (173, 540) of the 1280 x 720 window.
    game.dir.Write("input.txt", "3 keydown 0x76\n4 keyup 0x76\n10 move 173 540\n11 buttondown 0\n12 buttonup 0\n");
    ASSERT_EQ(game.Run("--headless --fixed-dt 0.02 --state Game --frames 20 --input input.txt"), 0)
        << game.Read("out.txt");
    const std::string log = game.Read("Engine.log");
    EXPECT_NE(log.find("Model viewer: the bounds of ModelViewerMesh are written to meshtags.txt"), std::string::npos)
        << log;
    const std::string tags = game.Read("meshtags.txt");
    EXPECT_EQ(tags.rfind("<EnforcedSphere x=\"", 0), 0u) << tags;
    EXPECT_NE(tags.find("\" />\n<EnforcedAABB minx=\""), std::string::npos) << tags;
    EXPECT_EQ(tags.back(), '>') << "the second line ends without a line feed";
}

}  // namespace
