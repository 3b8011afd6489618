/*
 * Sets up the reduced play state. Load registers the Goto console command. Enter begins the still
 * scene, adds the extra collision groups and pairs, and loads the enemy stats. It then loads a
 * level through the level manager and takes that level's kid and stroke before SceneStands.
 */
#include "game/states/cGameState_Game.h"

#include "app/cConsoleCommands.h"
#include "engine/core/cLog.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/eCollisionGroupKind.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/data/cLevelManager.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {

constexpr const char* kStatsFolder = "GameData/XML_Game/GameStats/";
constexpr const char* kStatsFile = "EnemyStats.xml";

void AddFollowerCollisions() {
    Engine::cCollisionManager& collisions = Engine::cCollisionManager::Instance();
    for (const char* group : {"Enemy", "Follower", "SpawnEnemy"}) {
        // Each group is made as Singular before the pairs that name it are added below.
        collisions.GetGroup(group, Engine::eCollisionGroupKind::Singular);
    }
    collisions.AddGroupPair("Follower", "Enemy");
    collisions.AddGroupPair("SpawnEnemy", "Kid");
}

}  // namespace

void cGameState_Game::Load() { cConsoleCommands::RegisterGoto(); }

void cGameState_Game::Enter() {
    Begin(sStillView{}, "Reduced play");
    AddFollowerCollisions();
    cEnemyStatsTable::Instance().Load(kStatsFolder, kStatsFile);
    cLevelManager& levels = cLevelManager::Instance();
    level_loaded = levels.Load("", "");
    if (!level_loaded) {
        Engine::LogError("Reduced play: the level could not be loaded; the run shows nothing");
        return;
    }
    // dynamic_cast yields null when the level's entity is not of that type.
    kid = dynamic_cast<cKid*>(levels.kid);
    stroke = dynamic_cast<cStroke*>(levels.stroke);
    SceneStands();
}

}  // namespace Game
