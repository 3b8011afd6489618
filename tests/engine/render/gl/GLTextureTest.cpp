// OpenGL textures on real pixels: an image file drawn on a quad through the
// built-in program, stage-0 operations, sampler states, render targets with
// depth surfaces, and textures across a display-mode change.

#include <fstream>
#include <vector>

#include "engine/render/eBufferUsage.h"
#include "engine/render/eClearFlag.h"
#include "engine/render/eDeclType.h"
#include "engine/render/eDeclUsage.h"
#include "engine/render/ePrimitiveType.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/eTextureOp.h"
#include "engine/render/gl/cGLTextureManager.h"
#include "engine/resource/eSamplerState.h"
#include "engine/resource/eTextureFormat.h"
#include "engine/resource/eTextureType.h"
#include "tests/engine/render/gl/GLFixture.h"

namespace {

using namespace Engine;

// Field order and sizes match the declaration built in Quad: a three-float position followed by a
// two-float texture coordinate, with no padding, for 20 bytes per vertex.
struct TexturedVertex {
    float x, y, z, u, v;
};

// Each channel may differ from the expected value by up to the tolerance. With the default of 8, a
// linearly filtered 250 still counts as 255.
bool Near(const Pixel& p, int r, int g, int b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

::testing::AssertionResult PixelIs(const Frame& frame, int32_t x, int32_t y, int r, int g, int b) {
    // Returning an AssertionResult lets a failed check report the colour it actually read, not
    // just false.
    const Pixel p = frame.At(x, y);
    if (Near(p, r, g, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(p.r) << ", " << int(p.g)
                                         << ", " << int(p.b) << "), not (" << r << ", " << g << ", " << b << ")";
}

// A 2 x 2 picture stored as a 24-bit TGA, bottom row first: top row red,
// green; bottom row blue, white.
void WritePicture(const std::string& path) {
    // The stream closes when the function returns, so the file is complete before LoadTexture
    // reads it.
    std::ofstream file(path, std::ios::binary);
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0};
    // The picture data is 12 bytes: four texels of three bytes each, in blue-green-red order, with
    // no row padding.
    const uint8_t bgr_bottom_up[12] = {255, 0, 0, 255, 255, 255,   // blue, white
                                       0, 0, 255, 0, 255, 0};      // red, green
    file.write(reinterpret_cast<const char*>(header), sizeof(header));
    file.write(reinterpret_cast<const char*>(bgr_bottom_up), sizeof(bgr_bottom_up));
}

class GLTextureTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        // When the fixture has skipped, no renderer is available, so no manager is made. TearDown
        // then resets an empty pointer.
        if (IsSkipped()) return;
        textures = std::make_unique<cGLTextureManager>(*renderer);
    }

    void TearDown() override {
        // The manager holds a reference to the renderer, so it is destroyed before the fixture
        // tears the renderer down.
        textures.reset();
        GLFixture::TearDown();
    }

    // A quad over (40, 40)-(120, 120) with texture coordinate (0, 0) at its
    // top left and (1, 1) at its bottom right.
    iVertexBuffer* Quad() {
        // Every call builds a new declaration and buffer.
        cVertexDeclaration* declaration = buffers->TakeVertexDeclaration();
        declaration->AddElement(DU_Position, DT_Float3, 0);
        declaration->AddElement(DU_TexCoord, DT_Float2, 0);
        iVertexBuffer* vertices = buffers->CreateVertexBuffer(declaration, 4, BU_Managed);
        // The vertices are listed top left, top right, bottom left, bottom right. This order lets
        // a triangle strip of two triangles cover the square.
        const TexturedVertex corners[4] = {
            {40, 40, 0, 0, 0}, {120, 40, 0, 1, 0}, {40, 120, 0, 0, 1}, {120, 120, 0, 1, 1}};
        vertices->Write(corners, 0, 4);
        return vertices;
    }

    void DrawQuad() {
        iVertexBuffer* vertices = Quad();
        vertices->Bind();
        // A strip of 4 vertices makes 2 triangles.
        renderer->DrawPrimitives(PT_TriangleStrip, 0, 2);
    }

    // Llvmpipe's anisotropic filter blurs magnified textures; tests that
    // look at texel centres filter linearly.
    static void LinearFiltering(iTexture* texture) {
        texture->SetSamplerState(SS_MinFilter, SF_Linear);
        texture->SetSamplerState(SS_MagFilter, SF_Linear);
    }

    void ClearTo(float r, float g, float b) { renderer->Clear(CLEAR_All, r, g, b, 1.0f, 1.0f, 0); }

    std::unique_ptr<cGLTextureManager> textures;
};

TEST_F(GLTextureTest, AnImageDrawnOnAQuadLandsOnItsPixelsWithTheBottomRowAtCoordinateZero) {
    WritePicture(dir.File("picture.tga"));
    iTexture* picture = textures->LoadTexture("picture.tga", dir.Path().string() + "/");
    ASSERT_NE(picture, nullptr) << EngineLog();
    // Each texel spans 40 of the quad's 80 pixels, so texel centres fall at x and y of 60 and 100.
    // Linear filtering at those centres gives pure texel colours.
    LinearFiltering(picture);
    ASSERT_TRUE(renderer->BeginFrame());
    ClearTo(0, 0, 0);
    picture->Bind();
    DrawQuad();
    const Frame frame = Capture();
    // Quadrant centres: within a pixel of texel centres.
    EXPECT_TRUE(PixelIs(frame, 60, 60, 0, 0, 255)) << "coordinate (0, 0) is the picture's bottom left";
    EXPECT_TRUE(PixelIs(frame, 100, 60, 255, 255, 255));
    EXPECT_TRUE(PixelIs(frame, 60, 100, 255, 0, 0));
    EXPECT_TRUE(PixelIs(frame, 100, 100, 0, 255, 0));
    // x = 130 lies past the quad's right edge at 120.
    EXPECT_TRUE(PixelIs(frame, 130, 60, 0, 0, 0)) << "nothing outside the quad";

    picture->Unbind();
    ClearTo(0, 0, 0);
    DrawQuad();
    EXPECT_TRUE(PixelIs(Capture(), 60, 60, 255, 255, 255)) << "without a texture the quad is the material colour";
    renderer->EndFrame();
}

TEST_F(GLTextureTest, StageZeroOperationsCombineTheTextureWithTheDiffuseColour) {
    WritePicture(dir.File("picture.tga"));
    iTexture* picture = textures->LoadTexture("picture.tga", dir.Path().string() + "/");
    ASSERT_NE(picture, nullptr);
    LinearFiltering(picture);
    ASSERT_TRUE(renderer->BeginFrame());
    // The diffuse colour (0.5, 0, 0) is the second argument in the cases below. The blue texel (0,
    // 0, 1) modulated by it gives black. Added to it, the result is (0.5, 0, 1), or 128, 0, 255.
    // With SelectArg1, only the texture is kept.
    renderer->SetMaterial({0, 0, 0, 1}, {0.5f, 0.0f, 0.0f, 1.0f}, {0, 0, 0, 1}, {0, 0, 0, 1}, 0);
    picture->Bind();
    struct Case {
        int32_t op;
        int r, g, b;  // at the blue texel
    };
    const Case cases[] = {{TOP_Modulate, 0, 0, 0}, {TOP_Add, 128, 0, 255}, {TOP_SelectArg1, 0, 0, 255}};
    for (const Case& c : cases) {
        // Stage 0 takes the texture as its first argument and TA_Diffuse as its second.
        textures->SetColorOp(0, c.op, TA_Diffuse);
        ClearTo(0, 0, 0);
        DrawQuad();
        EXPECT_TRUE(PixelIs(Capture(), 60, 60, c.r, c.g, c.b)) << "operation " << c.op;
    }
    renderer->EndFrame();
}

TEST_F(GLTextureTest, SamplerStatesOfTheStageReachTheBoundTexture) {
    // A 2 x 1 texture, red then green, stretched over 80 pixels.
    const uint8_t bgra[8] = {0, 0, 255, 255, 0, 255, 0, 255};
    iTexture* strip = textures->CreateTexture("strip", TT_2D, 2, 1, TF_RGB8, bgra);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(renderer->BeginFrame());
    strip->Bind();
    ClearTo(0, 0, 0);
    DrawQuad();
    // The two texels meet at x = 80, 40 pixels into the quad. Pixel 79 sits at that border, so a
    // blending filter gives it a sizeable share of both red and green.
    const Pixel filtered = Capture().At(79, 80);
    EXPECT_TRUE(filtered.r > 40 && filtered.g > 40) << "the default filter blends the two texels at their border";

    strip->SetSamplerState(SS_MinFilter, SF_Point);
    strip->SetSamplerState(SS_MagFilter, SF_Point);
    ClearTo(0, 0, 0);
    DrawQuad();
    const Frame frame = Capture();
    // Point filtering gives each side of the border one pure texel colour, two pixels either way.
    EXPECT_TRUE(PixelIs(frame, 78, 80, 255, 0, 0));
    EXPECT_TRUE(PixelIs(frame, 82, 80, 0, 255, 0));
    renderer->EndFrame();
}

// Llvmpipe's anisotropic filter can take a fraction of a millisecond per
// pixel: one frame of the kid close up took seconds.
TEST_F(GLTextureTest, OnACpuRasterizerTexturesAreFilteredWithoutAnisotropy) {
    WritePicture(dir.File("picture.tga"));
    iTexture* picture = textures->LoadTexture("picture.tga", dir.Path().string() + "/");
    ASSERT_NE(picture, nullptr) << EngineLog();
    // The test depends on stage 0 asking for anisotropy by default. Without that, the anisotropy
    // value read below would show nothing.
    ASSERT_EQ(textures->GetDevice().SamplerState(0, SS_MinFilter), SF_Anisotropic) << "the default of stage 0";
    picture->SetStage(0);
    picture->Bind();
    GLfloat anisotropy = 0.0f;
    // The query reads the 2D texture bound to the active unit, so unit 0 must be selected to see
    // the texture that Bind put on stage 0.
    glActiveTexture(GL_TEXTURE0);
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
    if (renderer->SoftwareRasterizer()) {
        EXPECT_FALSE(textures->GetDevice().HasAnisotropy());
        // In GL, 1.0 means no anisotropy.
        EXPECT_EQ(anisotropy, 1.0f);
    } else if (textures->GetDevice().HasAnisotropy()) {
        EXPECT_EQ(anisotropy, static_cast<GLfloat>(textures->GetDevice().MaxAnisotropy(0)));
    }
}

TEST_F(GLTextureTest, EveryKindOfTextureIsMadeWithoutAGLError) {
    // 8 × 8 × 4 = 256 bytes covers the largest case, an 8 × 8 image at up to four bytes per texel.
    const std::vector<uint8_t> texels(8 * 8 * 4, 200);
    struct Case {
        const char* name;
        int32_t type, width, height, format;
        GLenum target;
    };
    const Case cases[] = {
        {"row", TT_1D, 8, 1, TF_RGB8, GL_TEXTURE_2D},
        {"image", TT_2D, 8, 4, TF_ARGB8, GL_TEXTURE_2D},
        {"floats", TT_2D, 4, 4, TF_R32F, GL_TEXTURE_2D},
        {"sky", TT_Cube, 8, 8, TF_RGB8, GL_TEXTURE_CUBE_MAP},
        {"target", TT_RenderTarget, 8, 8, TF_R32F, GL_TEXTURE_2D},
        {"depth", TT_DepthSurface, 8, 8, 3, GL_TEXTURE_2D},
    };
    for (const Case& c : cases) {
        iTexture* made = textures->CreateTexture(c.name, c.type, c.width, c.height, c.format, texels.data());
        auto* texture = static_cast<cGLTexture*>(made);
        ASSERT_NE(texture, nullptr) << c.name << ": " << EngineLog();
        EXPECT_EQ(texture->GLTarget(), c.target) << c.name;
        EXPECT_TRUE(glIsTexture(texture->GLName())) << c.name;
        // Errors are checked after each case, so a GL error is reported under the name of the case
        // that raised it.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
    }
    // A cube on stage 0 is no 2D texture: the built-in program draws the material colour.
    ASSERT_TRUE(renderer->BeginFrame());
    ClearTo(0, 0, 0);
    // FindTexture looks textures up by the name given at creation.
    textures->FindTexture("sky")->Bind();
    DrawQuad();
    EXPECT_TRUE(PixelIs(Capture(), 60, 60, 255, 255, 255));
    renderer->EndFrame();
    iTexture* sky = textures->FindTexture("sky");
    // The name is read before Release, because the object may be gone afterwards.
    const GLuint name = static_cast<cGLTexture*>(sky)->GLName();
    textures->Release(sky);
    EXPECT_FALSE(glIsTexture(name)) << "the last release deletes the texture object";
    // Sky was bound to stage 0 above, so this shows that releasing a texture also clears its
    // stage.
    EXPECT_EQ(renderer->Texture(0), 0u) << "and no stage still names it";
}

TEST_F(GLTextureTest, ARenderTargetWithItsDepthSurfaceIsDrawnIntoAndThenSampled) {
    iTexture* map = textures->CreateTexture("map", TT_RenderTarget, 64, 64, TF_ARGB8, nullptr);
    iTexture* depth = textures->CreateTexture("mapstencildepthmap", TT_DepthSurface, 64, 64, 3, nullptr);
    ASSERT_NE(map, nullptr) << EngineLog();
    ASSERT_NE(depth, nullptr) << EngineLog();
    ASSERT_TRUE(renderer->BeginFrame());
    ClearTo(0, 0, 0);
    // The back-buffer viewport is set before the target begins, so the width check below shows
    // that the target replaces it.
    renderer->SetViewport(10, 10, 200, 100);

    map->BeginRenderTarget();
    depth->BeginDepthTarget();
    EXPECT_EQ(renderer->GetViewport().width, 64) << "a new target is drawn whole";
    ClearTo(1, 1, 0);
    // Targets end in the reverse order of how they began.
    depth->EndTarget();
    map->EndTarget();
    EXPECT_EQ(renderer->GetViewport().width, kWidth) << "the back buffer is drawn whole again";

    map->Bind();
    DrawQuad();
    const Frame frame = Capture();
    EXPECT_TRUE(PixelIs(frame, 60, 60, 255, 255, 0));
    // Point (200, 200) lies outside the quad, so it still shows the back buffer's black clear from
    // before the target.
    EXPECT_TRUE(PixelIs(frame, 200, 200, 0, 0, 0)) << "the target's clear stayed in the target";
    renderer->EndFrame();
}

TEST_F(GLTextureTest, AViewportInARenderTargetCountsRowsFromTheTargetsTopInGLsOrientation) {
    iTexture* map = textures->CreateTexture("map", TT_RenderTarget, 64, 64, TF_ARGB8, nullptr);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(renderer->BeginFrame());
    map->BeginRenderTarget();
    ClearTo(0, 0, 0);
    // The test expects this clear to fill only the 32 × 32 viewport, one quarter of the target.
    ASSERT_TRUE(renderer->SetViewport(0, 0, 32, 32));
    ClearTo(1, 0, 1);
    map->EndTarget();

    ClearTo(0, 0, 0);
    map->Bind();
    DrawQuad();
    const Frame frame = Capture();
    // The top of a target is drawn into its last rows, texture coordinate 1,
    // which the quad shows at its bottom.
    EXPECT_TRUE(PixelIs(frame, 60, 100, 255, 0, 255));
    // v = 0.25 and u = 0.75 both fall outside the quarter, so they keep the first black clear.
    EXPECT_TRUE(PixelIs(frame, 60, 60, 0, 0, 0));
    EXPECT_TRUE(PixelIs(frame, 100, 100, 0, 0, 0));
    renderer->EndFrame();
}

TEST_F(GLTextureTest, TexturesStayDrawableAcrossADisplayModeChangeAndRenderTargetsAreRemade) {
    if (std::string(SDL_GetCurrentVideoDriver()) != "x11") {
        GTEST_SKIP() << "the offscreen driver cannot resize its surface; this needs a display (Xvfb)";
    }
    WritePicture(dir.File("picture.tga"));
    iTexture* picture = textures->LoadTexture("picture.tga", dir.Path().string() + "/");
    iTexture* map = textures->CreateTexture("map", TT_RenderTarget, 32, 32, TF_ARGB8, nullptr);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(map, nullptr);
    const auto* gl_map = static_cast<cGLTexture*>(map);
    // A non-default address mode on stage 0 shows whether the mode change resets sampler states.
    textures->GetDevice().SetSamplerState(0, SS_AddressU, SA_Wrap);

    cWindow::Instance().ApplyWindowMode(400, 300);
    ASSERT_TRUE(renderer->BeginFrame());
    ASSERT_EQ(renderer->GetPresentation().width, 400);
    // A remade render target has a nonzero GL name after the change.
    EXPECT_NE(gl_map->GLName(), 0u) << "the render target was made again";
    EXPECT_EQ(textures->GetDevice().SamplerState(0, SS_AddressU), SA_Clamp) << "default sampler states again";
    // The projection is set again to fit the new 400 × 300 presentation, so the quad's coordinates
    // still land on the same pixels.
    renderer->SetOrthographic(0, 400, 300, 0, -1.0f, 1.0f);
    LinearFiltering(picture);

    map->BeginRenderTarget();
    ClearTo(0, 1, 1);
    map->EndTarget();
    ClearTo(0, 0, 0);
    picture->Bind();
    DrawQuad();
    Frame frame = Capture();
    EXPECT_TRUE(PixelIs(frame, 60, 60, 0, 0, 255));
    EXPECT_TRUE(PixelIs(frame, 100, 100, 0, 255, 0));
    map->Bind();
    DrawQuad();
    frame = Capture();
    // Point (80, 80) is the quad's centre. The whole target was cleared to cyan, so every point of
    // it samples cyan.
    EXPECT_TRUE(PixelIs(frame, 80, 80, 0, 255, 255)) << "the remade target is drawn into and sampled";
    renderer->EndFrame();
}

}  // namespace
