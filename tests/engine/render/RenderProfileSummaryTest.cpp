// The render profile of many frames: medians field by field, and the table
// that says "n/a" where a driver cannot measure and "off" where nobody asked.

#include "engine/render/cRenderProfileSummary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Engine;

// A complete frame in which only the world pass has its draw count and GPU time set.
FrameProfile Frame(uint32_t world_draws, std::optional<double> world_ms) {
    FrameProfile frame;
    frame.complete = true;
    frame.passes[RP_World].counters.draw_calls = world_draws;
    frame.passes[RP_World].gpu.milliseconds = world_ms;
    return frame;
}

// The row of a pass in a table.
std::string RowOf(const std::string& table, const std::string& pass) {
    // Searches for the name at the start of a line and followed by a space, so it never matches
    // inside another row or a longer name with the same prefix.
    const std::size_t at = table.find("\n" + pass + " ");
    if (at == std::string::npos) return "";
    // Returns the line without its leading newline. On the last line, find returns npos and substr
    // stops at the end of the string.
    return table.substr(at + 1, table.find('\n', at + 1) - at - 1);
}

TEST(RenderProfileSummaryTest, EveryFigureIsItsMedianSoOneSlowFrameDoesNotMoveIt) {
    cRenderProfileSummary summary;
    // Each field is taken on its own: draws 10, 11 and 12 give a median of 11, and times 2, 3 and
    // 900 give 3, so the 900 ms frame has no effect.
    summary.Add(Frame(11, 3.0));
    summary.Add(Frame(10, 2.0));
    summary.Add(Frame(12, 900.0));
    const FrameProfile median = summary.Median();
    EXPECT_EQ(summary.Frames(), 3u);
    EXPECT_EQ(median.passes[RP_World].counters.draw_calls, 11u);
    EXPECT_EQ(median.passes[RP_World].gpu.milliseconds, 3.0);
}

TEST(RenderProfileSummaryTest, AGpuFigureIsTheMedianOfTheFramesThatHaveIt) {
    cRenderProfileSummary summary;
    // Frames without a figure are left out rather than counted as 0, so the single value 4.0 is
    // the median.
    summary.Add(Frame(1, std::nullopt));
    summary.Add(Frame(1, 4.0));
    summary.Add(Frame(1, std::nullopt));
    EXPECT_EQ(summary.Median().passes[RP_World].gpu.milliseconds, 4.0);
    EXPECT_FALSE(summary.Median().passes[RP_Sky].gpu.milliseconds.has_value()) << "no frame had it";
}

TEST(RenderProfileSummaryTest, TheTableHasARowPerPassAndOneForTheFrame) {
    FrameProfile frame = Frame(3, 1.5);
    frame.passes[RP_Shadow].counters.draw_calls = 2;
    frame.passes[RP_Shadow].gpu.milliseconds = 0.5;
    // Only the first GpuMeasures flag is set, and the last argument turns measuring on.
    const std::string table = cRenderProfileSummary::Table(frame, {true, false, false, false}, true);
    for (uint32_t pass = 0; pass < RP_Count; ++pass) {
        EXPECT_NE(RowOf(table, RenderPassName(static_cast<eRenderPass>(pass))), "") << table;
    }
    // The world time of 1.5 is printed with two decimals.
    EXPECT_NE(RowOf(table, "world").find("1.50"), std::string::npos) << table;
    // The frame row adds the passes: 1.5 plus 0.5 ms gives 2.00, and 3 plus 2 draws gives 5. The 5
    // is matched with spaces around it so that it is not part of a longer number.
    EXPECT_NE(RowOf(table, "frame").find("2.00"), std::string::npos) << "the passes added up\n" << table;
    EXPECT_NE(RowOf(table, "frame").find(" 5 "), std::string::npos) << table;
}

TEST(RenderProfileSummaryTest, WhatTheDriverCannotMeasureReadsNotAvailableNotZero) {
    const std::string table = cRenderProfileSummary::Table(Frame(1, 1.0), {true, false, false, false}, true);
    // With only the first measure supported, the world row shows n/a for the others, and the table
    // explains n/a in a legend line.
    EXPECT_NE(RowOf(table, "world").find("n/a"), std::string::npos) << table;
    EXPECT_NE(table.find("n/a: not available from this driver"), std::string::npos) << table;
    EXPECT_NE(table.find("finished ms off"), std::string::npos) << table;
}

TEST(RenderProfileSummaryTest, WithMeasuringOffEveryGpuFigureReadsOff) {
    // With measuring off, the world row reads off and never n/a, and the legend explains off
    // instead.
    const std::string table = cRenderProfileSummary::Table(Frame(1, std::nullopt), {}, false);
    EXPECT_NE(RowOf(table, "world").find("off"), std::string::npos) << table;
    EXPECT_EQ(RowOf(table, "world").find("n/a"), std::string::npos) << table;
    EXPECT_NE(table.find("off: GPU measuring was switched off"), std::string::npos) << table;
}

// The overlay's three lines: the frame's counters, then each pass that drew.
TEST(RenderProfileSummaryTest, TheBriefFormGivesTheCountersAndEachDrawingPassInThreeLines) {
    struct Case {
        GpuMeasures measures;
        bool measuring;
        const char* times;
        const char* fragments;
    };
    // Case 1 has time and fragments: fragments print in thousands, so 920000 gives 920 and 4000
    // gives 4. Case 2 adds finished timing, which replaces the GPU ms line with the finished times
    // 2.00 and 7.25. Case 3 supports nothing and reads n/a. Case 4 has measuring off and reads
    // off.
    const Case cases[] = {
        {{true, false, true, false}, true, "GPU ms: shadow 0.50 world 1.50", "Fragments (k): shadow 4 world 920"},
        {{true, true, true, false}, true, "Finished ms: shadow 2.00 world 7.25", "Fragments (k): shadow 4 world 920"},
        {{false, false, false, false}, true, "GPU ms: n/a", "Fragments (k): n/a"},
        {{}, false, "GPU ms: off", "Fragments (k): off"},
    };
    FrameProfile frame = Frame(3, 1.5);
    frame.passes[RP_World].counters.primitives = 600;
    frame.passes[RP_World].counters.program_changes = 2;
    frame.passes[RP_World].counters.texture_changes = 4;
    frame.passes[RP_World].counters.state_changes = 9;
    frame.passes[RP_World].gpu.finished_milliseconds = 7.25;
    frame.passes[RP_World].gpu.fragments_shaded = 920000;
    frame.passes[RP_Shadow].counters.draw_calls = 2;
    frame.passes[RP_Shadow].gpu.milliseconds = 0.5;
    frame.passes[RP_Shadow].gpu.finished_milliseconds = 2.0;
    frame.passes[RP_Shadow].gpu.fragments_shaded = 4000;
    frame.passes[RP_Sky].gpu.milliseconds = 0.25;  // drew nothing: left out
    for (const Case& c : cases) {
        // The counters line totals all passes: 3 plus 2 draws give 5, and the other counters come
        // from the world pass alone.
        const std::string expected =
            std::string("Render: 5 draws, 600 primitives, 2 programs, 4 textures, 9 states\n") + c.times + "\n" +
            c.fragments;
        EXPECT_EQ(cRenderProfileSummary::Brief(frame, c.measures, c.measuring), expected);
    }
}

}  // namespace
