// Once warm, what comes and goes in the boss fight touches no heap: the
// arrows that arrow traps fire and take back, and the kinds the boss summons,
// made, played and removed again. The entities, their models, bodies, boxes,
// machines and animation tables all come back from their pools. This
// executable links the counting operator new.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/audio/SoundManagerAccess.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/iLevelObject.h"
#include "game/entities/traps/cArrowTrap.h"
#include "tests/game/entities/enemies/BossFixture.h"
#include "tests/game/entities/traps/TrapFixture.h"
#include "tests/support/alloc/AllocationCounter.h"

namespace {

namespace Types = Game::GAME_ENT_TYPES;

// Traps that fire at every frame.
const char* const kEveryFrameTraps = R"(<EnemyStats>
  <EnemyStat Name="AttackTrap" Health="100" AttPower="0.3" Interval="0"/>
</EnemyStats>
)";

constexpr int kTraps = 10;

const Types::eGameEntityTypes kSummonedKinds[] = {Types::DUMB_ENEMY, Types::DUMB_ENEMY_FAST, Types::BOMB_ENEMY,
                                                  Types::WITCH_ENEMY};

class ArrowTrapAllocationTest : public TrapTest::TrapFixture {
protected:
    void SetUp() override {
        TrapFixture::SetUp();
        if (HasFatalFailure()) return;
        LoadStats(kEveryFrameTraps);
        // The fixture's recorder of sounds grows with every sound: the test's own allocations.
        Engine::DestroySoundManager();
    }
};

TEST_F(ArrowTrapAllocationTest, TrapsFiringAtEveryFrameAllocateNothingOnceWarm) {
    std::vector<Game::cArrowTrap*> traps;
    for (int i = 0; i < kTraps; ++i) {
        const float side = i % 2 == 0 ? -12.0f : 12.0f;
        traps.push_back(Trap<Game::cArrowTrap>(Types::ARROW_TRAP, {side, 0.5f, 20.0f + 2.0f * static_cast<float>(i)},
                                               i % 2 == 0 ? 0.0f : 180.0f));
        ASSERT_NE(traps.back(), nullptr);
    }
    Run(1.0f);
    for (const Game::cArrowTrap* trap : traps) {
        ASSERT_EQ(trap->InFlight(), Game::cArrowTrap::kMaxInFlight) << "every new arrow takes the oldest's place";
    }

    const std::size_t before = TestSupport::AllocationCount();
    Run(3.0f);
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);
}

class SummonAllocationTest : public EnemyTest::BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        if (HasFatalFailure()) return;
        Engine::DestroySoundManager();
        // The fight's crowd: it holds the kinds' meshes, materials and texture
        // sets, which would otherwise be unloaded with the last of a kind.
        for (std::size_t i = 0; i < std::size(kSummonedKinds); ++i) {
            ASSERT_NE(Summon(kSummonedKinds[i], {4.0f * static_cast<float>(i) - 6.0f, 0.1f, -30.0f}), nullptr);
        }
    }

    // An enemy of the kind made as the boss summons one; null when refused.
    Game::cBaseEnemy* Summon(Game::EntityTypeId kind, const Engine::Vector3& at) {
        Engine::iBaseEntity* created = Game::cGameFactory::Instance().Create(kind);
        auto* enemy = dynamic_cast<Game::cBaseEnemy*>(created);
        auto* level_object = dynamic_cast<Game::iLevelObject*>(created);
        if (enemy == nullptr || level_object == nullptr) return nullptr;
        Game::LevelObjectValues values;
        values.name = "Summoned";
        values.position = at;
        values.kid = kid.get();
        values.stroke = stroke.get();
        enemy->Init(values.name);
        enemy->position = at;
        if (!level_object->SetUpFromLevel(values)) return nullptr;
        enemy->SetActive(true);
        return enemy;
    }

    // One of each kind the boss summons rises, walks for a second and is removed.
    void Round() {
        std::array<Game::cBaseEnemy*, std::size(kSummonedKinds)> summoned{};
        for (std::size_t i = 0; i < summoned.size(); ++i) {
            summoned[i] = Summon(kSummonedKinds[i], {4.0f * static_cast<float>(i) - 6.0f, 0.1f, -6.0f});
        }
        Run(1.0f);
        for (Game::cBaseEnemy* enemy : summoned) {
            ASSERT_NE(enemy, nullptr);
            EXPECT_TRUE(enemy->active) << "it lived through the round";
            Game::cGameFactory::Instance().QueueDeletion(static_cast<Engine::cEntity*>(enemy));
        }
        Step();
    }
};

TEST_F(SummonAllocationTest, TheSummonedKindsComeAndGoWithoutAllocatingOnceWarm) {
    for (int i = 0; i < 2; ++i) Round();

    const std::size_t before = TestSupport::AllocationCount();
    for (int i = 0; i < 3; ++i) Round();
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);
}

}  // namespace
