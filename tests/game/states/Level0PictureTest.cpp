// A fixed frame of Level0 at high quality and full scale, as the real
// executable draws it under OpenGL, held against the picture the renderer
// drew before it was made fast: the kid walking north from where she wakes,
// her lantern's pool of light and the shadows in it, the lamp posts' glows,
// the HUD. The comparison allows what filtering may change (a few texels of
// a patterned floor) but no visible change: nearly every pixel within a few
// levels, every 8 x 8 block's average close, and the lantern's pool as bright
// as it was. When Level0's look changes on purpose, the reference is drawn
// again by DrawFrame's command in a folder set up as SetUp does, looked at
// beside the old one, and committed in its place.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/states/PlayFolder.h"
#include "tests/game/states/ScreenshotPixels.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kReference = "/tests/game/states/pictures/Level0WalkFrame16.png";
// W held from the second frame; the mouse where the fairy waits ahead of her.
constexpr const char* kWalkNorth = "2 keydown 0x57\n2 move 700 300\n";
constexpr int kBlock = 8;
// Around the kid in the middle of the picture: her lantern's pool and her shadow.
constexpr int kPoolLeft = 440, kPoolTop = 160, kPoolRight = 840, kPoolBottom = 560;

using Rgb = std::array<int, 3>;

// A PNG's pixels, read once.
struct Picture {
    explicit Picture(const std::string& path) {
        SDL_Surface* surface = IMG_Load(path.c_str());
        if (surface == nullptr) return;
        width = surface->w;
        height = surface->h;
        StateTests::ForEachPixel(surface, [&](uint8_t r, uint8_t g, uint8_t b) { pixels.push_back({r, g, b}); });
        SDL_FreeSurface(surface);
    }

    bool Read() const { return !pixels.empty(); }
    const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // The average of the pixels of a rectangle, per channel.
    Rgb Mean(int left, int top, int right, int bottom) const {
        long long sum[3] = {0, 0, 0};
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                for (int c = 0; c < 3; ++c) sum[c] += At(x, y)[c];
            }
        }
        const long long count = static_cast<long long>(right - left) * (bottom - top);
        return {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count), static_cast<int>(sum[2] / count)};
    }

    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
};

int Difference(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

class Level0PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display (./test runs the tests under xvfb-run)";
        StateTests::BuildPlayFolder(dir.Path());
        std::filesystem::create_symlink(TestSupport::SourceDir() + "/GameData/Level/Level0.xml",
                                        dir.Path() / "GameData" / "Level" / "Level0.xml");
        // Straight into play: the level's story is left out.
        StateTests::WriteCutscenes(dir.Path(), "<Cutscenes/>");
        // Other tests' windows come and go on the same X display and may take
        // the focus; play must not pause for it in the middle of the walk. The
        // first-time hints stay off: the frame is the renderer's, as it was.
        std::filesystem::remove(dir.Path() / "GameData" / "XML_Game" / "settings.xml");
        dir.Write("GameData/XML_Game/settings.xml",
                  R"(<Config><Settings width="1280" height="720" fullscreen="false" EnableTessary="false" )"
                  R"(EnforceRes="true" VSync="true" PauseOnFocusLoss="false" MuteOnFocusLoss="false" Hints="false"/></Config>)");
        dir.Write("input.txt", kWalkNorth);
    }

    // The sixteenth frame of the walk, drawn by the real executable.
    bool DrawFrame() {
        const std::string command = "cd '" + dir.Path().string() + "' && '" + TestSupport::GameExecutable() +
                                    "' --state Prototype1 --seed 5 --fixed-dt 0.1 --frames 16 --input input.txt"
                                    " --screenshot 16 frame.png >out.txt 2>&1";
        return std::system(command.c_str()) == 0;
    }

    TestSupport::TempDir dir;
};

TEST_F(Level0PictureTest, AFrameOfPlayLooksAsItDidBeforeTheRendererWasMadeFast) {
    ASSERT_TRUE(DrawFrame()) << TestSupport::ReadFile(dir.File("out.txt"));
    const Picture now(dir.File("frame.png"));
    const Picture before(TestSupport::SourceDir() + kReference);
    ASSERT_TRUE(now.Read()) << "no screenshot: " << TestSupport::ReadFile(dir.File("Engine.log"));
    ASSERT_TRUE(before.Read()) << IMG_GetError();
    ASSERT_EQ(now.width, before.width);
    ASSERT_EQ(now.height, before.height);
    const int width = now.width;
    const int height = now.height;

    int off = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) off += Difference(now.At(x, y), before.At(x, y)) > 8 ? 1 : 0;
    }
    EXPECT_LT(off, width * height / 50) << "pixels more than 8 levels off";

    int worst_block = 0;
    for (int y = 0; y + kBlock <= height; y += kBlock) {
        for (int x = 0; x + kBlock <= width; x += kBlock) {
            worst_block = std::max(worst_block, Difference(now.Mean(x, y, x + kBlock, y + kBlock),
                                                           before.Mean(x, y, x + kBlock, y + kBlock)));
        }
    }
    EXPECT_LE(worst_block, 24) << "the average of some 8 x 8 block moved";

    const Rgb pool_now = now.Mean(kPoolLeft, kPoolTop, kPoolRight, kPoolBottom);
    const Rgb pool_before = before.Mean(kPoolLeft, kPoolTop, kPoolRight, kPoolBottom);
    EXPECT_LE(Difference(pool_now, pool_before), 2) << "the lantern's pool is as bright as it was";
}

}  // namespace
