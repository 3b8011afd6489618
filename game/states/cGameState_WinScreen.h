#pragma once
// cGameState_WinScreen: the results screen shown after a won level (state 13).
//
// Over a small backdrop level, the kid with her lantern at the end of her
// walk, the screen shows the three ranks the gameplay state gave the run
// (time, candy, skill) and the overall rank, their mean with the fraction
// dropped. "WinScreenGUI.xml" holds a picture for every letter of every
// count ("Time_S" ... "Rank_D"); the screen shows the one that matches and
// leaves the others as the layout has them. On its way in it stores the
// overall rank as the level's result, better or worse than the one before,
// so the menu's badge always shows the latest win. Reached without a win (a
// developer starting here), it shows the record and stores nothing.
//
// The curtains open over the first second. Once they stand open, Retry plays
// the same level again from its start and Next the level after it; either
// closes the curtains first and only then asks for play, so a second click
// while they close does nothing. After the last level, play finds no file
// and the level manager asks for the end state.
//
// A layout without one of the named elements logs it once and goes on
// without it; a backdrop level that cannot be read leaves the screen with
// its GUI over an empty picture, and it still leads on to play.

#include <array>
#include <cstdint>

#include "game/states/LevelRating.h"
#include "game/states/LevelResults.h"
#include "game/states/cBackdropScene.h"
#include "game/states/cBasicGameState.h"
#include "game/states/cCurtains.h"
#include "game/states/cInputHints.h"

namespace Engine {
class cUIElementBase;
}

namespace Game {

class cGameState_WinScreen : public cBasicGameState {
public:
    static constexpr const char* kLayoutFolder = "GameData/XML_Game/";
    static constexpr const char* kLayout = "WinScreenGUI.xml";
    static constexpr const char* kBackdrop = "WinLevel";
    static constexpr const char* kMusic = "WinMusic";
    static constexpr float kPanelAlpha = 0.7f;
    static constexpr float kCurtainSeconds = 1.0f;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    // What tests look at.
    Rank Overall() const { return overall; }
    const cCurtains& Curtains() const { return curtains; }
    const cBackdropScene& Backdrop() const { return backdrop; }

private:
    void LoadScreen();
    void CreateCurtains();
    void InstallCallbacks();
    void ShowRanks();
    void WriteMeasures(const LevelResults& results);
    void StoreResult();
    void ShowBackdrop();
    void PlaceCamera();

    void Retry();
    void Next();

    cBackdropScene backdrop;
    cCurtains curtains;
    cInputHints hints;
    Rank overall = kRankD;
    Engine::cUIElementBase* leftCurtain = nullptr;
    Engine::cUIElementBase* rightCurtain = nullptr;
};

}  // namespace Game
