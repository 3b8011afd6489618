// Text through the OpenGL font manager on real pixels.

#include <tinyxml2.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/render/eClearFlag.h"
#include "engine/render/eTextFormat.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/ContentNames.h"
#include "tests/engine/render/gl/GLFixture.h"
#include "tests/support/BuildPaths.h"

namespace {

using namespace Engine;

using GLFontManagerTest = GLFixture;

// Pixels darker than mid-grey inside and outside a top-left-origin rectangle.
void CountDark(const Frame& frame, int32_t left, int32_t top, int32_t right, int32_t bottom, int& inside,
               int& outside) {
    // Both counters are reset here, so callers may pass uninitialised ints. The rectangle is half
    // open: left and top are inside, right and bottom are not.
    inside = outside = 0;
    for (int32_t y = 0; y < frame.height; ++y) {
        for (int32_t x = 0; x < frame.width; ++x) {
            // Only red is tested, because black ink on the white clear has equal channels. A pixel
            // counts as ink once its red falls below 128.
            if (frame.At(x, y).r >= 128) continue;
            (x >= left && x < right && y >= top && y < bottom ? inside : outside) += 1;
        }
    }
}

// Font 0 exists once the fixture's SetUp has built the font manager. The W-against-i advance check
// shows the glyphs are spaced proportionally, not in fixed cells.
TEST_F(GLFontManagerTest, TheDefaultFontIsMadeWithFifteenPixelLines) {
    ASSERT_NE(fonts->Atlas(0), nullptr) << EngineLog();
    EXPECT_LE(fonts->Atlas(0)->LineHeight(), 15);
    EXPECT_GE(fonts->Atlas(0)->LineHeight(), 12);
    EXPECT_GT(fonts->Atlas(0)->Find('W').advance, fonts->Atlas(0)->Find('i').advance);
}

TEST_F(GLFontManagerTest, TextDarkensPixelsInsideItsRectangleOnly) {
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(CLEAR_All, 1, 1, 1, 1, 1, 0);
    // (left, bottom, right, top) from the bottom left: rows 110 to 140 from the top.
    fonts->DrawTextInRect("Brambleby text that runs well past its rectangle", Vector4(20, 100, 120, 130), 0,
                          ColorRGBA(0, 0, 0, 1), 0);
    int inside = 0, outside = 0;
    // The draw rectangle in top-left rows: in the 240-pixel window, top 130 becomes row 240 - 130
    // = 110 and bottom 100 becomes row 140, while columns 20 to 120 stay.
    CountDark(Capture(), 20, 110, 120, 140, inside, outside);
    EXPECT_GT(inside, 50);
    // Zero dark pixels outside shows the long line is clipped to its rectangle rather than
    // spilling past the right edge.
    EXPECT_EQ(outside, 0);
    renderer->EndFrame();
}

TEST_F(GLFontManagerTest, CentredTextSitsInTheMiddleOfItsRectangle) {
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(CLEAR_All, 1, 1, 1, 1, 1, 0);
    fonts->DrawTextInRect("ii", Vector4(0, 0, 320, 240), TF_Center | TF_VCenter, ColorRGBA(0, 0, 0, 1), 0);
    int left = 0, right = 0;
    // Columns 0 to 139 count as inside. The middle is column 160, so the narrow "ii" centred there
    // must leave them empty.
    CountDark(Capture(), 0, 0, 140, 240, left, right);
    EXPECT_EQ(left, 0) << "nothing left of the middle";
    int top = 0, bottom = 0;
    // Rows 0 to 104 count as inside. The middle line is row 120 and a line is at most 15 pixels
    // high, so centred ink cannot reach that high.
    CountDark(Capture(), 0, 0, 320, 105, top, bottom);
    EXPECT_EQ(top, 0) << "nothing above the middle line";
    EXPECT_GT(bottom, 0);
    renderer->EndFrame();
}

TEST_F(GLFontManagerTest, ATextsMeasuredWidthIsTheWidthItsInkTakes) {
    const std::string text = "Wide words, little ink";
    // This is measured before any frame begins, so TextWidth is expected to work outside a frame.
    const int32_t width = fonts->TextWidth(text, 0);
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(CLEAR_All, 1, 1, 1, 1, 1, 0);
    fonts->DrawTextInRect(text, Vector4(0, 0, 320, 240), TF_Center | TF_VCenter, ColorRGBA(0, 0, 0, 1), 0);
    const Frame frame = Capture();
    // first starts past the last column and last starts before the first, so a frame with no ink
    // leaves last < first and the assert below fails.
    int32_t first = frame.width, last = -1;
    for (int32_t y = 0; y < frame.height; ++y) {
        for (int32_t x = 0; x < frame.width; ++x) {
            if (frame.At(x, y).r >= 128) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    renderer->EndFrame();
    ASSERT_GE(last, first) << "the text drew nothing";
    // The ink falls short of the advances only by the first and last letters' side bearings.
    EXPECT_NEAR(last - first + 1, width, 4);
    // Only font 0 has been made in this fixture, so index 7 names no font and measures 0.
    EXPECT_EQ(fonts->TextWidth(text, 7), 0) << "no font 7";
}

TEST_F(GLFontManagerTest, DrawingTextLeavesTheRendererStatesAsTheyWere) {
    // This is a 50 x 50 viewport at (10, 10). Drawing text must leave it as it was, which
    // viewport[2], the width, checks after the draw.
    ASSERT_TRUE(renderer->SetViewport(10, 10, 50, 50));
    ASSERT_TRUE(renderer->BeginFrame());
    fonts->DrawTextAt("x", 100, 100, ColorRGBA(0, 0, 0, 1), 0);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 50);
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "blending stays off by default";
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    renderer->EndFrame();
}

// Every line of every text and caption of the shipped layouts fits the width
// of its element in the screens' font on the 1280-pixel-wide picture the
// layouts are made for, so nothing is cut off at either side.
TEST_F(GLFontManagerTest, EveryShippedTextFitsItsElementInTheScreensFont) {
    constexpr float kPictureWidth = 1280.0f;
    // This is a sized font at the GUI's screen text height. A negative index means it was not
    // made, which the assert catches.
    const int32_t font = fonts->CreateSizedFont("helvetica", true, false, Engine::cGUIManager::kScreenTextHeight);
    ASSERT_GE(font, 0);
    const Engine::cGLGlyphAtlas* atlas = fonts->Atlas(font);
    ASSERT_NE(atlas, nullptr);
    for (std::string_view file : Game::Content::kGuiLayouts) {
        const std::string path = TestSupport::SourceDir() + "/GameData/XML_Game/" + std::string(file);
        tinyxml2::XMLDocument layout;
        ASSERT_EQ(layout.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << path;
        // The walk uses a stack. Every element is pushed, even one without text, so captions
        // nested at any depth are reached; the visiting order does not matter here.
        std::vector<const tinyxml2::XMLElement*> pending{layout.RootElement()};
        while (!pending.empty()) {
            const tinyxml2::XMLElement* parent = pending.back();
            pending.pop_back();
            for (const auto* e = parent->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
                pending.push_back(e);
                const char* text = e->Attribute("text");
                if (text == nullptr) continue;
                // normwidth is a fraction of the picture's width: 0.25 gives 0.25 x 1280 = 320
                // pixels. An element without normwidth reads as 0, so any line with width fails
                // against it.
                const float room = e->FloatAttribute("normwidth") * kPictureWidth;
                std::istringstream lines(text);
                // Multi-line text is split on newlines, and each line must fit the element's width
                // by itself.
                for (std::string line; std::getline(lines, line);) {
                    int32_t width = 0;
                    // The line width is a plain sum of advances. The unsigned char cast keeps
                    // bytes above 127 from becoming negative character codes.
                    for (const char c : line) width += atlas->Find(static_cast<unsigned char>(c)).advance;
                    EXPECT_LE(static_cast<float>(width), room) << file << ": \"" << line << "\"";
                }
            }
        }
    }
}

}  // namespace
