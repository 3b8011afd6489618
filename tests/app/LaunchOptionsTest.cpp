/*
 * Checks cLaunchOptions::Parse, which takes the arguments after the program name and a string for
 * the error, and returns false with a non-empty error when it refuses them. The tests cover the
 * defaults left by an empty list, the value read for each option, a table of refused inputs,
 * repeated --screenshot frame and path pairs, and --level-preview, which also fills screenshots
 * and frames. Every case parses into a fresh options object, so no value carries over from one
 * parse to the next.
 */
#include <gtest/gtest.h>

#include "app/cLaunchOptions.h"

namespace Game {
namespace {

TEST(LaunchOptions, NoArgumentsChangeNothing) {
    cLaunchOptions options;
    std::string error;
    ASSERT_TRUE(options.Parse({}, error));
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.fixed_dt);
    // fixed_dt and seed are tested as unset, not as zero, and frames starts at 0.
    EXPECT_FALSE(options.seed);
    EXPECT_EQ(options.frames, 0u);
    EXPECT_TRUE(options.input_path.empty());
    EXPECT_TRUE(options.record_path.empty());
}

TEST(LaunchOptions, ReadsEveryOption) {
    cLaunchOptions options;
    std::string error;
    // Each option's value follows it as a separate string, in the order the option is given.
    ASSERT_TRUE(options.Parse({"--headless", "--fixed-dt", "0.016", "--seed", "42", "--frames", "120", "--input",
                               "script.txt", "--record", "run.txt"},
                              error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_FLOAT_EQ(*options.fixed_dt, 0.016f);
    EXPECT_EQ(*options.seed, 42u);
    EXPECT_EQ(options.frames, 120u);
    EXPECT_EQ(options.input_path, "script.txt");
    EXPECT_EQ(options.record_path, "run.txt");
}

TEST(LaunchOptions, RefusesBadInput) {
    // Each case lacks a value, has one that does not parse or is out of range (zero or negative
    // frames, zero or nan dt, a seed with trailing letters), is an unknown option, or has an empty
    // level name.
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"}, {"--frames"},          {"--frames", "ten"}, {"--frames", "0"},
        {"--frames", "-3"}, {"--fixed-dt", "0"}, {"--fixed-dt", "nan"}, {"--seed", "4x"},
        {"--input"}, {"--record"}, {"--level-preview"}, {"--level-preview", "Level0"},
        {"--level-preview", "", "out.png"},
    };
    for (const auto& arguments : bad) {
        cLaunchOptions options;
        std::string error;
        // Streaming arguments[0] names the failing case in the test output.
        EXPECT_FALSE(options.Parse(arguments, error)) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
}

// One run can keep several of its frames, each in its own file.
TEST(LaunchOptions, ScreenshotsRepeatForSeveralFramesOfOneRun) {
    cLaunchOptions options;
    std::string error;
    ASSERT_TRUE(options.Parse({"--screenshot", "5", "early.png", "--screenshot", "150", "late.png"}, error)) << error;
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].frame, 5u);
    EXPECT_EQ(options.screenshots[0].path, "early.png");
    EXPECT_EQ(options.screenshots[1].frame, 150u);
    EXPECT_EQ(options.screenshots[1].path, "late.png");
    // Frame 0, a missing path and a non-numeric frame are refused; the error string is reused here
    // and only the false result is checked.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--screenshot", "0", "a.png"}, {"--screenshot", "3"}, {"--screenshot", "x", "a.png"}}) {
        cLaunchOptions refused;
        EXPECT_FALSE(refused.Parse(bad, error)) << bad[1];
    }
}

// A preview run is a tool: it shows the level, keeps one frame as a picture and quits.
TEST(LaunchOptions, ALevelPreviewSavesOneFrameAndQuits) {
    cLaunchOptions options;
    std::string error;
    ASSERT_TRUE(options.Parse({"--level-preview", "Level3", "shots/level3.png"}, error)) << error;
    EXPECT_EQ(options.preview_level, "Level3");
    EXPECT_EQ(options.preview_picture, "shots/level3.png");
    ASSERT_EQ(options.screenshots.size(), 1u);
    EXPECT_EQ(options.screenshots[0].path, "shots/level3.png");
    EXPECT_EQ(options.screenshots[0].frame, cLaunchOptions::kPreviewFrame);
    // frames is also set to kPreviewFrame, so the kept frame is the last one the run executes.
    EXPECT_EQ(options.frames, cLaunchOptions::kPreviewFrame) << "the frame kept is the last one run";
}

}  // namespace
}  // namespace Game
