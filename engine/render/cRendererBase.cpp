/*
 * Keeps the device-neutral record of render states, matrices, viewport, lights, textures and
 * shaders, and checks each request before it reaches the Device* steps of a derived layer.
 * BeginFrame routes a lost, resettable or ready device; resets go through cDeviceResetOrder and
 * ResetTo, which forgets states, bindings and viewport so that ApplyDefaultStates afterwards sends
 * every default to the device again. Draws pass CheckDraw, then ProfileDraw counts them and the
 * program and texture changes against the last draw, then DeviceDraw runs. Redundant render states
 * and unchanged lights are stopped here, and the revision counters tell a device layer when
 * matrices or lights need uploading.
 */
#include "engine/render/cRendererBase.h"

#include <cmath>  // std::isfinite for viewport values
#include <utility>  // std::pair of the default states

#include "engine/core/cEngineSettings.h"
#include "engine/core/cLog.h"
#include "engine/platform/cWindow.h"
#include "engine/render/DeviceColour.h"
#include "engine/render/DisplayModePlan.h"
#include "engine/render/ProjectionMatrices.h"
#include "engine/render/cDeviceResetOrder.h"
#include "engine/render/cRenderProfile.h"
#include "engine/render/eBlendFactor.h"
#include "engine/render/eBlendOp.h"
#include "engine/render/eClearFlag.h"
#include "engine/render/eMatrixMode.h"
#include "engine/render/ePrimitiveType.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/iIndexBuffer.h"
#include "engine/render/iVertexBuffer.h"

namespace Engine {

namespace {

// The states every frame starts from, in the order they are applied.
constexpr std::pair<int32_t, int32_t> kDefaultStates[] = {
    {RS_Shading, 2},   {RS_DepthTesting, 0},           {RS_Culling, 0},   {RS_Fillmode, 2},
    {RS_Lighting, 0},  {RS_AlphaTest, 1},              {RS_ZWrite, 1},    {RS_Blending, 0},
    {RS_SourceBlend, BLEND_One}, {RS_DestBlend, BLEND_Zero}, {RS_BlendOp, BLENDOP_Add},
};
// The stage-0 texture transform produces two coordinates.
constexpr int32_t kDefaultTextureTransformCount = 2;
// TextureMode 0 unbinds the textures of stages 0 to this one.
constexpr uint32_t kTextureModeLastStage = 7;
// No back buffer is this large; bigger viewport values are refused before
// they could overflow the integer conversion.
constexpr float kMaxViewportValue = 65536.0f;

// Relies on the primitive types from PT_PointList to PT_LineStrip forming one unbroken range of
// values.
bool IsPrimitiveType(int32_t type) { return type >= PT_PointList && type <= PT_LineStrip; }

// Rejects NaN, infinities, negatives and anything past kMaxViewportValue, so the later int32_t
// casts cannot overflow.
bool IsViewportValue(float value) { return std::isfinite(value) && value >= 0.0f && value <= kMaxViewportValue; }

}  // namespace

cRendererBase::cRendererBase(std::string class_name_) : class_name(std::move(class_name_)) {
    // Every state starts as kUnsetState, so the first SetRenderState of any accepted value differs
    // from it and reaches the device.
    states.fill(kUnsetState);
}

bool cRendererBase::BeginFrame() {
    // A lost device returns false before DeviceBeginScene and the profile frame start, so nothing
    // is drawn or counted that frame; a failed reset of a resettable device does the same, and the
    // reset is tried again on the next call.
    switch (DeviceStatus()) {
        case eDeviceStatus::Lost: return false;
        case eDeviceStatus::Resettable:
            if (!ResetLostDevice()) return false;
            break;
        case eDeviceStatus::Ready:
            // Display-mode changes are only looked at on a ready device and only when the engine
            // settings allowed them at initialisation.
            if (display_changes_allowed) ApplyDisplayMode();
            break;
    }
    DeviceBeginScene();
    cRenderProfile::Instance().BeginFrame();
    return true;
}

void cRendererBase::Clear(uint32_t flags, float red, float green, float blue, float alpha, float depth,
                          uint32_t stencil) {
    // Flag bits outside CLEAR_All are dropped, and a clear left with no flags is recorded but
    // never sent to the device.
    last_clear.flags = flags & CLEAR_All;
    last_clear.colour = PackDeviceColour(red, green, blue, alpha);
    last_clear.depth = depth;
    last_clear.stencil = stencil;
    if (last_clear.flags != 0) DeviceClear(last_clear);
}

bool cRendererBase::SetRenderState(int32_t id, int32_t value) {
    // The texture mode is not stored: 0 unbinds stages 0 to 7 and 1 changes nothing, and both
    // report success while any other value reports failure.
    if (id == RS_TextureMode) {
        if (value == 0) UnbindTextures(kTextureModeLastStage);
        return value == 0 || value == 1;
    }
    if (!AcceptsRenderState(id, value)) return false;
    // A value equal to the stored one succeeds without a device call or a counted state change.
    if (states[id] == value) return true;
    states[id] = value;
    DeviceApplyRenderState(id);
    cRenderProfile::Instance().CountStateChange();
    return true;
}

bool cRendererBase::SetViewport(float x, float y, float width, float height) {
    if (!IsViewportValue(x) || !IsViewportValue(y) || !IsViewportValue(width) || !IsViewportValue(height)) {
        Log("fail viewport: (" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(width) +
            ", " + std::to_string(height) + ") is refused; the viewport stays as it was");
        return false;
    }
    // The casts truncate, so a viewport of (10.7, 0, 639.9, 480) becomes (10, 0, 639, 480); the
    // depth range is always 0 to 1.
    viewport = {static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(width),
                static_cast<int32_t>(height), 0.0f, 1.0f};
    DeviceSetViewport();
    return true;
}

void cRendererBase::SetPerspective(float field_of_view, float near_plane, float far_plane, float aspect) {
    SetMatrix(MM_Projection, PerspectiveFovRH(field_of_view, aspect, near_plane, far_plane), 0);
}

void cRendererBase::SetOrthographic(int32_t left, int32_t right, int32_t bottom, int32_t top, float near_plane,
                                    float far_plane) {
    SetMatrix(MM_Projection, Orthographic(left, right, bottom, top, near_plane, far_plane), 0);
}

void cRendererBase::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    SetMatrix(MM_View, LookAtRH(eye, target, up), 0);
}

void cRendererBase::GetMatrix(int32_t mode, Matrix4x4& out) const {
    switch (mode) {
        case MM_Projection: out = projection; break;
        case MM_World: out = world; break;
        case MM_View: out = view; break;
        case MM_Texture: out = texture_matrix; break;
        // The combined matrix is computed on request from the three stored matrices and is never
        // stored itself.
        case MM_Combined: out = projection * view * world; break;
        default: Log("Invalid matrix mode"); break;
    }
}

void cRendererBase::SetMatrix(int32_t mode, const Matrix4x4& matrix, uint32_t index) {
    switch (mode) {
        case MM_Projection: projection = matrix; break;
        case MM_World:
            // Only world matrix 0 transforms anything: no program here blends
            // vertices, and storing another index would corrupt the combined matrix.
            if (index != 0) {
                Log("World matrix " + std::to_string(index) + " is not used; only world matrix 0 is");
                return;
            }
            world = matrix;
            break;
        case MM_View: view = matrix; break;
        case MM_Texture: texture_matrix = matrix; break;
        // The combined matrix cannot be set; the call returns before the revision is bumped, as an
        // invalid mode does.
        case MM_Combined: return;
        default: Log("Invalid matrix mode"); return;
    }
    // Only a stored change reaches here, so a device layer that compares revisions uploads after
    // every change and at no other time.
    ++matrix_revision;
}

void cRendererBase::DrawPrimitives(int32_t primitive_type, uint32_t start_vertex, uint32_t primitive_count) {
    // The primitive count becomes the vertex or index count that CheckDraw validates and
    // DeviceDraw receives; the profile still counts primitives.
    const uint32_t count = VerticesForPrimitives(primitive_type, primitive_count);
    if (!CheckDraw(primitive_type, start_vertex, count, false)) return;
    ProfileDraw(primitive_count);
    DeviceDraw(primitive_type, start_vertex, count, false);
}

void cRendererBase::DrawIndexedPrimitives(int32_t primitive_type, uint32_t start_index, uint32_t primitive_count) {
    const uint32_t count = VerticesForPrimitives(primitive_type, primitive_count);
    if (!CheckDraw(primitive_type, start_index, count, true)) return;
    ProfileDraw(primitive_count);
    DeviceDraw(primitive_type, start_index, count, true);
}

void cRendererBase::UnbindTextures(uint32_t last_stage) {
    // A stage past the last is clamped, so UnbindTextures(20) covers stages 0 to 15.
    const uint32_t last = last_stage < kTextureStages ? last_stage : kTextureStages - 1;
    for (uint32_t stage = 0; stage <= last; ++stage) {
        // Stages already empty are skipped, so only bound textures cost a device call.
        if (textures[stage] == 0) continue;
        textures[stage] = 0;
        DeviceUnbindTexture(stage);
    }
}

void cRendererBase::UnbindShader(bool pixel) {
    RecordShader(pixel, 0);
    DeviceUnbindShader(pixel);
}

void cRendererBase::ApplyDefaultStates() {
    // The states go through SetRenderState, so after a reset, which leaves every state unset, each
    // default reaches the device, while on a live device only those that differ do.
    for (const auto& [id, value] : kDefaultStates) SetRenderState(id, value);
    texture_transform_count = kDefaultTextureTransformCount;
}

void cRendererBase::SetMaterial(const ColorRGBA& ambient, const ColorRGBA& diffuse, const ColorRGBA& specular,
                                const ColorRGBA& emissive, float power) {
    material = {ambient, diffuse, specular, emissive, power};
}

bool cRendererBase::SetLight(uint32_t slot, const RenderLight& light) {
    if (!CheckLightSlot(slot, "SetLight")) return false;
    // An identical light returns before any logging or revision change, so a device does not
    // upload it again.
    if (lights[slot] == light) return true;
    // Logged once per fault, not again each time its owner sends the light.
    const std::string fault = RenderLightFault(light);
    // The fault is logged only when it differs from the fault of the light the slot already held,
    // so a light resent each frame with the same fault logs once.
    if (!fault.empty() && fault != RenderLightFault(lights[slot]))
        LogError("[" + class_name + "] The light in slot " + std::to_string(slot) + " lights nothing: " + fault);
    lights[slot] = light;
    ++light_revision;
    return true;
}

bool cRendererBase::LightEnable(uint32_t slot, bool on) {
    if (!CheckLightSlot(slot, "LightEnable")) return false;
    if (light_enabled[slot] != on) {
        light_enabled[slot] = on;
        ++light_revision;
    }
    return true;
}

void cRendererBase::SetAmbient(const ColorRGBA& colour) {
    if (ambient == colour) return;
    ambient = colour;
    ++light_revision;
}

void cRendererBase::ApplyDisplayMode() {
    cWindow& window = cWindow::Instance();
    // The desktop size is read before planning only when the window is about to switch between
    // full screen and windowed.
    if (window.IsFullscreen() != presentation.fullscreen) DeviceReadDesktopSize();
    const DisplayModeRequest request{window.IsFullscreen(), window.Width(), window.Height(), window.DesktopWidth(),
                                     window.DesktopHeight()};
    const std::optional<Presentation> next = PlanDisplayMode(presentation, request);
    // An empty plan leaves the display as it is.
    if (!next) return;
    // The window is resized inside the reset callback, before ResetTo, so the device resets into a
    // window that already has the new size.
    const bool reset = cDeviceResetOrder::Instance().Reset([&] {
        window.ApplyWindowMode(next->width, next->height);
        return ResetTo(*next);
    });
    if (!reset) {
        Log("Could not reset the device for the display mode " + std::to_string(next->width) + " x " +
            std::to_string(next->height) + "; it is tried again next frame");
        // BeginFrame calls this on each ready frame, so a failed change is retried until it
        // succeeds.
        return;
    }
    // ResetTo left every state unset, so the defaults are set again here.
    ApplyDefaultStates();
    cDeviceResetOrder::Instance().NotifyDisplayModeChanged();
    Log("Display mode " + std::to_string(next->width) + " x " + std::to_string(next->height) +
        (next->fullscreen ? " full screen" : " windowed"));
}

bool cRendererBase::StateEnables(int32_t id, int32_t value) {
    switch (id) {
        case RS_DepthTesting:
        case RS_Lighting:
        case RS_ZWrite: return value != 0;
        // Alpha test counts as on for value 0 and blending only for value 1; every other id,
        // including shading, culling and fill mode, is never on.
        case RS_AlphaTest: return value == 0;
        case RS_Blending: return value == 1;
        default: return false;
    }
}

int32_t cRendererBase::RenderState(int32_t id) const {
    // Ids outside 1 to kLastRenderStateId answer kUnsetState instead of indexing the array.
    if (id < 1 || id > kLastRenderStateId) return kUnsetState;
    return states[id];
}

bool cRendererBase::SetTextureOperation(uint32_t stage, bool alpha, int32_t operation, int32_t argument) {
    if (stage >= kTextureStages || !IsTextureOp(operation) || !IsTextureArg(argument)) return false;
    TextureOperation& record = (alpha ? alpha_operations : colour_operations)[stage];
    record.op = operation;
    // With TOP_SelectArg1 the stored argument is kept, so only the operation changes.
    if (operation != TOP_SelectArg1) record.arg = argument;
    return true;
}

const TextureOperation& cRendererBase::GetTextureOperation(uint32_t stage, bool alpha) const {
    // A stage out of range reads stage 0's record.
    return (alpha ? alpha_operations : colour_operations)[stage < kTextureStages ? stage : 0];
}

const RenderLight& cRendererBase::Light(uint32_t slot) const { return lights[slot < kLightSlots ? slot : 0]; }

uint32_t cRendererBase::Texture(uint32_t stage) const { return stage < kTextureStages ? textures[stage] : 0; }

void cRendererBase::CompleteInitialise(const Presentation& initial) {
    presentation = initial;
    viewport = {0, 0, initial.width, initial.height, 0.0f, 1.0f};
    DeviceSetViewport();
    // The setting is read once here; BeginFrame consults the copy every frame.
    display_changes_allowed = cEngineSettings::Instance().config.renderer_flag;
    ApplyDefaultStates();
    Log("Initialised successfully");
    // Matrices become identity after the defaults, and the revision bump makes a device upload
    // them.
    projection = view = world = texture_matrix = Matrix4x4::Identity();
    ++matrix_revision;
}

void cRendererBase::RecordTexture(uint32_t stage, uint32_t texture) {
    if (stage < kTextureStages) textures[stage] = texture;
}

void cRendererBase::RecordShader(bool pixel, uint32_t shader) { (pixel ? pixel_shader : vertex_shader) = shader; }

void cRendererBase::EndFrameProfile() { cRenderProfile::Instance().EndFrame(); }

void cRendererBase::ProfileDraw(uint32_t primitives) {
    ++draw_calls;
    cRenderProfile& profile = cRenderProfile::Instance();
    profile.CountDraw(primitives);
    // A program change is counted when either shader differs from the last draw's.
    if (drawn_vertex_shader != vertex_shader || drawn_pixel_shader != pixel_shader) profile.CountProgramChange();
    drawn_vertex_shader = vertex_shader;
    drawn_pixel_shader = pixel_shader;
    uint32_t changed = 0;
    for (uint32_t stage = 0; stage < kTextureStages; ++stage) {
        // Counts the stages whose texture differs from the last draw: if stages 0 and 3 changed,
        // CountTextureChanges receives 2.
        if (drawn_textures[stage] != textures[stage]) ++changed;
    }
    drawn_textures = textures;
    if (changed != 0) profile.CountTextureChanges(changed);
}

void cRendererBase::Log(const std::string& message) const { LogEngine("[" + class_name + "] " + message); }

bool cRendererBase::AcceptsRenderState(int32_t id, int32_t value) const {
    switch (id) {
        case RS_Shading:
        case RS_Culling:
        case RS_Fillmode: return value >= 0 && value <= 2;
        case RS_DepthTesting:
        case RS_Lighting:
        case RS_AlphaTest:
        case RS_Blending:
        case RS_ZWrite: return true;
        case RS_SourceBlend:
        case RS_DestBlend: return IsBlendFactor(value);
        case RS_BlendOp: return IsBlendOp(value);
        default: return false;
    }
}

bool cRendererBase::ResetTo(const Presentation& next) {
    // A failed reset returns before anything is forgotten, so the record still describes the
    // device as it was.
    if (!DeviceReset(next)) return false;
    presentation = next;
    // Unset states make the next SetRenderState of each one reach the new device.
    states.fill(kUnsetState);
    bindings = {};
    // All 16 stages are unbound, and the shaders only where one was bound.
    UnbindTextures(kTextureStages - 1);
    if (vertex_shader != 0) UnbindShader(false);
    if (pixel_shader != 0) UnbindShader(true);
    // The viewport is reset to cover the whole of the new back buffer.
    viewport = {0, 0, next.width, next.height, 0.0f, 1.0f};
    DeviceSetViewport();
    return true;
}

bool cRendererBase::ResetLostDevice() {
    // One attempt per frame: a device that will not reset yet is tried again
    // next frame instead of holding the program in a loop.
    if (!cDeviceResetOrder::Instance().Reset([this] { return ResetTo(presentation); })) {
        // reset_failing limits the log to the first failure of a run; a successful reset clears
        // it.
        if (!reset_failing) Log("Could not reset the device; it is tried again each frame");
        reset_failing = true;
        return false;
    }
    reset_failing = false;
    ApplyDefaultStates();
    return true;
}

bool cRendererBase::CheckLightSlot(uint32_t slot, const char* operation) const {
    if (slot < kLightSlots) return true;
    LogError("[" + class_name + "] " + operation + " of light slot " + std::to_string(slot) +
             " refused: the device has slots 0 to " + std::to_string(kLightSlots - 1));
    return false;
}

bool cRendererBase::CheckDraw(int32_t primitive_type, uint32_t first, uint32_t count, bool indexed) const {
    if (!IsPrimitiveType(primitive_type)) {
        Log("Draw of unknown primitive type " + std::to_string(primitive_type) + " skipped");
        return false;
    }
    // An empty draw is skipped without a log line, unlike the other refusals.
    if (count == 0) return false;
    if (bindings.vertex_buffer == nullptr || (indexed && bindings.index_buffer == nullptr)) {
        Log(std::string("Draw skipped: no ") + (bindings.vertex_buffer == nullptr ? "vertex" : "index") +
            " buffer is bound");
        return false;
    }
    const uint32_t available =
        indexed ? bindings.index_buffer->GetCount() : bindings.vertex_buffer->GetCount();
    // The check avoids computing first plus count, which could wrap: with 100 in the buffer, first
    // 90 and count 20, 20 exceeds the 10 left and the draw is skipped.
    if (first > available || count > available - first) {
        Log("Draw skipped: " + std::to_string(count) + (indexed ? " indices" : " vertices") + " from " +
            std::to_string(first) + " run past the " + std::to_string(available) + " in the bound buffer");
        return false;
    }
    return true;
}

}  // namespace Engine
