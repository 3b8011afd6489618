/*
 * Owns an offscreen colour target and depth surface sized to the picture times the scale. Begin
 * makes both current with a viewport over them, End hands back the window, and Draw stretches the
 * colour target over the picture with a unit sprite quad. Targets and quad come from the resource
 * system's managers and go back to them on release or destruction. The drawing flag refuses a
 * second Begin until End and makes repeated End calls harmless.
 */
#include "engine/render/scene/cScaledPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Matrix4x4.h"
#include "engine/core/cLog.h"
#include "engine/render/eMatrixMode.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/iRenderer.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cMeshManager.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/eTextureFormat.h"
#include "engine/resource/eTextureType.h"
#include "engine/resource/iGPUProgram.h"
#include "engine/resource/iShader.h"
#include "engine/resource/iTexture.h"
#include "engine/resource/iTextureManager.h"

namespace Engine {

namespace {

constexpr const char* kEmissiveConstant = "gEmissiveColor";

// Null when no resource system exists, and every caller checks for it.
iTextureManager* Textures() {
    return cResourceSystem::Exists() ? cResourceSystem::Instance().TextureManager() : nullptr;
}

cMeshManager* Meshes() { return cResourceSystem::Exists() ? cResourceSystem::Instance().MeshManager() : nullptr; }

// Rounds up and never goes below 1. For example, 1001 at 0.5 gives 500.5, which becomes 501, and a
// zero-wide picture still gets 1.
int32_t Scaled(float size, float scale) { return std::max(1, static_cast<int32_t>(std::ceil(size * scale))); }

}  // namespace

cScaledPicture::cScaledPicture(iRenderer& device) : renderer(device) {}

cScaledPicture::~cScaledPicture() {
    // Ends any open target before its textures are given back.
    End();
    ReleaseTarget();
    if (cMeshManager* meshes = Meshes()) meshes->Release(quad);
}

void cScaledPicture::SetScale(float new_scale) {
    // NaN or an infinite value falls back to kMaxScale, meaning no scaling. For example, 0.3
    // becomes 0.5 and 1.2 becomes 1.0, and each is logged because it differs from what was asked.
    const float kept = std::isfinite(new_scale) ? std::clamp(new_scale, kMinScale, kMaxScale) : kMaxScale;
    if (kept != new_scale) {
        LogError("render scale " + std::to_string(new_scale) + " is outside " + std::to_string(kMinScale) + " to " +
                 std::to_string(kMaxScale) + "; " + std::to_string(kept) + " used");
    }
    scale = kept;
    // At full scale no target is needed, so its memory is freed at once.
    if (scale >= kMaxScale) ReleaseTarget();
}

bool cScaledPicture::Begin(const ScreenRect& picture) {
    // A Begin while already drawing is refused, so the target is never made current twice.
    if (scale >= kMaxScale || drawing) return false;
    const int32_t target_width = Scaled(picture.right - picture.left, scale);
    const int32_t target_height = Scaled(picture.bottom - picture.top, scale);
    // A scale change shows up here as a size change. For example, 1280 × 720 at 0.5 needs 640 ×
    // 360, so a target of any other size is remade.
    if (colour == nullptr || target_width != width || target_height != height) {
        ReleaseTarget();
        // On failure Begin returns false, and the caller draws straight into the window.
        if (!MakeTarget(target_width, target_height)) return false;
    }
    // Colour is begun before depth, and End ends them in the opposite order.
    colour->BeginRenderTarget();
    depth->BeginDepthTarget();
    // The viewport is in the target's own pixels, not the window's.
    renderer.SetViewport(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    drawing = true;
    return true;
}

void cScaledPicture::End() {
    if (!drawing) return;
    drawing = false;
    depth->EndTarget();
    colour->EndTarget();
}

void cScaledPicture::Draw(const ScreenRect& picture, iGPUProgram& program) {
    // Without a target there is nothing to stretch. Draw does not check the drawing flag.
    if (colour == nullptr) return;
    // The quad is made on first use and kept until the destructor. If it cannot be made, nothing
    // is drawn this time.
    if (quad == nullptr) {
        cMeshManager* meshes = Meshes();
        quad = meshes ? meshes->CreateSpriteQuad(kQuadMesh, 1.0f, 1.0f) : nullptr;
        if (quad == nullptr) return;
    }
    // The 2D projection counts rows up from the picture's bottom, as the
    // target's texture coordinates do: the image needs no flip.
    const Vector3 centre{(picture.left + picture.right) * 0.5f, (picture.top + picture.bottom) * 0.5f, 0.0f};
    const Vector3 size{picture.right - picture.left, picture.bottom - picture.top, 1.0f};
    // The 1 by 1 quad is scaled to the picture's size and then moved to its centre.
    renderer.SetMatrix(MM_View, Matrix4x4::Translation(centre) * Matrix4x4::Scaling(size), 0);
    renderer.SetMatrix(MM_World, Matrix4x4::Identity(), 0);
    renderer.SetMatrix(MM_Texture, Matrix4x4::Identity(), 0);
    // No blending and no depth test: the stretched image simply replaces what lies under the
    // picture.
    renderer.SetRenderState(RS_Blending, 0);
    renderer.SetRenderState(RS_DepthTesting, 0);
    // The sprite quad's two triangles wind opposite ways.
    renderer.SetRenderState(RS_Culling, 0);
    colour->SetStage(0);
    colour->Bind();
    program.Bind();
    if (iShader* pixel = program.PixelStage()) {
        // As it is: no glow, fully opaque.
        const float plain[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        pixel->SetFloat4(kEmissiveConstant, plain);
    }
    // Uploaded after the program is bound and every matrix is set, so the shader sees this draw's
    // values.
    program.UploadMatrices();
    quad->Draw(renderer);
    colour->Unbind();
}

bool cScaledPicture::MakeTarget(int32_t target_width, int32_t target_height) {
    iTextureManager* textures = Textures();
    if (textures == nullptr) return false;
    // Both surfaces share the target size. If either cannot be made, ReleaseTarget gives back
    // whichever one was made.
    colour = textures->CreateTexture(kTargetName, TT_RenderTarget, target_width, target_height, TF_ARGB8, nullptr);
    depth = textures->CreateTexture(kDepthName, TT_DepthSurface, target_width, target_height, TF_ARGB8, nullptr);
    if (colour == nullptr || depth == nullptr) {
        LogError("the scaled picture's target of " + std::to_string(target_width) + " x " +
                 std::to_string(target_height) + " could not be made; the picture is drawn at full size");
        ReleaseTarget();
        return false;
    }
    // The sizes are recorded only on success, so after a failure the next Begin sees 0 and tries
    // again.
    width = target_width;
    height = target_height;
    return true;
}

void cScaledPicture::ReleaseTarget() {
    End();
    iTextureManager* textures = Textures();
    // When the texture manager is gone, the pointers are still cleared below without any release.
    if (textures != nullptr) {
        if (colour != nullptr) textures->Release(colour);
        if (depth != nullptr) textures->Release(depth);
    }
    colour = nullptr;
    depth = nullptr;
    // Zero sizes make the next Begin build a new target.
    width = height = 0;
}

}  // namespace Engine
