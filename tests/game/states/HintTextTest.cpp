// A hint's text: its placeholders cut out as the inputs they name, the
// glyphs those inputs show on each side, and the book of hints read from
// its file, with a bad line or a bad file logged and left out.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/cLog.h"
#include "engine/platform/VirtualKeys.h"
#include "game/data/ContentNames.h"
#include "game/data/cControls.h"
#include "game/states/HintText.h"
#include "game/states/cHintBook.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace Game {
namespace {

using Kind = HintPiece::eKind;

// Builders for expected pieces: a words piece carries no action and is marked with
// ePlayerAction::kCount, and an action piece has empty text.
HintPiece Words(const char* words) { return {Kind::Words, words, ePlayerAction::kCount}; }
HintPiece Action(ePlayerAction action) { return {Kind::Action, "", action}; }
// The {Walk} placeholder becomes its own kind of piece, since it names no single action, so it too
// carries kCount.
HintPiece WalkPiece() { return {Kind::Walk, "", ePlayerAction::kCount}; }

// One parse case: the raw hint text, the pieces expected from it, and the placeholder names
// ParseHint should report as unknown, in the order they appear.
struct ParseCase {
    const char* text;
    std::vector<HintPiece> pieces;
    std::vector<std::string> unknown;
};

class HintParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HintParseTest, TheTextIsCutIntoWordsAndTheInputsItNames) {
    const ParseCase& test = GetParam();
    std::vector<std::string> unknown;
    // ParseHint returns the pieces and appends each brace name it does not recognise to the out
    // vector.
    EXPECT_EQ(ParseHint(test.text, &unknown), test.pieces) << test.text;
    EXPECT_EQ(unknown, test.unknown) << test.text;
}

// Traced from the cases: adjacent placeholders give two action pieces with no words between;
// "{Jump}" names no action, so it stays inside the words and "Jump" is reported; names match case
// exactly, so "{slash}" stays words while "{Slash}" is cut out; a lone brace is plain text; "{}"
// stays words but reports an empty name; empty text gives no pieces.
INSTANTIATE_TEST_SUITE_P(
    Texts, HintParseTest,
    ::testing::Values(
        ParseCase{"{Walk} walk the kid", {WalkPiece(), Words(" walk the kid")}, {}},
        ParseCase{"Hold {Slash} and sweep", {Words("Hold "), Action(ePlayerAction::Slash), Words(" and sweep")}, {}},
        ParseCase{"{Grab}{Pause}", {Action(ePlayerAction::Grab), Action(ePlayerAction::Pause)}, {}},
        ParseCase{"{GoOn} or {WalkUp}",
                  {Action(ePlayerAction::GoOn), Words(" or "), Action(ePlayerAction::WalkUp)}, {}},
        ParseCase{"press {Jump} now", {Words("press {Jump} now")}, {"Jump"}},
        ParseCase{"{slash} is not {Slash}", {Words("{slash} is not "), Action(ePlayerAction::Slash)}, {"slash"}},
        ParseCase{"an open { brace", {Words("an open { brace")}, {}},
        ParseCase{"a } closing one {}", {Words("a } closing one {}")}, {""}},
        ParseCase{"", {}, {}}));

// Bindings live in the cControls singleton, so it is reset before and after each test, and every
// test starts from the default bindings and leaves them behind.
class HintItemsTest : public ::testing::Test {
protected:
    void SetUp() override { cControls::Destroy(); }
    void TearDown() override { cControls::Destroy(); }

    // Flattens HintItems into comparable strings: a glyph item as "texture_set:legend" and a words
    // item as its words; pad picks the pad's glyphs over the keyboard's and mouse's.
    static std::vector<std::string> Shown(const std::string& text, bool pad) {
        std::vector<std::string> shown;
        for (const HintItem& item : HintItems(ParseHint(text), pad)) {
            shown.push_back(item.words.empty() ? item.glyph.texture_set + ":" + item.glyph.legend : item.words);
        }
        return shown;
    }
};

TEST_F(HintItemsTest, WalkingIsTheFourWalkingKeysOrThePadsLeftStick) {
    const std::string keycap = Content::kGlyphKeyCap;
    // On the keyboard {Walk} spreads into four keycaps lettered W, A, S and D, and the words that
    // follow lose their leading space.
    EXPECT_EQ(Shown("{Walk} walk the kid", false),
              (std::vector<std::string>{keycap + ":W", keycap + ":A", keycap + ":S", keycap + ":D", "walk the kid"}));
    // On a pad the same placeholder is a single left-stick glyph with nothing written on it.
    EXPECT_EQ(Shown("{Walk} walk the kid", true),
              (std::vector<std::string>{std::string(Content::kGlyphPadLeftStick) + ":", "walk the kid"}));
}

TEST_F(HintItemsTest, AnActionShowsTheInputItIsBoundToNow) {
    // The words on both sides of a glyph are trimmed: "Hold " shows as "Hold".
    EXPECT_EQ(Shown("Hold {Slash} and sweep", false),
              (std::vector<std::string>{"Hold", std::string(Content::kGlyphMouseLeft) + ":", "and sweep"}));
    EXPECT_EQ(Shown("Hold {Slash} and sweep", true),
              (std::vector<std::string>{"Hold", std::string(Content::kGlyphPadRT) + ":", "and sweep"}));
    // After these rebinds, Slash shows Shift on the wide keycap, and the second of the four
    // walking glyphs, the WalkLeft slot where A stood, shows "Left" on the wide keycap.
    cControls::Instance().BindKey(ePlayerAction::Slash, Engine::kVK_LSHIFT);
    cControls::Instance().BindKey(ePlayerAction::WalkLeft, Engine::kVK_LEFT);
    EXPECT_EQ(Shown("{Slash}", false), (std::vector<std::string>{std::string(Content::kGlyphKeyCapWide) + ":Shift"}));
    EXPECT_EQ(Shown("{Walk}", false)[1], std::string(Content::kGlyphKeyCapWide) + ":Left");
}

// Each test runs with a fresh temporary folder as its working directory, so Engine.log is written
// there and Log() can read it back; dir must be declared before cwd, because cwd is built from
// dir.Path().
class HintBookTest : public ::testing::Test {
protected:
    // Destroying the log singleton closes it, so the next test opens a new Engine.log in its own
    // folder.
    void TearDown() override { Engine::cLog::Destroy(); }

    bool Read(const std::string& text) {
        dir.Write("Hints.xml", text);
        return book.Read(dir.File("Hints.xml"));
    }
    std::string Log() const { return TestSupport::ReadFile(dir.File("Engine.log")); }
    // Each search restarts one character past the last match, so overlapping matches are counted:
    // "aa" appears twice in "aaa".
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
    cHintBook book;
};

// Reads the real hints file from the source tree; every hint play asks for must be present and the
// log must hold no error.
TEST_F(HintBookTest, TheShippedBookHasEveryHintPlayMeetsAndNoBadLine) {
    ASSERT_TRUE(book.Read(TestSupport::SourceDir() + "/" + cHintBook::kFile));
    for (const char* hint : {"Walk", "Slash", "Grab", "Key", "Spikes", "Bomb", "Witch", "Drag", "Challenge"}) {
        EXPECT_NE(book.Find(hint), nullptr) << hint;
    }
    EXPECT_EQ(Log().find("Error"), std::string::npos) << Log();
}

// Traced: the nameless line, the empty text, the unknown {Jump} and the second Walk are four
// logged errors, so only the first Walk and Grab are kept.
TEST_F(HintBookTest, BadLinesAreLoggedAndLeftOutAndTheRestIsKept) {
    ASSERT_TRUE(Read(R"(<Hints>
        <Hint name="Walk" text="{Walk} walk"/>
        <Hint text="no name"/>
        <Hint name="Empty" text=""/>
        <Hint name="Jump" text="{Jump} jumps"/>
        <Hint name="Walk" text="again"/>
        <Hint name="Grab" text="{Grab} grabs"/>
    </Hints>)"));
    EXPECT_EQ(book.Size(), 2u);
    ASSERT_NE(book.Find("Walk"), nullptr);
    EXPECT_EQ(*book.Find("Walk"), ParseHint("{Walk} walk")) << "the first of two names stays";
    EXPECT_NE(book.Find("Grab"), nullptr);
    for (const char* left_out : {"Empty", "Jump", ""}) EXPECT_EQ(book.Find(left_out), nullptr) << left_out;
    EXPECT_EQ(Count(Log(), "Error: Hints: "), 4u) << Log();
    EXPECT_NE(Log().find("{Jump}"), std::string::npos) << Log();
}

TEST_F(HintBookTest, AMissingOrBrokenFileIsOneLogLineAndAnEmptyBook) {
    // The cases are an empty file, cut-off XML, a root other than Hints, and, for nullptr, no file
    // at all.
    for (const char* text : std::initializer_list<const char*>{"", "<Hints><Hint name=", "<Other/>", nullptr}) {
        // The log and both files are cleared on each round, so the counts below see only this
        // read.
        Engine::cLog::Destroy();
        std::filesystem::remove(dir.File("Engine.log"));
        std::filesystem::remove(dir.File("Hints.xml"));
        const bool read = text != nullptr ? Read(text) : book.Read(dir.File("Hints.xml"));
        EXPECT_FALSE(read) << (text != nullptr ? text : "(no file)");
        EXPECT_EQ(book.Size(), 0u);
        EXPECT_EQ(Count(Log(), "Error: Hints: cannot read"), 1u) << Log();
        // One newline in the whole log means the "cannot read" error is the only line written.
        EXPECT_EQ(Count(Log(), "\n"), 1u) << Log();
    }
}

}  // namespace
}  // namespace Game
