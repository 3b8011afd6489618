// cCutscene: the picture story's pictures and framings as Build makes them,
// its timing without input, with the left button held and with Skip at every
// phase, the moves' law, the fades' square law, the frame's breathing, the
// reading of the cutscene file with its faults, the decoration batches it
// hides, and a Destroy that gives every picture back once.

#include "game/states/cCutscene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUITextbox.h"
#include "game/entities/scenery/cDecoration.h"
#include "tests/engine/ui/GUIFixture.h"
#include "tests/game/entities/scenery/SceneryFixture.h"
#include "tests/support/BuildPaths.h"

namespace Game {
namespace {

using Phase = cCutscene::ePhase;
using Framing = cCutscene::Framing;

// Fifty frames a second. The timing tests count frames and multiply by kDt, so a one-second fade
// is about fifty updates.
constexpr float kDt = 0.02f;
// A timed step (a fade, a rest, a move) may take a frame or two more than its time: a rest looks at its
// clock before it advances it, and frame times add up in single precision.
constexpr float kStepSlack = 2.5f * kDt;
// This is the texture set the fixture makes as a 64 x 32 sheet. The sprite events and the Read
// tests expect this exact name on the picture.
constexpr const char* kStory = "StoryTS";

// kWhole is the usual first framing: centred, full width and 0.9 of the height. The Build test
// expects a 1000 x 450 quad from it.
const Framing kWhole{{0.5f, 0.5f}, {1.0f, 0.9f}};
// kLeft and kRight differ from kWhole and from each other in every position and scale component. A
// move that got any one component wrong would therefore fail the interpolation checks.
const Framing kLeft{{0.2f, 0.6f}, {2.0f, 1.5f}};
const Framing kRight{{0.8f, 0.4f}, {1.5f, 2.0f}};

class CutsceneTest : public GUIFixture {
protected:
    // The fixture makes the picture's sheet and both overlay sheets the cutscene names. A picture
    // whose set is missing is logged and left out, as the NoSuchTS test shows.
    CutsceneTest() {
        MakeSheet(kStory, 64, 32);
        MakeSheet(cCutscene::kBlackOverlayTexture, 4, 4);
        MakeSheet(cCutscene::kFrameOverlayTexture, 64, 32);
    }

    // The decoration batches singleton is destroyed after each test. Otherwise batches touched by
    // one story would carry into the next test.
    ~CutsceneTest() override { cDecorationBatches::Destroy(); }

    // Build always gets kWhole as the first framing, followed by the framings given here. An empty
    // list gives a one-framing story.
    static std::unique_ptr<cCutscene> Story(std::vector<Framing> next = {}) {
        return cCutscene::Build(kStory, kWhole, std::move(next));
    }

    // Seconds of frames until the story finishes (limit: a minute), noting the phase after each frame.
    float PlayToTheEnd(cCutscene& story) {
        // The phases are cleared here so that FramesIn counts only this call's frames.
        phases.clear();
        // 3000 frames of 0.02 s is the minute limit.
        for (int frame = 1; frame <= 3000; ++frame) {
            story.Update(kDt);
            phases.push_back(story.Phase());
            // The time returned is the whole frames played: a story that finishes on frame 350
            // returns 7.0 s.
            if (story.Finished()) return static_cast<float>(frame) * kDt;
        }
        // If the story has not finished within a minute, this returns -1, which fails every
        // EXPECT_NEAR against 7, 13 or 19 seconds.
        return -1.0f;
    }

    void Play(cCutscene& story, float seconds) {
        // The half-frame margin keeps float drift from adding a frame. For 0.5 s, t reaches about
        // 0.48 after 24 steps, which is still below 0.49, so exactly 25 updates run.
        for (float t = 0.0f; t < seconds - kDt / 2; t += kDt) story.Update(kDt);
    }

    // Each entry is the phase after one frame, so FramesIn times kDt is roughly the seconds spent
    // in that phase.
    int FramesIn(Phase phase) const { return static_cast<int>(std::count(phases.begin(), phases.end(), phase)); }

    // This reads the picture sprite's emissive alpha as its opacity. Picture() is null for a
    // missing texture set, so only call this on stories that have a picture.
    static float PictureAlpha(const cCutscene& story) { return story.Picture()->Sprite().emissive.a; }

    // Matches are exact, so "remove-sprite" counts only events with no layer or name after them.
    int Events(const std::string& event) const {
        return static_cast<int>(std::count(layers.events.begin(), layers.events.end(), event));
    }

    std::vector<Phase> phases;
};

TEST_F(CutsceneTest, BuildMakesTheBlackThePictureAtItsFirstFramingAndTheFrameOverIt) {
    auto story = Story({kLeft});
    ASSERT_NE(story->Picture(), nullptr);
    ASSERT_NE(story->BlackOverlay(), nullptr);
    ASSERT_NE(story->FrameOverlay(), nullptr);
    // Three sprites go into layers 7, 8 and 9: the black under everything, the picture, and the
    // frame overlay on top.
    EXPECT_EQ(layers.events, (std::vector<std::string>{"add-sprite 7 BlackOverlayTS", "add-sprite 8 StoryTS",
                                                        "add-sprite 9 CutsceneOverlayTS"}));
    const Engine::cUIImage& picture = *story->Picture();
    EXPECT_FLOAT_EQ(picture.posX, 0.5f);
    EXPECT_FLOAT_EQ(picture.posY, 0.5f);
    // The quad is the first framing's size and the element scale multiplies it.
    EXPECT_FLOAT_EQ(picture.Sprite().Width(), 1.0f * 1000.0f);
    EXPECT_FLOAT_EQ(picture.Sprite().Height(), 0.9f * 500.0f);
    EXPECT_FLOAT_EQ(picture.scaleX, 1.0f);
    EXPECT_FLOAT_EQ(picture.scaleY, 0.9f);
    // The element's scaleY of 0.9 applies to a quad that is already 0.9 high, so the drawn height
    // is 0.9 x 0.9 = 0.81 of 500 pixels.
    EXPECT_FLOAT_EQ(picture.transform.m[1][1] * picture.Sprite().Height(), 0.81f * 500.0f)
        << "shown 0.9 x 0.9 of the screen high";
    EXPECT_FLOAT_EQ(story->BlackOverlay()->Sprite().Width(), 1000.0f);
    EXPECT_FLOAT_EQ(story->FrameOverlay()->Sprite().emissive.a, 0.75f);
    // Sections holds only the framings after the first one. Captions, in the caption tests, holds
    // one entry for every framing.
    EXPECT_EQ(story->Sections(), std::vector<Framing>{kLeft}) << "the first framing is not stored";
    EXPECT_EQ(story->Phase(), Phase::FadeIn);
    for (const Engine::cUIImage* image : {story->BlackOverlay(), story->Picture(), story->FrameOverlay()}) {
        EXPECT_TRUE(image->IsVisible());
    }
    EXPECT_FLOAT_EQ(PictureAlpha(*story), 0.0f) << "the picture starts unseen";
    EXPECT_FALSE(story->Finished());
}

TEST_F(CutsceneTest, OneFramingFadesInRestsFiveSecondsAndFadesOutInAboutSeven) {
    auto story = Story();
    const float seconds = PlayToTheEnd(*story);
    // 1 s fade-in, 5 s rest and 1 s fade-out make 7 s. The tolerance allows one step of slack for
    // each of the three timed steps.
    EXPECT_NEAR(seconds, 7.0f, 3 * kStepSlack);
    EXPECT_NEAR(FramesIn(Phase::FadeIn) * kDt, 1.0f, kStepSlack);
    EXPECT_NEAR(FramesIn(Phase::Hold) * kDt, 5.0f, kStepSlack);
    EXPECT_NEAR(FramesIn(Phase::FadeOut) * kDt, 1.0f, kStepSlack);
    EXPECT_EQ(FramesIn(Phase::Move), 0);
    EXPECT_EQ(story->Phase(), Phase::Done);
    for (const Engine::cUIImage* image : {story->BlackOverlay(), story->Picture(), story->FrameOverlay()}) {
        EXPECT_FALSE(image->IsVisible());
    }
    // Further updates after Done must leave the story at Done.
    Play(*story, 1.0f);
    EXPECT_EQ(story->Phase(), Phase::Done) << "the story never leaves its end";
}

TEST_F(CutsceneTest, EachMoveTakesOneSecondLinearlyAndEndsExactlyOnItsFraming) {
    auto story = Story({kLeft, kRight});
    std::vector<std::vector<Framing>> moves;
    Phase before = story->Phase();
    float seconds = 0.0f;
    // The sixty-second guard stops the loop if the story never finishes.
    while (!story->Finished() && seconds < 60.0f) {
        story->Update(kDt);
        seconds += kDt;
        // The poses of the updates that ran a move, move by move.
        if (before == Phase::Move) {
            const Engine::cUIImage& p = *story->Picture();
            moves.back().push_back({{p.posX, p.posY}, {p.scaleX, p.scaleY}});
        }
        // A new list starts on the update that turns the phase into Move. That update ran the
        // rest, so its pose is not part of the move.
        if (story->Phase() == Phase::Move && before != Phase::Move) moves.emplace_back();
        before = story->Phase();
    }
    // Three rests of 5 s, two moves of 1 s and two fades of 1 s make 19 s.
    EXPECT_NEAR(seconds, 6.0f * 3 + 1, 7 * kStepSlack) << "three rests, two moves and two fades";
    ASSERT_EQ(moves.size(), 2u);
    const Framing ends[] = {kLeft, kRight};
    const Framing starts[] = {kWhole, kLeft};
    for (std::size_t m = 0; m < 2; ++m) {
        EXPECT_NEAR(moves[m].size() * kDt, 1.0f, kStepSlack) << "move " << m;
        EXPECT_EQ(moves[m].back(), ends[m]) << "move " << m << " ends exactly on its framing";
        for (std::size_t f = 0; f < moves[m].size(); ++f) {
            // The f-th recorded pose lies (f+1) frames into the move: f = 24 gives t = 0.5,
            // half-way from start to end. The clamp to 1 makes the last pose equal the end
            // framing.
            const float t = std::min(1.0f, (f + 1) * kDt);
            const Framing& a = starts[m];
            const Framing& b = ends[m];
            EXPECT_NEAR(moves[m][f].position.x, a.position.x + (b.position.x - a.position.x) * t, 1e-4f);
            EXPECT_NEAR(moves[m][f].position.y, a.position.y + (b.position.y - a.position.y) * t, 1e-4f);
            EXPECT_NEAR(moves[m][f].scale.x, a.scale.x + (b.scale.x - a.scale.x) * t, 1e-4f);
            EXPECT_NEAR(moves[m][f].scale.y, a.scale.y + (b.scale.y - a.scale.y) * t, 1e-4f);
        }
    }
    EXPECT_EQ(story->SectionIndex(), 2u);
}

TEST_F(CutsceneTest, TheLeftButtonHeldCutsEveryRestToOneFrame) {
    auto story = Story({kLeft, kRight});
    // The button goes down and is never released, so it stays held for the whole run.
    Engine::cMouseState::Instance().ButtonDown(0);
    const float seconds = PlayToTheEnd(*story);
    // Fade-in, two moves and the fade-out: four seconds, and one frame for each of the three rests.
    EXPECT_NEAR(seconds, 4.0f + 3 * kDt, 4 * kStepSlack);
    // Each of the three rests lasts exactly one frame while the button is held.
    EXPECT_EQ(FramesIn(Phase::Hold), 3);
    EXPECT_NEAR(FramesIn(Phase::Move) * kDt, 2.0f, 2 * kStepSlack);
}

// Skip during a rest starts the fade-out at once; during a fade-in or a move
// it is kept until the next rest begins, and that rest ends the story.
TEST_F(CutsceneTest, SkipDuringARestStartsTheFadeOutAndOtherwiseAtTheNextRest) {
    struct Case {
        const char* when;
        float at;
        Phase phase;
        float rest_begins;  // when the rest that ends the story begins
    };
    // With kWhole then kLeft, the story runs: fade-in 0–1 s, rest 1–6 s, move 6–7 s, rest 7–12 s,
    // fade-out 12–13 s. A skip at 0.5 s waits for the rest at 1 s, so the story ends at 2 s. A
    // skip at 6.5 s waits for the rest at 7 s, so it ends at 8 s.
    for (const Case& c : {Case{"fade-in", 0.5f, Phase::FadeIn, 1.0f}, Case{"first rest", 3.0f, Phase::Hold, 3.0f},
                          Case{"move", 6.5f, Phase::Move, 7.0f}, Case{"last rest", 9.0f, Phase::Hold, 9.0f}}) {
        auto story = Story({kLeft});
        Play(*story, c.at);
        EXPECT_EQ(story->Phase(), c.phase) << c.when;
        story->Skip();
        // The skip time plus the remaining play time gives the total, which is compared with the
        // start of the ending rest plus one second of fade-out.
        EXPECT_NEAR(c.at + PlayToTheEnd(*story), c.rest_begins + 1.0f, 4 * kStepSlack)
            << c.when << ": one second of fade-out from the rest on, where the story takes 13 s";
    }
}

TEST_F(CutsceneTest, ThePictureFadesBothWaysOnASquareLaw) {
    auto story = Story();
    Play(*story, 0.5f);
    // On a square law, half the fade's time gives 0.5 squared, which is 0.25.
    EXPECT_NEAR(PictureAlpha(*story), 0.25f, 0.01f) << "a quarter of the way half-way through the fade-in";
    // The extra frame carries the story past the fade-in's end, allowing for a step's slack, so
    // the phase is already Hold.
    Play(*story, 0.5f + kDt);
    ASSERT_EQ(story->Phase(), Phase::Hold);
    EXPECT_FLOAT_EQ(PictureAlpha(*story), 1.0f) << "opaque all through the rest";
    while (story->Phase() == Phase::Hold) story->Update(kDt);
    ASSERT_EQ(story->Phase(), Phase::FadeOut);
    Play(*story, 0.5f);
    EXPECT_NEAR(PictureAlpha(*story), 0.25f, 0.01f) << "a quarter of the way half-way through the fade-out";
}

TEST_F(CutsceneTest, TheFrameBreathesFromOnePointOneTwoAtPhaseZeroToOnePointOneAtPi) {
    auto story = Story();
    // A zero-length update poses the frame without advancing its phase, so the scale read here is
    // the one for phase 0.
    story->Update(0.0f);
    EXPECT_FLOAT_EQ(story->FrameOverlay()->scaleX, 1.12f);
    EXPECT_FLOAT_EQ(story->FrameOverlay()->scaleY, 1.12f);
    // Thirty radians a second: this step takes the phase to pi, which the next update poses.
    story->Update(std::numbers::pi_v<float> / 30.0f);
    // This zero-length update poses the frame at the phase of pi reached by the previous step.
    story->Update(0.0f);
    EXPECT_FLOAT_EQ(story->FrameOverlay()->scaleX, 1.1f);
    EXPECT_FLOAT_EQ(story->FrameOverlay()->scaleY, 1.1f);
}

TEST_F(CutsceneTest, DestroyGivesEveryPictureBackOnceAndStopsTheStory) {
    auto story = Story({kLeft});
    Play(*story, 2.0f);
    story->Destroy();
    // Three sprites are given back: the black, the picture and the frame. This story has no
    // caption.
    EXPECT_EQ(Events("remove-sprite"), 3);
    EXPECT_EQ(story->Picture(), nullptr);
    EXPECT_EQ(story->Phase(), Phase::None);
    // An update and a second Destroy after the first, and then the destructor run by reset, must
    // give nothing back again.
    story->Update(kDt);
    story->Destroy();
    story.reset();
    EXPECT_EQ(Events("remove-sprite"), 3) << "nothing is given back twice";
    EXPECT_TRUE(gui().Elements().empty());
}

TEST_F(CutsceneTest, APictureWithoutItsTextureSetIsLeftOutAndTheStoryStillEnds) {
    auto story = cCutscene::Build("NoSuchTS", kWhole, {kLeft});
    EXPECT_EQ(story->Picture(), nullptr);
    EXPECT_NE(story->BlackOverlay(), nullptr);
    EXPECT_NE(EngineLog().find("Error: cutscene: there is no texture set \"NoSuchTS\"; its picture is left out"),
              std::string::npos)
        << EngineLog();
    // The missing picture does not shorten the story. Two framings still take 1 + 5 + 1 + 5 + 1 =
    // 13 s.
    EXPECT_NEAR(PlayToTheEnd(*story), 13.0f, 4 * kStepSlack);
    EXPECT_FALSE(story->BlackOverlay()->IsVisible());
}

// ---- Reading the cutscene file ---------------------------------------------------

TEST_F(CutsceneTest, ReadFindsTheNamedStoryAmongTheRootsChildrenWithItsFramingsInOrder) {
    // Level1 comes first, so the story is found by its name rather than by position. "0.2f" must
    // read as 0.2 without an error. The bare Section reads as all defaults.
    dir.Write("cutscenes.xml", R"(<AnyRoot>
  <Level1 texture="OtherTS"><Section posX="9"/></Level1>
  <Level0 texture="StoryTS">
    <Section posX="0.25" posY="0.75" scaleX="1.5" scaleY="0.5"/>
    <Section posX="0.2f" posY="0.6" scaleX="2" scaleY="1.5"/>
    <Section/>
  </Level0>
</AnyRoot>)");
    auto story = cCutscene::Read("cutscenes.xml", "Level0");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Picture()->Sprite().TextureSet()->Name(), kStory);
    EXPECT_FLOAT_EQ(story->Picture()->posX, 0.25f);
    EXPECT_FLOAT_EQ(story->Picture()->posY, 0.75f);
    EXPECT_FLOAT_EQ(story->Picture()->scaleX, 1.5f);
    EXPECT_FLOAT_EQ(story->Picture()->scaleY, 0.5f);
    // A framing with no attributes reads 1 for both position components and both scale components.
    const Framing defaults{{1.0f, 1.0f}, {1.0f, 1.0f}};
    EXPECT_EQ(story->Sections(), (std::vector<Framing>{{{0.2f, 0.6f}, {2.0f, 1.5f}}, defaults}))
        << "a missing attribute reads as 1";
    EXPECT_EQ(EngineLog().find("Error"), std::string::npos) << EngineLog();
}

TEST_F(CutsceneTest, ReadTellsNoStoryForAnAbsentEmptyOrUnframedElementAndLogsTheFaults) {
    struct Case {
        const char* what;
        const char* file;  // null: there is no file
        const char* logged;  // null: nothing is logged
    };
    const Case cases[] = {
        {"no file", nullptr,
         "Error: the cutscene file \"cutscenes.xml\" could not be read; there is no cutscene Level0"},
        {"malformed file", "<Cutscenes><Level0 texture=\"StoryTS\">", "could not be read"},
        {"no such element", R"(<C><Level1 texture="StoryTS"><Section/></Level1></C>)", nullptr},
        {"only nested deeper", R"(<C><Group><Level0 texture="StoryTS"><Section/></Level0></Group></C>)", nullptr},
        {"no texture", R"(<C><Level0><Section/></Level0></C>)", nullptr},
        {"an empty texture", R"(<C><Level0 texture=""><Section/></Level0></C>)", nullptr},
        {"a texture but no section", R"(<C><Level0 texture="StoryTS"/></C>)",
         "Error: cutscene Level0 names the picture \"StoryTS\" but has no Section to show it in"},
    };
    for (const Case& c : cases) {
        // Each case starts with no file and no log. The logger is destroyed so that the log read
        // afterwards holds only this case's lines.
        std::filesystem::remove(dir.File("cutscenes.xml"));
        std::filesystem::remove(dir.File("Engine.log"));
        Engine::cLog::Destroy();
        if (c.file != nullptr) dir.Write("cutscenes.xml", c.file);
        // Every case gives no story, including the malformed file and a texture with no Section.
        EXPECT_EQ(cCutscene::Read("cutscenes.xml", "Level0"), nullptr) << c.what;
        const std::string log = EngineLog();
        if (c.logged != nullptr) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << "\n" << log;
        } else {
            // Where no message is expected, the case must be silent: no Error appears in the log
            // at all.
            EXPECT_EQ(log.find("Error"), std::string::npos) << c.what << "\n" << log;
        }
        // No sprite is made in any failing case.
        EXPECT_TRUE(layers.events.empty()) << c.what << ": no picture is made";
    }
}

TEST_F(CutsceneTest, AFramingValueThatIsNoNumberIsLoggedAndReadsAsOne) {
    // The bad posX must not stop the next attribute: scaleY is still read as 0.5.
    dir.Write("cutscenes.xml", R"(<C><Final texture="StoryTS"><Section posX="left" scaleY="0.5"/></Final></C>)");
    auto story = cCutscene::Read("cutscenes.xml", "Final");
    ASSERT_NE(story, nullptr);
    EXPECT_FLOAT_EQ(story->Picture()->posX, 1.0f);
    EXPECT_FLOAT_EQ(story->Picture()->scaleY, 0.5f);
    EXPECT_NE(EngineLog().find("Error: cutscene Final: Section posX=\"left\" is no number; it reads as 1"),
              std::string::npos)
        << EngineLog();
}

// ---- Captions ------------------------------------------------------------------------

// Three framings with words under the first and the last: each rests with its
// own words; the middle one rests without any.
constexpr const char* kCaptionedStory = R"(<C><Level0 texture="StoryTS">
  <Section posX="0.5" caption="Once upon a night"/>
  <Section posX="0.2"/>
  <Section posX="0.8" caption="  and home again  "/>
</Level0></C>)";

TEST_F(CutsceneTest, ReadGivesEachFramingItsCaptionBelowTheFrameAndOverThePicture) {
    dir.Write("cutscenes.xml", kCaptionedStory);
    auto story = cCutscene::Read("cutscenes.xml", "Level0");
    ASSERT_NE(story, nullptr);
    // The middle framing's empty string keeps the captions aligned with the framings, one entry
    // for each.
    EXPECT_EQ(story->Captions(), (std::vector<std::string>{"Once upon a night", "", "and home again"}))
        << "spaces round the words are dropped";
    ASSERT_NE(story->Caption(), nullptr);
    // A caption adds a band drawn from BlackOverlayTS in the frame's layer 9, then its text in the
    // same layer after the band.
    EXPECT_EQ(layers.events, (std::vector<std::string>{"add-sprite 7 BlackOverlayTS", "add-sprite 8 StoryTS",
                                                        "add-sprite 9 CutsceneOverlayTS", "add-sprite 9 BlackOverlayTS",
                                                        "add-text 9"}))
        << "the band in the frame's layer, the words drawn after it";
    const Engine::cUITextbox& text = *story->Caption()->Text();
    EXPECT_EQ(text.Font().font, gui().ScreenFont()) << "the screens' font";
    // Low inside the frame's clear middle (12.5% off each edge, enlarged at most 1.12 round the middle).
    const float inner_edge = 0.5f - 0.375f * cCutscene::kFrameScaleAtRest;
    EXPECT_GT(cCutsceneCaption::kCentre.y - cCutsceneCaption::kHeight / 2, inner_edge);
    EXPECT_GT(cCutsceneCaption::kCentre.x - cCutsceneCaption::kWidth / 2, inner_edge);
    // The caption's top edge stays under 0.3 of the screen height.
    EXPECT_LT(cCutsceneCaption::kCentre.y + cCutsceneCaption::kHeight / 2, 0.3f) << "below the faces";
    EXPECT_EQ(EngineLog().find("Error"), std::string::npos) << EngineLog();
}

TEST_F(CutsceneTest, EachRestShowsItsFramingsWordsWhichFadeWithThePictureAndCrossInAMove) {
    dir.Write("cutscenes.xml", kCaptionedStory);
    auto story = cCutscene::Read("cutscenes.xml", "Level0");
    ASSERT_NE(story, nullptr);
    const cCutsceneCaption& caption = *story->Caption();
    // A hidden textbox reports "(none)" whatever text it still holds. So "shows none" means
    // hidden, not empty text.
    const auto words = [&] { return caption.Text()->IsVisible() ? caption.Text()->Text() : std::string("(none)"); };
    const auto alpha = [&] { return caption.Text()->Font().emissive.a; };
    Play(*story, 0.5f);
    EXPECT_EQ(words(), "Once upon a night");
    EXPECT_NEAR(alpha(), PictureAlpha(*story), 1e-6f) << "the words fade in with the picture";
    // The band's alpha tracks the words' alpha scaled by kBandAlpha, so the band fades together
    // with the words.
    EXPECT_NEAR(caption.Band()->Sprite().emissive.a, cCutsceneCaption::kBandAlpha * alpha(), 1e-6f);
    // At 3 s in total the story is inside the first rest, so the words are fully opaque.
    Play(*story, 2.5f);
    EXPECT_EQ(words(), "Once upon a night");
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_TRUE(caption.Band()->IsVisible());
    // This waits for the phase to turn to Move, then plays on; the frame that turned it counts as
    // one of the seconds asked for.
    const auto into_the_next_move = [&](float seconds) {
        while (story->Phase() != Phase::Move) story->Update(kDt);
        Play(*story, seconds - kDt);
    };
    into_the_next_move(0.25f);
    EXPECT_EQ(words(), "Once upon a night");
    // 0.25 s into a first half of 0.5 s leaves the old words at about half their alpha.
    EXPECT_NEAR(alpha(), 0.5f, 0.05f) << "the words left behind fade out over the first half";
    // 1.5 s more ends the move and lands in the middle framing's rest, which has no words.
    Play(*story, 1.5f);
    ASSERT_EQ(story->Phase(), Phase::Hold);
    EXPECT_EQ(words(), "(none)") << "a framing without words shows none";
    EXPECT_FALSE(caption.Band()->IsVisible());
    into_the_next_move(0.75f);
    EXPECT_EQ(words(), "and home again");
    // 0.75 s into the move is a quarter second into its second half, so the incoming words stand
    // at about 0.5 alpha.
    EXPECT_NEAR(alpha(), 0.5f, 0.05f) << "the next framing's words fade in over the second half";
    Play(*story, 2.0f);
    ASSERT_EQ(story->Phase(), Phase::Hold);
    EXPECT_EQ(words(), "and home again");
    while (story->Phase() == Phase::Hold) story->Update(kDt);
    Play(*story, 0.5f);
    EXPECT_NEAR(alpha(), PictureAlpha(*story), 1e-6f) << "and fade out with it";
    PlayToTheEnd(*story);
    EXPECT_FALSE(caption.Text()->IsVisible());
    EXPECT_FALSE(caption.Band()->IsVisible());
    story->Destroy();
    // Four sprites come back, the band making the fourth, along with the caption's one text.
    EXPECT_EQ(Events("remove-sprite"), 4);
    EXPECT_EQ(Events("remove-text"), 1);
    EXPECT_TRUE(gui().Elements().empty());
}

// The fixture's band is 700 pixels across: 56 letters of the 20-pixel font fit on one line, 70 do not.
TEST_F(CutsceneTest, WordsTooWideForOneLineGrowTheBandUpwardToTwoLinesItsLowerEdgeKept) {
    const std::string short_words(56, 'a');
    // "The fairy " is 10 letters, plus 60 more gives 70, which is too many for one line.
    const std::string long_words = "The fairy " + std::string(60, 'b');
    EXPECT_EQ(cCutsceneCaption::LinesFor(short_words), 1);
    EXPECT_EQ(cCutsceneCaption::LinesFor(long_words), 2);
    // This passes one caption for each framing: the short words rest with kWhole and the long
    // words with kLeft.
    auto story = cCutscene::Build(kStory, kWhole, {kLeft}, {short_words, long_words});
    const cCutsceneCaption& caption = *story->Caption();
    // At 3 s the story is in the first rest: a one-line band of kHeight, centred on kCentre.
    Play(*story, 3.0f);
    EXPECT_FLOAT_EQ(caption.Band()->height, cCutsceneCaption::kHeight);
    EXPECT_FLOAT_EQ(caption.Band()->posY, cCutsceneCaption::kCentre.y);
    // At 9 s the story is in the second rest, which began at 7 s, so the long words show.
    Play(*story, 6.0f);
    ASSERT_EQ(caption.Text()->Text(), long_words);
    for (const Engine::cUIElementBase* element :
         {static_cast<const Engine::cUIElementBase*>(caption.Band()),
          static_cast<const Engine::cUIElementBase*>(caption.Text())}) {
        // Two 25-pixel lines and 8 pixels above and below, of 500.
        EXPECT_FLOAT_EQ(element->height, 66.0f / 500.0f);
        EXPECT_FLOAT_EQ(element->posY - element->height / 2, cCutsceneCaption::kBottom) << "its lower edge kept";
    }
    // The band sprite's pixel height is 66, which is the 66/500 of a 500-pixel screen height.
    EXPECT_FLOAT_EQ(caption.Band()->Sprite().Height(), 66.0f);
}

TEST_F(CutsceneTest, AStoryWithoutWordsMakesNoCaption) {
    // Neither file has words: one has no caption attributes, the other only empty or space-only
    // ones, which trim to nothing.
    for (const char* file : {R"(<C><Level0 texture="StoryTS"><Section/><Section/></Level0></C>)",
                             R"(<C><Level0 texture="StoryTS"><Section caption=""/><Section caption="  "/></Level0></C>)"}) {
        layers.events.clear();
        dir.Write("cutscenes.xml", file);
        auto story = cCutscene::Read("cutscenes.xml", "Level0");
        ASSERT_NE(story, nullptr) << file;
        EXPECT_EQ(story->Caption(), nullptr) << file;
        EXPECT_EQ(layers.events, (std::vector<std::string>{"add-sprite 7 BlackOverlayTS", "add-sprite 8 StoryTS",
                                                            "add-sprite 9 CutsceneOverlayTS"}))
            << file;
        // Without captions the timing is unchanged: two framings still take 13 s.
        EXPECT_NEAR(PlayToTheEnd(*story), 13.0f, 4 * kStepSlack) << file;
    }
    EXPECT_EQ(EngineLog().find("Error"), std::string::npos) << EngineLog();
}

TEST_F(CutsceneTest, ABadCaptionIsLoggedAndMended) {
    // 25 letters plus 70 plus " and on" make 102. The 70-letter word runs past letter 90, so the
    // cut falls after the "on" that ends at letter 24, and the trailing space goes.
    const std::string long_words = "The kid walked on and on " + std::string(70, 'a') + " and on";
    struct Case {
        const char* what;
        std::string attribute;  // as written in the file
        std::string read;
        const char* logged;
    };
    // The XML escapes put a real line feed and tab into the attribute, and each reads as a space.
    // A 95-letter word has no break to cut at, so it is cut at 90 letters.
    const Case cases[] = {
        {"a line feed and a tab", "Once&#10;upon&#9;a night", "Once upon a night",
         "Error: cutscene Final: Section 1 caption holds control characters; they read as spaces"},
        {"too long for the band", long_words, "The kid walked on and on",
         "Error: cutscene Final: Section 1 caption is 102 characters long, more than the 90 a line holds; it is cut "
         "after its last whole word"},
        {"one word too long", std::string(95, 'o'), std::string(90, 'o'), "is 95 characters long"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir.File("Engine.log"));
        Engine::cLog::Destroy();
        dir.Write("cutscenes.xml", "<C><Final texture=\"StoryTS\"><Section caption=\"" + c.attribute +
                                       "\"/></Final></C>");
        auto story = cCutscene::Read("cutscenes.xml", "Final");
        ASSERT_NE(story, nullptr) << c.what;
        EXPECT_EQ(story->Captions(), std::vector<std::string>{c.read}) << c.what;
        // Whatever mending happens, the caption read back never exceeds kMaxCaptionLetters.
        EXPECT_LE(c.read.size(), cCutscene::kMaxCaptionLetters) << c.what;
        EXPECT_NE(EngineLog().find(c.logged), std::string::npos) << c.what << "\n" << EngineLog();
    }
}

// ---- The level's scenery -----------------------------------------------------------

class CutsceneSceneryTest : public SceneryTest::SceneryFixture {
protected:
    // The GUI's shaders come from the shipped data.
    void SetUp() override {
        // The link to the shipped GameData is made before SceneryFixture::SetUp runs.
        std::filesystem::create_directory_symlink(std::filesystem::path(TestSupport::SourceDir()) / "GameData",
                                                  dir.Path() / "GameData");
        SceneryFixture::SetUp();
    }

    void TearDown() override {
        // The GUI manager and mouse state singletons used by the story are destroyed before the
        // base tear-down, so none outlives the test.
        Engine::cGUIManager::Destroy();
        Engine::cMouseState::Destroy();
        SceneryFixture::TearDown();
    }

    // Two baked batches, rocks and a bush.
    void BakeScenery() {
        int counter = 0;
        for (const char* id : {"Rock", "Bush"}) {
            LevelObjectValues values;
            // The counter makes the two names distinct: Deco_Rock0 and Deco_Bush1.
            values.name = std::string("Deco_") + id + std::to_string(counter++);
            values.catalogue_id = id;
            values.game_state = 10;
            ASSERT_NE(Make<cDecoration>(GAME_ENT_TYPES::DECORATION, values), nullptr);
        }
        // Two catalogue ids give two baked batches.
        ASSERT_EQ(cDecorationBatches::Instance().Bake(), 2u);
    }

    static bool AllBatchesVisible(bool visible) {
        // all_of over an empty list would be true for both values. The bake above asserts two
        // batches, so the check means something.
        const auto& models = cDecorationBatches::Instance().Models();
        return std::all_of(models.begin(), models.end(),
                           [visible](const Engine::cModelGfxCmp* model) { return model->visible == visible; });
    }
};

TEST_F(CutsceneSceneryTest, TheDecorationBatchesHideWhileTheStoryPlaysAndComeBackAfter) {
    BakeScenery();
    // Building the story hides the batches at once, before any update.
    auto story = cCutscene::Build(kStory, kWhole, {});
    EXPECT_TRUE(AllBatchesVisible(false));
    // 1000 frames are 20 s, well past the 7 s this one-framing story takes.
    for (int frame = 0; frame < 1000 && !story->Finished(); ++frame) story->Update(kDt);
    ASSERT_TRUE(story->Finished());
    EXPECT_TRUE(AllBatchesVisible(true));
    story->Destroy();
}

TEST_F(CutsceneSceneryTest, AStoryDestroyedHalfWayGivesTheBatchesBack) {
    BakeScenery();
    auto story = cCutscene::Build(kStory, kWhole, {});
    // One update leaves the story in its fade-in. reset runs the destructor without Destroy, and
    // the batches must still come back.
    story->Update(kDt);
    story.reset();
    EXPECT_TRUE(AllBatchesVisible(true));
}

}  // namespace
}  // namespace Game
