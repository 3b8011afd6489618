/*
 * Tests cFontGfxCmp against two recorders: RecordingFonts, which keeps each DrawTextInRect call,
 * and SpriteFixture's layers, which log layer changes as events. Init hands the component both,
 * then calls Initialise with a text, a rectangle, format 5 and a layer. Draw passes these on with
 * a yellow colour and font 0, and draws nothing while the text is hidden. Calling Init again moves
 * the text between layers, and Release empties it. A layer out of range is logged and leaves the
 * text in none.
 */
#include "engine/render/scene/cFontGfxCmp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteFixture.h"
#include "engine/render/iFontManager.h"

namespace {

using Engine::cFontGfxCmp;

// Writes down each text drawn in a rectangle.
class RecordingFonts : public Engine::iFontManager {
public:
    int32_t CreateFont(const std::string&, bool, bool) override { return 0; }
    int32_t CreateSizedFont(const std::string&, bool, bool, int32_t) override { return 0; }
    // Only this call is recorded. The other overrides answer fixed values so the component can run
    // against this manager.
    void DrawTextInRect(const std::string& text, const Engine::Vector4& rectangle, uint32_t format,
                        const Engine::ColorRGBA& colour, int32_t font) override {
        drawn.push_back({text, rectangle, format, colour, font});
    }
    void DrawTextAt(const std::string&, int32_t, int32_t, const Engine::ColorRGBA&, int32_t) override {}
    void OnDeviceLost() override {}
    int32_t TextWidth(const std::string&, int32_t) const override { return 0; }
    void OnDeviceReset() override {}
    int32_t GetFontCount() const override { return 1; }

    struct Drawn {
        std::string text;
        Engine::Vector4 rectangle;
        uint32_t format;
        Engine::ColorRGBA colour;
        int32_t font;
    };
    std::vector<Drawn> drawn;
};

class TextTest : public SpriteFixture {
protected:
    void Init(cFontGfxCmp& text, uint8_t layer) {
        text.SetLayers(&layers);
        text.SetFontManager(&fonts);
        text.Initialise("Candy: 12", {10, 20, 210, 60}, 5u, layer);
    }
    RecordingFonts fonts;
};

TEST_F(TextTest, DrawsItsTextInItsRectangleInYellowWithTheDefaultFont) {
    cFontGfxCmp text;
    Init(text, 4);
    EXPECT_EQ(text.kind, cFontGfxCmp::kTextKind);
    text.Draw(renderer);
    ASSERT_EQ(fonts.drawn.size(), 1u);
    const RecordingFonts::Drawn& drawn = fonts.drawn.front();
    EXPECT_EQ(drawn.text, "Candy: 12");
    // The rectangle's first and fourth components come back exactly as given, 10 and 60.
    EXPECT_EQ(drawn.rectangle.x, 10.0f);
    EXPECT_EQ(drawn.rectangle.w, 60.0f);
    EXPECT_EQ(drawn.format, 5u);
    EXPECT_EQ(drawn.font, 0);
    EXPECT_EQ(drawn.colour.r, 1.0f);
    EXPECT_EQ(drawn.colour.g, 1.0f);
    EXPECT_EQ(drawn.colour.b, 0.0f);
    EXPECT_EQ(drawn.colour.a, 1.0f);

    text.visible = false;
    text.Draw(renderer);
    EXPECT_EQ(fonts.drawn.size(), 1u);
    text.Release();
}

TEST_F(TextTest, EntersMovesAndLeavesTextLayers) {
    cFontGfxCmp text;
    Init(text, 4);
    EXPECT_EQ(text.Layer(), 4);
    // A second Init moves the text: the events show it removed from layer 4 before it is added to
    // 9. Release then removes it once more.
    Init(text, 9);
    EXPECT_EQ(text.Layer(), 9);
    text.Release();
    EXPECT_EQ(text.Layer(), Engine::iSpriteLayers::kNoLayer);
    EXPECT_TRUE(text.text.empty());
    EXPECT_EQ(text.format, 0u);
    EXPECT_FALSE(text.visible);
    EXPECT_EQ(layers.events, (std::vector<std::string>{"add-text 4", "remove-text", "add-text 9", "remove-text"}));
}

TEST_F(TextTest, ALayerOutOfRangeIsLoggedAndLeavesTheTextInNone) {
    cFontGfxCmp text;
    // Layer 200 is refused before any layer is touched, so no event is recorded and the text holds
    // kNoLayer.
    Init(text, 200);
    EXPECT_EQ(text.Layer(), Engine::iSpriteLayers::kNoLayer);
    EXPECT_TRUE(layers.events.empty());
    Engine::cLog::Destroy();
    EXPECT_NE(EngineLog().find("Error: text layer 200"), std::string::npos) << EngineLog();
}

}  // namespace
