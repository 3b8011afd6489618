/*
 * Maps an edited tuning file's element name to the live entities that read it, and makes them read
 * it again. ForEachLive walks every object the game factory holds and keeps those of the requested
 * class that are live. It counts the ones whose callback returns true. Kid, stroke and camera
 * reloads always count, while enemies count only when RefreshStats returns true. "Gamepad" instead
 * replaces the pad tuning in the game data and counts as one.
 */
#include "game/entities/cLiveTuning.h"

#include <array>
#include <string_view>

#include "engine/entity/cEntity.h"
#include "game/data/GameDataLoader.h"
#include "game/data/cGameData.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/cameras/cGameCamera.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {

// The names IsTuningFile accepts; each one has its own branch in ApplyTuningFile.
constexpr std::array<std::string_view, 5> kTuningFiles = {"Kid", "KidLight", "Stroke", "GameCamera", "Gamepad"};
// Entities are live from Init to Reset; the game camera from Setup to Reset.
bool IsLive(const Engine::cEntity& entity) { return entity.active; }
// A camera whose machine has no current state (before Setup, after Reset) is skipped, so
// ReadTuning never runs on it.
bool IsLive(const cGameCamera& camera) { return camera.State() != eGameCameraState::None; }

// Calls apply with every live entity of class T; returns how many there were.
template <typename T, typename Apply>
int ForEachLive(Apply apply) {
    int count = 0;
    cGameFactory::Instance().ForEachObject([&](Engine::iBaseEntity* object) {
        auto* entity = dynamic_cast<T*>(object);
        // The cast drops other classes, and the count rises only when apply returns true.
        if (entity != nullptr && IsLive(*entity) && apply(*entity)) ++count;
    });
    return count;
}

}  // namespace

bool cLiveTuning::IsTuningFile(const std::string& element_name) {
    for (std::string_view file : kTuningFiles) {
        if (file == element_name) return true;
    }
    return false;
}

int cLiveTuning::ApplyTuningFile(const std::string& element_name) {
    if (element_name == "Kid" || element_name == "KidLight") {
        // Both kid files reload the kid; the comma expression makes every reload count.
        return ForEachLive<cKid>([](cKid& kid) { return kid.ReloadTuning(), true; });
    }
    if (element_name == "Stroke") {
        return ForEachLive<cStroke>([](cStroke& stroke) { return stroke.ReloadTuning(), true; });
    }
    if (element_name == "GameCamera") {
        return ForEachLive<cGameCamera>([](cGameCamera& camera) { return camera.ReadTuning(), true; });
    }
    if (element_name == "Gamepad") {
        // No entity holds the pad tuning: it is read again from the game directory and replaces
        // the stored copy, and it counts as one whatever was read.
        cGameData::Instance().pad = ReadPadTuning(kGameDirectory.c_str());
        return 1;
    }
    // Any other name changes nothing.
    return 0;
}

int cLiveTuning::ApplyEnemyStats() {
    // Only enemies whose RefreshStats returned true are counted.
    return ForEachLive<cBaseEnemy>([](cBaseEnemy& enemy) { return enemy.RefreshStats(); });
}

}  // namespace Game
