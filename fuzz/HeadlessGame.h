#pragma once
// HeadlessGame: runs of the real game states on the null device, for the
// fuzz targets whose files only show what they do in play (the tuning files,
// the enemy stats) or on the game's screens (the player's data).
//
// Made once per process: the target's folder with a GameData that sees the
// shipped data (the folders the target fuzzes split into links file by file,
// see FuzzFolder), a level of its own with the kid, every kind of enemy,
// trap, item, trigger and piece of scenery close around her, and a cutscene
// file that tells no story, so play starts at once. The services are those
// start-up makes for a headless run: the null device layer, the scene
// renderer, the particle manager, the shipped resource catalogues (textures,
// materials, meshes and the model tables), the entity factory, the GUI and a
// sound manager that only writes down what is played.
//
// Run runs one state once as the main loop does (Load, Enter, frames, Exit,
// Unload), with a hand giving the input of each frame; the files the target
// wrote are read by the run as the game reads them. PlayHand walks the kid
// round in a square, slashes in circles with the mouse, grabs with the right
// button, pauses and resumes, and pushes a game controller's sticks;
// SweepHand passes the mouse over the whole screen, row by row, clicking.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameStateId.h"
#include "app/cGameStateManager.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/core/cLog.h"
#include "engine/particles/cParticleManager.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cMouseState.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/gl/DeviceLayer.h"
#include "engine/render/iRenderer.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/ui/cGUIManager.h"
#include "fuzz/FuzzFolder.h"
#include "game/data/ResourceCatalogues.h"
#include "game/data/cGameData.h"
#include "game/data/cLevelManager.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/kid/PadTuning.h"
#include "game/states/cGameState_Prototype1.h"
#include "tests/engine/audio/RecordingSounds.h"

namespace FuzzSupport {

// Everything within a few steps of the kid, so that the run meets it all.
inline const char* const kPlayLevel = R"(<LevelRoot>
<Kid posX="0" posY="-0.9" posZ="0"><waypoint posX="4" posY="-0.9" posZ="0"/><waypoint posX="4" posY="-0.9" posZ="4"/></Kid>
<BasicEnemy posX="3" posY="-0.9" posZ="1"/><BasicEnemyHP posX="-3" posY="-0.9" posZ="1"/>
<BasicEnemyFast posX="1" posY="-0.9" posZ="3"/><BombEnemy posX="-2" posY="-0.9" posZ="-2"/>
<ChaserEnemy posX="5" posY="-0.9" posZ="-5"/><DragEnemy posX="-5" posY="-0.9" posZ="5"/>
<TeleportEnemy posX="4" posY="-0.9" posZ="4"/><WitchEnemy posX="-6" posY="-0.9" posZ="-6"/>
<WitchEnemy2 posX="6" posY="-0.9" posZ="6"/><WitchEnemy3 posX="-6" posY="-0.9" posZ="6"/>
<JackInBox posX="2" posY="-0.9" posZ="-3"/><DollEnemy posX="-1" posY="-0.9" posZ="4"/>
<BossEnemy posX="8" posY="-0.9" posZ="0"/>
<SpawnEnemy posX="-4" posY="-0.9" posZ="0" TimeInterval="1" NoOfWaves="3"><BasicEnemy posX="-4" posY="-0.9" posZ="1"/></SpawnEnemy>
<TimeSpawnEnemy posX="0" posY="-0.9" posZ="-4" TimeInterval="1" NoOfWaves="2"><BasicEnemyFast posX="0" posY="-0.9" posZ="-5"/></TimeSpawnEnemy>
<SpikeTrap posX="2" posY="-0.9" posZ="2"/><StaticSpikeTrap posX="-2" posY="-0.9" posZ="2"/>
<BasicTrap posX="1" posY="-0.9" posZ="-1"/><ArrowTrap posX="-3" posY="-0.9" posZ="-3" rotation="90"/>
<Collectable posX="1" posY="-0.9" posZ="0"/><PowerUpEnergy posX="0" posY="-0.9" posZ="1"/>
<Key posX="-1" posY="-0.9" posZ="0"/><LockedDoor posX="0" posY="-0.9" posZ="6"/><Door posX="6" posY="-0.9" posZ="0"/>
<Destructable posX="0" posY="-0.9" posZ="-2"/><Undestructable posX="-6" posY="-0.9" posZ="0"/>
<CheckPoint posX="2" posY="-0.9" posZ="0"/><ChallengePoint posX="0" posY="-0.9" posZ="2"/>
<CameraTrigger posX="3" posY="-0.9" posZ="0"><CinematicTarget azimuth="-90" latitude="40" distance="20" targetX="5" targetY="0" targetZ="5"/></CameraTrigger>
<FogTriggerOn posX="0" posY="-0.9" posZ="3"/><RainTriggerOn posX="3" posY="-0.9" posZ="3"/>
<HealingLampPost posX="-3" posY="-0.9" posZ="-1"/><WinPoint posX="12" posY="-0.9" posZ="12"/>
<Decoration id="TreeBare" posX="-8" posY="-0.9" posZ="-8"/><Decoration id="Fence" posX="8" posY="-0.9" posZ="-8" rotation="90"/>
<Decoration id="Well" posX="-8" posY="-0.9" posZ="8" scaleX="2" scaleY="2" scaleZ="2"/><Decoration id="LampPost" posX="5" posY="-0.9" posZ="-2"/>
<Decoration id="SleepingGhost" posX="-5" posY="-0.9" posZ="-5"/><Decoration id="Pumpkin" posX="1" posY="-0.9" posZ="-7"/>
<Billboard BillboardID="LampGlow" posX="5" posY="-0.85" posZ="-2"/><Billboard BillboardID="Fireflies" posX="-2" posY="0" posZ="-6"/>
<Billboard BillboardID="MoonPool" posX="2" posY="-0.85" posZ="6"/>
<Fence posX="0" posY="-0.9" posZ="10" scaleX="20" scaleY="2" scaleZ="1"/><NormalWall posX="-10" posY="-0.9" posZ="0" scaleX="1" scaleY="2" scaleZ="20"/>
<BinaryMapLayer width="6" height="6" minX="-6" minZ="-6" yPos="-0.9">123456654321111222333444555666102030</BinaryMapLayer>
<GlobalAmbientLight Red="0.1" Green="0.1" Blue="0.2" Alpha="1"/>
</LevelRoot>
)";

class HeadlessGame {
public:
    static constexpr float kDt = 1.0f / 30.0f;

    // split: the GameData folders whose files the target replaces (see FuzzFolder::LinkGameData).
    HeadlessGame(const std::string& target, std::vector<std::string> split) : folder(target) {
        split.insert(split.end(), {"Level", "XML_Game/Cutscenes"});
        folder.LinkGameData(split);
        folder.Write("GameData/Level/Level0.xml", kPlayLevel);
        folder.Write("GameData/XML_Game/Cutscenes/cutscenes.xml", "<Cutscenes/>");
        if (!Engine::CreateDeviceLayer(Engine::eDeviceLayer::Null)) std::abort();
        Engine::DisplayMode mode;
        mode.windowWidth = 1280;
        mode.windowHeight = 720;
        Engine::cSceneRenderer& scene =
            Engine::CreateSceneRenderer(*Engine::cRenderSystem::Instance().Renderer(), mode);
        Engine::cParticleManager::Instance().AttachTo(scene);
        Game::LoadResourceCatalogues();
        if (!Game::cGameFactory::Instance().Register()) std::abort();
        Engine::InstallSoundManager(std::make_unique<RecordingSounds>(sounds));
        Engine::cGUIManager::Instance();
        Game::cLevelManager& levels = Game::cLevelManager::Instance();
        levels.current_state = [] { return static_cast<int>(Game::cGameStateManager::Instance().current_id); };
        levels.request_state = [](int id) { Game::cGameStateManager::Instance().next_id = id; };
    }

    // The services go as shut-down takes them down: entities, then what draws them.
    ~HeadlessGame() {
        Engine::cGUIManager::Destroy();
        Engine::DestroySoundManager();
        Game::cLevelManager::Destroy();
        Game::cGameFactory::Instance().Shutdown();
        Game::cGameFactory::Destroy();
        Engine::cParticleManager::Destroy();
        Engine::DestroySceneRenderer();
        Game::cModelCatalogue::Destroy();
        Engine::cAnimationRegistry::Destroy();
        Engine::cResourceSystem::Destroy();
        Engine::cRenderSystem::Destroy();
        Engine::cLog::Destroy();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // One run of a State (whose identifier is id) of frames, hand giving each frame's input.
    template <class State>
    void Run(Game::GameStateId id, int frames, void (*hand)(int frame)) {
        Engine::cLog::Destroy();
        sounds.clear();
        Game::cGameData::Instance().pad = Game::ReadPadTuning();
        Game::cLevelManager::Instance().current_number = 0;
        Game::cGameStateManager& manager = Game::cGameStateManager::Instance();
        manager.current_id = manager.next_id = id;
        State state;
        state.Load();
        state.Enter();
        for (int frame = 0; frame < frames; ++frame) {
            AgeInput();
            hand(frame);
            state.Update(kDt);
            state.Render();
        }
        state.Exit();
        state.Unload();
        ReleaseInput();
    }

    // Draws one frame of the scene renderer (the GUI's layers with it), as a state's Render does.
    static void DrawFrame() {
        Engine::iRenderer* renderer = Engine::cRenderSystem::Instance().Renderer();
        if (!renderer->BeginFrame()) return;
        Engine::GetSceneRenderer()->RenderFrame();
        renderer->EndFrame();
    }

    // One run of the play level (Level0 is the harness's own).
    void Play(int frames) { Run<Game::cGameState_Prototype1>(Game::StatePrototype1, frames, &PlayHand); }

    // Walks, slashes, grabs, pauses and resumes, then plays on with a pad.
    static void PlayHand(int frame) {
        Engine::cKeyboardState& keys = Engine::cKeyboardState::Instance();
        Engine::cMouseState& mouse = Engine::cMouseState::Instance();
        Engine::cGamepadState& pad = Engine::cGamepadState::Instance();
        constexpr int kWalk[] = {'W', 'D', 'S', 'A'};
        const int side = (frame / 40) % 4;
        if (frame % 40 == 0) {
            keys.KeyUp(kWalk[(side + 3) % 4]);
            keys.KeyDown(kWalk[side]);
        }
        const float turn = static_cast<float>(frame) * 0.4f;
        mouse.Move(640 + static_cast<int32_t>(200.0f * std::cos(turn)), 360 + static_cast<int32_t>(200.0f * std::sin(turn)));
        if (frame == 10) mouse.ButtonDown(0);
        if (frame == 150) mouse.ButtonUp(0);
        if (frame == 60) mouse.ButtonDown(1);
        if (frame == 90) mouse.ButtonUp(1);
        if (frame == 100 || frame == 130) keys.KeyDown(Engine::kVK_ESCAPE);
        if (frame == 101 || frame == 131) keys.KeyUp(Engine::kVK_ESCAPE);
        if (frame == 160) pad.Connect();
        if (frame >= 160) {
            pad.Axis(0, std::sin(turn));
            pad.Axis(1, std::cos(turn));
            pad.Axis(2, std::cos(turn * 0.5f));
            pad.Axis(3, std::sin(turn * 0.5f));
            pad.Axis(5, frame % 20 < 10 ? 1.0f : 0.0f);
        }
    }

    // The mouse over the 1280 x 720 window in rows 40 pixels apart, a click every fifth frame.
    static void SweepHand(int frame) {
        Engine::cMouseState& mouse = Engine::cMouseState::Instance();
        mouse.Move((frame * 97) % 1280, (frame / 13) * 40 % 720);
        if (frame % 5 == 0) mouse.ButtonDown(0);
        if (frame % 5 == 1) mouse.ButtonUp(0);
    }

    FuzzFolder folder;

private:
    static void AgeInput() {
        Engine::cKeyboardState::Instance().Age(kDt);
        Engine::cMouseState::Instance().Age();
        Engine::cGamepadState::Instance().Age();
    }

    static void ReleaseInput() {
        Engine::cKeyboardState::Instance().Clear();
        Engine::cMouseState::Instance().Clear();
        Engine::cGamepadState::Instance().Disconnect();
        Engine::cGamepadState::Instance().Clear();
    }

    std::vector<std::string> sounds;
};

}  // namespace FuzzSupport
