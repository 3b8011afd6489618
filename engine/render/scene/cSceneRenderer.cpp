/*
 * Draws one frame in a fixed order: letterbox bars, shadow passes for each shadow material and
 * light, an optional depth prepass, the sky box, the world walk from the camera root, particles,
 * billboards, the stretch of a scaled picture, and finally the 2D sprite and text layers with a
 * notice. The render tree's root node is retyped before each walk, as a light for shadow passes
 * and as the camera for the prepass and main pass. The class also loads and releases the 2D and
 * depth programs and the sky box resources, and keeps the sprite, text, billboard and
 * shadow-material registrations the passes read.
 */
#include "engine/render/scene/cSceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/cLog.h"
#include "engine/render/cRenderProfile.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/eBlendFactor.h"
#include "engine/render/eBlendOp.h"
#include "engine/render/eClearFlag.h"
#include "engine/render/eMatrixMode.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/eTextFormat.h"
#include "engine/render/iFontManager.h"
#include "engine/render/iRenderer.h"
#include "engine/render/scene/cBillBoardGfxCmp.h"
#include "engine/render/scene/cCameraGfxCmp.h"
#include "engine/render/scene/cDepthPrepassVisitor.h"
#include "engine/render/scene/cFontGfxCmp.h"
#include "engine/render/scene/cNormalRenderVisitor.h"
#include "engine/render/scene/cPreprocessRenderVisitor.h"
#include "engine/render/scene/cShadowCasterList.h"
#include "engine/render/scene/cSpriteGfxCmp.h"
#include "engine/render/scene/iShadowCaster.h"
#include "engine/resource/ProceduralMeshes.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cMeshManager.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/cTextureSet.h"
#include "engine/resource/iGPUProgram.h"
#include "engine/resource/iShader.h"
#include "engine/resource/iShaderManager.h"
#include "engine/resource/iTexture.h"
#include "engine/resource/iTextureManager.h"

namespace Engine {

namespace {

constexpr int32_t kFillSolid = 2;

// Null when the resource system, its material manager or the default material is missing. Callers
// then skip applying it.
cMaterial* DefaultMaterial() {
    const cResourceSystem* resources = cResourceSystem::Exists() ? &cResourceSystem::Instance() : nullptr;
    cMaterialManager* materials = resources ? resources->MaterialManager() : nullptr;
    return materials ? materials->Find(cSceneRenderer::kDefaultMaterial) : nullptr;
}

// Any layer at or past kLayerCount is refused with a log, so the fixed layer arrays are never
// indexed out of range.
bool LayerInRange(uint8_t layer, const char* what) {
    if (layer < iSpriteLayers::kLayerCount) return true;
    LogError(std::string(what) + " layer " + std::to_string(layer) + " does not exist (0 to 10); not drawn");
    return false;
}

}  // namespace

// Both programs are loaded here. Without a resource system they stay null, and the passes that
// need them are skipped.
cSceneRenderer::cSceneRenderer(iRenderer& device) : renderer(device), scaled(device) {
    LoadGuiProgram();
    LoadDepthProgram();
}

cSceneRenderer::~cSceneRenderer() {
    // Tells the particle system before the renderer disappears.
    if (particles != nullptr) particles->SceneRendererGone();
    ReleaseSkyBox();
    ReleaseOwnGuiProgram();
    ReleaseDepthProgram();
}

void cSceneRenderer::LoadDepthProgram() {
    iShaderManager* shaders = cResourceSystem::Exists() ? cResourceSystem::Instance().ShaderManager() : nullptr;
    if (shaders == nullptr) return;
    // Both stages come from the same file and directory, through different entry points.
    depthProgram = shaders->CreateShaderProgram(kDepthShaderFile, kGuiShaderDirectory, kDepthVertexEntry,
                                                kDepthShaderFile, kGuiShaderDirectory, kDepthPixelEntry);
    // Without its pixel stage the prepass would draw with the built-in
    // program, whose depths may differ from the main pass's: no prepass then.
    const iShader* pixel = depthProgram ? depthProgram->PixelStage() : nullptr;
    // Only the pixel stage decides whether a depth program is kept at all. The vertex stage is
    // checked later in DepthPositionProgram.
    if (pixel == nullptr || !pixel->IsCompiled()) {
        ReleaseDepthProgram();
        return;
    }
    if (iShader* vertex = depthProgram->VertexStage()) vertex->EnableWVPMatrix(true);
}

// If the vertex stage did not compile, this returns null while the pixel stage is still handed to
// the prepass visitor.
iGPUProgram* cSceneRenderer::DepthPositionProgram() const {
    const iShader* vertex = depthProgram ? depthProgram->VertexStage() : nullptr;
    return vertex != nullptr && vertex->IsCompiled() ? depthProgram : nullptr;
}

void cSceneRenderer::ReleaseDepthProgram() {
    // Does nothing without a program or a resource system.
    if (depthProgram == nullptr || !cResourceSystem::Exists()) return;
    if (iShaderManager* shaders = cResourceSystem::Instance().ShaderManager()) shaders->ReleaseProgram(depthProgram);
    depthProgram = nullptr;
}

void cSceneRenderer::SetGuiProgram(iGPUProgram* program) {
    ReleaseOwnGuiProgram();
    // A program set from outside is not owned, so ReleaseOwnGuiProgram never gives it back.
    guiShader = program;
}

void cSceneRenderer::ReleaseOwnGuiProgram() {
    // The flag is cleared first, so a second call can never release the same program twice.
    const bool owned = owns_gui_shader;
    owns_gui_shader = false;
    if (!owned || !cResourceSystem::Exists()) return;
    if (iShaderManager* shaders = cResourceSystem::Instance().ShaderManager()) shaders->ReleaseProgram(guiShader);
    guiShader = nullptr;
}

void cSceneRenderer::LoadGuiProgram() {
    iShaderManager* shaders = cResourceSystem::Exists() ? cResourceSystem::Instance().ShaderManager() : nullptr;
    if (shaders == nullptr) return;
    guiShader = shaders->CreateShaderProgram(kGuiShaderFile, kGuiShaderDirectory, "GUIVSMain", kGuiShaderFile,
                                             kGuiShaderDirectory, "GUIPSMain");
    // Owned only when this renderer made it.
    owns_gui_shader = guiShader != nullptr;
    // Sprites are placed by the world-view-projection matrix and cut from their sheet by the texture matrix.
    if (iShader* vertex = guiShader ? guiShader->VertexStage() : nullptr) {
        vertex->EnableWVPMatrix(true);
        vertex->EnableTextureMatrix(true);
    }
}

void cSceneRenderer::SetSkyBox(const std::string& directory) {
    // Any earlier sky box is released first, so calling again replaces it rather than leaking it.
    ReleaseSkyBox();
    cResourceSystem* resources = cResourceSystem::Exists() ? &cResourceSystem::Instance() : nullptr;
    cMeshManager* meshes = resources ? resources->MeshManager() : nullptr;
    iTextureManager* textures = resources ? resources->TextureManager() : nullptr;
    if (meshes == nullptr || textures == nullptr) {
        LogError("sky box from " + directory + " needs the mesh and texture managers; no sky box");
        return;
    }
    // Each face gets its own mesh named with its index, and every face loads the same
    // kSkyBoxTexture from the directory. A face whose load fails keeps null and is drawn
    // untextured.
    for (uint32_t face = 0; face < kSkyBoxFaces; ++face) {
        sky_faces[face] = meshes->CreateSkyBoxFace(kSkyBoxMesh + std::to_string(face), face, kSkyBoxHalf);
        sky_textures[face] = textures->LoadTexture(kSkyBoxTexture, directory);
    }
}

void cSceneRenderer::ReleaseSkyBox() {
    cResourceSystem* resources = cResourceSystem::Exists() ? &cResourceSystem::Instance() : nullptr;
    cMeshManager* meshes = resources ? resources->MeshManager() : nullptr;
    iTextureManager* textures = resources ? resources->TextureManager() : nullptr;
    for (uint32_t face = 0; face < kSkyBoxFaces; ++face) {
        if (meshes) meshes->Release(sky_faces[face]);
        if (textures) textures->Release(sky_textures[face]);
        // The pointers are cleared whether or not the managers still existed.
        sky_faces[face] = nullptr;
        sky_textures[face] = nullptr;
    }
}

void cSceneRenderer::ComputeViewports(const DisplayMode& mode) {
    // Works on a copy, so the caller's mode is never changed.
    DisplayMode checked = mode;
    auto fix = [](float& size, const char* what) {
        // NaN, infinity, or anything below 1 becomes 1. For example, a width of 0 turns into 1,
        // which keeps the later window_width / window_height aspect finite.
        if (std::isfinite(size) && size >= 1.0f) return;
        LogError(std::string("display ") + what + " " + std::to_string(size) + " is not a size; 1 used");
        size = 1.0f;
    };
    fix(checked.windowWidth, "width");
    fix(checked.windowHeight, "height");
    // Desktop sizes are checked only for a fullscreen mode.
    if (checked.fullscreen) {
        fix(checked.desktopWidth, "desktop width");
        fix(checked.desktopHeight, "desktop height");
    }
    window_width = checked.windowWidth;
    window_height = checked.windowHeight;
    viewports = ComputeLetterbox(checked.fullscreen, checked.desktopWidth, checked.desktopHeight,
                                 checked.windowWidth, checked.windowHeight, checked.enforceRes);
}

void cSceneRenderer::AddSprite(cSpriteGfxCmp& sprite, uint8_t layer) {
    if (!LayerInRange(layer, "sprite")) return;
    // Removing first lets a second AddSprite move the sprite to another layer instead of adding it
    // twice.
    RemoveSprite(sprite);
    // Keyed by its texture set, which DrawLayer binds only when it differs from the last sprite
    // drawn.
    spriteLayers[layer].emplace(sprite.TextureSet(), &sprite);
}

void cSceneRenderer::RemoveSprite(cSpriteGfxCmp& sprite) {
    // The key the sprite entered under may be stale, so every layer is searched by the sprite itself.
    for (SpriteLayer& layer : spriteLayers) {
        auto entry = std::find_if(layer.begin(), layer.end(), [&](const auto& pair) { return pair.second == &sprite; });
        if (entry != layer.end()) {
            layer.erase(entry);
            // Stopping at the first match is enough, because AddSprite keeps each sprite in at
            // most one layer.
            return;
        }
    }
}

void cSceneRenderer::AddText(cFontGfxCmp& text, uint8_t layer) {
    if (!LayerInRange(layer, "text")) return;
    RemoveText(text);
    // Texts are drawn in the order they were added within their layer.
    textLayers[layer].push_back(&text);
}

void cSceneRenderer::RemoveText(cFontGfxCmp& text) {
    for (auto& layer : textLayers) std::erase(layer, &text);
}

void cSceneRenderer::AddBillboard(cBillBoardGfxCmp& billboard) {
    // A billboard added twice is kept once.
    if (std::find(billboards.begin(), billboards.end(), &billboard) == billboards.end())
        billboards.push_back(&billboard);
}

void cSceneRenderer::RemoveBillboard(cBillBoardGfxCmp& billboard) { std::erase(billboards, &billboard); }

// Lights live in the shared caster list, not in this renderer.
void cSceneRenderer::AddShadowLight(iShadowCaster& light) { cShadowCasterList::Instance().Add(&light); }

void cSceneRenderer::AddShadowMaterial(cMaterial& material) {
    if (std::find(shadowMaterials.begin(), shadowMaterials.end(), &material) == shadowMaterials.end())
        shadowMaterials.push_back(&material);
}

std::size_t cSceneRenderer::SpriteCount(uint8_t layer) const {
    // An out-of-range layer reports 0 instead of being indexed.
    return layer < kLayerCount ? spriteLayers[layer].size() : 0;
}

std::size_t cSceneRenderer::TextCount(uint8_t layer) const {
    return layer < kLayerCount ? textLayers[layer].size() : 0;
}

void cSceneRenderer::UpdateAnimations(float dt) { cAnimationRegistry::Instance().UpdateAnimations(dt); }

void cSceneRenderer::RenderFrame() {
    // The count gathers the models drawn by the shadow passes and the main pass.
    rendered = 0;
    if (viewports.bars) ClearBars();
    // The picture is cleared once, just before it is drawn into: after the
    // shadow passes when there are some, and in the target when the picture
    // is drawn scaled (the stretched target covers the window's picture).
    const bool scaled_frame = guiShader != nullptr && scaled.Scale() < cScaledPicture::kMaxScale;
    SetMainViewport();
    ApplyCamera();
    // Cleared here only when neither shadows nor scaling are on. Otherwise MainPass does it (with
    // shadows) or the clear after Begin does (when scaled).
    if (!scaled_frame && !shadowsEnabled) ClearPicture(CLEAR_All);
    renderer.SetMatrix(MM_World, Matrix4x4::Identity(), 0);
    renderer.SetRenderState(RS_Fillmode, kFillSolid);
    ApplyDefaultMaterial();
    if (shadowsEnabled) ShadowPasses();
    // After the shadow passes: a frame has one render target at a time.
    drawing_scaled = scaled_frame && scaled.Begin(viewports.viewport);
    // If Begin failed, drawing_scaled is false and this clear falls on the window's picture
    // instead. That still stands in for the clear skipped above.
    if (scaled_frame && !shadowsEnabled) ClearPicture(CLEAR_All);
    MainPass();
    // The camera is set again because the world walk may have changed the matrices that particles
    // and billboards use.
    ApplyCamera();
    renderer.SetMatrix(MM_World, Matrix4x4::Identity(), 0);
    DrawParticles();
    renderer.UnbindTextures(kLastFrameStage);
    DrawBillboards();
    // Particles and billboards are drawn before the stretch, so they end up inside the scaled
    // image. The 2D pass stays sharp.
    if (drawing_scaled) StretchScaledPicture();
    ResetBlending();
    renderer.SetRenderState(RS_DepthTesting, 1);
    Pass2D();
    renderer.ApplyDefaultStates();
}

void cSceneRenderer::ClearBars() {
    // Both bars are cleared to black with depth 1.
    for (const ScreenRect& bar : {viewports.bar_a, viewports.bar_b}) {
        renderer.SetViewport(bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top);
        renderer.Clear(CLEAR_All, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0);
    }
}

void cSceneRenderer::SetMainViewport() {
    // While drawing scaled, the viewport covers the whole target in its own pixels, not the
    // letterbox rectangle.
    if (drawing_scaled) {
        renderer.SetViewport(0.0f, 0.0f, static_cast<float>(scaled.Width()), static_cast<float>(scaled.Height()));
        return;
    }
    const ScreenRect& main = viewports.viewport;
    renderer.SetViewport(main.left, main.top, main.right - main.left, main.bottom - main.top);
}

void cSceneRenderer::SetOrthographicOverPicture() {
    const ScreenRect& main = viewports.viewport;
    // Pixel coordinates over the letterboxed picture. Both the 2D pass and the stretch rely on
    // this.
    renderer.SetOrthographic(static_cast<int32_t>(main.left), static_cast<int32_t>(main.right),
                             static_cast<int32_t>(main.top), static_cast<int32_t>(main.bottom), kOrthoNear,
                             kOrthoFar);
}

void cSceneRenderer::StretchScaledPicture() {
    cRenderPassScope pass(RP_Upscale);
    // The target is ended and drawing_scaled is cleared before SetMainViewport, so that call picks
    // the window's picture rather than the target.
    scaled.End();
    drawing_scaled = false;
    SetMainViewport();
    SetOrthographicOverPicture();
    scaled.Draw(viewports.viewport, *guiShader);
    // guiShader is non-null here, since RenderFrame only draws scaled when it exists.
    guiShader->Unbind();
    renderer.UnbindTextures(kLastSetStage);
}

void cSceneRenderer::SetShadowQuality(int32_t map_size, int32_t filter_width) {
    cShadowCasterList::Instance().SetQuality(map_size, filter_width);
}

void cSceneRenderer::SetRenderScale(float scale) { scaled.SetScale(scale); }

void cSceneRenderer::ApplyCamera() {
    renderer.SetRenderState(RS_DepthTesting, 1);
    if (camera == nullptr) {
        // Without a camera, a default perspective is used with the window's aspect.
        renderer.SetPerspective(kDefaultFieldOfView, kDefaultNear, kDefaultFar, window_width / window_height);
        return;
    }
    // A camera aspect of zero or less falls back to the window's.
    const float aspect = camera->aspect > 0.0f ? camera->aspect : window_width / window_height;
    float near_plane = camera->near;
    float far_plane = camera->far;
    // The negated test also catches NaN. For example, near 0 / far 100 and near 5 / far 2 both
    // fall back, with a log only the first time for this renderer.
    if (!(near_plane > 0.0f && far_plane > near_plane)) {
        if (!camera_planes_logged)
            LogError("camera planes near " + std::to_string(near_plane) + " far " + std::to_string(far_plane) +
                     " make no projection; near 0.1 and far 100 used");
        camera_planes_logged = true;
        near_plane = kDefaultNear;
        far_plane = kDefaultFar;
    }
    // The camera's field of view is in degrees and is converted here.
    renderer.SetPerspective(camera->fieldOfView * cCameraGfxCmp::kDegreesToRadians, near_plane, far_plane, aspect);
    renderer.LookAt(camera->eye, camera->target, camera->up);
}

void cSceneRenderer::UnbindShaders() {
    renderer.UnbindShader(false);
    renderer.UnbindShader(true);
}

void cSceneRenderer::ClearPicture(uint32_t flags) { renderer.Clear(flags, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0); }

void cSceneRenderer::ApplyDefaultMaterial() {
    if (const cMaterial* material = DefaultMaterial()) material->Apply(renderer);
}

void cSceneRenderer::ShadowPasses() {
    // Without a caster list there are no shadow passes, and no parameters are uploaded.
    if (!cShadowCasterList::Exists()) return;
    cRenderPassScope pass(RP_Shadow);
    // A copy: a light may leave the list while its pass runs.
    const std::vector<iShadowCaster*> lights = cShadowCasterList::Instance().Casters();
    // Each material is run against every light, and state is reset between materials so the next
    // one starts clean.
    for (cMaterial* material : shadowMaterials) {
        for (iShadowCaster* light : lights) ShadowPass(*material, *light);
        ApplyDefaultMaterial();
        renderer.UnbindTextures(kLastSetStage);
        UnbindShaders();
    }
    // Uploaded once after every pass, so each light's parameters reflect its finished map.
    UploadShadowParameters();
}

void cSceneRenderer::ShadowPass(cMaterial& material, iShadowCaster& light) {
    // A light that cannot begin its shadow target is skipped.
    if (!light.BeginShadowTarget()) return;
    RenderNode& root = tree.Root();
    // Retyping the root makes the visitor enter this light before it reaches any model.
    root.type = RNT_Light;
    root.data = &light;
    ClearPicture(CLEAR_Colour | CLEAR_Depth);
    // A fresh visitor for each pass, so its count and frustum start over.
    cPreprocessRenderVisitor visitor(renderer, &material);
    visitor.Begin();
    tree.Traverse(visitor);
    rendered += visitor.Rendered();
    renderer.SetMatrix(MM_World, Matrix4x4::Identity(), 0);
    light.EndShadowTarget();
}

void cSceneRenderer::UploadShadowParameters() {
    if (!cShadowCasterList::Exists()) return;
    for (iShadowCaster* light : cShadowCasterList::Instance().Casters()) light->UploadShadowParameters();
}

void cSceneRenderer::MainPass() {
    // Always from the camera root, so the walk never starts from a light left by a shadow pass.
    if (shadowsEnabled) {
        // This is the deferred clear: the camera and viewport the shadow passes replaced are
        // restored before the picture is cleared.
        ApplyCamera();
        SetMainViewport();
        ClearPicture(CLEAR_All);
    }
    // The prepass runs only when it is enabled and a depth program was loaded.
    if (depthPrepass && depthProgram != nullptr) LayDownDepth();
    // The sky is drawn after the prepass, so the depth test hides it wherever the world will cover
    // it.
    DrawSkyBox();
    cRenderPassScope pass(RP_World);
    RenderNode& root = tree.Root();
    root.type = RNT_Camera;
    root.data = camera;
    cNormalRenderVisitor visitor(renderer);
    visitor.Begin();
    tree.Traverse(visitor);
    rendered += visitor.Rendered();
    // Without shadows, the state reset below is skipped.
    if (!shadowsEnabled) return;
    ApplyDefaultMaterial();
    renderer.UnbindTextures(kLastFrameStage);
    UnbindShaders();
    ApplyCamera();
    renderer.SetMatrix(MM_World, Matrix4x4::Identity(), 0);
    renderer.SetMatrix(MM_Texture, Matrix4x4::Identity(), 0);
}

void cSceneRenderer::LayDownDepth() {
    cRenderPassScope pass(RP_Depth);
    RenderNode& root = tree.Root();
    root.type = RNT_Camera;
    root.data = camera;
    // LoadDepthProgram keeps a program only when its pixel stage compiled, so this stage is
    // present. The position program may be null.
    cDepthPrepassVisitor visitor(renderer, depthProgram->PixelStage(), DepthPositionProgram());
    visitor.Begin();
    tree.Traverse(visitor);
    UnbindShaders();
    renderer.SetMatrix(MM_World, Matrix4x4::Identity(), 0);
}

void cSceneRenderer::DrawSkyBox() {
    if (!HasSkyBox()) return;
    cRenderPassScope pass(RP_Sky);
    // Scaled so its farthest corner stays inside the far plane, and drawn
    // without depth writes so the whole scene draws over it.
    const float far_plane = camera && camera->far > 0.0f ? camera->far : kDefaultFar;
    // Puts the corner at kSkyBoxHalf·√3 from the centre at 0.9 of the far plane. For example, far
    // 100 puts it at 90.
    const float scale = 0.9f * far_plane / (kSkyBoxHalf * std::sqrt(3.0f));
    const Vector3 eye = camera ? camera->eye : Vector3{};
    // Centred on the eye, so the camera never gets closer to any face.
    renderer.SetMatrix(MM_World, Matrix4x4::Translation(eye) * Matrix4x4::Scaling({scale, scale, scale}), 0);
    // Tested against the world's depth, where the prepass laid it down: only the sky that shows is drawn.
    renderer.SetRenderState(RS_DepthTesting, 1);
    renderer.SetRenderState(RS_ZWrite, 0);
    renderer.SetRenderState(RS_Culling, 0);
    renderer.SetRenderState(RS_Lighting, 0);
    UnbindShaders();
    for (uint32_t face = 0; face < kSkyBoxFaces; ++face) {
        if (sky_textures[face]) {
            sky_textures[face]->SetStage(0);
            sky_textures[face]->Bind();
        } else {
            // A face whose texture failed is drawn with stage 0 unbound.
            renderer.UnbindTextures(0);
        }
        sky_faces[face]->Draw(renderer);
    }
    renderer.UnbindTextures(kLastSetStage);
    // Defaults, the default material and an identity world matrix are restored, so the world walk
    // starts from known state.
    renderer.ApplyDefaultStates();
    ApplyDefaultMaterial();
    renderer.SetMatrix(MM_World, Matrix4x4::Identity(), 0);
}

void cSceneRenderer::DrawParticles() {
    if (particles == nullptr) return;
    cRenderPassScope pass(RP_Particles);
    particles->BeginParticles(renderer);
    // The particle material's program may read the shadow maps too.
    UploadShadowParameters();
    particles->DrawParticles(renderer);
}

void cSceneRenderer::DrawBillboards() {
    cRenderPassScope pass(RP_Billboards);
    // A billboard's facing basis is mirror-handed, which turns its front
    // face around: with culling on, half the views would lose it.
    if (!billboards.empty()) renderer.SetRenderState(RS_Culling, 0);
    for (cBillBoardGfxCmp* billboard : billboards) billboard->Draw(renderer);
}

void cSceneRenderer::ResetBlending() {
    renderer.SetRenderState(RS_Blending, 0);
    renderer.SetRenderState(RS_SourceBlend, BLEND_One);
    renderer.SetRenderState(RS_DestBlend, BLEND_Zero);
    renderer.SetRenderState(RS_BlendOp, BLENDOP_Add);
}

void cSceneRenderer::Pass2D() {
    cRenderPassScope pass(RP_Screen2D);
    // The 2D pass draws without depth testing, blending by source alpha.
    renderer.SetRenderState(RS_DepthTesting, 0);
    SetOrthographicOverPicture();
    renderer.SetMatrix(MM_World, Matrix4x4::Identity(), 0);
    renderer.SetRenderState(RS_Blending, 1);
    renderer.SetRenderState(RS_SourceBlend, BLEND_SourceAlpha);
    renderer.SetRenderState(RS_DestBlend, BLEND_InverseSourceAlpha);
    renderer.SetRenderState(RS_BlendOp, BLENDOP_Add);
    if (guiShader) guiShader->Bind();
    // Shared across layers, so a texture set left bound by one layer is not rebound for the next.
    // any_bound tells "nothing bound yet" apart from a bound null set.
    const cTextureSet* bound = nullptr;
    bool any_bound = false;
    for (uint8_t layer = 0; layer < kLayerCount; ++layer) DrawLayer(layer, bound, any_bound);
    // Unbound before the notice, which the font manager draws.
    if (guiShader) guiShader->Unbind();
    DrawNotice();
    renderer.UnbindTextures(kLastSetStage);
    // The camera projection and an identity texture matrix are put back after the orthographic 2D
    // pass.
    ApplyCamera();
    renderer.SetMatrix(MM_Texture, Matrix4x4::Identity(), 0);
    ResetBlending();
}

void cSceneRenderer::DrawLayer(uint8_t layer, const cTextureSet*& bound, bool& any_bound) {
    for (const auto& [key, sprite] : spriteLayers[layer]) {
        // Skipped sprites leave the tracked binding untouched.
        if (!sprite->visible || FadedOut(*sprite)) continue;
        cTextureSet* set = sprite->TextureSet();
        if (!any_bound || set != bound) {
            // A null or empty texture set draws the sprite with textures unbound.
            if (set && !set->Textures().empty())
                set->Bind();
            else
                renderer.UnbindTextures(kLastSetStage);
            bound = set;
            any_bound = true;
        }
        sprite->DrawPlain(renderer);
    }
    // Texts follow their layer's sprites, so they appear above sprites of the same layer.
    for (cFontGfxCmp* text : textLayers[layer]) text->Draw(renderer);
}

// The 2D program multiplies a sprite's alpha by its colour's: a sprite faded
// to nothing would only cost a blend over its whole size. (The built-in
// program, without a 2D program, does not fade.)
bool cSceneRenderer::FadedOut(const cSpriteGfxCmp& sprite) const {
    // An alpha of 0, a negative one or NaN all count as faded out, but only when the 2D program is
    // there to apply the fade.
    return guiShader != nullptr && !(sprite.emissive.a > 0.0f);
}

// Warm white on a soft shadow, centred in a band at the top of the picture.
void cSceneRenderer::DrawNotice() {
    if (notice.empty()) return;
    iFontManager* fonts = cRenderSystem::Instance().FontManager();
    if (fonts == nullptr) return;
    const ScreenRect& main = viewports.viewport;
    // Counted up from the window's bottom. For example, a window 720 high with the picture's top
    // at 0 puts the band's top at 720 minus the margin.
    const float top = window_height - main.top - kNoticeMargin;
    const Vector4 band{main.left, top - kNoticeHeight, main.right, top};
    const uint32_t format = TF_Center | TF_VCenter | TF_SingleLine;
    // The shadow band is shifted right by kNoticeShadow and down by the same amount in this
    // bottom-up space.
    const Vector4 shadow{band.x + kNoticeShadow, band.y - kNoticeShadow, band.z + kNoticeShadow,
                         band.w - kNoticeShadow};
    // The shadow is drawn first, so the text lies over it.
    fonts->DrawTextInRect(notice, shadow, format, kNoticeShadowColour, notice_font);
    fonts->DrawTextInRect(notice, band, format, kNoticeColour, notice_font);
}

}  // namespace Engine
