// The boss fight of the render test scene's enemy parade (N brings the kinds
// one at a time, the boss tenth), played in-process through the app's real
// start-up, main loop and input path: the playthrough bot slashes each
// hammer's head in the second after its slam until both hammers have broken,
// then the boss itself until it dies. The boss music plays through the fight
// and the level music plays again once the boss is gone.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/Random.h"
#include "engine/entity/cSceneManager.h"
#include "engine/platform/VirtualKeys.h"
#include "game/data/SoundNames.h"
#include "game/entities/enemies/cBossEnemy.h"
#include "game/entities/enemies/cWeaponEnemy.h"
#include "tests/app/playthrough/InProcessRun.h"
#include "tests/support/GameFolder.h"
#include "tests/support/PlaythroughBot.h"
#include "tests/support/ScheduledInput.h"

namespace {

// The boss is the parade's tenth kind.
constexpr int kPressesToBoss = 10;
constexpr unsigned kFramesPerPress = 4;
// Play at a twentieth of a second a frame: the slam's second is still twenty frames.
const char* const kFixedDt = "0.05";
// Four minutes of play at most.
constexpr unsigned kFrameLimit = 4800;
// The boss shrinks away for two seconds once dead; the level music is asked after these.
constexpr unsigned kFramesAfterDeath = 60;

const std::string kLevelMusic(Game::Content::kLevelMusic);
const std::string kBossMusic(Game::Content::kBossMusic);

bool Playing(const std::string& sound) {
    const Engine::iSoundManager* sounds = Engine::GetSoundManager();
    return sounds != nullptr && sounds->IsPlaying(sound);
}

Game::cBossEnemy* LiveBoss() {
    for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
        auto* boss = dynamic_cast<Game::cBossEnemy*>(entity);
        if (boss != nullptr && boss->active) return boss;
    }
    return nullptr;
}

class BossFightTest : public ::testing::Test {
protected:
    void Fight() {
        const std::vector<std::string> arguments = {"--headless", "--state",  "Sandbox2", "--fixed-dt", kFixedDt,
                                                    "--seed",     "5",        "--frames", std::to_string(kFrameLimit)};
        EXPECT_EQ(PlaythroughTests::RunInProcess(game.dir, arguments,
                                                 [this](float dt, unsigned frame) { Drive(dt, frame); }),
                  "");
    }

    void Drive(float dt, unsigned frame) {
        input.Run();
        Game::cBossEnemy* boss = LiveBoss();
        if (boss == nullptr && !boss_met) {
            if (presses < kPressesToBoss && frame % kFramesPerPress == 0) {
                input.Tap(Engine::kVK_N);
                ++presses;
            }
            return;
        }
        if (boss != nullptr) {
            boss_met = true;
            if (frame % 100 == 0) Trace(*boss, frame);
            Watch(*boss);
            Strike(*boss, dt);
            return;
        }
        bot.ReleaseAll();
        if (++frames_after_death == kFramesAfterDeath) {
            level_music_after = Playing(kLevelMusic);
            boss_music_after = Playing(kBossMusic);
            PlaythroughTests::PushClose();
        }
    }

    // A line of the fight every hundred frames, shown when it goes wrong.
    void Trace(const Game::cBossEnemy& boss, unsigned frame) {
        char line[200];
        const Game::cWeaponEnemy* left = boss.LeftHammer();
        const Game::cWeaponEnemy* right = boss.RightHammer();
        std::snprintf(line, sizeof line, "frame %u: boss state %d damage %.0f, hammers %.0f and %.0f hurt\n", frame,
                      static_cast<int>(boss.State()), boss.damage, left != nullptr ? left->damage : -1.0f,
                      right != nullptr ? right->damage : -1.0f);
        trace += line;
    }

    // What the fight has shown so far.
    void Watch(const Game::cBossEnemy& boss) {
        if (boss.State() == Game::eBossState::Taunt && Playing(kBossMusic) && !Playing(kLevelMusic)) {
            boss_music_heard = true;
        }
        for (const Game::cWeaponEnemy* hammer : {boss.left_hammer, boss.right_hammer}) {
            if (hammer != nullptr && hammer->State() == Game::eHammerState::Slam && !boss.disarmed) ++slam_frames;
        }
        if (boss.disarmed && !disarmed_seen) {
            disarmed_seen = true;
            boss_damage_when_disarmed = boss.damage;
        }
        if (boss.State() == Game::eBossState::Die) boss_died = true;
    }

    // The head of a hammer lying slammed, else the boss once it has no hammer left.
    void Strike(const Game::cBossEnemy& boss, float dt) {
        for (const Game::cWeaponEnemy* hammer : {boss.LeftHammer(), boss.RightHammer()}) {
            if (hammer != nullptr && hammer->State() == Game::eHammerState::Slam) {
                bot.SlashAcross(hammer->HeadPoint(), dt);
                return;
            }
        }
        if (boss.disarmed && boss.State() != Game::eBossState::Die) {
            bot.SlashAcross(boss.position, dt);
            return;
        }
        bot.ReleaseAll();
    }

    TestSupport::GameFolder game;
    TestSupport::ScheduledInput input;
    TestSupport::PlaythroughBot bot{TestSupport::PlaythroughBot::Tuning{.sweep_half_width = 0.8f, .sweep_period = 0.1f}};
    int presses = 0;
    bool boss_met = false;
    bool boss_music_heard = false;
    unsigned slam_frames = 0;
    bool disarmed_seen = false;
    float boss_damage_when_disarmed = 0.0f;
    bool boss_died = false;
    unsigned frames_after_death = 0;
    std::string trace;
    bool level_music_after = false;
    bool boss_music_after = true;
};

TEST_F(BossFightTest, SlashesAtTheHeadsAfterTheSlamsBreakBothHammersThenKillTheBossAndTheLevelMusicReturns) {
    if (Engine::IsRandomSeeded()) {
        GTEST_SKIP() << "a run of the app in this process seeded the random generator already; ctest runs each "
                        "test in a process of its own";
    }
    Fight();
    const std::string log = game.Read("Engine.log");
    ASSERT_TRUE(boss_met) << "the parade brought the boss" << log;
    EXPECT_TRUE(boss_music_heard) << "the boss music plays through the fight";
    EXPECT_GT(slam_frames, 0u);
    ASSERT_TRUE(disarmed_seen) << "both hammers broke\n" << trace << log;
    EXPECT_EQ(boss_damage_when_disarmed, 0.0f) << "the boss is unhurt while a hammer stands";
    ASSERT_TRUE(boss_died) << "the slashes killed the boss";
    EXPECT_EQ(frames_after_death, kFramesAfterDeath) << "the boss left play and the run went on";
    EXPECT_TRUE(level_music_after) << "the level music plays again";
    EXPECT_FALSE(boss_music_after) << "and the boss music is over";
}

}  // namespace
