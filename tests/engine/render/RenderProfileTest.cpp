// The render profile on the null device: draws, program, texture and state
// changes counted in the pass they were made in; frames complete at once
// without GPU queries and a few frames late with them; finished timing waits
// for the device at every pass boundary.

#include "engine/render/cRenderProfile.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/render/cNullHardwareBufferManager.h"
#include "engine/render/eBufferUsage.h"
#include "engine/render/eDeclType.h"
#include "engine/render/eDeclUsage.h"
#include "engine/render/ePrimitiveType.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/iVertexBuffer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

// Queries that answer when the test says so: each ended frame waits in a
// queue until Release lets it through (or Collect is told to wait).
class cFakeQueries : public iPassQueries {
public:
    GpuMeasures Measures() const override { return measures; }
    // Starts a fresh record for this frame number, dropping the figures of the previous open
    // record.
    void BeginFrame(uint64_t frame) override { open = {frame, {}}; }
    void BeginPass(eRenderPass pass) override {
        current = pass;
        ++passes_begun;
    }
    // Each pass end adds 1 ms to that pass, so a pass's time is the number of times it ended in
    // the frame.
    void EndPass() override { open.figures[current].milliseconds = open.figures[current].milliseconds.value_or(0) + 1.0; }
    // Copies the open record into the queue, where it waits until Collect delivers it.
    void EndFrame() override { waiting.push_back(open); }
    // Delivers the oldest frame first. With wait set, it drains the whole queue; otherwise it
    // delivers at most released frames, using up one release for each frame.
    void Collect(bool wait, const Delivery& deliver) override {
        while (!waiting.empty() && (wait || released > 0)) {
            if (released > 0) --released;
            deliver(waiting.front().frame, waiting.front().figures);
            waiting.pop_front();
        }
    }
    void Discard() override { waiting.clear(); }
    // Only counts calls, so tests can see how often finished timing waited.
    void WaitForDevice() override { ++waits; }

    struct Frame {
        uint64_t frame = 0;
        FrameFigures figures{};
    };
    // By default, only the first measure is reported as available.
    GpuMeasures measures{true, false, false, false};
    Frame open;
    eRenderPass current = RP_Other;
    std::deque<Frame> waiting;
    // How many queued frames the next non-waiting Collect may deliver; tests set it.
    int released = 0;
    int passes_begun = 0;
    int waits = 0;
};

class RenderProfileTest : public NullRendererFixture {
protected:
    void SetUp() override {
        // Destroys any profile left from another test, so counts start empty and frame numbers
        // start again at 1.
        cRenderProfile::Destroy();
        NullRendererFixture::SetUp();
        // A bound three-vertex buffer with positions only gives Draw something to draw.
        buffers = std::make_unique<cNullHardwareBufferManager>(*renderer);
        cVertexDeclaration* declaration = buffers->TakeVertexDeclaration();
        declaration->AddElement(DU_Position, DT_Float3, 0);
        vertices = buffers->CreateVertexBuffer(declaration, 3, BU_Managed);
        vertices->Bind();
    }
    void TearDown() override {
        // The buffer is released before the manager that made it, and then the profile is
        // destroyed so the next test does not inherit it.
        buffers->ReleaseVertexBuffer(vertices);
        buffers.reset();
        cRenderProfile::Destroy();
    }

    // One triangle starting at vertex 0.
    void Draw() { renderer->DrawPrimitives(PT_TriangleList, 0, 1); }
    static cRenderProfile& Profile() { return cRenderProfile::Instance(); }
    // Dereferences Latest directly, so it assumes a frame has already completed.
    static const PassCounters& Counted(eRenderPass pass) { return Profile().Latest()->passes[pass].counters; }

    std::unique_ptr<cNullHardwareBufferManager> buffers;
    iVertexBuffer* vertices = nullptr;
};

TEST_F(RenderProfileTest, DrawsCountInThePassTheyWereMadeInAndTheRestIsOther) {
    ASSERT_TRUE(renderer->BeginFrame());
    // Outside any scope, a draw counts under RP_Other.
    Draw();
    {
        const cRenderPassScope world(RP_World);
        Draw();
        Draw();
        {
            // The nested scope takes the draws until it ends, and then the world pass resumes: the
            // world gets 2 plus 1 draws, and the sky gets 1.
            const cRenderPassScope sky(RP_Sky);
            Draw();
        }
        Draw();
    }
    renderer->EndFrame();
    ASSERT_NE(Profile().Latest(), nullptr);
    EXPECT_EQ(Counted(RP_Other).draw_calls, 1u);
    EXPECT_EQ(Counted(RP_World).draw_calls, 3u) << "the pass goes on after the sky inside it";
    EXPECT_EQ(Counted(RP_Sky).draw_calls, 1u);
    // The total adds up the passes: 1 plus 3 plus 1 gives 5.
    EXPECT_EQ(Profile().Latest()->Total().counters.draw_calls, 5u);
}

TEST_F(RenderProfileTest, EachDrawCountsThePrimitivesItSubmittedAndARefusedDrawNone) {
    ASSERT_TRUE(renderer->BeginFrame());
    {
        const cRenderPassScope world(RP_World);
        renderer->DrawPrimitives(PT_TriangleList, 0, 1);
        renderer->DrawPrimitives(PT_LineList, 0, 1);
        // The refused draw adds neither a draw nor primitives, so 1 triangle and 1 line give 2
        // primitives.
        renderer->DrawPrimitives(PT_TriangleList, 0, 5);  // past the buffer's three vertices
    }
    renderer->EndFrame();
    EXPECT_EQ(Counted(RP_World).draw_calls, 2u);
    EXPECT_EQ(Counted(RP_World).primitives, 2u);
}

TEST_F(RenderProfileTest, ProgramAndTextureChangesAreCountedBetweenDrawsNotAtEachBind) {
    ASSERT_TRUE(renderer->BeginFrame());
    // Both shader binds before the first draw count as one program change, and the bind before the
    // third draw adds a second.
    renderer->BindShader(false, 7);
    renderer->BindShader(true, 8);
    renderer->BindTexture(0, 21);
    Draw();
    renderer->BindTexture(0, 22);
    renderer->BindTexture(0, 21);  // back to what the last draw had: no change reaches a draw
    Draw();
    renderer->BindShader(true, 9);
    renderer->BindTexture(1, 30);
    // Units 1 and 2 changing before the third draw count as two texture changes, which with unit 0
    // at the first draw gives 3.
    renderer->BindTexture(2, 31);
    Draw();
    renderer->EndFrame();
    EXPECT_EQ(Counted(RP_Other).program_changes, 2u);
    EXPECT_EQ(Counted(RP_Other).texture_changes, 3u);
}

TEST_F(RenderProfileTest, OnlyRenderStatesThatReachTheDeviceAreCounted) {
    ASSERT_TRUE(renderer->BeginFrame());
    const uint64_t before = renderer->DeviceStateChanges();
    // The repeated blending value and the refused culling value never reach the device, so 2 of
    // the 4 calls count. The count is checked against the renderer's own device counter.
    renderer->SetRenderState(RS_Blending, 1);
    renderer->SetRenderState(RS_Blending, 1);
    renderer->SetRenderState(RS_ZWrite, 0);
    renderer->SetRenderState(RS_Culling, 9);  // refused
    renderer->EndFrame();
    EXPECT_EQ(Counted(RP_Other).state_changes, renderer->DeviceStateChanges() - before);
    EXPECT_EQ(Counted(RP_Other).state_changes, 2u);
}

TEST_F(RenderProfileTest, DrawsOutsideAFrameAreNotCounted) {
    // Both draws fall outside BeginFrame and EndFrame, and the frame between them has no draws.
    Draw();
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->EndFrame();
    Draw();
    EXPECT_EQ(Profile().Latest()->Total().counters.draw_calls, 0u);
}

TEST_F(RenderProfileTest, WithoutQueriesAFrameIsCompleteWhenItEndsAndHasNoGpuFigures) {
    // Measuring is asked for, but with no queries set the frame completes at EndFrame and reports
    // that time is not measured.
    Profile().SetGpuMeasuring(true);
    ASSERT_TRUE(renderer->BeginFrame());
    Draw();
    renderer->EndFrame();
    const FrameProfile* frame = Profile().Latest();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->complete);
    // Frame numbers start at 1 after the fixture's reset.
    EXPECT_EQ(frame->frame, 1u);
    EXPECT_FALSE(frame->gpu_measured);
    EXPECT_FALSE(frame->Total().gpu.milliseconds.has_value()) << "not measured is not 0";
    EXPECT_FALSE(Profile().Measures().time);
}

TEST_F(RenderProfileTest, GpuFiguresArriveWhenTheQueriesAnswerAndCompleteTheFrameThen) {
    cFakeQueries queries;
    Profile().SetQueries(&queries);
    Profile().SetGpuMeasuring(true);
    std::vector<uint64_t> completed;
    Profile().SetListener([&](const FrameProfile& frame) { completed.push_back(frame.frame); });
    // Each frame's record waits in the fake queue, so none completes and Latest stays null.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(renderer->BeginFrame());
        const cRenderPassScope world(RP_World);
        Draw();
        renderer->EndFrame();
    }
    EXPECT_TRUE(completed.empty()) << "no answer yet";
    EXPECT_EQ(Profile().Latest(), nullptr);
    // Two releases let the next BeginFrame collect frames 1 and 2 without waiting, while frame 3
    // stays queued.
    queries.released = 2;
    ASSERT_TRUE(renderer->BeginFrame());
    EXPECT_EQ(completed, (std::vector<uint64_t>{1, 2}));
    ASSERT_NE(Profile().Latest(), nullptr);
    EXPECT_EQ(Profile().Latest()->frame, 2u);
    EXPECT_EQ(Profile().Latest()->passes[RP_World].gpu.milliseconds, 1.0);
    EXPECT_EQ(Profile().Latest()->passes[RP_World].counters.draw_calls, 1u) << "the counters stay with the frame";
    renderer->EndFrame();
    // Flush collects with waiting, which delivers frame 3 and the frame 4 that just ended.
    Profile().Flush();
    EXPECT_EQ(completed, (std::vector<uint64_t>{1, 2, 3, 4}));
    // The queries are detached before the local fake is destroyed.
    Profile().SetQueries(nullptr);
}

TEST_F(RenderProfileTest, OneFrameInEveryFewIsMeasuredAndTheOthersCompleteAtOnce) {
    cFakeQueries queries;
    Profile().SetQueries(&queries);
    // The 3 measures every third frame; the other frames complete at EndFrame without queries.
    Profile().SetGpuMeasuring(true, 3);
    std::vector<bool> measured;
    Profile().SetListener([&](const FrameProfile& frame) { measured.push_back(frame.gpu_measured); });
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(renderer->BeginFrame());
        renderer->EndFrame();
    }
    Profile().Flush();
    EXPECT_EQ(std::count(measured.begin(), measured.end(), true), 2) << "frames 3 and 6";
    EXPECT_EQ(measured.size(), 6u);
    Profile().SetQueries(nullptr);
}

TEST_F(RenderProfileTest, FinishedTimingWaitsForTheDeviceAtEveryPassBoundary) {
    cFakeQueries queries;
    Profile().SetQueries(&queries);
    Profile().SetGpuMeasuring(true);
    Profile().SetFinishedTiming(true);
    ASSERT_TRUE(renderer->BeginFrame());
    {
        const cRenderPassScope shadow(RP_Shadow);
        Draw();
    }
    {
        const cRenderPassScope world(RP_World);
        Draw();
    }
    renderer->EndFrame();
    // Frame start, into the shadow pass, out of it, into the world, out of it, frame end.
    EXPECT_EQ(queries.waits, 6);
    Profile().Flush();
    const FrameProfile* frame = Profile().Latest();
    ASSERT_NE(frame, nullptr);
    // With finished timing, every pass has a finished figure of 0 or more, including passes that
    // drew nothing.
    for (const PassFigures& pass : frame->passes) {
        ASSERT_TRUE(pass.gpu.finished_milliseconds.has_value());
        EXPECT_GE(*pass.gpu.finished_milliseconds, 0.0);
    }
    EXPECT_TRUE(Profile().Measures().finished_time);
    Profile().SetQueries(nullptr);
}

TEST_F(RenderProfileTest, WithoutFinishedTimingTheDeviceIsNeverWaitedFor) {
    cFakeQueries queries;
    Profile().SetQueries(&queries);
    Profile().SetGpuMeasuring(true);
    ASSERT_TRUE(renderer->BeginFrame());
    {
        const cRenderPassScope world(RP_World);
        Draw();
    }
    renderer->EndFrame();
    Profile().Flush();
    EXPECT_EQ(queries.waits, 0);
    EXPECT_FALSE(Profile().Latest()->passes[RP_World].gpu.finished_milliseconds.has_value());
    Profile().SetQueries(nullptr);
}

TEST_F(RenderProfileTest, TheOverlaysTableShowsTheNewestFrame) {
    // Before any frame, the table is a single placeholder line.
    EXPECT_EQ(Profile().LatestTable(), "render profile: no frame drawn yet\n");
    ASSERT_TRUE(renderer->BeginFrame());
    {
        const cRenderPassScope world(RP_World);
        Draw();
    }
    renderer->EndFrame();
    const std::string table = Profile().LatestTable();
    // rfind from position 0 checks that the table starts with this header.
    EXPECT_EQ(table.rfind("render profile of frame 1\n", 0), 0u) << table;
    EXPECT_NE(table.find("off: GPU measuring was switched off"), std::string::npos) << table;
}

TEST_F(RenderProfileTest, TakingTheQueriesAwayForgetsTheFramesTheyStillHeld) {
    cFakeQueries queries;
    Profile().SetQueries(&queries);
    Profile().SetGpuMeasuring(true);
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->EndFrame();
    ASSERT_EQ(queries.waiting.size(), 1u);
    // Detaching empties the old queries' queue, so frame 1 never completes.
    Profile().SetQueries(nullptr);
    EXPECT_TRUE(queries.waiting.empty());
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->EndFrame();
    ASSERT_NE(Profile().Latest(), nullptr);
    // The next frame completes at EndFrame, as it would with no queries set.
    EXPECT_EQ(Profile().Latest()->frame, 2u) << "counted without queries from then on";
}

}  // namespace
