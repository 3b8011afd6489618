#pragma once
// cGameState_ExitGame: the exit-game state (state 12), a developer state no
// screen of the game asks for. Entering it reads the material catalogue
// ("MaterialData.xml") again, so that render states and shader programs
// edited while the game runs take effect; meanwhile it shows the scene as it
// stands, only its animations moving, and clears the GUI when it ends.

#include "game/states/cBasicGameState.h"

namespace Game {

class cGameState_ExitGame : public cBasicGameState {
public:
    static constexpr const char* kMaterialFolder = "./GameData/XML_Resources/";
    static constexpr const char* kMaterialFile = "MaterialData.xml";

    void Load() override;
    void Update(float dt) override;
    void Exit() override;
};

}  // namespace Game
