// The font list, rectangle and colour conversion and the reset behaviour of
// font managers, over the null device.

#include <gtest/gtest.h>

#include <cmath>  // NAN

#include "engine/render/cNullFontManager.h"
#include "engine/render/eTextFormat.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

// Each test gets a new manager over RenderFixture's null device.
class FontManagerTest : public RenderFixture {
protected:
    cNullFontManager fonts;
};

TEST_F(FontManagerTest, TheDefaultFontIsHelveticaBoldAtIndexZero) {
    // A new manager already lists the default font and has made one device font for it.
    ASSERT_EQ(fonts.GetFontCount(), 1);
    EXPECT_EQ(fonts.Font(0).face, "helvetica");
    EXPECT_TRUE(fonts.Font(0).bold);
    EXPECT_FALSE(fonts.Font(0).italic);
    EXPECT_EQ(fonts.DeviceFontCount(), 1);
    // Another style of the same face gets its own index, appended after the default at 1 and then
    // 2.
    EXPECT_EQ(fonts.CreateFont("arial", false, true), 1);
    EXPECT_EQ(fonts.CreateFont("arial", true, false), 2);
}

TEST_F(FontManagerTest, WithoutDeviceGlyphsATextIsMeasuredByTheEstimatePerCharacter) {
    const int32_t big = fonts.CreateSizedFont("helvetica", true, false, 20);
    // Five characters at 12 pixels each give 60.
    EXPECT_EQ(fonts.TextWidth("slash", big), 5 * 12) << "0.6 of a 20-pixel line a character";
    EXPECT_EQ(fonts.TextWidth("caf\xC3\xA9", big), 4 * 12) << "characters, not bytes";
    // The estimate needs no device, so losing the device leaves the width unchanged.
    fonts.OnDeviceLost();
    EXPECT_EQ(fonts.TextWidth("slash", big), 5 * 12);
    EXPECT_EQ(fonts.TextWidth("slash", 9), 0) << "no font 9";
}

TEST_F(FontManagerTest, RectanglesTurnToATopLeftOriginWithTheWindowHeight) {
    // The Vector4 is read as left, bottom, right, top in a bottom-up space of the fixture's
    // 480-pixel-high window. Each vertical edge becomes 480 minus that edge, truncated, and left
    // and right are truncated the same way.
    fonts.DrawTextInRect("score", Vector4(10.6f, 20.7f, 200.9f, 100.2f), TF_Center | TF_VCenter,
                         ColorRGBA(1.2f, -0.1f, 0.5f, 1.0f), 0);
    const cNullFontManager::DrawRecord& draw = fonts.LastDraw();
    EXPECT_EQ(draw.text, "score");
    EXPECT_EQ(draw.rect.left, 10);
    EXPECT_EQ(draw.rect.top, 379) << "480 - 100.2 truncated";
    EXPECT_EQ(draw.rect.right, 200);
    EXPECT_EQ(draw.rect.bottom, 459) << "480 - 20.7 truncated";
    EXPECT_EQ(draw.format, TF_Center | TF_VCenter);
    // Channels are clamped to 0..1 and packed as alpha, red, green, blue: 1.2 gives FF, -0.1 gives
    // 00 and 0.5 rounds to 80.
    EXPECT_EQ(draw.colour, 0xFFFF0080u) << "text colours pack as clear colours do";
}

TEST_F(FontManagerTest, ARectangleBeyondAnyIntegerIsClampedFarOffScreen) {
    // Huge values are clamped to plus or minus 16777216. Top is 480 minus NaN, which is NaN;
    // bottom is 480 minus 1e30, which clamps to the negative limit.
    const TextRect rect = cFontManagerBase::ToTopLeft(Vector4(-1e30f, 1e30f, 6.4e32f, NAN), 480);
    EXPECT_EQ(rect.left, -16777216);
    EXPECT_EQ(rect.top, 0) << "a NaN edge goes to 0";
    EXPECT_EQ(rect.right, 16777216);
    EXPECT_EQ(rect.bottom, -16777216);
}

TEST_F(FontManagerTest, TextAtAPointIsDrawnUnclipped) {
    // A point draw records the point as left and top, leaves right and bottom at 0 and forces
    // TF_NoClip.
    fonts.DrawTextAt("fps 60", 5, 7, ColorRGBA(1, 1, 1, 1), 0);
    const cNullFontManager::DrawRecord& draw = fonts.LastDraw();
    EXPECT_EQ(draw.rect.left, 5);
    EXPECT_EQ(draw.rect.top, 7);
    EXPECT_EQ(draw.rect.right, 0);
    EXPECT_EQ(draw.rect.bottom, 0);
    EXPECT_EQ(draw.format, TF_NoClip);
}

TEST_F(FontManagerTest, AFontThatDoesNotExistIsLoggedAndNothingIsDrawn) {
    // Index 1 and index -1 are both out of range, because only the default font exists.
    fonts.DrawTextAt("lost", 0, 0, ColorRGBA(), 1);
    fonts.DrawTextAt("lost", 0, 0, ColorRGBA(), -1);
    EXPECT_EQ(fonts.DrawCount(), 0u);
    EXPECT_TRUE(Logged("font 1, which does not exist")) << EngineLog();
    // TF_CalcRect on a valid font only measures.
    fonts.DrawTextInRect("measured", Vector4(0, 0, 10, 10), TF_CalcRect, ColorRGBA(), 0);
    EXPECT_EQ(fonts.DrawCount(), 0u) << "measuring draws nothing";
}

TEST_F(FontManagerTest, AResetMakesEveryFontAgainFontsMadeMeanwhileIncluded) {
    fonts.CreateFont("arial", false, false);
    // ReleaseAll drops every device font but keeps the font list.
    cDeviceResetOrder::Instance().ReleaseAll();
    EXPECT_EQ(fonts.DeviceFontCount(), 0);
    EXPECT_FALSE(fonts.DeviceFontsLive());
    fonts.DrawTextAt("while lost", 0, 0, ColorRGBA(), 0);
    // A font created while released gets the next index, 2, but no device font until RestoreAll.
    EXPECT_EQ(fonts.CreateFont("verdana", true, true), 2) << "listed now, made with the others";
    cDeviceResetOrder::Instance().RestoreAll();
    // RestoreAll rebuilds a device font for each of the three listed fonts.
    EXPECT_EQ(fonts.DeviceFontCount(), 3);
    EXPECT_EQ(fonts.Font(1).face, "arial");
    fonts.DrawTextAt("back", 0, 0, ColorRGBA(), 2);
    // Only the draw after the restore is recorded, which shows that the draw made while released
    // was dropped.
    EXPECT_EQ(fonts.DrawCount(), 1u);
    EXPECT_EQ(fonts.LastDraw().font, 2);
}

}  // namespace
