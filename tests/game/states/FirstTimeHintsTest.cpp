// The first-time hints of play: a hint shows the first time its thing is
// met, in the glyphs of the device used last, stays long enough to read and
// goes once its thing is done; it is remembered as seen, never shown in a
// cutscene or under the pause menu, and not at all when switched off in the
// options or when the hint file cannot be read.

#include <ostream>
#include <string>

#include "app/cUserSettings.h"
#include "engine/platform/VirtualKeys.h"
#include "game/data/ContentNames.h"
#include "game/data/cControls.h"
#include "game/data/cHintStore.h"
#include "game/states/cCutscene.h"
#include "game/states/cFirstTimeHints.h"
#include "tests/game/states/GameplayFixture.h"

namespace Game {
namespace {

using Sub = cGameState_Prototype1::eSubState;

// The four glyph elements that carry the walk hint, one for each walking key. Legends() joins the
// legend under each of them, so the default bindings read "WASD".
constexpr const char* kWalkGlyphs[] = {"FirstHintGlyph0", "FirstHintGlyph1", "FirstHintGlyph2", "FirstHintGlyph3"};

class FirstTimeHintsTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // Both singletons are destroyed before and after each test, so a key rebound or a hints
        // switch set in one test starts from fresh objects in the next.
        cControls::Destroy();
        cUserSettings::Destroy();
        // Each hint glyph's texture set is provided up front, because the fixture makes none by
        // itself and Texture() reads the set's name.
        for (const char* glyph : Content::kHintGlyphs) ProvideTexture(glyph);
    }
    void TearDown() override {
        cControls::Destroy();
        cUserSettings::Destroy();
        GameplayFixture::TearDown();
    }

    // Enter, then frames up to the first of play itself (the camera may hold the kid a moment first).
    void EnterPlay() {
        state.Enter();
        Frame();
        // This waits at most 500 frames, ten seconds at 0.02 s each, for Playing. Every frame
        // before that must show no hint, and the ASSERT below fails the test if play never begins.
        for (int frame = 0; frame < 500 && state.SubState() != Sub::Playing; ++frame) {
            EXPECT_EQ(Shown(), "") << "nothing while the camera holds the kid";
            Frame();
        }
        ASSERT_EQ(state.SubState(), Sub::Playing);
    }

    const cFirstTimeHints& Hints() const { return state.FirstTimeHints(); }
    // The hint line's visibility decides the result: while the line is hidden this returns "",
    // whatever Current() holds.
    std::string Shown() const { return Hints().Line().Showing() ? Hints().Current() : std::string(); }
    // Holds the walk-up key down for the given seconds, then lets it go.
    void Walk(float seconds) {
        // The press is queued for the next frame and held through the whole Run. The release is
        // queued and applied by one more Frame, so the key is down for the given seconds plus a
        // frame.
        keys_down.push_back(Engine::kVK_W);
        Run(seconds);
        keys_up.push_back(Engine::kVK_W);
        Frame();
    }
    std::string Legends() const {
        std::string legends;
        // A missing legend element adds "(none)" through Text, so a missing legend shows up in the
        // compared string instead of vanishing.
        for (const char* glyph : kWalkGlyphs) legends += Text(glyph + std::string("Legend"));
        return legends;
    }
};

TEST_F(FirstTimeHintsTest, TheWalkHintShowsInPlaysFirstFrameWithTheWalkingKeysAndIsRememberedAtOnce) {
    UseKeyboard();
    EnterPlay();
    ASSERT_EQ(Shown(), "Walk");
    for (const char* glyph : kWalkGlyphs) {
        EXPECT_TRUE(Visible(glyph)) << glyph;
        // Every glyph of the walk hint uses the keycap texture while the keyboard is the device
        // used last.
        EXPECT_EQ(Texture(glyph), Content::kGlyphKeyCap) << glyph;
    }
    EXPECT_EQ(Legends(), "WASD");
    EXPECT_EQ(Text("FirstHintWords0"), "walk the kid");
    // The last glyph ends left of where the words begin, so the glyphs lead the line.
    EXPECT_LT(Element("FirstHintGlyph3")->PixelRect().right, Element("FirstHintWords0")->PixelRect().left);
    // Visible is false both for a hidden fifth glyph and for one that does not exist.
    EXPECT_FALSE(Visible("FirstHintGlyph4"));
    // Walk already counts as seen while it is still on show, so it is marked when it appears.
    EXPECT_TRUE(cHintStore::Instance().IsSeen("Walk"));
    state.Exit();
}

TEST_F(FirstTimeHintsTest, TheWalkHintStaysLongEnoughToReadThenGoesOnceSheHasWalked) {
    UseKeyboard();
    EnterPlay();
    Walk(1.0f);
    EXPECT_EQ(Shown(), "Walk") << "she walked, but the hint has not been up long enough to read";
    // Walk took about one second, so this run carries the time on show about 0.1 s past
    // kLeastSeconds. The walking already happened, so the hint goes as soon as that least time is
    // reached.
    Run(cFirstTimeHints::kLeastSeconds - 1.0f + 0.1f);
    EXPECT_EQ(Shown(), "");
    for (const char* glyph : kWalkGlyphs) EXPECT_FALSE(Visible(glyph)) << glyph;
    EXPECT_FALSE(Visible("FirstHintWords0"));
    state.Exit();
}

TEST_F(FirstTimeHintsTest, AKidWhoNeverWalksKeepsTheHintUntilItsLongestTime) {
    EnterPlay();
    // Half a second short of kMostSeconds the unwalked hint still shows. The one second after that
    // passes the limit, so it goes by time alone.
    Run(cFirstTimeHints::kMostSeconds - 0.5f);
    EXPECT_EQ(Shown(), "Walk");
    Run(1.0f);
    EXPECT_EQ(Shown(), "");
    state.Exit();
}

TEST_F(FirstTimeHintsTest, TheGlyphsFollowTheDeviceUsedLastAndTheBindings) {
    UseKeyboard();
    // Rebinding walk-up to the Up arrow changes only the first legend, which gives "UpASD".
    cControls::Instance().BindKey(ePlayerAction::WalkUp, Engine::kVK_UP);
    EnterPlay();
    EXPECT_EQ(Legends(), "UpASD");
    // After one frame with the pad as the device used last, the line holds a single left-stick
    // glyph. The other three glyphs and the first legend are hidden.
    UsePad();
    Frame();
    EXPECT_EQ(Texture("FirstHintGlyph0"), Content::kGlyphPadLeftStick);
    EXPECT_FALSE(Visible("FirstHintLegend0"));
    for (const char* glyph : {"FirstHintGlyph1", "FirstHintGlyph2", "FirstHintGlyph3"}) EXPECT_FALSE(Visible(glyph));
    EXPECT_EQ(Text("FirstHintWords0"), "walk the kid");
    // Switching back to the keyboard brings the keycaps and all four glyphs back while the same
    // hint stays on show.
    UseKeyboard();
    Frame();
    EXPECT_EQ(Texture("FirstHintGlyph0"), Content::kGlyphKeyCap);
    EXPECT_TRUE(Visible("FirstHintGlyph3"));
    state.Exit();
}

TEST_F(FirstTimeHintsTest, AHintSeenInAnEarlierRunIsNotShownAgain) {
    EnterPlay();
    ASSERT_EQ(Shown(), "Walk");
    state.Exit();
    // Destroying the store and loading it again from the player folder reads back what was
    // recorded, so the second entry finds Walk already seen.
    cHintStore::Destroy();
    ASSERT_TRUE(cHintStore::Instance().Load(PlayerFolder(), "./GameData/XML_Game/"));
    EnterPlay();
    Run(1.0f);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Visible("FirstHintGlyph0"));
    state.Exit();
}

TEST_F(FirstTimeHintsTest, SwitchedOffInTheOptionsNoHintShowsAndOneOnShowGoesAtOnce) {
    // With hints off, entering play neither shows Walk nor marks it as seen. Switching them on
    // shows Walk on the next frame, and switching them off removes it within one frame.
    cUserSettings::Instance().RememberHints(false);
    EnterPlay();
    Run(1.0f);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(cHintStore::Instance().IsSeen("Walk"));
    cUserSettings::Instance().RememberHints(true);
    Frame();
    ASSERT_EQ(Shown(), "Walk");
    cUserSettings::Instance().RememberHints(false);
    Frame();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Visible("FirstHintGlyph0"));
    state.Exit();
}

TEST_F(FirstTimeHintsTest, NoHintShowsDuringTheIntroCutsceneAndTheWalkHintFollowsIt) {
    WriteCutscenes(R"(<Cutscenes>
  <Level0 texture="IntroTS"><Section posX="0.5" posY="0.5" scaleX="1" scaleY="0.9"/></Level0>
</Cutscenes>)");
    // The story's texture and both cutscene overlays need texture sets, since the fixture provides
    // none unless a test does.
    for (const char* texture : {"IntroTS", cCutscene::kBlackOverlayTexture, cCutscene::kFrameOverlayTexture}) {
        ProvideTexture(texture);
    }
    state.Enter();
    // The intro gets up to 1500 frames, which is 30 s. On every frame before play nothing shows
    // and Walk stays unseen.
    for (int frame = 0; frame < 1500 && state.SubState() != Sub::Playing; ++frame) {
        ASSERT_EQ(Shown(), "") << "frame " << frame << " of the intro";
        ASSERT_FALSE(Visible("FirstHintGlyph0"));
        ASSERT_FALSE(cHintStore::Instance().IsSeen("Walk")) << "not seen while the story is told";
        Frame();
    }
    ASSERT_EQ(state.SubState(), Sub::Playing);
    EXPECT_EQ(Shown(), "Walk") << "the first frame of play shows it";
    state.Exit();
}

TEST_F(FirstTimeHintsTest, ThePauseMenuHidesTheHintAndStopsItsClock) {
    EnterPlay();
    OpenPauseMenu();
    EXPECT_FALSE(Visible("FirstHintGlyph0"));
    // If the hint's clock ran under the menu, kMostSeconds plus one second would end the hint.
    // After Escape and the fade, Walk must still show.
    Run(cFirstTimeHints::kMostSeconds + 1.0f);
    Tap(Engine::kVK_ESCAPE);
    Run(cGameState_Prototype1::kFadeDuration + 0.1f);
    ASSERT_EQ(state.SubState(), Sub::Playing);
    EXPECT_EQ(Shown(), "Walk") << "the time under the menu does not count";
    EXPECT_TRUE(Visible("FirstHintGlyph0"));
    state.Exit();
}

TEST_F(FirstTimeHintsTest, AnUnreadableHintFileIsOneLogLineAndNoHints) {
    // The file is cut off inside an attribute, so it cannot be parsed.
    WriteGameFile("Hints.xml", "<Hints><Hint name=\"Walk\" text=");
    state.Enter();
    Run(1.0f);
    EXPECT_EQ(Shown(), "");
    const std::string log = Log();
    const std::string line = "Error: Hints: cannot read";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    // The first and last matches fall at the same place, so the error line is written once over
    // the whole second of play.
    EXPECT_EQ(log.find(line), log.rfind(line)) << log;
    state.Exit();
}

// A thing of the level meets the kid on open ground, after she has learnt to walk.
struct Meeting {
    const char* thing;      // the level element, a few units from the kid
    const char* seen;       // the hint seen before the meeting, besides walking
    const char* hint;       // "" for none
    const char* first;      // the texture of the line's first glyph; "" for a line of words first
};

// gtest prints each parameter through PrintTo, so a failing case is named by its level element.
void PrintTo(const Meeting& meeting, std::ostream* out) { *out << meeting.thing; }

class HintMeetingTest : public FirstTimeHintsTest, public ::testing::WithParamInterface<Meeting> {};

TEST_P(HintMeetingTest, ThingsNearTheKidShowTheirHint) {
    const Meeting& meeting = GetParam();
    WriteLevel(0, std::string("<LevelRoot><Kid posX=\"0\" posY=\"-0.9\" posZ=\"0\"/>") + meeting.thing + "</LevelRoot>");
    // Walk is marked seen so it does not take the line first. The seen field marks an earlier hint
    // the expected one follows, for example Grab once Slash is seen.
    cHintStore::Instance().MarkSeen("Walk");
    if (*meeting.seen != '\0') cHintStore::Instance().MarkSeen(meeting.seen);
    UseKeyboard();
    EnterPlay();
    EXPECT_EQ(Shown(), meeting.hint);
    // Glyph 0 is expected only when first names a texture; otherwise the line starts with words
    // and glyph 0 stays hidden.
    if (*meeting.first != '\0') {
        EXPECT_TRUE(Visible("FirstHintGlyph0"));
        EXPECT_EQ(Texture("FirstHintGlyph0"), meeting.first);
    } else {
        EXPECT_FALSE(Visible("FirstHintGlyph0"));
    }
    // The words show exactly when a hint is expected.
    EXPECT_EQ(Visible("FirstHintWords0"), *meeting.hint != '\0');
    state.Exit();
}

// The same BasicEnemy at 4 units gives Slash, or Grab once Slash is seen. At 20 units it gives
// none. The Key and the LockedDoor both give the Key hint.
INSTANTIATE_TEST_SUITE_P(
    Things, HintMeetingTest,
    ::testing::Values(
        Meeting{R"(<BasicEnemy posX="4" posY="-0.9" posZ="0"/>)", "", "Slash", Content::kGlyphMouseLeft},
        Meeting{R"(<BasicEnemy posX="4" posY="-0.9" posZ="0"/>)", "Slash", "Grab", Content::kGlyphMouseRight},
        Meeting{R"(<BasicEnemy posX="20" posY="-0.9" posZ="0"/>)", "", "", ""},
        Meeting{R"(<Key posX="0" posY="-0.9" posZ="4"/>)", "", "Key", ""},
        Meeting{R"(<LockedDoor posX="0" posY="-0.9" posZ="5" scaleX="2" scaleY="2" scaleZ="2"/>)", "", "Key", ""},
        Meeting{R"(<StaticSpikeTrap posX="3" posY="-0.9" posZ="0"/>)", "", "Spikes", ""},
        Meeting{R"(<BombEnemy posX="5" posY="-0.9" posZ="0"/>)", "", "Bomb", Content::kGlyphMouseRight},
        Meeting{R"(<WitchEnemy posX="5" posY="-0.9" posZ="0"/>)", "Slash", "Witch", Content::kGlyphMouseRight},
        Meeting{R"(<DragEnemy posX="5" posY="-0.9" posZ="0"/>)", "", "Drag", Content::kGlyphMouseRight},
        Meeting{R"(<ChallengePoint posX="0" posY="-0.9" posZ="5" scaleX="8" scaleY="2" scaleZ="3"/>)", "", "Challenge",
                ""}));

// Two things met at once: the second waits until the first has gone.
TEST_F(FirstTimeHintsTest, AThingMetWhileAnotherHintShowsWaitsItsTurn) {
    WriteLevel(0, R"(<LevelRoot><Kid posX="0" posY="-0.9" posZ="0"/><Key posX="0" posY="-0.9" posZ="4"/>
        <StaticSpikeTrap posX="3" posY="-0.9" posZ="0"/></LevelRoot>)");
    cHintStore::Instance().MarkSeen("Walk");
    EnterPlay();
    // Key takes the line, and Spikes is met too but only waits, so it is not yet marked seen.
    ASSERT_EQ(Shown(), "Key");
    EXPECT_FALSE(cHintStore::Instance().IsSeen("Spikes"));
    // Once kMostSeconds has passed, Key goes by time and the waiting Spikes shows, being marked
    // seen as it appears.
    Run(cFirstTimeHints::kMostSeconds + 0.1f);
    EXPECT_EQ(Shown(), "Spikes");
    EXPECT_TRUE(cHintStore::Instance().IsSeen("Spikes"));
    state.Exit();
}

}  // namespace
}  // namespace Game
