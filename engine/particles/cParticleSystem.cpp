/*
 * Runs one particle system. Emitters stage new records, which the system copies into a fixed ring
 * of capacity records. Each frame it ages and moves the live records, culls them against the view,
 * and writes two triangles per visible record into a dynamic vertex buffer that Draw renders.
 * CreateResources must run before Update does anything: it allocates the ring and the vertex
 * array, inits the emitters and makes the buffer. ReleaseResources undoes all of this and deletes
 * the emitters. The material and texture set are fetched by the system's name at construction and
 * given back at destruction.
 */
#include "engine/particles/cParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Easing.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/cLog.h"
#include "engine/physics/GeometricQueries.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/cVertexDeclaration.h"
#include "engine/render/eBlendFactor.h"
#include "engine/render/eBufferUsage.h"
#include "engine/render/eDeclType.h"
#include "engine/render/eDeclUsage.h"
#include "engine/render/eMatrixMode.h"
#include "engine/render/ePrimitiveType.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/iHardwareBufferManager.h"
#include "engine/render/iRenderer.h"
#include "engine/render/iVertexBuffer.h"
#include "engine/render/scene/cCameraGfxCmp.h"
#include "engine/render/scene/cNormalRenderVisitor.h"
#include "engine/render/scene/iCameraSlot.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/cTextureSet.h"
#include "engine/resource/iTexture.h"
#include "engine/resource/iTextureManager.h"

namespace Engine {

namespace {

constexpr uint32_t kTrianglesPerParticle = 2;
constexpr float kAlphaScale = 255.0f;
constexpr uint32_t kAlphaShift = 24;

// A capacity of 0 would make the ring arithmetic in Store divide by zero, so it becomes 1 with an
// error logged.
uint32_t ValidCapacity(const std::string& name, uint32_t capacity) {
    if (capacity > 0) return capacity;
    LogError("particle system \"" + name + "\" asked for a capacity of 0; it holds 1 particle");
    return 1;
}

int32_t ValidBlend(const std::string& name, int32_t blend) {
    if (blend == cParticleSystem::kAlphaBlend || blend == cParticleSystem::kAdditiveBlend) return blend;
    LogError("particle system \"" + name + "\" has an unknown blend " + std::to_string(blend) +
             "; it draws with alpha blending");
    return cParticleSystem::kAlphaBlend;
}

// Only the top byte is set, so the colour channels stay zero; for example, alpha 0.5 gives 127
// (0.5 × 255 truncated) in bits 24 to 31, and inputs outside 0..1 are clamped first.
uint32_t AlphaColour(float alpha) {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    return static_cast<uint32_t>(clamped * kAlphaScale) << kAlphaShift;
}

}  // namespace

cParticleSystem::cParticleSystem(const std::string& name, uint32_t capacity, int32_t blend)
    : cParticleSystem(name, capacity, blend, kKind) {}

cParticleSystem::cParticleSystem(const std::string& system_name, uint32_t requested_capacity,
                                 int32_t requested_blend, int32_t system_kind)
    : life_curve(EaseLinear),
      size_curve(EaseLinear),
      spin_curve(EaseLinear),
      alpha_curve(EaseLinear),
      name(system_name),
      capacity(ValidCapacity(system_name, requested_capacity)),
      blend(ValidBlend(system_name, requested_blend)),
      kind(system_kind) {
    visible.reserve(kVisibleReserve);
    FetchLooks();
}

cParticleSystem::~cParticleSystem() {
    ReleaseResources();
    ReleaseLooks();
}

void cParticleSystem::FetchLooks() {
    if (!cResourceSystem::Exists()) return;
    cResourceSystem& resources = cResourceSystem::Instance();
    // Acquire, not Get: a system without a material of its own name keeps none
    // rather than filling the catalogue with empty ones.
    if (cMaterialManager* materials = resources.MaterialManager()) material = materials->Acquire(name);
    if (iTextureManager* textures = resources.TextureManager()) texture_set = textures->GetTextureSet(name);
}

void cParticleSystem::ReleaseLooks() {
    if (!cResourceSystem::Exists()) return;
    cResourceSystem& resources = cResourceSystem::Instance();
    if (cMaterialManager* materials = resources.MaterialManager()) materials->Release(material);
    if (iTextureManager* textures = resources.TextureManager()) textures->ReleaseTextureSet(texture_set);
    material = nullptr;
    texture_set = nullptr;
}

void cParticleSystem::AddEmitter(std::unique_ptr<iParticleEmitter> emitter) {
    if (!emitter) {
        LogError("particle system \"" + name + "\" was given no emitter; nothing added");
        return;
    }
    // An emitter added after creation is initialised at once; one added earlier waits for
    // CreateResources to init it along with the rest.
    if (created) emitter->Init();
    emitters.push_back(std::move(emitter));
}

// The method does nothing while the system is created; the write position and visible list
// restart, so a system built again after ReleaseResources starts empty.
void cParticleSystem::CreateResources() {
    if (created) return;
    created = true;
    particles = std::make_unique<ParticleRecord[]>(capacity);
    vertices = std::make_unique<ParticleVertex[]>(static_cast<std::size_t>(capacity) * kVerticesPerParticle);
    write_index = 0;
    visible_count = 0;
    visible.clear();
    for (auto& emitter : emitters) emitter->Init();
    MakeVertexBuffer();
}

// The members win as soon as either of them is non-null, even if the other is null; only when both
// are null do the cRenderSystem ones serve.
const iRenderer* cParticleSystem::Renderer() const {
    if (renderer != nullptr || buffers != nullptr) return renderer;
    return cRenderSystem::Exists() ? cRenderSystem::Instance().Renderer() : nullptr;
}

iHardwareBufferManager* cParticleSystem::Buffers() const {
    if (renderer != nullptr || buffers != nullptr) return buffers;
    return cRenderSystem::Exists() ? cRenderSystem::Instance().BufferManager() : nullptr;
}

void cParticleSystem::MakeVertexBuffer() {
    iHardwareBufferManager* owner = Buffers();
    if (owner == nullptr) return;
    cVertexDeclaration* declaration = owner->TakeVertexDeclaration();
    declaration->AddElement(DU_Position, DT_Float3, 0);
    declaration->AddElement(DU_Colour, DT_PackedColour, 0);
    declaration->AddElement(DU_TexCoord, DT_Float2, 0);
    const uint32_t count = capacity * kVerticesPerParticle;
    // The buffer holds room for every record being visible at once, and its owner is remembered so
    // the release goes back to the manager that made it.
    vertex_buffer = owner->CreateVertexBuffer(declaration, count, BU_Dynamic);
    if (vertex_buffer == nullptr) {
        LogError("particle system \"" + name + "\" has no vertex buffer; it draws nothing");
        return;
    }
    vertex_buffer_owner = owner;
    vertex_buffer->Write(vertices.get(), 0, count);
}

// Emitters are deleted here, so a later CreateResources starts with none; created goes false so
// that call rebuilds everything else.
void cParticleSystem::ReleaseResources() {
    particles.reset();
    vertices.reset();
    for (auto& emitter : emitters) emitter->Release();
    emitters.clear();
    removal.clear();
    visible.clear();
    visible_count = 0;
    if (vertex_buffer != nullptr) vertex_buffer_owner->ReleaseVertexBuffer(vertex_buffer);
    vertex_buffer = nullptr;
    vertex_buffer_owner = nullptr;
    created = false;
}

void cParticleSystem::OnDeviceLost() {
    if (vertex_buffer != nullptr) vertex_buffer->OnDeviceLost();
}

void cParticleSystem::OnDeviceReset() {
    if (vertex_buffer != nullptr) vertex_buffer->OnDeviceReset();
}

void cParticleSystem::Update(float dt) {
    // Emitters have no staging until the system is created; they wait for it.
    if (!created) return;
    // Staging is merged before expired emitters are removed, so an emitter's last emission still
    // lands; records are moved and culled before quads are built from the result.
    CheckCurves();
    for (auto& emitter : emitters) {
        emitter->Emit(dt);
        MergeStaged(*emitter);
        if (emitter->expired) removal.push_back(emitter.get());
    }
    RemoveExpired();
    const iRenderer* view = Renderer();
    MoveAndCull(dt, view);
    BuildQuads(view);
}

// A null curve is replaced by EaseLinear; the error is logged only the first time in the system's
// life.
void cParticleSystem::CheckCurves() {
    Curve* curves[] = {&life_curve, &size_curve, &spin_curve, &alpha_curve};
    for (Curve* curve : curves) {
        if (*curve != nullptr) continue;
        if (!null_curve_logged) LogError("particle system \"" + name + "\" has a missing curve; it runs linear");
        null_curve_logged = true;
        *curve = EaseLinear;
    }
}

float cParticleSystem::ValidDensity(float share) {
    return std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f;
}

void cParticleSystem::SetDensity(float share) {
    density = ValidDensity(share);
    density_carry = 0.0f;
}

void cParticleSystem::MergeStaged(iParticleEmitter& emitter) {
    const uint32_t count = emitter.staged;
    // staged is zeroed even when nothing is merged, so no batch is ever merged twice.
    emitter.staged = 0;
    const ParticleRecord* source = emitter.staging.get();
    if (source == nullptr || count == 0) return;
    if (density < 1.0f) {
        MergeThinned(source, count);
        return;
    }
    Store(source, count);
}

// Keeps about density of the records by accumulating the share. At 0.5 the carry goes 0.5, then
// 1.0, so every second record is stored; at 0.3 about three in ten are stored; at 0 none are. The
// carry persists across calls and emitters.
void cParticleSystem::MergeThinned(const ParticleRecord* source, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        density_carry += density;
        if (density_carry < 1.0f) continue;
        density_carry -= 1.0f;
        Store(source + i, 1);
    }
}

void cParticleSystem::Store(const ParticleRecord* source, uint32_t count) {
    uint32_t left = count;
    // More records than the ring holds would only overwrite one another: the
    // last capacity of them survive, landing where writing all would leave them.
    if (left > capacity) {
        // Example: with capacity 4, write_index 3 and count 6, two records are skipped and
        // write_index becomes (3 + 2) % 4 = 1. Records 2 to 5 then land at 1, 2, 3, 0, just as
        // writing all six from 3 would leave them, and write_index ends at 1. The 64-bit sum keeps
        // the addition from wrapping.
        const uint32_t skipped = left - capacity;
        write_index = static_cast<uint32_t>((static_cast<uint64_t>(write_index) + skipped) % capacity);
        source += skipped;
        left = capacity;
    }
    while (left > 0) {
        // Each run stops at the end of the array so that memcpy never crosses it; the next run
        // starts at index 0.
        const uint32_t run = std::min(left, capacity - write_index);
        std::memcpy(&particles[write_index], source, sizeof(ParticleRecord) * run);
        source += run;
        left -= run;
        write_index += run;
        if (write_index == capacity) write_index = 0;
    }
}

void cParticleSystem::RemoveExpired() {
    for (iParticleEmitter* gone : removal) {
        gone->Release();
        auto owned = std::find_if(emitters.begin(), emitters.end(),
                                  [gone](const std::unique_ptr<iParticleEmitter>& e) { return e.get() == gone; });
        if (owned != emitters.end()) emitters.erase(owned);
    }
    removal.clear();
}

void cParticleSystem::MoveAndCull(float dt, const iRenderer* view) {
    visible.clear();
    // Without a renderer there is no view to cull against: every live record counts.
    Frustum frustum{};
    if (view != nullptr) frustum = cNormalRenderVisitor::RendererFrustum(*view);
    for (uint32_t i = 0; i < capacity; ++i) {
        ParticleRecord& record = particles[i];
        // A record is live while its life is above zero, which NaN also fails. A record whose life
        // drops to zero or below here still moves and may be drawn this frame.
        if (!(record.life > 0.0f)) continue;
        record.life -= dt;
        record.velocity += dt * record.acceleration;
        record.position += dt * record.velocity;
        // Culling tests the moved position as a point, ignoring the particle's size.
        if (view == nullptr || PointInFrustum(frustum, record.position)) visible.push_back(i);
    }
    visible_count = static_cast<uint32_t>(visible.size());
}

void cParticleSystem::QuadAxes(const iRenderer* view, Vector3& right, Vector3& up) const {
    // The slot's active camera wins; next comes the renderer's view matrix; without either, the
    // world x and y axes are used.
    const cCameraGfxCmp* camera = cameras ? cameras->ActiveCamera() : nullptr;
    if (camera != nullptr) {
        const Vector3 forward = Normalise(camera->target - camera->eye);
        right = Normalise(Cross(forward, camera->up));
        up = Normalise(Cross(right, forward));
        return;
    }
    if (view == nullptr) {
        right = {1.0f, 0.0f, 0.0f};
        up = {0.0f, 1.0f, 0.0f};
        return;
    }
    // A look-at view matrix holds the camera's right and up as its first two rows.
    Matrix4x4 matrix;
    view->GetMatrix(MM_View, matrix);
    right = Normalise(Vector3{matrix.m[0][0], matrix.m[0][1], matrix.m[0][2]});
    up = Normalise(Vector3{matrix.m[1][0], matrix.m[1][1], matrix.m[1][2]});
}

void cParticleSystem::BuildQuads(const iRenderer* view) {
    // With nothing visible, neither the array nor the buffer is touched; Draw skips the stale data
    // at a zero count.
    if (visible_count == 0) return;
    Vector3 right;
    Vector3 up;
    QuadAxes(view, right, up);
    ParticleVertex* out = vertices.get();
    for (uint32_t index : visible) {
        WriteQuad(particles[index], right, up, out);
        out += kVerticesPerParticle;
    }
    if (vertex_buffer != nullptr) vertex_buffer->Write(vertices.get(), 0, visible_count * kVerticesPerParticle);
}

void cParticleSystem::WriteQuad(const ParticleRecord& record, const Vector3& right, const Vector3& up,
                                ParticleVertex* out) const {
    // The life curve turns remaining life and lifetime into the age that drives the size, spin and
    // alpha curves, each of which runs between the record's death and birth values.
    const float age = life_curve(record.life, 0.0f, 1.0f, record.lifetime);
    const float size = size_curve(age, record.size_death, record.size_birth, 1.0f);
    const float spin = spin_curve(age, record.spin_death, record.spin_birth, 1.0f);
    const uint32_t colour = AlphaColour(alpha_curve(age, record.alpha_death, record.alpha_birth, 1.0f));
    const float c = std::cos(spin);
    const float s = std::sin(spin);
    // The half-diagonals: the axes turned by the spin in their plane.
    const Vector3 across = size * (c * right + s * up);
    const Vector3 along = size * (c * up - s * right);
    const Vector3& p = record.position;
    // With spin 0, across is size × right and along is size × up, so the corners sit on the axes
    // at distance size from the centre, spanning 2 × size each way.
    const ParticleVertex left_corner{p - across, colour, 0.0f, 0.0f};
    const ParticleVertex bottom_corner{p - along, colour, 1.0f, 0.0f};
    const ParticleVertex top_corner{p + along, colour, 0.0f, 1.0f};
    const ParticleVertex right_corner{p + across, colour, 1.0f, 1.0f};
    // The two triangles share the bottom–top diagonal: left, bottom, top, then top, bottom, right.
    out[0] = left_corner;
    out[1] = bottom_corner;
    out[2] = top_corner;
    out[3] = top_corner;
    out[4] = bottom_corner;
    out[5] = right_corner;
}

void cParticleSystem::Draw(iRenderer& device) {
    if (visible_count == 0 || vertex_buffer == nullptr) return;
    // The destination blend is set per system on top of the shared states: one for additive
    // blending, inverse source alpha otherwise.
    device.SetRenderState(RS_DestBlend, blend == kAdditiveBlend ? BLEND_One : BLEND_InverseSourceAlpha);
    if (texture_set != nullptr) texture_set->Bind();
    vertex_buffer->Bind();
    device.DrawPrimitives(PT_TriangleList, 0, visible_count * kTrianglesPerParticle);
    vertex_buffer->Unbind();
    if (texture_set != nullptr) {
        for (iTexture* texture : texture_set->Textures()) texture->Unbind();
    }
}

}  // namespace Engine
