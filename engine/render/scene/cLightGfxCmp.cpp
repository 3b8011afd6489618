/*
 * Makes a light record reachable by shaders and runs the light's shadow work. AttachProgram binds
 * the record's fields by pointer, under the light's name, on each attached stage, so later changes
 * to the record reach the shaders at the next upload without another call. SetCastsShadow puts the
 * light on the shadow caster list and takes a render target and a depth surface from the texture
 * manager. BeginShadowTarget and EndShadowTarget are paired around the depth pass, saving and
 * restoring the viewport. Release and the destructor take the light off the light manager and the
 * caster list, checking first that each singleton still exists.
 */
#include "engine/render/scene/cLightGfxCmp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/cLog.h"
#include "engine/render/cRendererBase.h"
#include "engine/render/scene/LightShadowMatrices.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cShadowCasterList.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/eTextureFormat.h"
#include "engine/resource/eTextureType.h"
#include "engine/resource/iShader.h"
#include "engine/resource/iTexture.h"
#include "engine/resource/iTextureManager.h"

namespace Engine {

namespace {

// Ties the thirteen constants of a light to its record on one stage.
void BindRecord(iShader& stage, const std::string& name, LightRecord& light) {
    stage.BindInt(name + "Type", &light.type);
    stage.BindFloat4(name + "Ambient", &light.ambient.r);
    stage.BindFloat4(name + "Diffuse", &light.diffuse.r);
    stage.BindFloat4(name + "Specular", &light.specular.r);
    stage.BindFloat3(name + "Position", &light.position.x);
    stage.BindFloat3(name + "Direction", &light.direction.x);
    stage.BindFloat(name + "Range", &light.range);
    stage.BindFloat(name + "FallOff", &light.falloff);
    stage.BindFloat(name + "ConstAttn", &light.attenuation0);
    stage.BindFloat(name + "LinAttn", &light.attenuation1);
    stage.BindFloat(name + "QuadAttn", &light.attenuation2);
    stage.BindFloat(name + "InnerCone", &light.innerCone);
    stage.BindFloat(name + "OuterCone", &light.outerCone);
}

// Unties the thirteen constants of a light on one stage.
void UnbindRecord(iShader& stage, const std::string& name) {
    stage.UnbindInt(name + "Type");
    for (const char* suffix : {"Ambient", "Diffuse", "Specular"}) stage.UnbindFloat4(name + suffix);
    for (const char* suffix : {"Position", "Direction"}) stage.UnbindFloat3(name + suffix);
    for (const char* suffix : {"Range", "FallOff", "ConstAttn", "LinAttn", "QuadAttn", "InnerCone", "OuterCone"}) {
        stage.UnbindFloat(name + suffix);
    }
}

// Null once the resource system no longer exists; each caller then does no texture work.
iTextureManager* Textures() {
    return cResourceSystem::Exists() ? cResourceSystem::Instance().TextureManager() : nullptr;
}

// How far past its outer cone a spotlight's casters still count (5 degrees).
constexpr float kConeMargin = 0.0872665f;
// pi/2: a lit half angle this wide or wider covers a half-space or more, so CouldShadow skips the
// cone test.
constexpr float kRightAngle = 1.5707964f;

}  // namespace

void cLightGfxCmp::Initialise(const std::string& new_name) {
    light.ResetKeepingType();
    light_name = new_name;
}

cLightGfxCmp::~cLightGfxCmp() {
    // Nothing may keep pointing at a destroyed light; its textures belong to
    // a manager that may be gone already, so they are left to Release.
    if (cShadowCasterList::Exists()) cShadowCasterList::Instance().Remove(this);
    if (cLightManager::Exists()) cLightManager::Instance().EnableLight(light, false);
}

void cLightGfxCmp::Release() {
    if (cLightManager::Exists()) cLightManager::Instance().EnableLight(light, false);
    // On the off path the map name is not used.
    SetCastsShadow(false, "");
    // Detaching comes before clearing the name, because UnbindRecord builds the constant names
    // from light_name.
    DetachPrograms();
    ReleaseShadowTextures();
    light_name.clear();
    shadow_map_name.clear();
    shadow_map_size = kShadowMapSize;
    shadow_filter = kShadowFilter;
}

void cLightGfxCmp::AttachProgram(iShader* stage) {
    if (stage == nullptr) {
        LogError("the light " + light_name + " was given no shader stage to bind its constants on");
        return;
    }
    // The find keeps a stage from being listed twice, so DetachPrograms unbinds it once; binding
    // then runs again over every attached stage, not only the new one.
    if (std::find(programs.begin(), programs.end(), stage) == programs.end()) programs.push_back(stage);
    for (iShader* attached : programs) BindRecord(*attached, light_name, light);
}

void cLightGfxCmp::DetachPrograms() {
    for (iShader* attached : programs) UnbindRecord(*attached, light_name);
    programs.clear();
}

void cLightGfxCmp::SetCastsShadow(bool on, const std::string& map_name) {
    if (!on) {
        if (cShadowCasterList::Exists()) cShadowCasterList::Instance().Remove(this);
        ReleaseShadowTextures();
        return;
    }
    // Textures are made only while there is no map, so a later call with another map name keeps
    // the existing map.
    cShadowCasterList::Instance().Add(this);
    if (shadowMap == nullptr) CreateShadowTextures(map_name);
}

void cLightGfxCmp::Place(const Vector3& position, const Vector3& direction) {
    light.position = position;
    light.direction = direction;
}

Matrix4x4 cLightGfxCmp::ViewMatrix() const { return LightViewMatrix(light.position, light.direction); }

void cLightGfxCmp::UploadShadowMatrices() {
    const Matrix4x4 view = ViewMatrix();
    // The light's name and outer cone choose the projection; the product is formed once and sent
    // unchanged to every stage.
    const Matrix4x4 view_projection = LightProjectionMatrix(light_name, light.outerCone) * view;
    for (iShader* stage : programs) {
        stage->SetMatrix(light_name + "VPMatrix", view_projection);
        stage->SetMatrix(light_name + "ViewMatrix", view);
        stage->SetInt(light_name + "ShadowFilter", shadow_filter);
    }
}

bool cLightGfxCmp::CouldShadow(const Vector4& world_sphere) const {
    if (light.type == LT_Directional) return true;
    const Vector3 centre = world_sphere.Xyz();
    const float radius = world_sphere.w;
    const Vector3 offset = centre - light.position;
    const float distance = Length(offset);
    // The light sits inside the sphere, so the sphere lies in every direction from it.
    if (distance <= radius) return true;
    // Example: a point light at the origin with range 10, and a sphere at (12,0,0). With radius 1:
    // 12 - 1 = 11 > 10, so false. With radius 3: 9, within range, and a non-spot half angle is
    // pi/2, so true.
    if (distance - radius > light.range) return false;
    const float half_angle = LitHalfAngle();
    if (half_angle >= kRightAngle) return true;
    const Vector3 axis = Normalise(light.direction);
    const float along = Dot(offset, axis);
    const float across = Length(offset - along * axis);
    // The distance from the centre to the cone's surface, negative inside it.
    return across * std::cos(half_angle) - along * std::sin(half_angle) <= radius;
}

float cLightGfxCmp::LitHalfAngle() const {
    // Any light but a spot, or a spot whose direction is too short to normalise, counts as
    // lighting a half-space.
    if (light.type != LT_Spot || Length(light.direction) <= kNormaliseMinLength) return kRightAngle;
    // outerCone is the full cone angle and is halved here. Example: 1.0 rad gives 0.5 + 0.0873 =
    // 0.5873; any result past pi/2 is capped there.
    return std::min(0.5f * light.outerCone + kConeMargin, kRightAngle);
}

void cLightGfxCmp::SetShadowQuality(int32_t map_size, int32_t filter_width) {
    // A rejected request changes neither the size nor the filter. Example: a map of 32, or 2048
    // with a filter of 0, is rejected.
    if (map_size < kMinShadowMapSize || map_size > kMaxShadowMapSize || filter_width < 1) {
        LogError("the light " + light_name + " keeps its shadow quality: a map of " + std::to_string(map_size) +
                 " texels filtered over " + std::to_string(filter_width) + " makes no shadow");
        return;
    }
    shadow_filter = filter_width;
    // A filter change alone needs no new textures. A new size remakes them only when the light
    // already has them; otherwise it takes effect when they are next made.
    if (map_size == shadow_map_size) return;
    shadow_map_size = map_size;
    if (shadowMap == nullptr) return;
    ReleaseShadowTextures();
    // The stored name is reused, so the remade map keeps its name.
    CreateShadowTextures(shadow_map_name);
}

void cLightGfxCmp::UploadShadowParameters() {
    BindShadowMap();
    UploadShadowMatrices();
}

void cLightGfxCmp::BindShadowMap() {
    if (shadowMap == nullptr) return;
    for (iShader* stage : programs) {
        const uint32_t sampler = stage->GetSamplerIndex(light_name + "ShadowMapSampler");
        // Only the first stage that declares the sampler gets the map; stages that report
        // kNoSampler are passed over.
        if (sampler == iShader::kNoSampler) continue;
        shadowMap->SetStage(static_cast<int32_t>(sampler));
        shadowMap->Bind();
        return;
    }
}

bool cLightGfxCmp::BeginShadowTarget() {
    iTextureManager* textures = Textures();
    // A second Begin while a target is open is refused, so the viewport saved by the first Begin
    // is not overwritten.
    if (shadowMap == nullptr || shadowDepth == nullptr || textures == nullptr || target_open) return false;
    auto* base = dynamic_cast<cRendererBase*>(&textures->Renderer());
    // The current viewport is read only when the renderer is a cRendererBase.
    if (base != nullptr) saved_viewport = base->GetViewport();
    shadowMap->BeginRenderTarget();
    shadowDepth->BeginDepthTarget();
    // The viewport spans the whole map, so the depth pass covers every texel whatever the screen
    // size.
    textures->Renderer().SetViewport(0.0f, 0.0f, static_cast<float>(shadowMap->Width()),
                                     static_cast<float>(shadowMap->Height()));
    target_open = true;
    return true;
}

void cLightGfxCmp::EndShadowTarget() {
    iTextureManager* textures = Textures();
    if (!target_open || textures == nullptr) return;
    target_open = false;
    // The depth surface is ended before the map, the reverse of the order Begin opened them in.
    shadowDepth->EndTarget();
    shadowMap->EndTarget();
    textures->Renderer().SetViewport(static_cast<float>(saved_viewport.x), static_cast<float>(saved_viewport.y),
                                     static_cast<float>(saved_viewport.width),
                                     static_cast<float>(saved_viewport.height));
}

bool cLightGfxCmp::CreateShadowTextures(const std::string& map_name) {
    iTextureManager* textures = Textures();
    if (textures == nullptr) {
        LogError("the light " + light_name + " cannot cast shadows without a texture manager");
        return false;
    }
    std::string map = map_name;
    if (map.empty()) {
        // Example: a light named Sun given no map name gets SunShadowMap, and its depth surface
        // gets SunShadowMapstencildepthmap.
        map = light_name + "ShadowMap";
        LogError("the light " + light_name + " was given no shadow map name; it uses " + map);
    }
    shadow_map_name = map;
    // Both textures are square, shadow_map_size texels on a side, in a 32-bit float format.
    shadowMap = textures->CreateTexture(map, TT_RenderTarget, shadow_map_size, shadow_map_size, TF_R32F, nullptr);
    shadowDepth = textures->CreateTexture(map + kDepthSuffix, TT_DepthSurface, shadow_map_size, shadow_map_size,
                                          TF_R32F, nullptr);
    if (shadowMap != nullptr && shadowDepth != nullptr) return true;
    LogError("the light " + light_name + " casts no shadow: its shadow map " + map + " could not be made");
    // Whichever of the two was made is given back, so a half-made pair is not kept.
    ReleaseShadowTextures();
    return false;
}

void cLightGfxCmp::ReleaseShadowTextures() {
    // An open target is closed first, so the renderer is not left drawing into a texture that is
    // being given back.
    if (target_open) EndShadowTarget();
    iTextureManager* textures = Textures();
    if (textures == nullptr) {
        // Without a texture manager, the pointers are only forgotten.
        shadowMap = nullptr;
        shadowDepth = nullptr;
        return;
    }
    if (shadowMap != nullptr) textures->Release(shadowMap);
    if (shadowDepth != nullptr) textures->Release(shadowDepth);
}

}  // namespace Engine
