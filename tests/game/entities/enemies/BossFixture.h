#pragma once
// BossFixture: the special enemies' play field with everything the boss
// summons (the plain and the fast ghost, the bomb, the witch), the player's
// achievements loaded from a fresh install, and helpers that bring a boss
// through its intro and drive its hammers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/cBackgroundWriter.h"
#include "game/data/cAchievementStore.h"
#include "game/entities/enemies/cBossEnemy.h"
#include "game/entities/enemies/cHealthIcon.h"
#include "game/entities/enemies/cWeaponEnemy.h"
#include "tests/game/entities/enemies/SpecialEnemyFixture.h"

namespace EnemyTest {

inline const char* const kBossStats = R"(<EnemyStats>
  <EnemyStat Name="DollEnemy" Health="0.25" Speed="2" AttPower="0.4"/>
  <EnemyStat Name="DollEnemyFast" Health="0.15" Speed="3" AttPower="0.5"/>
  <EnemyStat Name="BombEnemy" Health="0.25" Speed="2" AttPower="0.3" ExplodeRadius="3" SelfDestructRadius="1.5" Duration="2"/>
  <EnemyStat Name="WitchEnemy" Health="3" Speed="1" AttPower="0.5" DeathTolerance="3" DamageRate="2" RegenRate="1"/>
</EnemyStats>
)";

class BossFixture : public SpecialEnemyFixture {
protected:
    void SetUp() override {
        SpecialEnemyFixture::SetUp();
        if (HasFatalFailure()) return;
        LoadStats(kBossStats);
        std::string text = "<AchievementResults>";
        for (int i = 0; i < 10; ++i) text += "<AchievementStat result=\"0\"/>";
        text += "<CandyCount count=\"0\"/></AchievementResults>";
        dir.Write("shipped/PlayerData/achievementresult.xml", text);
        Game::cAchievementStore::Destroy();
        ASSERT_TRUE(Game::cAchievementStore::Instance().Load(dir.Path().string() + "/player/",
                                                             dir.Path().string() + "/shipped/"));
        kid->health = 1000.0f;
        Place(*kid, {0.0f, 0.0f, 12.0f});
    }

    void TearDown() override {
        Engine::cBackgroundWriter::Instance().Flush();
        SpecialEnemyFixture::TearDown();
        Game::cAchievementStore::Destroy();
    }

    // A boss from the factory as the level loader makes one, at size.
    Game::cBossEnemy* Boss(const Engine::Vector3& at = {}, const Engine::Vector3& size = {2.0f, 2.0f, 2.0f}) {
        auto* boss = dynamic_cast<Game::cBossEnemy*>(Game::cGameFactory::Instance().Create(Game::GAME_ENT_TYPES::BOSS_ENEMY));
        if (boss == nullptr) return nullptr;
        Game::LevelObjectValues values;
        values.name = "BossEnemy";
        values.position = at;
        values.scale = size;
        values.kid = kid.get();
        values.stroke = stroke.get();
        values.game_camera = game_camera;
        boss->Init(values.name);
        boss->SetUpFromLevel(values);
        return boss;
    }

    // The camera the level hands each boss; none unless a test makes one.
    Engine::iBaseEntity* game_camera = nullptr;

    // A boss that has grown through its intro and taunts.
    Game::cBossEnemy* TauntingBoss() {
        Game::cBossEnemy* boss = Boss();
        if (boss == nullptr) return nullptr;
        RunUntil([&] { return boss->State() == Game::eBossState::Taunt; }, 5.0f);
        return boss;
    }

    // Keeps the stroke slashing at point for seconds (it stands still there, cutting).
    void SlashAtPoint(const Engine::Vector3& point, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            stroke->slashing = true;
            stroke->physics->SetVelocity({12.0f, 0.0f, 0.0f});
            Place(*stroke, point);
            Step();
        }
        stroke->slashing = false;
        Place(*stroke, {0.0f, 0.5f, 50.0f});
    }

    // Loses a hammer as a fight does: it dies in its slam and leaves at the next flush.
    void Break(Game::cWeaponEnemy& hammer) {
        hammer.damage = hammer.health;
        hammer.touched_kid = true;
        RunUntil([&] { return hammer.queued; }, 5.0f);
        Step();
    }

    bool Heard(const std::string& event) const {
        return std::find(sounds.begin(), sounds.end(), event) != sounds.end();
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), event));
    }
};

}  // namespace EnemyTest
