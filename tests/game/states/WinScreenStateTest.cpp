// The results screen on the null device, driven through the real mouse
// state: the rank pictures and the measures, the stored result, the curtains
// and the two buttons, the music, its backdrop and camera, and a layout or
// backdrop that is missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/scene/cLightPool.h"
#include "game/data/cLevelManager.h"
#include "game/entities/cameras/cDevCamera.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"
#include "game/states/LevelResults.h"
#include "game/states/cGameState_WinScreen.h"
#include "tests/game/states/ScreenFixture.h"

namespace Game {

namespace {

// Each test starts with the shipped "WinLevel" as the backdrop and a rated win of level 0 with
// time, candy and skill ranks 3, 2 and 4, so Enter finds a result to show and store; a test calls
// Won again before Enter to replace it.
class WinScreenStateTest : public ScreenFixture<cGameState_WinScreen, StateWinScreen> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        UseShippedLevel("WinLevel");
        Won(0, 3, 2, 4);
    }

    // The results are reset to a default LevelResults before each field is set, so nothing from an
    // earlier test stays behind; a default result with nothing set is what a visit without a win
    // looks like.
    static void Won(int level, Rank time, Rank candy, Rank skill) {
        LevelResults& results = LastLevelResults();
        results = LevelResults{};
        results.levelId = level;
        results.timeRank = time;
        results.candyRank = candy;
        results.skillRank = skill;
        // 72.4 seconds is expected to read "1:12" (72 s is 1 min 12 s, the tenths dropped), and 9
        // of 12 candy to read "9 of 12".
        results.level_time = 72.4f;
        results.candy_taken = 9;
        results.candy_total = 12;
        results.rated = true;
    }
    // 1.1 seconds is just past the second the curtains take to open, so the buttons answer clicks
    // afterwards; if they are not open, a fatal failure is recorded.
    void EnterOpen() {
        state.Enter();
        Run(1.1f);
        ASSERT_TRUE(state.Curtains().IsOpen());
    }
    // The letters of the group's pictures that are shown.
    std::string Shown(const std::string& group) const {
        std::string letters;
        for (const char* letter : {"S", "A", "B", "C", "D"}) {
            if (Visible(group + "_" + letter)) letters += letter;
        }
        return letters;
    }
    std::string Text(const std::string& name) const {
        const auto* box = dynamic_cast<const Engine::cUITextbox*>(Element(name));
        return box == nullptr ? "<none>" : box->Text();
    }
    // Used as a failure message, so a wrong stored rank prints the saved file's text.
    std::string StoredFile() const { return TestSupport::ReadFile(PlayerFolder() + "PlayerData/levelresult.xml"); }
};

// ---- Ranks and the stored result ------------------------------------------------

TEST_F(WinScreenStateTest, EachCountShowsTheOnePictureOfItsRankAndTheOverallRankIsTheirMean) {
    state.Enter();
    EXPECT_EQ(Shown("Time"), "A");
    EXPECT_EQ(Shown("Candy"), "B");
    EXPECT_EQ(Shown("Skill"), "S");
    // The ranks are 3, 2 and 4, shown as A, B and S; their integer mean is 9 / 3 = 3, which is
    // shown as A.
    EXPECT_EQ(Shown("Rank"), "A") << "(3 + 2 + 4) / 3 is 3";
    EXPECT_EQ(state.Overall(), 3);
    EXPECT_EQ(Text("WinScreen_TimeValue"), "1:12");
    EXPECT_EQ(Text("WinScreen_CandyValue"), "9 of 12");
    state.Exit();
}

TEST_F(WinScreenStateTest, TheOverallRankIsStoredAsTheLevelsResultInThePlayersFile) {
    // (0 + 0 + 1) / 3 truncates to 0, shown as D; the rank is checked in memory and again after
    // reloading the player data, so it must also have been written to the file, while level 1,
    // never won, stays kNotWon.
    Won(2, 0, 0, 1);
    state.Enter();
    EXPECT_EQ(Shown("Rank"), "D");
    EXPECT_EQ(cPlayerResults::Instance().Result(2), 0);
    LoadPlayerData();
    EXPECT_EQ(cPlayerResults::Instance().Result(2), 0) << StoredFile();
    EXPECT_EQ(cPlayerResults::Instance().Result(1), cPlayerResults::kNotWon);
    state.Exit();
}

TEST_F(WinScreenStateTest, WithoutAWinInThisRunNothingIsStored) {
    // The player holds rank 4 (S) for level 0; with the results cleared, the screen still shows D
    // but must leave the 4 in place and log that nothing was stored.
    cPlayerResults::Instance().SetResult(0, 4);
    LastLevelResults() = LevelResults{};
    state.Enter();
    EXPECT_EQ(Shown("Rank"), "D");
    EXPECT_EQ(cPlayerResults::Instance().Result(0), 4) << "a developer's visit keeps the player's S";
    EXPECT_NE(Log().find("no result is stored"), std::string::npos);
    state.Exit();
}

TEST_F(WinScreenStateTest, ARetriedLevelStoresItsNewRankEvenWhenItIsWorse) {
    // (1 + 0 + 0) / 3 is 0, and it replaces the stored 4: a worse rank is not kept out.
    cPlayerResults::Instance().SetResult(0, 4);
    Won(0, 1, 0, 0);
    state.Enter();
    EXPECT_EQ(cPlayerResults::Instance().Result(0), 0);
    LoadPlayerData();
    EXPECT_EQ(cPlayerResults::Instance().Result(0), 0) << StoredFile();
    state.Exit();
}

// ---- Curtains and buttons -------------------------------------------------------

TEST_F(WinScreenStateTest, TheCurtainsCoverTheScreenAndOpenOverASecond) {
    state.Enter();
    ASSERT_NE(Element("LeftCurtain"), nullptr);
    ASSERT_NE(Element("RightCurtain"), nullptr);
    // Closed, the curtains sit at a quarter and three quarters of the width; half a second in they
    // have moved outward, and after 1.1 s they wait off screen.
    EXPECT_FLOAT_EQ(Element("LeftCurtain")->posX, 0.25f);
    EXPECT_FLOAT_EQ(Element("RightCurtain")->posX, 0.75f);
    Run(0.5f);
    EXPECT_LT(Element("LeftCurtain")->posX, 0.25f);
    EXPECT_GT(Element("RightCurtain")->posX, 0.75f);
    Run(0.6f);
    EXPECT_TRUE(state.Curtains().IsOpen());
    EXPECT_LT(Element("LeftCurtain")->posX, 0.0f) << "open curtains wait off screen";
    state.Exit();
}

TEST_F(WinScreenStateTest, AClickWhileTheCurtainsOpenDoesNothing) {
    state.Enter();
    // The click falls before the curtains are open, so even 1.2 s later the level number stays 0
    // and no other state is requested.
    Click("NextButton");
    Run(1.2f);
    EXPECT_EQ(cLevelManager::Instance().current_number, 0);
    EXPECT_EQ(Requested(), StateWinScreen);
    state.Exit();
}

TEST_F(WinScreenStateTest, NextAdvancesTheLevelOnceAndPlaysItWhenTheCurtainsHaveClosed) {
    EnterOpen();
    // The checkpoint is set so the test can see that Next clears it.
    cLevelManager::Instance().checkpoint.reached = true;
    Click("NextButton");
    // The second click must be ignored: the level number ends at 1, not 2.
    Click("NextButton");
    EXPECT_EQ(cLevelManager::Instance().current_number, 1) << "the second click falls while the curtains close";
    EXPECT_FALSE(cLevelManager::Instance().checkpoint.reached);
    EXPECT_EQ(Requested(), StateWinScreen);
    // The closing takes longer than 0.9 s and is over by 1.2 s, only then is play requested.
    Run(0.9f);
    EXPECT_EQ(Requested(), StateWinScreen) << "the curtains are still closing";
    Run(0.3f);
    EXPECT_EQ(Requested(), StatePrototype1);
    EXPECT_EQ(cLevelManager::Instance().current_number, 1);
    state.Exit();
}

TEST_F(WinScreenStateTest, RetryPlaysTheSameLevelAgainFromItsStart) {
    // A level other than 0 shows that Retry keeps the current number rather than resetting it.
    cLevelManager::Instance().current_number = 4;
    EnterOpen();
    cLevelManager::Instance().checkpoint.reached = true;
    Click("RetryButton");
    Run(1.2f);
    EXPECT_EQ(Requested(), StatePrototype1);
    EXPECT_EQ(cLevelManager::Instance().current_number, 4);
    EXPECT_FALSE(cLevelManager::Instance().checkpoint.reached);
    state.Exit();
}

TEST_F(WinScreenStateTest, TheWinMusicPlaysOnceAndStopsOnExit) {
    state.Enter();
    // The music starts exactly once on Enter; Exit stops it and ends with "stop all".
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once WinMusic"), 1);
    state.Exit();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "stop WinMusic"), sounds.end());
    EXPECT_EQ(sounds.back(), "stop all");
}

// ---- The backdrop and what may be missing ---------------------------------------

TEST_F(WinScreenStateTest, TheKidStandsRightOfThePanelSeenFromAboveWithoutHerFairy) {
    state.Enter();
    const cKid* kid = state.Backdrop().Kid();
    const cDevCamera* camera = state.Backdrop().Camera();
    ASSERT_NE(kid, nullptr);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(scene->ActiveCamera(), camera);
    // The camera's angles are fixed, and the kid must project into the right part of the screen,
    // between 0.55 and 0.9 across and 0.1 and 0.6 down.
    EXPECT_NEAR(camera->latitude, -21.0f, 1e-3f);
    EXPECT_NEAR(camera->azimuth, 121.0f, 1e-3f);
    const Engine::UnitPoint at = camera->ProjectToUnit(kid->position);
    EXPECT_GT(at.u, 0.55f) << "clear of the panel on the left";
    EXPECT_LT(at.u, 0.9f);
    EXPECT_GT(at.v, 0.1f);
    EXPECT_LT(at.v, 0.6f);
    EXPECT_TRUE(kid->intro_light_done);
    ASSERT_NE(state.Backdrop().Stroke(), nullptr);
    EXPECT_FALSE(state.Backdrop().Stroke()->active);
    EXPECT_TRUE(scene->ShadowsEnabled());
    state.Exit();
    // Exit must leave no active camera, entity or light behind.
    EXPECT_EQ(scene->ActiveCamera(), nullptr);
    EXPECT_TRUE(Engine::cSceneManager::Instance().GetEntities().empty());
    EXPECT_TRUE(Engine::cLightPool::Instance().Lights().empty());
}

TEST_F(WinScreenStateTest, AMissingBackdropLeavesAWorkingScreenThatStillLeadsToPlay) {
    // Without the backdrop level there is no kid and the level's name is logged, yet Next still
    // leads to play.
    std::filesystem::remove(dir.Path() / "GameData" / "Level" / "WinLevel.xml");
    EnterOpen();
    EXPECT_EQ(state.Backdrop().Kid(), nullptr);
    EXPECT_EQ(Requested(), StateWinScreen) << "no other state is asked for";
    EXPECT_NE(Log().find("WinLevel"), std::string::npos);
    Click("NextButton");
    Run(1.2f);
    EXPECT_EQ(Requested(), StatePrototype1);
    state.Exit();
}

TEST_F(WinScreenStateTest, ALayoutWithoutItsElementsIsLoggedAndTheScreenRunsOn) {
    // The layout holds only RetryButton: no rank picture is shown, each missing name is logged,
    // and Retry still works.
    WriteGameFile("WinScreenGUI.xml", R"(<GUILayout>
        <UIButton name="RetryButton" TSname="buttonTS" text="Again" normwidth="0.2" normheight="0.075"
                  normPosX="0.5" normPosY="0.5" framewidth="512" frameheight="256"/>
    </GUILayout>)");
    EnterOpen();
    EXPECT_EQ(Shown("Time") + Shown("Candy") + Shown("Skill") + Shown("Rank"), "");
    EXPECT_NE(Log().find("no GUI element is named \"NextButton\""), std::string::npos);
    EXPECT_NE(Log().find("no GUI element is named \"Time_A\""), std::string::npos);
    Click("RetryButton");
    Run(1.2f);
    EXPECT_EQ(Requested(), StatePrototype1);
    state.Exit();
}

TEST_F(WinScreenStateTest, AMissingLayoutIsLoggedAndTheRankIsStillStored) {
    // With no layout at all, the level 0 rank of 3 is still stored.
    std::filesystem::remove(dir.Path() / "GameData" / "XML_Game" / "WinScreenGUI.xml");
    state.Enter();
    Run(1.2f);
    EXPECT_NE(Log().find("the results screen has no layout"), std::string::npos);
    EXPECT_EQ(cPlayerResults::Instance().Result(0), 3);
    state.Exit();
}

}  // namespace

}  // namespace Game
