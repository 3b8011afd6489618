/*
 * Runs a developer screen that shows one mesh as a model entity over a floor, lit by a spot light
 * and seen through a free camera, and lets the keyboard move the model or the light while the GUI
 * reports the mesh's bounds. Enter loads the layout, looks up every text box once, then builds the
 * model, camera, floor and light in that order and switches shaders and shadows on. Each Update
 * reads the switch keys first, then moves the model or the light by the current mode, then writes
 * the texts and steps the factory, scene, animations and console. The static viewedMesh ties
 * CreateModel to the static WriteBounds, which the button's capture-free callback calls. Exit
 * releases every entity and clears the pointers, so a later button press writes nothing.
 */
#include "game/states/cGameState_ModelViewer.h"

#include <sstream>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/cLog.h"
#include "engine/entity/cSceneManager.h"
#include "engine/particles/cParticleManager.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cLightEntity.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/iGPUProgram.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/ContentNames.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/cSampleEntity.h"
#include "game/entities/cameras/cDevCamera.h"
#include "game/entities/scenery/cGroundPlane.h"
#include "game/states/MeshTags.h"
#include "game/states/StillScene.h"
#include "game/states/cPlayHUD.h"

namespace Game {

namespace {

using Engine::cKeyboardState;
using Engine::Vector3;

// Enter's ambient; keypad 1 and 2 replace it with the bright or dark one until the next Enter.
constexpr Engine::ColorRGBA kViewerAmbient{1.1f, 1.1f, 1.1f, 1.0f};
constexpr Engine::ColorRGBA kBrightAmbient{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Engine::ColorRGBA kDarkAmbient{0.1f, 0.1f, 0.1f, 1.0f};
constexpr Engine::ColorRGBA kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kFieldOfView = 90.0f;
constexpr float kFarPlane = 100.0f;
constexpr float kOrbitLatitude = 30.0f;
constexpr Vector3 kEye{0.0f, 3.5f, 0.2f};
constexpr Vector3 kTarget{0.0f, 0.2f, 0.0f};
constexpr Vector3 kLightPosition{0.0f, 2.0f, 0.0f};
constexpr Vector3 kLightDirection{0.0f, -1.0f, 0.0f};
constexpr float kLightRange = 8.85f;
constexpr float kInnerCone = 0.61086524f;  // 35 degrees
constexpr float kOuterCone = 0.7853982f;   // 45 degrees
// Degrees to radians: a yaw of 30 degrees becomes 30 × 0.017453292 ≈ 0.5236 radians for
// FromAxisAngle.
constexpr float kRadiansPerDegree = 0.017453292f;
// Indexed by mode, so the order must follow eMode's values 0 to 2; the modulo in SwitchKeys keeps
// mode within them.
constexpr const char* kModeNames[] = {"MOVE_OBJECT", "MOVE_LIGHTPOS", "MOVE_LIGHTDIR"};

// Held drives the movements, which are scaled by dt; Pressed drives the toggles and the mode
// switch.
bool Held(int key) { return cKeyboardState::Instance().IsDown(key); }
bool Pressed(int key) { return cKeyboardState::Instance().WasPressed(key); }

// +1 while the first key is held, -1 while the second is, their sum when both are.
float Axis(int plus, int minus) { return (Held(plus) ? 1.0f : 0.0f) - (Held(minus) ? 1.0f : 0.0f); }

// A number in the stream's default format, as the bounds file writes it.
std::string Number(float value) {
    // The stream's default gives six significant digits: 0.1234567f is written "0.123457".
    std::ostringstream text;
    text << value;
    return text.str();
}

const char* OnOff(bool on) { return on ? "On" : "Off"; }

Engine::cMaterial* FindMaterial(const char* name) {
    // A missing material manager yields nullptr just as an unknown name does, so callers test a
    // single pointer.
    Engine::cMaterialManager* materials = Engine::cResourceSystem::Instance().MaterialManager();
    return materials != nullptr ? materials->Find(name) : nullptr;
}

// The text boxes the viewer writes.
constexpr const char* kTextNames[] = {"RenderCounter", "Mode",     "ShadowOnOff", "LightingOnOff", "SphereX",
                                      "SphereY",       "SphereZ",  "SphereRadius", "AABBMinX",     "AABBMinY",
                                      "AABBMinZ",      "AABBMaxX", "AABBMaxY",     "AABBMaxZ"};

// A model component of the entity, drawn with its world matrix.
Engine::cModelGfxCmp* GiveModel(Engine::cEntity& entity, std::string_view mesh, std::string_view texture_set,
                                const char* material) {
    // Without the pool the entity gets no model; CreateModel then leaves viewedMesh null and
    // nothing can be written.
    Engine::cModelGfxCmpPool* pool = Engine::GetModelPool();
    if (pool == nullptr) return nullptr;
    Engine::cModelGfxCmp* component = pool->Take();
    component->Initialise(std::string(mesh), std::string(texture_set), material, true);
    // The component keeps a pointer into the entity rather than a copy, so each RebuildWorld is
    // what it draws with.
    component->transform = &entity.world;
    entity.model = component;
    return component;
}

}  // namespace

float cGameState_ModelViewer::yawAngle = 0.0f;
float cGameState_ModelViewer::pitchAngle = 0.0f;
// Static so that WriteBounds, itself static for the capture-free button callback, can reach the
// mesh.
const Engine::cMesh* cGameState_ModelViewer::viewedMesh = nullptr;

cGameState_ModelViewer::cGameState_ModelViewer() = default;
cGameState_ModelViewer::~cGameState_ModelViewer() = default;

// ---- Enter and exit --------------------------------------------------------------

void cGameState_ModelViewer::Enter() {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    // A failed load only logs; FindTexts still runs and stores whatever each lookup returns.
    if (!gui.LoadLayout(kLayoutFolder + std::string(kLayout))) {
        Engine::LogError("Model viewer: without " + std::string(kLayout) + " no values are shown");
    }
    FindTexts();
    Engine::cLightManager::Instance().SetAmbient(kViewerAmbient);
    CreateModel();
    CreateCamera();
    CreateFloor();
    CreateLight();
    // Shaders and shadows are switched on at each Enter whatever the last visit left, so shadersOn
    // matches the material.
    shadersOn = true;
    if (Engine::cMaterial* material = FindMaterial(kMaterial)) material->SetUseShader(true);
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) scene->SetShadowsEnabled(true);
    if (camera != nullptr) camera->frozen = false;
    gui.SetButtonCallback(kWriteButton, [](Engine::cUIInteractiveElement*) { WriteBounds(); });
}

// Looked up once a run: a layout without one of them is logged once, not every frame.
void cGameState_ModelViewer::FindTexts() {
    // Cleared first so a new run starts from a fresh lookup; every name in kTextNames gets an
    // entry, found or not.
    texts.clear();
    for (const char* name : kTextNames) texts[name] = Engine::cGUIManager::Instance().FindElement(name);
}

void cGameState_ModelViewer::SetText(const char* name, const std::string& text) const {
    // Only names inserted by FindTexts are found; any other name is skipped silently.
    const auto found = texts.find(name);
    if (found != texts.end()) cPlayHUD::SetText(found->second, text);
}

void cGameState_ModelViewer::CreateModel() {
    model = cGameFactory::Instance().CreateTyped<cSampleEntity>(GAME_ENT_TYPES::SAMPLE_ENTITY);
    // Reset before the early return so a failed creation leaves no mesh from an earlier run.
    viewedMesh = nullptr;
    if (model == nullptr) return;
    model->Setup();
    model->position = {0.0f, 0.0f, 0.0f};
    model->scale = {kModelScale, kModelScale, kModelScale};
    // The world matrix is rebuilt after position and scale so the component's pointer sees it
    // current before the first frame.
    model->RebuildWorld();
    const Engine::cModelGfxCmp* component =
        GiveModel(*model, Content::kModelViewerMesh, Content::kModelViewerTextureSet, kMaterial);
    // Only the first mesh of the component is shown and written.
    if (component != nullptr && !component->Meshes().empty()) viewedMesh = component->Meshes().front();
}

void cGameState_ModelViewer::CreateCamera() {
    camera = cGameFactory::Instance().CreateTyped<cDevCamera>(GAME_ENT_TYPES::DEV_CAMERA);
    if (camera == nullptr) {
        Engine::LogError("Model viewer: there is no developer camera to look through");
        return;
    }
    camera->Setup();
    camera->fieldOfView = kFieldOfView;
    camera->SetEye(kEye);
    camera->SetTarget(kTarget);
    camera->SetOrbitLatitude(kOrbitLatitude);
    camera->far = kFarPlane;
    LookThrough(*camera);
}

void cGameState_ModelViewer::CreateFloor() {
    floor = cGameFactory::Instance().CreateTyped<cGroundPlane>(GAME_ENT_TYPES::GROUND_PLANE);
    if (floor == nullptr) return;
    floor->Setup();
    GiveModel(*floor, Content::kModelViewerFloorMesh, Content::kModelViewerFloorTextureSet, kFloorMaterial);
}

// A spot light straight down from above the model, its constants bound on the
// stages of the model's and the floor's materials; the entity carries its
// place, so the light moves with the entity's position.
void cGameState_ModelViewer::CreateLight() {
    light = cGameFactory::Instance().CreateTyped<Engine::cLightEntity>(
        EntityTypeId::FromValue(Engine::ENGINE_ENT_TYPES::LIGHT_ENTITY));
    if (light == nullptr) return;
    light->Init(kLightName);
    Engine::LightRecord& record = light->light;
    record.type = Engine::LT_Spot;
    record.diffuse = record.specular = record.ambient = kWhite;
    record.position = kLightPosition;
    record.direction = kLightDirection;
    record.range = kLightRange;
    record.falloff = 1.0f;
    record.attenuation0 = 1.0f;
    record.attenuation1 = 0.1f;
    record.innerCone = kInnerCone;
    record.outerCone = kOuterCone;
    // Both the entity's and the record's positions start equal, since MoveLight copies one into
    // the other only in the position mode.
    light->position = kLightPosition;
    Engine::cLightManager::Instance().EnableLight(record, true);
    // Each material whose program is found gets both its stages bound; a missing material or
    // program is skipped.
    for (const char* name : {kMaterial, kFloorMaterial}) {
        const Engine::cMaterial* material = FindMaterial(name);
        const Engine::iGPUProgram* program = material != nullptr ? material->Program() : nullptr;
        if (program == nullptr) continue;
        light->AttachProgram(program->VertexStage());
        light->AttachProgram(program->PixelStage());
    }
    // The light casts shadows only when a texture manager exists.
    if (Engine::cResourceSystem::Instance().TextureManager() != nullptr) light->SetCastsShadow(true, kShadowMap);
}

// The lit material draws with its shaders again for whoever comes next.
void cGameState_ModelViewer::Exit() {
    // After ReleaseAll the entity pointers are nulled, so MoveModel and MoveLight return early if
    // Update runs again.
    Engine::cParticleManager::Instance().Clear();
    cGameFactory::Instance().ReleaseAll();
    model = nullptr;
    camera = nullptr;
    floor = nullptr;
    light = nullptr;
    viewedMesh = nullptr;
    Engine::cPhysicsWorld::Instance().ClearObjects();
    Engine::cCollisionManager::Instance().Clear();
    if (Engine::cMaterial* material = FindMaterial(kMaterial)) material->SetUseShader(true);
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) {
        scene->SetCamera(nullptr);
        scene->SetShadowsEnabled(false);
    }
    Engine::cDebugConsole::Instance().ClearPanels();
    Engine::cGUIManager::Instance().Clear();
    texts.clear();
}

// ---- Per frame ---------------------------------------------------------------------

void cGameState_ModelViewer::Update(float dt) {
    SwitchKeys();
    // Both light modes go to MoveLight; it picks position or direction from mode itself.
    if (mode == kMoveObject) {
        MoveModel(dt);
    } else {
        MoveLight(dt);
    }
    if (light != nullptr) {
        // Unclamped and applied to alpha too: holding + for 0.5 s raises every channel, alpha
        // included, by 0.5.
        const float change = Axis(Engine::kVK_ADD, Engine::kVK_SUBTRACT) * dt;
        Engine::ColorRGBA& diffuse = light->light.diffuse;
        diffuse = {diffuse.r + change, diffuse.g + change, diffuse.b + change, diffuse.a + change};
    }
    ShowTexts();
    // Pending deletions are flushed before the scene update so it does not step entities already
    // marked for removal.
    cGameFactory::Instance().FlushDeletions();
    Engine::cSceneManager::Instance().Update(dt);
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) scene->UpdateAnimations(dt);
    Engine::cDebugConsole::Instance().Update(dt);
}

void cGameState_ModelViewer::SwitchKeys() {
    Engine::cSceneRenderer* scene = Engine::GetSceneRenderer();
    // F1 switches the model's material only; the floor material keeps its shader setting.
    if (Pressed(Engine::kVK_F1)) {
        shadersOn = !shadersOn;
        if (Engine::cMaterial* material = FindMaterial(kMaterial)) material->SetUseShader(shadersOn);
    }
    if (Pressed(Engine::kVK_F2) && scene != nullptr) scene->SetShadowsEnabled(!scene->ShadowsEnabled());
    // The else makes keypad 1 win when both keys are pressed in the same frame.
    if (Pressed(Engine::kVK_NUMPAD1)) {
        Engine::cLightManager::Instance().SetAmbient(kBrightAmbient);
    } else if (Pressed(Engine::kVK_NUMPAD2)) {
        Engine::cLightManager::Instance().SetAmbient(kDarkAmbient);
    }
    // Cycles 0, 1, 2, back to 0: from mode 2, (2 + 1) % 3 is 0.
    if (Pressed(Engine::kVK_1)) mode = (mode + 1) % 3;
}

// Each turn key sets the whole orientation to a turn about its own axis.
void cGameState_ModelViewer::MoveModel(float dt) {
    if (model == nullptr) return;
    const float yaw = Axis(Engine::kVK_D, Engine::kVK_A);
    const float pitch = Axis(Engine::kVK_F, Engine::kVK_R);
    // Each held turn key rebuilds the whole rotation, so with yaw and pitch held together the
    // pitch turn, written second, is all that remains.
    if (yaw != 0.0f) {
        // At 30 degrees per second, a 0.1 s frame adds 3 degrees; the angle grows without
        // wrapping.
        yawAngle += kTurnSpeed * dt * yaw;
        model->rotation = Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, yawAngle * kRadiansPerDegree);
    }
    if (pitch != 0.0f) {
        pitchAngle += kTurnSpeed * dt * pitch;
        model->rotation = Engine::Quaternion::FromAxisAngle({1.0f, 0.0f, 0.0f}, pitchAngle * kRadiansPerDegree);
    }
    model->position.z += kMoveSpeed * dt * Axis(Engine::kVK_W, Engine::kVK_S);
    model->position.y += kMoveSpeed * dt * Axis(Engine::kVK_T, Engine::kVK_G);
    model->position.x += kMoveSpeed * dt * Axis(Engine::kVK_Q, Engine::kVK_E);
    // One unit of scale per second on each axis: a 0.016 s frame with Z held adds 0.016 to x, y
    // and z.
    const float grow = dt * Axis(Engine::kVK_Z, Engine::kVK_X);
    model->scale = {model->scale.x + grow, model->scale.y + grow, model->scale.z + grow};
    model->RebuildWorld();
}

// The light's place (carried by its entity) or its direction; re-enabled so
// that the device's light follows the change.
void cGameState_ModelViewer::MoveLight(float dt) {
    if (light == nullptr) return;
    // One unit per second per axis, without kMoveSpeed; R / F here move along y, as T / G do for
    // the model.
    const Vector3 step{dt * Axis(Engine::kVK_D, Engine::kVK_A), dt * Axis(Engine::kVK_R, Engine::kVK_F),
                       dt * Axis(Engine::kVK_W, Engine::kVK_S)};
    // The reference picks the vector to shift: the entity's position, or the record's direction,
    // which is not normalised.
    Vector3& moved = mode == kMoveLightPosition ? light->position : light->light.direction;
    moved = {moved.x + step.x, moved.y + step.y, moved.z + step.z};
    if (mode == kMoveLightPosition) light->light.position = light->position;
    // Called every frame in the light modes, even when no key moved anything.
    Engine::cLightManager::Instance().EnableLight(light->light, true);
}

void cGameState_ModelViewer::ShowTexts() {
    const Engine::cSceneRenderer* scene = Engine::GetSceneRenderer();
    // Shows 0 when there is no scene renderer.
    SetText("RenderCounter", std::to_string(scene != nullptr ? scene->Rendered() : 0u));
    SetText("Mode", kModeNames[mode]);
    SetText("ShadowOnOff", OnOff(scene != nullptr && scene->ShadowsEnabled()));
    SetText("LightingOnOff", OnOff(shadersOn));
    // Without a mesh the bounds texts are never written and keep whatever the layout holds.
    if (viewedMesh != nullptr) ShowBounds();
}

void cGameState_ModelViewer::ShowBounds() {
    // The sphere packs its centre in x, y and z and the value shown as the radius in w.
    const Engine::Vector4& sphere = viewedMesh->BoundingSphere();
    const Engine::AABB& box = viewedMesh->BoundingBox();
    SetText("SphereX", "x: " + Number(sphere.x));
    SetText("SphereY", "y: " + Number(sphere.y));
    SetText("SphereZ", "z: " + Number(sphere.z));
    SetText("SphereRadius", Number(sphere.w));
    SetText("AABBMinX", "x: " + Number(box.min.x));
    SetText("AABBMinY", "y: " + Number(box.min.y));
    SetText("AABBMinZ", "z: " + Number(box.min.z));
    SetText("AABBMaxX", "x: " + Number(box.max.x));
    SetText("AABBMaxY", "y: " + Number(box.max.y));
    SetText("AABBMaxZ", "z: " + Number(box.max.z));
}

// With no mesh the && stops before WriteMeshTags, so nothing is written and false is returned.
bool cGameState_ModelViewer::WriteBounds() { return viewedMesh != nullptr && WriteMeshTags(*viewedMesh); }

}  // namespace Game
