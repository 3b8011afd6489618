// The boss: its intro, its music, the touch that kills, the guard its hammers
// give it, the turns of attack and summons with the kinds its health picks,
// the ring of icons that shrinks as the fight goes on, and its death that
// hands the music back once.

#include "game/entities/enemies/cBossEnemy.h"

#include <string>
#include <vector>

#include <algorithm>
#include <cmath>
#include <memory>
#include "game/entities/cameras/cGameCamera.h"
#include "game/entities/enemies/cBombEnemy.h"
#include "tests/game/data/RecordingPlayTestEvents.h"
#include "tests/game/entities/enemies/BossFixture.h"

namespace {

using Engine::Vector3;
using Game::cBossEnemy;
using Game::cWeaponEnemy;
using Game::eBossState;
using EnemyTest::kFrame;
namespace Types = Game::GAME_ENT_TYPES;

// Boss, TauntingBoss, Break, SlashAtPoint, Heard and Count, used throughout, come from
// BossFixture.
class BossEnemyTest : public EnemyTest::BossFixture {
protected:
    // How many enemies of the summoned kinds are out of their pools.
    static std::size_t Summoned() {
        // For each of the four summonable kinds, built minus free gives the instances taken out of
        // the pools; the difference across a call gives how many that call summoned.
        std::size_t live = 0;
        for (Game::EntityTypeId kind : {Game::EntityTypeId(Types::DUMB_ENEMY), Game::EntityTypeId(Types::DUMB_ENEMY_FAST),
                                        Game::EntityTypeId(Types::BOMB_ENEMY), Game::EntityTypeId(Types::WITCH_ENEMY)}) {
            const auto* factory = Game::cGameFactory::Instance().GetFactory(kind);
            live += factory->BuiltCount() - factory->FreeCount();
        }
        return live;
    }
};

// At level size 3 the boss should start in Intro with hammers on sides 0 and 1, nine icons, health
// 600, scale 1 and the intro sounds; at two seconds its scale lies between 1 and 3, with the
// hammers matching, and it reaches Taunt within 0.05 of 3 with the boss music looping.
TEST_F(BossEnemyTest, ItComesWithTwoHammersNineIconsAndGrowsToTheLevelsSizeInItsIntro) {
    cBossEnemy* boss = Boss({0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 3.0f});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->State(), eBossState::Intro);
    ASSERT_NE(boss->LeftHammer(), nullptr);
    ASSERT_NE(boss->RightHammer(), nullptr);
    EXPECT_EQ(boss->LeftHammer()->side, 0);
    EXPECT_EQ(boss->RightHammer()->side, 1);
    EXPECT_EQ(boss->Icons().size(), 9u);
    EXPECT_FLOAT_EQ(boss->health, 600.0f);
    EXPECT_FLOAT_EQ(boss->scale.x, 1.0f) << "it starts small";
    EXPECT_TRUE(Heard("stop BGSound"));
    EXPECT_TRUE(Heard("once BossIntro"));
    EXPECT_TRUE(Heard("once bosshaha"));
    Run(2.0f);
    EXPECT_EQ(boss->State(), eBossState::Intro);
    EXPECT_GT(boss->scale.x, 1.0f);
    EXPECT_LT(boss->scale.x, 3.0f);
    EXPECT_FLOAT_EQ(boss->LeftHammer()->scale.x, boss->scale.x) << "the hammers grow with it";
    RunUntil([&] { return boss->State() == eBossState::Taunt; }, 3.0f);
    EXPECT_NEAR(boss->scale.x, 3.0f, 0.05f);
    EXPECT_TRUE(Heard("loop BossMusic"));
}

// A kid placed on the boss is dead within one step while the boss is still in Intro, with the dead
// status bit set.
TEST_F(BossEnemyTest, TouchingTheBossKillsTheKidEvenDuringItsIntro) {
    cBossEnemy* boss = Boss();
    ASSERT_NE(boss, nullptr);
    Place(*kid, boss->position);
    Step();
    EXPECT_EQ(boss->State(), eBossState::Intro);
    EXPECT_TRUE(kid->IsDead());
    EXPECT_NE(kid->status & Game::cKid::kStatusDead, 0u);
}

// With the kid's dead bit set, the boss must still leave Taunt within three seconds, the static
// RingClock must advance, and the boss music must not be stopped.
TEST_F(BossEnemyTest, ItFightsOnAfterTheKidsDeath) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    kid->status |= Game::cKid::kStatusDead;
    const float clock = cBossEnemy::RingClock();
    RunUntil([&] { return boss->State() == eBossState::Attack || boss->State() == eBossState::Summon; }, 3.0f);
    EXPECT_NE(boss->State(), eBossState::Taunt) << "its turns go on";
    EXPECT_GT(cBossEnemy::RingClock(), clock) << "the ring turns on";
    EXPECT_FALSE(Heard("stop BossMusic"));
}

// Which hammers are lost, and whether a slash then hurts the boss.
struct Guard {
    bool left_lost;
    bool right_lost;
    bool hurt;
};

class BossGuardTest : public BossEnemyTest, public ::testing::WithParamInterface<Guard> {};

// A slash hurts the boss only when both hammers are lost; otherwise flash_done stays true, showing
// that the slash registered no hit.
TEST_P(BossGuardTest, TheBossIsUnhurtWhileAHammerStands) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    if (GetParam().left_lost) Break(*boss->LeftHammer());
    if (GetParam().right_lost) Break(*boss->RightHammer());
    ASSERT_EQ(boss->disarmed, GetParam().left_lost && GetParam().right_lost);
    boss->Enter(eBossState::Taunt);
    SlashAtPoint(boss->position, kFrame);
    EXPECT_EQ(boss->damage > 0.0f, GetParam().hurt);
    EXPECT_EQ(boss->flash_done, !GetParam().hurt);
}

// The rows cover no hammer lost, the left, the right and both; only the last is hurt.
INSTANTIATE_TEST_SUITE_P(Hammers, BossGuardTest,
                         ::testing::Values(Guard{false, false, false}, Guard{true, false, false},
                                           Guard{false, true, false}, Guard{true, true, true}));

// A triggered bomb half a unit from the boss runs until it is queued; both hammers must take its
// attack while the boss takes none.
TEST_F(BossEnemyTest, ABombHurtsTheHammersInItsBlastButNeverTheBoss) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    auto* bomb = Special<Game::cBombEnemy>(Types::BOMB_ENEMY, boss->position + Vector3{0.5f, 0.0f, 0.0f});
    ASSERT_NE(bomb, nullptr);
    bomb->triggered = true;
    RunUntil([&] { return bomb->queued; }, 5.0f);
    EXPECT_FLOAT_EQ(boss->damage, 0.0f);
    EXPECT_FLOAT_EQ(boss->LeftHammer()->damage, bomb->attack);
    EXPECT_FLOAT_EQ(boss->RightHammer()->damage, bomb->attack);
}

// The first Attack orders only the left hammer; by the next Summon neither is ordered, and the
// following Attack orders only the right one.
TEST_F(BossEnemyTest, TheHammersTakeTurns) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    RunUntil([&] { return boss->State() == eBossState::Attack; }, 3.0f);
    EXPECT_TRUE(boss->LeftHammer()->Ordered());
    EXPECT_FALSE(boss->RightHammer()->Ordered());
    RunUntil([&] { return boss->State() == eBossState::Summon; }, 5.0f);
    EXPECT_FALSE(boss->LeftHammer()->Ordered()) << "the attack waits for the hammer to be back";
    RunUntil([&] { return boss->State() == eBossState::Attack; }, 10.0f);
    EXPECT_TRUE(boss->RightHammer()->Ordered());
    EXPECT_FALSE(boss->LeftHammer()->Ordered());
}

// Disarmed, Attack passes to Summon in a single step; over 20 summons each brings 1 to 5, and at
// least one must bring 4 or 5, above the armed maximum of 3.
TEST_F(BossEnemyTest, DisarmedItsAttackEndsAtOnceAndEverySummonsBringsOneToFive) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    Break(*boss->LeftHammer());
    Break(*boss->RightHammer());
    ASSERT_TRUE(boss->disarmed);
    std::vector<std::size_t> counts;
    for (int summons = 0; summons < 20; ++summons) {
        boss->Enter(eBossState::Attack);
        // Counting before the step makes the difference cover only this summons.
        const std::size_t before = Summoned();
        Step();
        ASSERT_EQ(boss->State(), eBossState::Summon) << "no hammer to wait for";
        counts.push_back(Summoned() - before);
    }
    for (std::size_t count : counts) {
        EXPECT_GE(count, 1u);
        EXPECT_LE(count, 5u);
    }
    EXPECT_GT(*std::max_element(counts.begin(), counts.end()), 3u) << "more than an armed boss brings";
}

// Armed, entering Summon spawns at once, and each of 20 summons must bring 1 to 3.
TEST_F(BossEnemyTest, ArmedItsSummonsBringOneToThree) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    for (int summons = 0; summons < 20; ++summons) {
        const std::size_t before = Summoned();
        boss->Enter(eBossState::Summon);
        const std::size_t count = Summoned() - before;
        EXPECT_GE(count, 1u);
        EXPECT_LE(count, 3u);
    }
}

// The last summoned enemy is given the fixture's kid and stroke; the boss is still in Summon at
// 0.5 seconds and returns to Taunt within two more only once that enemy has risen.
TEST_F(BossEnemyTest, ItTauntsAgainOnceTheLastSummonedHasRisen) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    boss->Enter(eBossState::Summon);
    ASSERT_NE(boss->last_summoned, nullptr);
    EXPECT_EQ(boss->last_summoned->kid, kid.get());
    EXPECT_EQ(boss->last_summoned->stroke, stroke.get());
    Run(0.5f);
    EXPECT_EQ(boss->State(), eBossState::Summon);
    RunUntil([&] { return boss->State() == eBossState::Taunt; }, 2.0f);
    EXPECT_TRUE(boss->last_summoned->risen);
}

struct Pick {
    float random_share;
    float health_lost;  // share of the boss's health
    Types::eGameEntityTypes kind;
};

class SummonKindTest : public BossEnemyTest, public ::testing::WithParamInterface<Pick> {};

// Damage is set as a share of health, and SummonKind maps the row's random share to a kind.
TEST_P(SummonKindTest, TheKindGetsHarderAsTheBossLosesHealth) {
    cBossEnemy* boss = Boss();
    ASSERT_NE(boss, nullptr);
    boss->damage = GetParam().health_lost * boss->health;
    EXPECT_EQ(boss->SummonKind(GetParam().random_share), Game::EntityTypeId(GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(
    Shares, SummonKindTest,
    ::testing::Values(Pick{0.0f, 0.0f, Types::DUMB_ENEMY}, Pick{0.5f, 0.0f, Types::DUMB_ENEMY},
                      Pick{0.51f, 0.0f, Types::DUMB_ENEMY_FAST}, Pick{0.7f, 0.0f, Types::DUMB_ENEMY_FAST},
                      Pick{0.71f, 0.0f, Types::BOMB_ENEMY}, Pick{0.95f, 0.0f, Types::BOMB_ENEMY},
                      Pick{0.96f, 0.0f, Types::WITCH_ENEMY}, Pick{0.0f, 0.5f, Types::DUMB_ENEMY},
                      Pick{0.2f, 0.5f, Types::DUMB_ENEMY_FAST}, Pick{0.46f, 0.5f, Types::WITCH_ENEMY},
                      Pick{0.3f, 0.5f, Types::BOMB_ENEMY}));

// The boss's remaining health and how many icons are left of nine.
struct Ring {
    float damage;
    std::size_t icons;
};

class IconRingTest : public BossEnemyTest, public ::testing::WithParamInterface<Ring> {};

TEST_P(IconRingTest, AnIconGoesAsTheBossFallsBelowEachHundred) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    boss->health = 10000.0f;  // alive whatever the damage, to watch the ring alone
    boss->boss_threshold = 500.0f;
    // This leaves 600 minus the row's damage to count down, with boss_threshold set to 500; for
    // example, damage 250 leaves 350, below 500 and 400, so two icons go and seven remain, and 650
    // leaves -50, six steps down, for three.
    boss->damage = 10000.0f - 600.0f + GetParam().damage;
    Run(0.2f);
    EXPECT_EQ(boss->Icons().size(), GetParam().icons);
    EXPECT_EQ(boss->removed_count, static_cast<std::int32_t>(9 - GetParam().icons));
}

INSTANTIATE_TEST_SUITE_P(Damage, IconRingTest,
                         ::testing::Values(Ring{0.0f, 9u}, Ring{99.0f, 9u}, Ring{101.0f, 8u}, Ring{250.0f, 7u},
                                           Ring{450.0f, 5u}, Ring{599.0f, 4u}, Ring{650.0f, 3u}));

// The ring radius starts below 0.1 and is 2.25 after 2.1 seconds; every icon then sits 2.25 from
// the boss, measured in x and z only, at scale 2.
TEST_F(BossEnemyTest, TheIconsCircleTheBossOnARingThatOpensOverTwoSeconds) {
    cBossEnemy* boss = Boss({1.0f, 0.0f, 2.0f});
    ASSERT_NE(boss, nullptr);
    Step();
    EXPECT_LT(boss->ring_radius, 0.1f);
    Run(2.1f);
    EXPECT_FLOAT_EQ(boss->ring_radius, 2.25f);
    for (const Game::cHealthIcon* icon : boss->Icons()) {
        const Vector3 off = icon->position - boss->position;
        EXPECT_NEAR(std::sqrt(off.x * off.x + off.z * off.z), 2.25f, 0.05f);
        EXPECT_NEAR(icon->scale.x, 2.0f, 1e-4f) << "grown to twice its size";
    }
}

// Breaking both hammers leaves five icons; the damage then removes all five, and removed_count
// must settle at exactly 9.
TEST_F(BossEnemyTest, TheRingNeverGivesMoreThanItHasAndTheCountNeverGoesNegative) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    Break(*boss->LeftHammer());
    Break(*boss->RightHammer());
    EXPECT_EQ(boss->Icons().size(), 5u) << "two for each hammer";
    boss->damage = boss->health + 50.0f;  // past zero: six more steps for five icons
    boss->Enter(eBossState::Taunt);
    Run(0.2f);
    EXPECT_TRUE(boss->Icons().empty());
    EXPECT_EQ(boss->removed_count, 9);
}

// The sound manager is replaced with one that also records volumes, so each entry in sounds has
// its volume at the same index; the boss must be queued between 1.9 and 2.1 seconds after Die, and
// its finish must report one death at its position and play the level loop once at volume 1.
TEST_F(BossEnemyTest, ItsDeathShrinksItThenHandsTheMusicBackOnceAtFullVolume) {
    std::vector<float> volumes;
    Engine::DestroySoundManager();
    Engine::InstallSoundManager(std::make_unique<RecordingSounds>(sounds, &volumes));
    TestSupport::PlayTestLog played;
    const TestSupport::ScopedPlayTestRecorder recorder(played);
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    Break(*boss->LeftHammer());
    Break(*boss->RightHammer());
    boss->Enter(eBossState::Taunt);
    boss->damage = boss->health;
    Step();
    EXPECT_EQ(boss->State(), eBossState::Die);
    // Clearing both lists together keeps their indexes aligned and drops the intro and fight
    // sounds from the counts.
    sounds.clear();
    volumes.clear();
    Run(1.9f);
    EXPECT_FALSE(boss->queued);
    Run(0.2f);
    EXPECT_TRUE(boss->queued);
    Run(0.5f);  // the exit of Die runs as the boss is removed
    EXPECT_EQ(Count("stop BossMusic"), 1);
    ASSERT_EQ(played.events.size(), 1u) << "its death is reported once";
    EXPECT_EQ(played.events[0].kind, Game::iPlayTestEvents::kEnemyDeath);
    EXPECT_NEAR(played.events[0].at.x, boss->position.x, 0.01f);
    EXPECT_NEAR(played.events[0].at.z, boss->position.z, 0.01f);
    ASSERT_EQ(Count("loop BGSound"), 1) << "the finish runs once";
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (sounds[i] == "loop BGSound") {
            EXPECT_FLOAT_EQ(volumes[i], 1.0f);
        }
    }
}

}  // namespace

namespace {

// The level's camera follows the kid twelve units south of the boss: it leans
// toward the boss as far as it leans, and back over the kid once the boss is gone.
TEST_F(BossEnemyTest, TheGameCameraFramesTheBossWhileItIsInPlayAndLeansBackOnceItIsGone) {
    // The camera follows through a pointer to the local followed, which must stay in scope while
    // the camera runs.
    auto* camera = Game::cGameFactory::Instance().CreateTyped<Game::cGameCamera>(Types::GAME_CAMERA);
    ASSERT_NE(camera, nullptr);
    camera->Setup();
    Engine::iBaseEntity* followed = kid.get();
    camera->follow = &followed;
    game_camera = camera;
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    // After four seconds with the boss in play, the lean points straight along -z by kMostLean;
    // once the boss has died and left play, four more seconds bring the lean back to near zero.
    Run(4.0f);
    EXPECT_NEAR(camera->Lean().x, 0.0f, 0.01f);
    EXPECT_NEAR(camera->Lean().z, -Game::cGameCamera::kMostLean, 0.02f);

    Break(*boss->LeftHammer());
    Break(*boss->RightHammer());
    boss->Enter(eBossState::Taunt);
    boss->damage = boss->health;
    Run(2.5f);  // it shrinks for two seconds and leaves play
    ASSERT_FALSE(boss->active);
    Run(4.0f);
    EXPECT_NEAR(Engine::Length(camera->Lean()), 0.0f, 0.02f);
}

// A whole fight: the stroke slashes each hammer's head while it lies slammed
// until both are lost, then the boss itself until it dies; the level music
// comes back and nothing of the boss is left in play.
TEST_F(BossEnemyTest, AFightBreaksBothHammersKillsTheBossAndTheLevelMusicReturns) {
    // Raising attack_power to 100 keeps the number of slashes needed small.
    stroke->attack_power = 100.0f;
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    // The hammers are kept before the fight so they can still be checked afterwards; the loop
    // guards against either getter returning null.
    cWeaponEnemy* hammers[] = {boss->LeftHammer(), boss->RightHammer()};
    // The loop stops after 240 simulated seconds or once the boss is queued; each pass slashes any
    // hammer in Slam with its flash over, else slashes the disarmed boss once its flash is over,
    // else just steps.
    for (float t = 0.0f; t < 240.0f && !boss->queued; t += kFrame) {
        bool slashed = false;
        for (cWeaponEnemy* hammer : {boss->LeftHammer(), boss->RightHammer()}) {
            if (hammer == nullptr || hammer->State() != Game::eHammerState::Slam || !hammer->flash_done) continue;
            SlashAtPoint(hammer->HeadPoint(), kFrame);
            slashed = true;
        }
        if (!slashed && boss->disarmed && boss->flash_done) {
            SlashAtPoint(boss->position, kFrame);
        } else if (!slashed) {
            Step();
        }
    }
    EXPECT_TRUE(boss->disarmed);
    EXPECT_TRUE(boss->queued) << "the boss died";
    // Half a second later the boss and both hammers must be out of play and the icons gone, with
    // one level-music loop and one boss-music stop.
    Run(0.5f);
    EXPECT_FALSE(boss->active);
    EXPECT_FALSE(hammers[0]->active);
    EXPECT_FALSE(hammers[1]->active);
    EXPECT_TRUE(boss->Icons().empty());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "loop BGSound"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stop BossMusic"), 1);
}

}  // namespace
