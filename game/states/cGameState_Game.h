#pragma once
// cGameState_Game: the reduced play state (state 4), a developer's look at a
// level with its entities alive but without play's rules, HUD or menus: the
// level the level manager names, seen through a still game camera from just
// behind the origin (field of view 90, far plane 1000, eye (0, 1, -3.5)
// looking at (0, 1, 0)). The kid walks under the keys and the stroke follows
// the mouse; nothing wins or dies here.
//
// Besides the collisions of play it makes the groups "Enemy", "Follower" and
// "SpawnEnemy" with the pairs Follower-Enemy and SpawnEnemy-Kid. Load
// registers the console command "Goto" (its way to the editor and back); the
// console's "Goto Game" comes here.

#include "game/states/cStillSceneState.h"

namespace Game {

class cGameState_Game : public cStillSceneState {
public:
    void Load() override;
    void Enter() override;

    bool LevelLoaded() const { return level_loaded; }

private:
    bool level_loaded = false;
};

}  // namespace Game
