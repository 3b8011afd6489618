#pragma once
// cGameState_ModelViewer: the model viewer (state 11, F7 in developer mode),
// a developer screen for checking a mesh under the game's lighting and for
// fixing its bounding volumes.
//
// It shows the mesh catalogued as "ModelViewerMesh" (texture set "kidTS") at
// three times its size over the floor "floorMesh" (the tile's picture), lit by a shadow-casting spot
// light ("gKidLight") over a bright ambient light, through the free developer
// camera (cDevCamera: Alt and the wheel zoom, the middle button pans, with
// Alt it orbits). The keys, held unless said:
//
//   1 (pressed)         the next mode: move the object, move the light, aim the light
//   object:             A / D turn about the vertical axis, R / F about the x axis
//                       (each turn replaces the orientation, the two angles are
//                       never combined), W / S move along z, T / G along y,
//                       Q / E along x, Z / X grow and shrink (through zero, unclamped)
//   light, aim:         W / S along z, R / F along y, A / D along x
//   keypad + / -        brighten or darken the light
//   keypad 1 / 2        ambient light 0.8 or 0.1 (pressed; 1 wins)
//   F1 / F2 (pressed)   the lit materials' shaders, the shadows
//
// The GUI of "ModelViewerGUI.xml" shows the models drawn, the mode, the two
// switches and the mesh's bounding sphere and box; its button "GenXmlbtn"
// writes them to "meshtags.txt" (see MeshTags) for the mesh's catalogue
// entry. Without the mesh the model shows nothing and nothing is written.
// The turning angles are kept for the whole process, the mode while the
// state object lives.

#include <cstdint>
#include <map>
#include <string>

#include "game/states/cBasicGameState.h"

namespace Engine {
class cLightEntity;
class cMesh;
class cUIElementBase;
}  // namespace Engine

namespace Game {

class cDevCamera;
class cGroundPlane;
class cSampleEntity;

class cGameState_ModelViewer : public cBasicGameState {
public:
    static constexpr const char* kLayoutFolder = "GameData/XML_Game/";
    static constexpr const char* kLayout = "ModelViewerGUI.xml";
    static constexpr const char* kWriteButton = "GenXmlbtn";
    static constexpr const char* kMaterial = "StandardMat";
    static constexpr const char* kFloorMaterial = "ShadowMat";
    static constexpr const char* kLightName = "gKidLight";
    static constexpr const char* kShadowMap = "KidDepth";
    static constexpr float kModelScale = 3.0f;
    static constexpr float kTurnSpeed = 30.0f;  // degrees per second
    static constexpr float kMoveSpeed = 5.0f;   // units per second

    enum eMode : std::int32_t { kMoveObject = 0, kMoveLightPosition = 1, kTurnLightDirection = 2 };

    cGameState_ModelViewer();
    ~cGameState_ModelViewer() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    // Writes the viewed mesh's bounds (the button's action); false without a mesh or when writing fails.
    static bool WriteBounds();

    // What tests look at.
    std::int32_t Mode() const { return mode; }
    cSampleEntity* Model() const { return model; }
    Engine::cLightEntity* Light() const { return light; }
    cDevCamera* Camera() const { return camera; }
    bool ShadersOn() const { return shadersOn; }
    static const Engine::cMesh* ViewedMesh() { return viewedMesh; }
    static float YawAngle() { return yawAngle; }
    static float PitchAngle() { return pitchAngle; }

private:
    void FindTexts();
    void SetText(const char* name, const std::string& text) const;
    void CreateModel();
    void CreateCamera();
    void CreateFloor();
    void CreateLight();
    void SwitchKeys();
    void MoveModel(float dt);
    void MoveLight(float dt);
    void ShowTexts();
    void ShowBounds();

    cGroundPlane* floor = nullptr;
    cSampleEntity* model = nullptr;
    cDevCamera* camera = nullptr;
    std::int32_t mode = kMoveObject;
    Engine::cLightEntity* light = nullptr;
    bool shadersOn = false;
    std::map<std::string, Engine::cUIElementBase*> texts;

    static float yawAngle;
    static float pitchAngle;
    static const Engine::cMesh* viewedMesh;
};

}  // namespace Game
