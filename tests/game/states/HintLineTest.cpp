// The hint line's placement: its words are measured with the font's own
// advances, so a glyph stands the item gap from its words, the whole line is
// centred, and a dark band behind it covers every item and goes with it.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/cNullFontManager.h"
#include "engine/render/cRenderSystem.h"
#include "game/data/ContentNames.h"
#include "game/data/cControls.h"
#include "game/states/cHintLine.h"
#include "tests/game/states/GameplayFixture.h"

namespace Game {
namespace {

using Kind = HintPiece::eKind;

constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
// Between two items, in pixels of this picture.
constexpr float kGapPixels = 0.008f * kHeight;

// A font whose letters differ in width as a real face's do, and none as the
// estimate has them: narrow i, l and space, wide m and w, the rest between.
class UnevenFonts : public Engine::cNullFontManager {
protected:
    int32_t DeviceAdvance(int32_t, uint32_t code) const override {
        if (code == 'i' || code == 'l' || code == ' ') return 5;
        if (code == 'm' || code == 'w' || code == 'W') return 17;
        return 9;
    }
};

// Where an item of the line shows, in pixels across.
struct Extent {
    float left = 0.0f;
    float right = 0.0f;
};

struct LineCase {
    const char* name;
    std::vector<HintPiece> pieces;
    std::size_t items;
};

std::ostream& operator<<(std::ostream& out, const LineCase& line) { return out << line.name; }

HintPiece Words(const char* words) { return {Kind::Words, words, ePlayerAction::kCount}; }
HintPiece Action(ePlayerAction action) { return {Kind::Action, "", action}; }

class HintLineTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        cControls::Destroy();
        Engine::cRenderSystem::Instance().InstallFontManager(std::make_unique<UnevenFonts>());
        for (const char* glyph : Content::kHintGlyphs) ProvideTexture(glyph);
        ProvideTexture(std::string(Content::kBlackOverlayTextureSet));
        Engine::cGUIManager::Instance().OnViewportResize({0.0f, 0.0f, kWidth, kHeight});
        line.Build();
    }
    void TearDown() override {
        line.Forget();
        cControls::Destroy();
        GameplayFixture::TearDown();
    }

    const Engine::cUIElementBase& Element(const std::string& name) const {
        return *Engine::cGUIManager::Instance().Elements().at("FirstHint" + name);
    }
    // Each shown item's extent in line order: a glyph's picture, or the ink of its words as the font centres them.
    std::vector<Extent> Extents() const {
        std::vector<Extent> extents;
        std::size_t glyph = 0;
        std::size_t run = 0;
        for (const HintItem& item : line.Items()) {
            if (item.words.empty()) {
                const Engine::UIRect rect = Element("Glyph" + std::to_string(glyph++)).PixelRect();
                extents.push_back({rect.left, rect.right});
                continue;
            }
            const auto& words = static_cast<const Engine::cUITextbox&>(Element("Words" + std::to_string(run++)));
            const Engine::UIRect rect = words.PixelRect();
            const auto width = static_cast<float>(
                Engine::cRenderSystem::Instance().FontManager()->TextWidth(words.Text(), words.Font().font));
            const float middle = (rect.left + rect.right) / 2.0f;
            extents.push_back({middle - width / 2.0f, middle + width / 2.0f});
        }
        return extents;
    }

    cHintLine line;
};

class HintLineLayoutTest : public HintLineTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(HintLineLayoutTest, ItemsStandTheItemGapApartTheLineIsCentredAndTheBandCoversIt) {
    line.Show(GetParam().pieces);
    const std::vector<Extent> extents = Extents();
    ASSERT_EQ(extents.size(), GetParam().items);
    for (std::size_t i = 1; i < extents.size(); ++i) {
        EXPECT_NEAR(extents[i].left - extents[i - 1].right, kGapPixels, 1.5f)
            << "between items " << i - 1 << " and " << i;
    }
    EXPECT_NEAR((extents.front().left + extents.back().right) / 2.0f, kWidth / 2.0f, 1.5f);
    ASSERT_NE(line.Backing(), nullptr);
    EXPECT_TRUE(line.Backing()->IsVisible());
    const Engine::UIRect band = line.Backing()->PixelRect();
    EXPECT_LT(band.left, extents.front().left);
    EXPECT_GT(band.right, extents.back().right);
    for (std::size_t glyph = 0; glyph < cHintLine::kMostGlyphs; ++glyph) {
        const Engine::cUIElementBase& picture = Element("Glyph" + std::to_string(glyph));
        if (!picture.IsVisible()) continue;
        EXPECT_LE(band.bottom, picture.PixelRect().bottom);
        EXPECT_GE(band.top, picture.PixelRect().top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HintLineLayoutTest,
    ::testing::Values(LineCase{"GlyphThenWords", {Action(ePlayerAction::Slash), Words(" sweep the ghosts away")}, 2},
                      LineCase{"WordsGlyphWords",
                               {Words("Hold "), Action(ePlayerAction::Grab), Words(" to pull a ghost in")}, 3},
                      LineCase{"TwoGlyphs", {Action(ePlayerAction::Slash), Action(ePlayerAction::Grab)}, 2}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(HintLineTest, TheBandIsHiddenWithTheLine) {
    line.Show({Action(ePlayerAction::Slash), Words(" slash")});
    ASSERT_TRUE(line.Backing()->IsVisible());
    line.Hide();
    EXPECT_FALSE(line.Backing()->IsVisible());
}

}  // namespace
}  // namespace Game
