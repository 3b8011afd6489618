/*
 * Holds a model's meshes, material, texture set and per-mesh animation sets, all taken from the
 * resource managers and the animation registry on Initialise and given back on Release. Draw
 * applies the material and texture set, loads the transform and hands the material's program to
 * DrawMeshes. DrawMeshes updates each animated mesh's keyframe pair and sends the interpolant and
 * emissive colour before drawing that mesh. Culling uses the first mesh's bounding sphere, moved
 * and scaled by the owner's matrix. The animation-set map's nodes come from spare_set_nodes and go
 * back there, so a pooled model reuses them.
 */
#include "engine/render/scene/cModelGfxCmp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/cLog.h"
#include "engine/physics/GeometricQueries.h"
#include "engine/render/scene/RenderTree.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cModelAnimationSet.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/cTextureSet.h"
#include "engine/resource/iGPUProgram.h"
#include "engine/resource/iShader.h"

namespace Engine {

namespace {

constexpr const char* kInterpolantConstant = "gAnimationInterpolant";
constexpr const char* kEmissiveConstant = "gEmissiveMaterial";

// The length of column c of the upper 3x3: how much the matrix scales that axis.
float AxisScale(const Matrix4x4& matrix, int c) {
    return Length(Vector3{matrix.m[0][c], matrix.m[1][c], matrix.m[2][c]});
}

}  // namespace

void cModelGfxCmp::ApplyTransform(iRenderer& renderer) {
    if (visible) iGraphicsCmp::ApplyTransform(renderer);
}

void cModelGfxCmp::Draw(iRenderer& renderer) {
    if (!visible) return;
    if (material) material->Apply(renderer);
    if (textureSet) textureSet->Bind();
    ApplyTransform(renderer);
    // A null program is passed when there is no material or it uses no shader, so DrawMeshes sends
    // no constants.
    DrawMeshes(renderer, material && material->UseShader() ? material->Program() : nullptr);
}

void cModelGfxCmp::DrawPlain(iRenderer& renderer) {
    if (!visible) return;
    ApplyTransform(renderer);
    DrawMeshes(renderer, nullptr);
}

void cModelGfxCmp::Initialise(const std::string& mesh_name, const std::string& texture_set_name,
                              const std::string& material_name, bool is_moving) {
    // Reinitialising a live model releases it first, so it never holds two sets of resources or
    // enters the tree twice.
    if (kind != kReleasedKind) Release();
    emissive = ColorRGBA{0, 0, 0, 0};
    Activate(kModelKind);
    matrixMode = MM_World;
    // Until the owner sets a transform, culling passes the model and its sphere stays in model
    // space.
    transform = nullptr;
    moving = is_moving ? 1 : 0;
    cResourceSystem& resources = cResourceSystem::Instance();
    // A missing manager leaves the material or texture set null, and Draw skips whichever is null.
    if (cMaterialManager* materials = resources.MaterialManager()) material = materials->GetMaterial(material_name);
    if (iTextureManager* textures = resources.TextureManager()) textureSet = textures->GetTextureSet(texture_set_name);
    AddMesh(mesh_name);
    if (tree) {
        tree->AddModel(*this);
        tree_entered = tree;
    }
}

void cModelGfxCmp::AddMesh(const std::string& mesh_name) {
    cMeshManager* mesh_manager = cResourceSystem::Instance().MeshManager();
    cMesh* mesh = mesh_manager ? mesh_manager->GetMesh(mesh_name) : nullptr;
    if (mesh == nullptr) {
        LogError("model mesh \"" + mesh_name + "\" is not loaded; the model draws nothing");
        return;
    }
    // Only the first mesh's bounding sphere is kept; later meshes do not widen it.
    if (meshes.empty()) boundingSphere = mesh->BoundingSphere();
    meshes.push_back(mesh);
    // Meshes with fewer than two frame pairs get no animation set.
    if (mesh->FramePairs().size() < 2) return;
    cModelAnimationSet* set = cAnimationRegistry::Instance().TakeModelSet();
    set->AttachModel(this, mesh);
    // A model file with a single named animation has one loop pair, and the
    // set takes the table only from two on: without this it could never play.
    if (set->Animations().empty()) set->LendTable(mesh->Animations());
    // When the spare-node insert returns false, the map's own operator[] stores the set instead.
    if (!spare_set_nodes.Insert(animationSets, mesh, set)) animationSets[mesh] = set;
}

void cModelGfxCmp::Release() {
    // The model leaves the tree it entered, not whichever tree SetTree names now.
    if (tree_entered) tree_entered->RemoveModel(*this);
    tree_entered = nullptr;
    ReleaseResources();
    emissive = ColorRGBA{0, 0, 0, 0};
    moving = kReleasedMoving;
    boundingSphere = Vector4{0.0f, 0.0f, 0.0f, kReleasedRadius};
    matrixMode = MM_World;
    iGraphicsCmp::Release();
}

void cModelGfxCmp::Reset() {
    if (kind != kReleasedKind) Release();
}

void cModelGfxCmp::ReleaseResources() {
    cResourceSystem& resources = cResourceSystem::Instance();
    if (cMaterialManager* materials = resources.MaterialManager()) materials->Release(material);
    if (iTextureManager* textures = resources.TextureManager()) textures->ReleaseTextureSet(textureSet);
    // Each set goes back to the registry while its iterator is still valid. Erasing through
    // spare_set_nodes then keeps the freed node for the next life of this pooled model.
    while (!animationSets.empty()) {
        const auto first = animationSets.begin();
        cAnimationRegistry::Instance().GiveBackModelSet(first->second);
        spare_set_nodes.Erase(animationSets, first);
    }
    if (cMeshManager* mesh_manager = resources.MeshManager()) {
        for (cMesh*& mesh : meshes) mesh_manager->Release(mesh);
    }
    meshes.clear();
    material = nullptr;
    textureSet = nullptr;
}

void cModelGfxCmp::DrawMeshes(iRenderer& renderer, iGPUProgram* program) {
    iShader* vertex = program ? program->VertexStage() : nullptr;
    iShader* pixel = program ? program->PixelStage() : nullptr;
    // Matrices go up once per model; the two constants below go up once per mesh, since each mesh
    // has its own interpolant.
    if (vertex) vertex->UploadMatrices();
    if (pixel) pixel->UploadMatrices();
    const float colour[4] = {emissive.r, emissive.g, emissive.b, emissive.a};
    for (cMesh* mesh : meshes) {
        // A mesh without an animation set is drawn with an interpolant of 0.
        float interpolant = 0.0f;
        auto animated = animationSets.find(mesh);
        if (animated != animationSets.end()) {
            animated->second->SelectPair();
            interpolant = animated->second->Interpolant();
        }
        if (vertex) vertex->SetFloat(kInterpolantConstant, interpolant);
        if (pixel) pixel->SetFloat4(kEmissiveConstant, colour);
        mesh->Draw(renderer);
    }
}

bool cModelGfxCmp::PassesCull(const Frustum& frustum) const {
    if (meshes.empty() || !visible) return false;
    // Without a transform there is no world-space sphere to test, so a visible model with meshes
    // passes whatever the frustum.
    if (transform == nullptr) return true;
    return SphereInFrustum(frustum, WorldBoundingSphere());
}

Vector4 cModelGfxCmp::WorldBoundingSphere() const {
    if (transform == nullptr) return boundingSphere;
    // The largest axis scale keeps the sphere covering the mesh under uneven scale. Example:
    // scaling x by 2 and y and z by 1 turns a radius of 3 into 6.
    const float scale = std::max({AxisScale(*transform, 0), AxisScale(*transform, 1), AxisScale(*transform, 2)});
    return Vector4{transform->TransformPoint(boundingSphere.Xyz()), boundingSphere.w * scale};
}

bool cModelGfxCmp::Play(const std::string& name) {
    bool played = false;
    for (auto& [mesh, set] : animationSets) {
        set->SetSpeed(1.0f);
        // set->Play comes first in the ||, so every set tries the name even after another has
        // played it.
        played = set->Play(name) || played;
    }
    return played;
}

bool cModelGfxCmp::HoldFirstFrame(const std::string& name) {
    const bool played = Play(name);
    // Play sets speed 1; setting 0 straight after freezes every set on the animation's first
    // frame.
    SetSpeed(0.0f);
    return played;
}

void cModelGfxCmp::SetLooping(bool loop) {
    for (auto& [mesh, set] : animationSets) set->SetLooping(loop);
}

void cModelGfxCmp::SetSpeed(float speed) {
    for (auto& [mesh, set] : animationSets) set->SetSpeed(speed);
}

const cModelAnimationSet* cModelGfxCmp::FirstAnimationSet() const {
    // Meshes are walked in the order they were added, not in the map's pointer order, so the first
    // animated mesh is the first one added.
    for (cMesh* mesh : meshes) {
        auto animated = animationSets.find(mesh);
        if (animated != animationSets.end()) return animated->second;
    }
    return nullptr;
}

std::string cModelGfxCmp::CurrentAnimation() const {
    const cModelAnimationSet* set = FirstAnimationSet();
    return set ? set->Current() : std::string{};
}

bool cModelGfxCmp::AnimationFinished() const {
    const cModelAnimationSet* set = FirstAnimationSet();
    return set && set->HasFlag(cModelAnimationSet::AF_Finished);
}

}  // namespace Engine
