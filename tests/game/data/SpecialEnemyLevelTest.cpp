// The special enemies read from a level file through the level manager,
// with the real entity classes over the shipped GameData (on the null
// device): every element of the enemy group becomes its class under its own
// name, with the level's kid and stroke, the shipped model and the shipped
// numbers, and nothing is skipped; the chaser runs the kid's own path; a
// spawner holds special enemies back like ghosts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/cLog.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/data/cLevelManager.h"
#include "game/entities/enemies/cChaserEnemy.h"
#include "game/entities/enemies/cSpawnEnemy.h"
#include "game/entities/enemies/cSpecialEnemy.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cPath.h"
#include "game/entities/kid/cStroke.h"
#include "tests/game/data/ShippedDataFixture.h"
#include "tests/support/TempDir.h"

namespace Game {
namespace {

namespace Types = GAME_ENT_TYPES;

// The kid has two waypoints, the second at z 6, which the chaser test reads back. Every kind in
// kKinds has at least one top-level element, so OfType finds it. The spawner holds a bomb and a
// witch, in that order.
constexpr const char* kLevel = R"(<?xml version="1.0" encoding="UTF-8"?>
<LevelRoot>
    <Kid posX="0.0" posY="0.0" posZ="0.0">
        <waypoint posX="4.0" posY="0.0" posZ="0.0" />
        <waypoint posX="4.0" posY="0.0" posZ="6.0" />
    </Kid>
    <BombEnemy posX="10.0" posY="0.0" posZ="0.0" />
    <WitchEnemy posX="12.0" posY="0.0" posZ="0.0" />
    <WitchEnemy2 posX="14.0" posY="0.0" posZ="0.0" />
    <WitchEnemy3 posX="16.0" posY="0.0" posZ="0.0" />
    <TeleportEnemy posX="18.0" posY="0.0" posZ="0.0" />
    <JackInBox posX="20.0" posY="0.0" posZ="0.0" />
    <DollEnemy posX="22.0" posY="0.0" posZ="0.0" />
    <ChaserEnemy posX="-10.0" posY="0.0" posZ="0.0" />
    <DragEnemy posX="24.0" posY="0.0" posZ="0.0" />
    <SpawnEnemy posX="0.0" posY="0.0" posZ="-10.0" scaleX="2.0" scaleY="2.0" scaleZ="2.0">
        <BombEnemy posX="2.0" posY="0.0" posZ="-12.0" />
        <WitchEnemy posX="-2.0" posY="0.0" posZ="-12.0" />
    </SpawnEnemy>
</LevelRoot>
)";

// Each row gives the entity type to look up, the level element that produces it, and the name the
// created entity must carry. Several elements can share one name, as the three witch elements do.
struct KindCase {
    Types::eGameEntityTypes type;
    const char* element;
    const char* entity_name;
};

// Expected names are matched exactly as written, case included (teleportEnemy, dollEnemy,
// DDragEnemy). The DollEnemy element is expected to give a SHIELD_ENEMY.
const KindCase kKinds[] = {
    {Types::BOMB_ENEMY, "BombEnemy", "BombEnemy"},        {Types::WITCH_ENEMY, "WitchEnemy", "WitchEnemy"},
    {Types::WITCH_ENEMY2, "WitchEnemy2", "WitchEnemy"},   {Types::WITCH_ENEMY3, "WitchEnemy3", "WitchEnemy"},
    {Types::TELEPORT_ENEMY, "TeleportEnemy", "teleportEnemy"}, {Types::JACK_IN_BOX, "JackInBox", "JackInBox"},
    {Types::SHIELD_ENEMY, "DollEnemy", "dollEnemy"},      {Types::CHASER_ENEMY, "ChaserEnemy", "chaserEnemy"},
    {Types::DRAG_ENEMY, "DragEnemy", "DDragEnemy"},
};

class SpecialEnemyLevelTest : public ShippedDataFixture {
protected:
    // A fatal failure in the base fixture returns before anything is written, so no level is
    // loaded over a broken fixture. Load gets the name Specials and the levels/ folder the file
    // was just written into.
    void SetUp() override {
        ShippedDataFixture::SetUp();
        if (HasFatalFailure()) return;
        dir.Write("levels/Specials.xml", kLevel);
        ASSERT_TRUE(Load("Specials", dir.File("levels/")));
    }

    // The level's entities of type, in creation order.
    static std::vector<cSpecialEnemy*> OfType(Types::eGameEntityTypes type) {
        // Each match goes through dynamic_cast. An entity of the right type that is not a
        // cSpecialEnemy therefore appears as a null pointer instead of being dropped, and the
        // tests assert against that.
        std::vector<cSpecialEnemy*> found;
        for (Engine::iBaseEntity* entity : cLevelManager::Instance().level_entities) {
            if (entity->GetType() == type) found.push_back(dynamic_cast<cSpecialEnemy*>(entity));
        }
        return found;
    }

    // The log object is destroyed before Engine.log is read from the fixture's directory, so the
    // read comes after the logger is done with the file.
    std::string Log() {
        Engine::cLog::Destroy();
        return TestSupport::ReadFile(dir.File("Engine.log"));
    }
};

// Only the first entity of each kind is checked. The kid and the stroke are compared by pointer
// with the level manager's own, so every enemy must refer to those very objects.
TEST_F(SpecialEnemyLevelTest, EveryElementBecomesItsClassWithTheKidTheStrokeItsModelAndItsNumbers) {
    auto* kid = dynamic_cast<cKid*>(cLevelManager::Instance().kid);
    ASSERT_NE(kid, nullptr);
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.element);
        const std::vector<cSpecialEnemy*> found = OfType(c.type);
        // The check is at least one, not exactly one, because a kind may appear more than once in
        // the level.
        ASSERT_GE(found.size(), 1u);
        cSpecialEnemy* enemy = found.front();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->name, c.entity_name);
        EXPECT_EQ(enemy->kid, kid);
        EXPECT_EQ(enemy->stroke, dynamic_cast<cStroke*>(cLevelManager::Instance().stroke));
        const auto* model = dynamic_cast<const Engine::cModelGfxCmp*>(enemy->model);
        ASSERT_NE(model, nullptr) << "the shipped model table has it";
        EXPECT_FALSE(model->Meshes().empty());
        // Health is compared with the stats table only for kinds that carry a stats name. A kind
        // whose stats name is null is not checked for health.
        if (enemy->Names().stats_name != nullptr) {
            EXPECT_FLOAT_EQ(enemy->health, cEnemyStatsTable::Instance().Find(enemy->Names().stats_name)->health);
        }
    }
}

// The log read here holds what loading in SetUp wrote. Any occurrence of "skipped", "refused" or
// "Error: " fails the test and prints the whole log.
TEST_F(SpecialEnemyLevelTest, NothingIsSkippedAndNothingIsRefused) {
    const std::string log = Log();
    EXPECT_EQ(log.find("skipped"), std::string::npos) << log;
    EXPECT_EQ(log.find("refused"), std::string::npos) << log;
    EXPECT_EQ(log.find("Error: "), std::string::npos) << log;
}

TEST_F(SpecialEnemyLevelTest, TheChaserRunsTheKidsOwnPath) {
    auto* kid = dynamic_cast<cKid*>(cLevelManager::Instance().kid);
    ASSERT_NE(kid, nullptr);
    const std::vector<cSpecialEnemy*> chasers = OfType(Types::CHASER_ENEMY);
    ASSERT_EQ(chasers.size(), 1u);
    const auto* chaser = dynamic_cast<cChaserEnemy*>(chasers.front());
    ASSERT_NE(chaser, nullptr);
    // The path is compared by pointer, so the chaser must hold the kid's own path object. Its two
    // points come from the kid's two waypoints, the second at (4, 0, 6).
    EXPECT_EQ(chaser->path, kid->Path());
    ASSERT_EQ(chaser->path->points.size(), 2u);
    EXPECT_FLOAT_EQ(chaser->path->points[1].z, 6.0f);
}

TEST_F(SpecialEnemyLevelTest, ASpawnerHoldsSpecialEnemiesBackInactive) {
    ASSERT_EQ(cLevelManager::Instance().spawners.size(), 1u);
    // The spawner is found through the manager's spawners list, not through OfType.
    const auto* spawner = dynamic_cast<cSpawnEnemy*>(cLevelManager::Instance().spawners.front());
    ASSERT_NE(spawner, nullptr);
    // The held enemies keep element order, bomb first and witch second. Each one is read as an
    // Engine::cEntity to check that its active flag is off.
    ASSERT_EQ(spawner->Enemies().size(), 2u);
    EXPECT_EQ(spawner->Enemies()[0]->GetType(), Types::BOMB_ENEMY);
    EXPECT_EQ(spawner->Enemies()[1]->GetType(), Types::WITCH_ENEMY);
    for (Engine::iBaseEntity* held : spawner->Enemies()) EXPECT_FALSE(dynamic_cast<Engine::cEntity*>(held)->active);
}

}  // namespace
}  // namespace Game
