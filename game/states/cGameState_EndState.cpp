/*
 * Runs the closing state. Enter sets the ambient light and a still camera, reads the closing
 * cutscene and starts listening to the mouse. Update steps the still scene and then either plays
 * the cutscene until it finishes or, when there is none, counts up to kNoCutsceneSeconds; either
 * way RequestMainMenu sets the manager's next state only once. Exit drops the cutscene before
 * clearing the GUI, releases the factory's entities, unsets the camera and shows the cursor again.
 */
#include "game/states/cGameState_EndState.h"

#include <string>

#include "app/cGameStateManager.h"
#include "engine/core/cLog.h"
#include "engine/platform/cMouseState.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIManager.h"
#include "game/entities/cGameFactory.h"
#include "game/states/StillScene.h"

namespace Game {

void cGameState_EndState::Enter() {
    Engine::cLightManager::Instance().SetAmbient(kAmbient);
    CreateCamera();
    waited = 0.0f;
    // Reset so that a later entry can ask for the menu again.
    menuRequested = false;
    cutscene = cCutscene::Read(cCutscene::kFile, kStory);
    if (cutscene == nullptr) {
        Engine::LogEngine("End: there is no closing cutscene; the main menu follows in a moment");
    }
    Engine::cMouseState::Instance().AddListener(this);
    // Records the AddListener so that Exit removes only a listener that was added.
    listening = true;
    // The pointer would stand over the story; the left button still hurries it.
    Engine::cGUIManager::Instance().HideCursor();
}

// The camera looks at nothing in particular; the story is drawn over it.
void cGameState_EndState::CreateCamera() {
    sStillView view;
    view.field_of_view = kFieldOfView;
    view.far_plane = kFarPlane;
    view.orbit_latitude = kOrbitLatitude;
    camera = CreateStillCamera(view, "End");
}

void cGameState_EndState::Update(float dt) {
    StepStillScene(dt);
    if (cutscene != nullptr) {
        cutscene->Update(dt);
        if (cutscene->Finished()) RequestMainMenu();
        // Returning here keeps the fallback timer from running while a cutscene exists.
        return;
    }
    waited += dt;
    if (waited >= kNoCutsceneSeconds) RequestMainMenu();
}

void cGameState_EndState::RequestMainMenu() {
    // Both the cutscene's end and the timer call this on every later frame, so the guard keeps the
    // request and its log line to one.
    if (menuRequested) return;
    menuRequested = true;
    cGameStateManager::Instance().next_id = StateMainMenu;
    Engine::LogEngine("End: asks for state " + std::to_string(StateMainMenu));
}

// The story goes before the GUI it draws in is cleared.
void cGameState_EndState::Exit() {
    cutscene.reset();
    cGameFactory::Instance().ReleaseAll();
    camera = nullptr;
    // The renderer may be absent; when present it is told to stop using the camera this state has
    // let go.
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) scene->SetCamera(nullptr);
    Engine::cDebugConsole::Instance().ClearPanels();
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    gui.Clear();
    gui.ShowCursor();
    if (listening) Engine::cMouseState::Instance().RemoveListener(this);
    listening = false;
}

}  // namespace Game
