// The numbered levels after Level0, each played by the playthrough bot
// in-process through the app's real start-up and main loop with --record: the
// game starts in play on Level0 in developer mode, F5 is pressed as often as
// it takes to reach the level, then the bot walks and fights it to the win.
// The real executable replays the record and must win in the same level time
// with the kid on the same spot to the bit. Each level is a row of the table,
// with the frame step it is played at: larger than play's usual 0.033 s and
// still won by the bot, so that the run stays short.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cInputScript.h"
#include "game/data/cLevelManager.h"
#include "game/entities/kid/cKid.h"
#include "tests/app/playthrough/InProcessRun.h"
#include "tests/support/GameFolder.h"
#include "tests/support/LevelPlans.h"
#include "tests/support/PlaythroughBot.h"

namespace {

using PlaythroughTests::After;

// Seconds the run goes on after the win: the screen darkens, then play asks for the results screen.
constexpr float kSecondsAfterWin = 4.3f;
// Frames between two presses of F5: the restart loads the next level in between.
constexpr unsigned kFramesPerPress = 6;

// Whether the bot kills enemies by holding them: never, on every run, or only
// when the summons happen to leave one standing in its way.
enum class Holds { Never, Always, WhenInTheWay };

struct LevelRun {
    int number;
    const char* fixed_dt;
    unsigned seed;
    unsigned frame_limit;
    bool has_checkpoint;
    Holds holds;
    bool has_story;  // a picture story plays before play
};

void PrintTo(const LevelRun& run, std::ostream* out) { *out << "Level" << run.number; }

const LevelRun kRuns[] = {
    {1, "0.05", 11, 6000, true, Holds::Never, false},
    {2, "0.05", 11, 6000, false, Holds::Never, false},
    {3, "0.05", 11, 6000, true, Holds::Never, false},
    {4, "0.05", 11, 6000, true, Holds::Never, false},
    {5, "0.05", 11, 6000, false, Holds::Always, true},
    {6, "0.05", 11, 6000, true, Holds::Never, false},
    {7, "0.05", 11, 6000, true, Holds::Never, false},
    {8, "0.05", 11, 6000, false, Holds::Never, false},
    {9, "0.05", 11, 6000, true, Holds::Always, false},
    {10, "0.05", 11, 24000, true, Holds::WhenInTheWay, true},
};

class LevelPlaythroughTest : public ::testing::TestWithParam<LevelRun> {
protected:
    void SetUp() override {
        game.UseDeveloperMode();
        bot.SetPlan(TestSupport::LevelPlan(GetParam().number));
    }

    std::string LevelName() const { return "Level" + std::to_string(GetParam().number); }

    void PlayAndRecord() {
        const LevelRun& run = GetParam();
        const std::vector<std::string> arguments = {
            "--headless", "--state", "Prototype1", "--fixed-dt", run.fixed_dt, "--seed", std::to_string(run.seed),
            "--frames",   std::to_string(run.frame_limit), "--record", "run.txt"};
        EXPECT_EQ(PlaythroughTests::RunInProcess(game.dir, arguments,
                                                 [this](float dt, unsigned frame) { Drive(dt, frame); }),
                  "");
    }

    // F5 until the level is loaded, then the bot, and the close a few seconds
    // after the win. Once there, F5 is never pressed again: the results
    // screen shows a level of its own behind it, and F5 there would restart
    // the screen every few frames until the frame limit.
    void Drive(float dt, unsigned frame) {
        const Game::cLevelManager& levels = Game::cLevelManager::Instance();
        const bool in_level = levels.level_name == LevelName();
        if (!arrived && !in_level) {
            const unsigned step = frame % kFramesPerPress;
            if (step == 1 || step == 2) PushKey(Engine::kVK_F5, step == 1);
            return;
        }
        arrived = true;
        if (in_level) Play(dt, frame);
        if (bot.KidHasWon()) {
            seconds_after_win += dt;
            if (seconds_after_win >= kSecondsAfterWin && !closed) {
                PlaythroughTests::PushClose();
                closed = true;
            }
        }
    }

    void Play(float dt, unsigned frame) {
        const Game::cLevelManager& levels = Game::cLevelManager::Instance();
        bot.Step(dt);
        Trace(frame);
        if (levels.checkpoint.reached) reached_checkpoint = true;
        const auto* kid = dynamic_cast<const Game::cKid*>(levels.kid);
        const bool dead = kid != nullptr && kid->IsDead();
        if (dead && !was_dead) {
            ++deaths;
            char place[64];
            std::snprintf(place, sizeof place, " (%.1f, %.1f)", kid->position.x, kid->position.z);
            death_places += place;
        }
        was_dead = dead;
    }

    static void PushKey(int key, bool down) {
        Engine::cInputScript::Event event;
        event.action = down ? Engine::cInputScript::eAction::KeyDown : Engine::cInputScript::eAction::KeyUp;
        event.first = key;
        Engine::cInputScript::Push(event);
    }

    void Trace(unsigned frame) {
        const auto* kid = dynamic_cast<const Game::cKid*>(Game::cLevelManager::Instance().kid);
        if (kid == nullptr || frame % 100 != 0 || bot.KidHasWon()) return;
        char line[160];
        std::snprintf(line, sizeof line, "frame %u: kid at (%.2f, %.2f) waypoint %zu of %zu, status 0x%x\n", frame,
                      kid->position.x, kid->position.z, bot.NextWaypoint(), bot.WaypointCount(), kid->status);
        trace += line;
    }

    TestSupport::GameFolder game;
    TestSupport::PlaythroughBot bot;
    std::string trace;
    float seconds_after_win = 0.0f;
    bool arrived = false;
    bool closed = false;
    bool reached_checkpoint = false;
    bool was_dead = false;
    unsigned deaths = 0;
    std::string death_places;
};

INSTANTIATE_TEST_SUITE_P(Shipped, LevelPlaythroughTest, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return "Level" + std::to_string(info.param.number); });

TEST_P(LevelPlaythroughTest, TheBotWinsTheLevelAndItsRecordWinsAgainInTheSameTime) {
    if (Engine::IsRandomSeeded()) {
        GTEST_SKIP() << "a run of the app in this process seeded the random generator already; ctest runs each "
                        "test in a process of its own";
    }
    PlayAndRecord();
    const std::string played = game.Read("Engine.log");
    ASSERT_TRUE(bot.KidHasWon()) << trace << played;
    EXPECT_GT(bot.SweepFrames(), 0u) << "the bot fought on the way";
    if (GetParam().holds != Holds::WhenInTheWay) {
        EXPECT_EQ(bot.HoldFrames() > 0, GetParam().holds == Holds::Always) << "the bot held what its plan has it hold";
    }
    EXPECT_EQ(bot.Throws() > 0, !TestSupport::LevelPlan(GetParam().number).throw_kinds.empty())
        << "the bot smashed together what its plan has it throw";
    const std::string won_after = After(played, "Play: the kid wins after ");
    const std::string kid_end = After(played, "Play: the kid ends exactly at ");
    ASSERT_NE(won_after, "") << played;
    ASSERT_NE(kid_end, "") << played;
    EXPECT_NE(played.find("Play: the run of " + LevelName()), std::string::npos) << played;
    EXPECT_EQ(played.find("Play: the intro cutscene of " + LevelName() + " plays") != std::string::npos,
              GetParam().has_story)
        << played;
    EXPECT_EQ(reached_checkpoint, GetParam().has_checkpoint) << "the checkpoint lies on the way to the win";
    std::printf("%s won after %s with %u death(s)%s and %u throw(s)\n", LevelName().c_str(), won_after.c_str(), deaths,
                death_places.c_str(), bot.Throws());

    Engine::cInputScript record;
    ASSERT_TRUE(record.Load(game.dir.File("run.txt")));
    EXPECT_EQ(record.SkippedLineCount(), 0u);
    ASSERT_EQ(game.Run("--headless --input run.txt --frames " + std::to_string(GetParam().frame_limit) + " " +
                       record.RecordedOptions()),
              0)
        << game.Read("out.txt");
    const std::string replayed = game.Read("Engine.log");
    EXPECT_EQ(After(replayed, "Play: the kid wins after "), won_after) << "the same level time";
    EXPECT_EQ(After(replayed, "Play: the kid ends exactly at "), kid_end) << "the kid on the same spot, to the bit";
}

}  // namespace
