// The render profile's GPU figures from OpenGL queries: a pass over the whole
// window draws exactly its pixels, a pass drawn over twice draws them twice,
// passes never entered measure 0, and what the driver cannot measure stays
// empty rather than 0. Also which drivers rasterize on the CPU.

#include <epoxy/gl.h>

#include "engine/render/cRenderProfile.h"
#include "engine/render/eBufferUsage.h"
#include "engine/render/eClearFlag.h"
#include "engine/render/eDeclType.h"
#include "engine/render/eDeclUsage.h"
#include "engine/render/ePrimitiveType.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/gl/GLDriverKind.h"
#include "tests/engine/render/gl/GLFixture.h"

namespace {

using namespace Engine;

constexpr uint64_t kPixels = 320 * 240;

class GLPassQueriesTest : public GLFixture {
protected:
    void SetUp() override {
        cRenderProfile::Destroy();
        GLFixture::SetUp();
        if (IsSkipped()) return;
        cRenderProfile::Instance().SetGpuMeasuring(true);
        cVertexDeclaration* declaration = buffers->TakeVertexDeclaration();
        declaration->AddElement(DU_Position, DT_Float3, 0);
        window = buffers->CreateVertexBuffer(declaration, 3, BU_Managed);
        // One triangle over the whole 320 x 240 window in pixel coordinates.
        const float corners[9] = {0, 0, 0, 640, 0, 0, 0, 480, 0};
        window->Write(corners, 0, 3);
    }
    void TearDown() override {
        GLFixture::TearDown();
        cRenderProfile::Destroy();
    }

    // Draws the window's triangle `times` times inside the named pass, in one frame.
    const FrameProfile& FrameOf(eRenderPass pass, int times) {
        EXPECT_TRUE(renderer->BeginFrame());
        renderer->Clear(CLEAR_All, 0, 0, 0, 1, 1, 0);
        {
            const cRenderPassScope scope(pass);
            window->Bind();
            for (int i = 0; i < times; ++i) renderer->DrawPrimitives(PT_TriangleList, 0, 1);
        }
        renderer->EndFrame();
        cRenderProfile::Instance().Flush();
        return *cRenderProfile::Instance().Latest();
    }

    iVertexBuffer* window = nullptr;
};

TEST_F(GLPassQueriesTest, APassOverTheWholeWindowDrawsEachOfItsPixelsOnce) {
    const GpuMeasures measures = cRenderProfile::Instance().Measures();
    if (!measures.samples_drawn) GTEST_SKIP() << "the driver counts no samples";
    const FrameProfile& frame = FrameOf(RP_World, 1);
    EXPECT_EQ(frame.passes[RP_World].gpu.samples_drawn, kPixels);
    EXPECT_EQ(frame.passes[RP_Sky].gpu.samples_drawn, 0u) << "a pass never entered drew nothing";
    if (measures.fragments_shaded) {
        EXPECT_GE(*frame.passes[RP_World].gpu.fragments_shaded, kPixels);
    }
    if (measures.time) {
        EXPECT_GE(*frame.passes[RP_World].gpu.milliseconds, 0.0);
    }
}

TEST_F(GLPassQueriesTest, OverdrawIsCountedSampleBySample) {
    if (!cRenderProfile::Instance().Measures().samples_drawn) GTEST_SKIP() << "the driver counts no samples";
    renderer->SetRenderState(RS_DepthTesting, 0);
    EXPECT_EQ(FrameOf(RP_Particles, 3).passes[RP_Particles].gpu.samples_drawn, 3 * kPixels);
}

TEST_F(GLPassQueriesTest, WhatTheDriverCannotMeasureStaysEmpty) {
    const GpuMeasures measures = cRenderProfile::Instance().Measures();
    const FrameProfile& frame = FrameOf(RP_World, 1);
    const GpuPassFigures& world = frame.passes[RP_World].gpu;
    EXPECT_EQ(world.milliseconds.has_value(), measures.time);
    EXPECT_EQ(world.fragments_shaded.has_value(), measures.fragments_shaded);
    EXPECT_EQ(world.samples_drawn.has_value(), measures.samples_drawn);
    EXPECT_TRUE(frame.gpu_measured);
}

TEST_F(GLPassQueriesTest, ShutDownTakesTheQueriesBackOutOfTheProfile) {
    ASSERT_NE(cRenderProfile::Instance().Queries(), nullptr);
    // What holds GL objects goes first: nothing may call GL after the context.
    buffers->ReleaseVertexBuffer(window);
    fonts.reset();
    buffers.reset();
    renderer->Shutdown();
    EXPECT_EQ(cRenderProfile::Instance().Queries(), nullptr);
}

TEST(GLDriverKindTest, CpuRasterizersAreKnownByTheirRendererName) {
    EXPECT_TRUE(IsSoftwareRasterizer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(IsSoftwareRasterizer("softpipe"));
    EXPECT_TRUE(IsSoftwareRasterizer("Software Rasterizer"));
    EXPECT_TRUE(IsSoftwareRasterizer("Google SwiftShader"));
    EXPECT_FALSE(IsSoftwareRasterizer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)"));
    EXPECT_FALSE(IsSoftwareRasterizer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(IsSoftwareRasterizer("NVIDIA GeForce GTX 1060/PCIe/SSE2"));
}

}  // namespace
