// The teleporter: it vanishes in a puff to seek the kid unseen, leaving
// puffs every tenth of a second, reappears to walk at her, and can be hit
// only while it shows; a hit sends it away at once.

#include "game/entities/enemies/cTeleportEnemy.h"

#include <algorithm>
#include <string>

#include "engine/render/iGraphicsCmp.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "tests/game/entities/enemies/SpecialEnemyFixture.h"

namespace {

using Engine::Vector3;
using Game::cTeleportEnemy;
using Game::eTeleportState;
namespace Types = Game::GAME_ENT_TYPES;

class TeleportEnemyTest : public EnemyTest::SpecialEnemyFixture {
protected:
    // Spawns a teleporter at the given point and steps the game until it has vanished into Seek.
    // It returns nullptr only when the spawn fails, so callers can assert on the pointer.
    cTeleportEnemy* Seeking(const Vector3& at) {
        cTeleportEnemy* magician = Special<cTeleportEnemy>(Types::TELEPORT_ENEMY, at);
        if (magician == nullptr) return nullptr;
        RunUntil([&] { return magician->State() == eTeleportState::Seek; });
        return magician;
    }

    // Reads how many particles the shared poof emitter has staged. It gives 0 when there is no
    // emitter, so the counts stay comparable instead of dereferencing null.
    static std::uint32_t Puffs() {
        const Game::cEmitterPoof* poof = Game::cGlobalEffects::Instance().Poof();
        return poof != nullptr ? poof->staged : 0;
    }
};

// With the kid 30 units down +z, a fresh teleporter first shows and walks, then hides on entering
// Seek and leaves five particles per puff.
TEST_F(TeleportEnemyTest, ItWalksInItsOwnAnimationAndVanishesInAPuffToSeek) {
    Place(*kid, {0.0f, 0.0f, 30.0f});
    cTeleportEnemy* magician = Special<cTeleportEnemy>(Types::TELEPORT_ENEMY, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(magician, nullptr);
    EXPECT_EQ(static_cast<Engine::cModelGfxCmp*>(magician->model)->CurrentAnimation(), "MagicianWalk");
    EXPECT_TRUE(magician->model->visible);
    ASSERT_TRUE(RunUntil([&] { return magician->State() == eTeleportState::Seek; }));
    EXPECT_TRUE(magician->hidden);
    EXPECT_FALSE(magician->model->visible);
    EXPECT_EQ(Puffs(), 5u) << "one puff of five";
    // After 0.55 s at one puff per tenth of a second, five more puffs join the first: 6 × 5 = 30.
    // The bounds of 25 and 35 allow one puff either way for frame rounding.
    Run(0.55f);
    EXPECT_GE(Puffs(), 5u * 5u) << "and more every tenth of a second";
    EXPECT_LE(Puffs(), 5u * 7u);
}

// Once Seek has hidden it, the slash must change nothing: no damage, no hit counted for the
// stroke, and no slash sound.
TEST_F(TeleportEnemyTest, ItCannotBeHitWhileInvisible) {
    Place(*kid, {0.0f, 0.0f, 30.0f});
    cTeleportEnemy* magician = Seeking({0.0f, 0.0f, 0.0f});
    ASSERT_NE(magician, nullptr);
    SlashAt(*magician, 1.0f);
    EXPECT_FLOAT_EQ(magician->damage, 0.0f);
    EXPECT_EQ(stroke->hits, 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once SlashMonster"), 0);
}

// It waits up to 4 s for Walk. It was spawned at the origin with the kid at z = 30, so a move
// direction with z above 0.7 points mostly at her.
TEST_F(TeleportEnemyTest, ItReappearsToWalkAtTheKidAndAHitSendsItAwayAtOnce) {
    Place(*kid, {0.0f, 0.0f, 30.0f});
    cTeleportEnemy* magician = Seeking({0.0f, 0.0f, 0.0f});
    ASSERT_NE(magician, nullptr);
    ASSERT_TRUE(RunUntil([&] { return magician->State() == eTeleportState::Walk; }, 4.0f));
    EXPECT_FALSE(magician->hidden);
    EXPECT_TRUE(magician->model->visible);
    EXPECT_GT(magician->move_dir.z, 0.7f) << "it turned toward her while unseen";
    SlashAt(*magician);
    // One shown hit adds 0.1 damage.
    EXPECT_FLOAT_EQ(magician->damage, 0.1f);
    EXPECT_EQ(stroke->hits, 1);
    Step();  // the contact came after its update; the next one sends it away
    EXPECT_EQ(magician->State(), eTeleportState::Seek) << "gone at once";
    EXPECT_FALSE(magician->model->visible);
}

// The teleporter dies only after the hit has first sent it back into Seek, and only one step
// later.
TEST_F(TeleportEnemyTest, HitsWhileItShowsKillItAsAGhostDies) {
    Place(*kid, {0.0f, 0.0f, 30.0f});
    cTeleportEnemy* magician = Seeking({0.0f, 0.0f, 0.0f});
    ASSERT_NE(magician, nullptr);
    // Setting damage to health minus 0.05 leaves it 0.05 short, so the single 0.1 hit takes it
    // past its health.
    magician->damage = magician->health - 0.05f;
    ASSERT_TRUE(RunUntil([&] { return magician->State() == eTeleportState::Walk; }, 4.0f));
    SlashAt(*magician);
    Step();
    EXPECT_EQ(magician->State(), eTeleportState::Seek) << "a hit sends it away first";
    Step();
    EXPECT_EQ(magician->State(), eTeleportState::Die);
    // Die ends with the entity queued within half a second, and the "once Engine" sound is
    // expected by then.
    ASSERT_TRUE(RunUntil([&] { return magician->queued; }, 0.5f));
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "once Engine"), sounds.end());
}

}  // namespace
