/*
 * Fills the game's entity factory. Register binds each entity class to its type identifier once,
 * before anything is created. ReleaseAll gives back every pooled entity and then the decoration
 * batches, and Shutdown does that before destroying the factories. A type identifier with no class
 * bound here has no factory, so the scene editor keeps such objects by name with a log line and no
 * entity. The scene editor's entities come from these pools, so it gives them back before
 * ReleaseAll or forgets them after it.
 */
#include "game/entities/cGameFactory.h"

#include "engine/core/cLog.h"
#include "engine/render/scene/cLightEntity.h"
#include "game/entities/scenery/cBillboardObj.h"
#include "game/entities/scenery/cBinaryTile.h"
#include "game/entities/markers/cCameraTrigger.h"
#include "game/entities/markers/cChallengePoint.h"
#include "game/entities/markers/cCheckPoint.h"
#include "game/entities/items/cCollectable.h"
#include "game/entities/scenery/cDecoration.h"
#include "game/entities/scenery/cDecorationBatches.h"
#include "game/entities/items/cDestructables.h"
#include "game/entities/cameras/cDevCamera.h"
#include "game/entities/items/cDoor.h"
#include "game/entities/enemies/cBombEnemy.h"
#include "game/entities/enemies/cBossEnemy.h"
#include "game/entities/enemies/cHealthIcon.h"
#include "game/entities/enemies/cWeaponEnemy.h"
#include "game/entities/enemies/cChaserEnemy.h"
#include "game/entities/enemies/cDragEnemy.h"
#include "game/entities/enemies/cDumbEnemy.h"
#include "game/entities/enemies/cDumbEnemyFast.h"
#include "game/entities/enemies/cDumbEnemyHP.h"
#include "game/entities/enemies/cHoverEnemy.h"
#include "game/entities/enemies/cJackInBox.h"
#include "game/entities/enemies/cShieldEnemy.h"
#include "game/entities/enemies/cTeleportEnemy.h"
#include "game/entities/enemies/cWitchEnemy.h"
#include "game/entities/enemies/cWitchEnemy2.h"
#include "game/entities/enemies/cWitchEnemy3.h"
#include "game/entities/items/cFence.h"
#include "game/entities/markers/cFogTriggerOff.h"
#include "game/entities/markers/cFogTriggerOn.h"
#include "game/entities/cameras/cGameCamera.h"
#include "game/entities/scenery/cGroundPlane.h"
#include "game/entities/items/cKey.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cKidKey.h"
#include "game/entities/items/cLockedDoor.h"
#include "game/entities/kid/cPath.h"
#include "game/entities/items/cPowerUpEnergy.h"
#include "game/entities/markers/cRainTriggerOff.h"
#include "game/entities/markers/cRainTriggerOn.h"
#include "game/entities/cSampleEntity.h"
#include "game/entities/enemies/cSpawnEnemy.h"
#include "game/entities/kid/cStroke.h"
#include "game/entities/enemies/cTimeSpawnEnemy.h"
#include "game/entities/items/cUndestructable.h"
#include "game/entities/markers/cWinPoint.h"
#include "game/entities/traps/cArrowTrap.h"
#include "game/entities/traps/cProjectile.h"
#include "game/entities/traps/cSpikeTrap.h"
#include "game/entities/traps/cStaticSpike.h"
#include "game/entities/traps/cTrapBasic.h"
#include "game/entities/traps/cTrapSlow.h"

namespace Game {

bool cGameFactory::Register() {
    // A second call logs and returns false, leaving the registrations already made as they are.
    if (IsRegistered()) {
        Engine::LogError("cGameFactory::Register: the entity types are already registered");
        return false;
    }
    // The number of entity types is fixed before the first class is bound.
    SetTypeCount(kEntityTypeCount);
    // Each entity class adds its RegisterType<class>(identifier) here when it is written.
    bool ok = RegisterType<Engine::cLightEntity>(EntityTypeId::FromValue(Engine::ENGINE_ENT_TYPES::LIGHT_ENTITY));
    // The call stands on the left of && so that it runs even after an earlier failure. If
    // cDecoration fails to register, ok turns false, yet every later class is still registered and
    // the function returns false at the end. Written the other way round, a single failure would
    // skip every line after it.
    ok = RegisterType<cSampleEntity>(GAME_ENT_TYPES::SAMPLE_ENTITY) && ok;
    ok = RegisterType<cDecoration>(GAME_ENT_TYPES::DECORATION) && ok;
    ok = RegisterType<cBillboardObj>(GAME_ENT_TYPES::BILLBOARD_OBJ) && ok;
    ok = RegisterType<cGroundPlane>(GAME_ENT_TYPES::GROUND_PLANE) && ok;
    ok = RegisterType<cBinaryTile>(GAME_ENT_TYPES::BINARY_TILE) && ok;
    ok = RegisterType<cKid>(GAME_ENT_TYPES::KID) && ok;
    ok = RegisterType<cKidKey>(GAME_ENT_TYPES::KID_KEY) && ok;
    ok = RegisterType<cPath>(GAME_ENT_TYPES::PATH) && ok;
    ok = RegisterType<cStroke>(GAME_ENT_TYPES::STROKE) && ok;
    // Each variant of an enemy (DUMB_ENEMY, DUMB_ENEMY_HP, DUMB_ENEMY_FAST) has its own identifier
    // and class, so the type a record holds chooses the variant.
    ok = RegisterType<cDumbEnemy>(GAME_ENT_TYPES::DUMB_ENEMY) && ok;
    ok = RegisterType<cDumbEnemyHP>(GAME_ENT_TYPES::DUMB_ENEMY_HP) && ok;
    ok = RegisterType<cDumbEnemyFast>(GAME_ENT_TYPES::DUMB_ENEMY_FAST) && ok;
    ok = RegisterType<cShieldEnemy>(GAME_ENT_TYPES::SHIELD_ENEMY) && ok;
    ok = RegisterType<cBombEnemy>(GAME_ENT_TYPES::BOMB_ENEMY) && ok;
    ok = RegisterType<cTeleportEnemy>(GAME_ENT_TYPES::TELEPORT_ENEMY) && ok;
    ok = RegisterType<cJackInBox>(GAME_ENT_TYPES::JACK_IN_BOX) && ok;
    ok = RegisterType<cWitchEnemy>(GAME_ENT_TYPES::WITCH_ENEMY) && ok;
    ok = RegisterType<cWitchEnemy2>(GAME_ENT_TYPES::WITCH_ENEMY2) && ok;
    ok = RegisterType<cWitchEnemy3>(GAME_ENT_TYPES::WITCH_ENEMY3) && ok;
    ok = RegisterType<cChaserEnemy>(GAME_ENT_TYPES::CHASER_ENEMY) && ok;
    ok = RegisterType<cHoverEnemy>(GAME_ENT_TYPES::HOVER_ENEMY) && ok;
    ok = RegisterType<cDragEnemy>(GAME_ENT_TYPES::DRAG_ENEMY) && ok;
    ok = RegisterType<cSpawnEnemy>(GAME_ENT_TYPES::SPAWN_ENEMY) && ok;
    ok = RegisterType<cTimeSpawnEnemy>(GAME_ENT_TYPES::TIME_SPAWN_ENEMY) && ok;
    ok = RegisterType<cGameCamera>(GAME_ENT_TYPES::GAME_CAMERA) && ok;
    ok = RegisterType<cDevCamera>(GAME_ENT_TYPES::DEV_CAMERA) && ok;
    ok = RegisterType<cCameraTrigger>(GAME_ENT_TYPES::CAMERA_TRIGGER) && ok;
    ok = RegisterType<cCheckPoint>(GAME_ENT_TYPES::CHECK_POINT) && ok;
    ok = RegisterType<cWinPoint>(GAME_ENT_TYPES::WIN_POINT) && ok;
    ok = RegisterType<cChallengePoint>(GAME_ENT_TYPES::CHALLENGE_POINT) && ok;
    ok = RegisterType<cFogTriggerOff>(GAME_ENT_TYPES::FOG_TRIGGER_OFF) && ok;
    ok = RegisterType<cFogTriggerOn>(GAME_ENT_TYPES::FOG_TRIGGER_ON) && ok;
    ok = RegisterType<cRainTriggerOff>(GAME_ENT_TYPES::RAIN_TRIGGER_OFF) && ok;
    ok = RegisterType<cRainTriggerOn>(GAME_ENT_TYPES::RAIN_TRIGGER_ON) && ok;
    ok = RegisterType<cPowerUpEnergy>(GAME_ENT_TYPES::POWER_UP_ENERGY) && ok;
    ok = RegisterType<cCollectable>(GAME_ENT_TYPES::COLLECTABLE) && ok;
    ok = RegisterType<cKey>(GAME_ENT_TYPES::KEY) && ok;
    ok = RegisterType<cDoor>(GAME_ENT_TYPES::DOOR) && ok;
    ok = RegisterType<cLockedDoor>(GAME_ENT_TYPES::LOCKED_DOOR) && ok;
    ok = RegisterType<cFence>(GAME_ENT_TYPES::FENCE) && ok;
    ok = RegisterType<cDestructables>(GAME_ENT_TYPES::DESTRUCTABLES) && ok;
    ok = RegisterType<cUndestructable>(GAME_ENT_TYPES::UNDESTRUCTABLE) && ok;
    ok = RegisterType<cTrapBasic>(GAME_ENT_TYPES::TRAP_BASIC) && ok;
    ok = RegisterType<cTrapSlow>(GAME_ENT_TYPES::TRAP_SLOW) && ok;
    ok = RegisterType<cProjectile>(GAME_ENT_TYPES::PROJECTILE) && ok;
    ok = RegisterType<cSpikeTrap>(GAME_ENT_TYPES::SPIKE_TRAP) && ok;
    ok = RegisterType<cStaticSpike>(GAME_ENT_TYPES::STATIC_SPIKE) && ok;
    ok = RegisterType<cArrowTrap>(GAME_ENT_TYPES::ARROW_TRAP) && ok;
    ok = RegisterType<cBossEnemy>(GAME_ENT_TYPES::BOSS_ENEMY) && ok;
    ok = RegisterType<cWeaponEnemy>(GAME_ENT_TYPES::WEAPON_ENEMY) && ok;
    ok = RegisterType<cHealthIcon>(GAME_ENT_TYPES::HEALTH_ICON) && ok;
    // This is false when any single registration failed. The ones that succeeded stay registered,
    // because nothing here undoes them.
    return ok;
}

void cGameFactory::ReleaseAll() {
    // The pooled entities go back first and the decoration batches after them. Exists is checked
    // first, so Instance is reached only when the batches are there.
    GenericFactoryManager::ReleaseAll();
    if (cDecorationBatches::Exists()) cDecorationBatches::Instance().Release();
}

void cGameFactory::Shutdown() {
    // Releasing before DestroyFactories empties the pools while the factories are still there.
    ReleaseAll();
    DestroyFactories();
}

}  // namespace Game
