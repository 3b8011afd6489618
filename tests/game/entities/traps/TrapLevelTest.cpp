// The level loader places every trap and the boss from a level file, with the
// values each kind reads: places, the boss's size and the arrow trap's turn.

#include <algorithm>
#include <string>

#include "game/data/cLevelManager.h"
#include "game/entities/enemies/cBossEnemy.h"
#include "game/entities/traps/cArrowTrap.h"
#include "game/entities/traps/cSpikeTrap.h"
#include "tests/game/entities/traps/TrapFixture.h"

namespace {

namespace Types = Game::GAME_ENT_TYPES;

class TrapLevelTest : public TrapTest::TrapFixture {
protected:
    void TearDown() override {
        // The level manager is destroyed after the fixture's own teardown, so the next test loads
        // a fresh level.
        TrapFixture::TearDown();
        Game::cLevelManager::Destroy();
    }

    // The first entity of the level of type, or null.
    static Engine::cEntity* Placed(Game::EntityTypeId type) {
        // The scan returns the first entity of the type. It returns null when there is none, and
        // also when that entity is not a cEntity.
        for (Engine::iBaseEntity* entity : Game::cLevelManager::Instance().level_entities) {
            if (entity->GetType() == static_cast<int>(type)) return dynamic_cast<Engine::cEntity*>(entity);
        }
        return nullptr;
    }
};

TEST_F(TrapLevelTest, TheLoaderPlacesEveryTrapAndTheBoss) {
    // Element names differ from type names: StaticSpikeTrap is STATIC_SPIKE and BasicTrap is
    // TRAP_BASIC. Each kind gets its own position, the boss gets scale 3 and the arrow trap gets
    // rotation 90.
    dir.Write("levels/Traps.xml",
              "<?xml version=\"1.0\"?>\n<LevelRoot>\n"
              "<SpikeTrap posX=\"1\" posY=\"0\" posZ=\"2\"/>\n"
              "<StaticSpikeTrap posX=\"3\" posY=\"0\" posZ=\"2\"/>\n"
              "<BossEnemy posX=\"20\" posY=\"0\" posZ=\"0\" scaleX=\"3\" scaleY=\"3\" scaleZ=\"3\"/>\n"
              "<BasicTrap posX=\"5\" posY=\"0\" posZ=\"2\"/>\n"
              "<ArrowTrap posX=\"7\" posY=\"0.5\" posZ=\"2\" rotation=\"90\"/>\n"
              "</LevelRoot>\n");
    ASSERT_TRUE(Game::cLevelManager::Instance().Load("Traps", dir.File("levels/")));
    for (Types::eGameEntityTypes kind :
         {Types::SPIKE_TRAP, Types::STATIC_SPIKE, Types::BOSS_ENEMY, Types::TRAP_BASIC, Types::ARROW_TRAP}) {
        EXPECT_NE(Placed(kind), nullptr) << kind;
    }
    EXPECT_FLOAT_EQ(Placed(Types::SPIKE_TRAP)->position.x, 1.0f);
    auto* boss = dynamic_cast<Game::cBossEnemy*>(Placed(Types::BOSS_ENEMY));
    ASSERT_NE(boss, nullptr);
    // The boss reads its scale from scaleX..scaleZ and has its left hammer set up when placed.
    EXPECT_FLOAT_EQ(boss->level_scale.x, 3.0f);
    EXPECT_NE(boss->LeftHammer(), nullptr);
    auto* trap = dynamic_cast<Game::cArrowTrap*>(Placed(Types::ARROW_TRAP));
    ASSERT_NE(trap, nullptr);
    // Rotation 90 gives a firing direction of z = -1, the same as the 90-degree direction case.
    EXPECT_NEAR(trap->FiringDirection().z, -1.0f, 1e-5f);
    // "skipped" is absent from the log, so the loader dropped no element.
    EXPECT_EQ(EngineLog().find("skipped"), std::string::npos);
}

}  // namespace
