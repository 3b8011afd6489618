/*
 * Adds wave timing to the spawner. ShareOut recomputes per_wave after every add or removal. Update
 * releases per_wave entities from the front of the held list each time timer passes interval, and
 * stops once waves_released reaches waves.
 */
#include "game/entities/enemies/cTimeSpawnEnemy.h"

#include <algorithm>

namespace Game {

bool cTimeSpawnEnemy::SetUpFromLevel(const LevelObjectValues& values) {
    interval = values.time_interval;
    waves = values.no_of_waves;
    Setup(values.position);
    return true;
}

void cTimeSpawnEnemy::Setup(const Engine::Vector3& at) {
    if (name.empty()) {
        Init("TimeSpawnEnemy");
    } else {
        name = "TimeSpawnEnemy";
    }
    SetPosition(at);
    waves_released = 0;
    timer = 0.0f;
    // per_wave is recomputed here and again on every later add, so it follows the held count.
    ShareOut();
}

void cTimeSpawnEnemy::AddSpawn(Engine::iBaseEntity* spawn) {
    cSpawnEnemy::AddSpawn(spawn);
    ShareOut();
}

bool cTimeSpawnEnemy::RemoveSpawn(Engine::iBaseEntity* spawn) {
    const bool removed = cSpawnEnemy::RemoveSpawn(spawn);
    ShareOut();
    return removed;
}

void cTimeSpawnEnemy::ShareOut() {
    // Integer division: 7 entities over 3 waves gives 2 per wave, and a remainder stays held.
    per_wave = waves == 0 ? 0 : static_cast<std::uint32_t>(enemies.size()) / waves;
}

void cTimeSpawnEnemy::Update(float dt) {
    // The world transform is rebuilt on every update, even after the last wave.
    RebuildWorld();
    if (waves_released >= waves) return;
    timer += dt;
    // The test is strictly greater: with an interval of 2 and a dt of 0.5, the wave goes on the
    // fifth update, when timer reaches 2.5.
    if (timer > interval) ReleaseWave();
}

void cTimeSpawnEnemy::ReleaseWave() {
    const std::size_t count = std::min<std::size_t>(per_wave, enemies.size());
    for (std::size_t i = 0; i < count; ++i) Activate(enemies[i]);
    // Released entities are dropped from the front, so the next wave starts again at index 0.
    enemies.erase(enemies.begin(), enemies.begin() + static_cast<std::ptrdiff_t>(count));
    ++waves_released;
    timer = 0.0f;
}

void cTimeSpawnEnemy::Reset() {
    interval = 1.0f;
    waves = 0;
    waves_released = 0;
    timer = 0.0f;
    per_wave = 0;
    cSpawnEnemy::Reset();
}

}  // namespace Game
