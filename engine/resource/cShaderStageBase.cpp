/*
 * Carries out the device-neutral work of a shader stage: compiling and recompiling from its file,
 * looking up typed constants that filter every Set call, sending pointer bindings, and pulling the
 * automatic matrices from the renderer. Compile and Recompile read the file, hand the text to the
 * Device* steps and replace the constants only when the device accepts it. Every failure goes
 * through ReportFailure, which keeps LastError and logs. Bind and Unbind also tell the manager
 * which stage is current, but only after Attach has given the stage a manager.
 */
#include "engine/resource/cShaderStageBase.h"

#include <cctype>  // the characters of an entry point
#include <fstream>
#include <iostream>  // std::cerr: compile failures also go to standard error
#include <sstream>

#include "engine/core/cLog.h"
#include "engine/render/eMatrixMode.h"
#include "engine/render/iRenderer.h"
#include "engine/resource/eShaderStage.h"
#include "engine/resource/iShaderManager.h"

namespace Engine {

namespace {

// The constant names of the automatic matrices, in upload order.
const char* const kMatrixConstantNames[] = {"WVPMatrix",  "WorldViewMatrix",  "WorldMatrix",
                                            "ViewMatrix", "ProjectionMatrix", "TextureMatrix"};

// The file is read in binary mode, so the device gets the bytes unchanged. The result is false
// only when the file cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

// An entry point comes from a catalogue and ends up in the stage's prelude
// ("#define <entry> main"): only a plain identifier may get that far.
bool IsIdentifier(const std::string& name) {
    // For example "main2" and "vs_main" pass, while "2main", "vs-main" and the empty name fail.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// Adds a binding unless the name is bound already: the first binding stays.
template <typename T>
void AddBinding(std::map<std::string, const T*>& bindings, const std::string& name, const T* value) {
    // A null pointer is ignored and emplace never replaces, so changing a binding needs the
    // matching Unbind call first.
    if (value != nullptr) bindings.emplace(name, value);
}

}  // namespace

void cShaderStageBase::Attach(iShaderManager& owner, iRenderer& device_renderer) {
    manager = &owner;
    renderer = &device_renderer;
}

bool cShaderStageBase::Compile(const std::string& file, const std::string& directory, const std::string& entry,
                               int32_t stage) {
    // Every field is reset before any check, so a failed compile leaves the stage uncompiled with
    // no constants, yet with its kind and entry point kept for Recompile.
    InitResource(file, directory);
    stage_kind = stage;
    entry_point = entry;
    last_error.clear();
    compiled = false;
    constants.clear();
    const std::string path = directory + file;
    // The entry point is checked before the file is read, so a bad name is reported even when the
    // file exists.
    if (!IsIdentifier(entry)) {
        ReportFailure(path, entry, "the entry point is not a plain name");
        return false;
    }
    std::string text;
    if (!ReadWholeFile(path, text)) {
        ReportFailure(path, entry, "the file cannot be read");
        return false;
    }
    std::string error;
    std::map<std::string, ShaderConstant> found;
    // The device fills a local map, so the stage's constants change only when compilation
    // succeeds.
    if (!DeviceCompile(text, entry, stage, found, error)) {
        ReportFailure(path, entry, error);
        return false;
    }
    constants = std::move(found);
    compiled = true;
    return true;
}

bool cShaderStageBase::Recompile() {
    // This case returns without ReportFailure, so LastError keeps its earlier text.
    if (Name().empty()) return false;
    const std::string path = Source() + Name();
    std::string text;
    // A read failure returns before anything is set aside, so the old program is untouched.
    if (!ReadWholeFile(path, text)) {
        ReportFailure(path, entry_point, "the file cannot be read");
        return false;
    }
    // Only a compiled stage has a device object to set aside; an uncompiled one simply compiles
    // afresh.
    if (compiled) DeviceSetAside();
    std::string error;
    std::map<std::string, ShaderConstant> found;
    if (!DeviceCompile(text, entry_point, stage_kind, found, error)) {
        // Restoring brings the old object back, and the constants map was not touched, so the
        // stage keeps running its old program.
        if (compiled) DeviceEndSetAside(true);
        ReportFailure(path, entry_point, error);
        return false;
    }
    // On success the old object set aside is freed and the new one stays.
    if (compiled) DeviceEndSetAside(false);
    constants = std::move(found);
    compiled = true;
    last_error.clear();
    return true;
}

void cShaderStageBase::Unload() {
    // Bindings and matrix switches are dropped as well, so a stage taken again from a pool starts
    // with none.
    ClearIdentity();
    if (compiled) DeviceRelease();
    compiled = false;
    constants.clear();
    ClearBindings();
    for (bool& on : matrix_switches) on = false;
}

void cShaderStageBase::Bind() {
    // An uncompiled stage unbinds the renderer's shader of its kind, so no stale shader stays
    // bound. The manager still records the stage as current.
    const bool pixel = stage_kind == SS_Pixel;
    if (compiled) {
        DeviceBind();
    } else if (renderer != nullptr) {
        renderer->UnbindShader(pixel);
    }
    if (manager == nullptr) return;
    pixel ? manager->SetCurrentPixelStage(this) : manager->SetCurrentVertexStage(this);
}

// The manager's current stage of this kind is cleared even when a different stage was current.
void cShaderStageBase::Unbind() {
    const bool pixel = stage_kind == SS_Pixel;
    if (renderer != nullptr) renderer->UnbindShader(pixel);
    if (manager == nullptr) return;
    pixel ? manager->SetCurrentPixelStage(nullptr) : manager->SetCurrentVertexStage(nullptr);
}

void cShaderStageBase::SetInt(const std::string& constant, int32_t value) {
    // A sampler constant also takes an int, so the int kind is tried first, then the sampler kind.
    // A constant of any other kind, or an unknown name, sends nothing.
    const ShaderConstant* target = Constant(constant, SCT_Int);
    if (target == nullptr) target = Constant(constant, SCT_Sampler);
    if (target != nullptr) DeviceSendInt(*target, value);
}

void cShaderStageBase::SetFloat(const std::string& constant, float value) {
    // One float is sent from the parameter's address.
    SendFloats(constant, SCT_Float, &value, 1);
}

void cShaderStageBase::SetFloat2(const std::string& constant, const float* values) {
    SendFloats(constant, SCT_Float2, values, 2);
}

void cShaderStageBase::SetFloat3(const std::string& constant, const float* values) {
    SendFloats(constant, SCT_Float3, values, 3);
}

void cShaderStageBase::SetFloat4(const std::string& constant, const float* values) {
    SendFloats(constant, SCT_Float4, values, 4);
}

void cShaderStageBase::SetMatrix(const std::string& constant, const Matrix4x4& value) {
    if (const ShaderConstant* target = Constant(constant, SCT_Matrix)) DeviceSendMatrix(*target, value);
}

void cShaderStageBase::BindInt(const std::string& constant, const int32_t* value) {
    AddBinding(int_bindings, constant, value);
}
void cShaderStageBase::BindFloat(const std::string& constant, const float* value) {
    AddBinding(float_bindings, constant, value);
}
void cShaderStageBase::BindFloat2(const std::string& constant, const float* values) {
    AddBinding(float2_bindings, constant, values);
}
void cShaderStageBase::BindFloat3(const std::string& constant, const float* values) {
    AddBinding(float3_bindings, constant, values);
}
void cShaderStageBase::BindFloat4(const std::string& constant, const float* values) {
    AddBinding(float4_bindings, constant, values);
}
void cShaderStageBase::BindMatrix(const std::string& constant, const Matrix4x4* value) {
    AddBinding(matrix_bindings, constant, value);
}

void cShaderStageBase::UnbindInt(const std::string& constant) { int_bindings.erase(constant); }
void cShaderStageBase::UnbindFloat(const std::string& constant) { float_bindings.erase(constant); }
void cShaderStageBase::UnbindFloat2(const std::string& constant) { float2_bindings.erase(constant); }
void cShaderStageBase::UnbindFloat3(const std::string& constant) { float3_bindings.erase(constant); }
void cShaderStageBase::UnbindFloat4(const std::string& constant) { float4_bindings.erase(constant); }
void cShaderStageBase::UnbindMatrix(const std::string& constant) { matrix_bindings.erase(constant); }

void cShaderStageBase::ClearBindings() {
    int_bindings.clear();
    float_bindings.clear();
    float2_bindings.clear();
    float3_bindings.clear();
    float4_bindings.clear();
    matrix_bindings.clear();
}

// The maps go out as ints, then floats of one to four components, then matrices, each map in name
// order. Every value passes through a Set method, so a binding whose constant is missing or of
// another kind is skipped silently.
void cShaderStageBase::UploadBindings() {
    // The values are read now, through the pointers: bindings follow live engine variables.
    for (const auto& [name, value] : int_bindings) SetInt(name, *value);
    for (const auto& [name, value] : float_bindings) SetFloat(name, *value);
    for (const auto& [name, values] : float2_bindings) SetFloat2(name, values);
    for (const auto& [name, values] : float3_bindings) SetFloat3(name, values);
    for (const auto& [name, values] : float4_bindings) SetFloat4(name, values);
    for (const auto& [name, value] : matrix_bindings) SetMatrix(name, *value);
}

void cShaderStageBase::UploadMatrices() {
    // Without a renderer there is nothing to read the matrices from, so nothing is sent.
    if (renderer == nullptr) return;
    for (int32_t which = 0; which < kMatrixSwitches; ++which) {
        if (!matrix_switches[which]) continue;
        Matrix4x4 value;
        switch (which) {
            case kWVP: renderer->GetMatrix(MM_Combined, value); break;
            case kWorldView: {
                Matrix4x4 view;
                renderer->GetMatrix(MM_View, view);
                renderer->GetMatrix(MM_World, value);
                // The world-view matrix is built here as view * world from the renderer's two
                // separate matrices.
                value = view * value;
                break;
            }
            case kWorld: renderer->GetMatrix(MM_World, value); break;
            case kView: renderer->GetMatrix(MM_View, value); break;
            case kProjection: renderer->GetMatrix(MM_Projection, value); break;
            // The default case is kTexture, the only switch left after the five cases above.
            default: renderer->GetMatrix(MM_Texture, value); break;
        }
        // The names array is indexed by the switch, so its order must follow eMatrixSwitch: index
        // 1 is kWorldView, so it maps to "WorldViewMatrix". SetMatrix drops the value when the
        // stage has no matrix constant of that name.
        SetMatrix(kMatrixConstantNames[which], value);
    }
}

uint32_t cShaderStageBase::GetSamplerIndex(const std::string& constant) const {
    const ShaderConstant* sampler = Constant(constant, SCT_Sampler);
    // A name that is missing, or is not a sampler, gives kNoSampler.
    return sampler == nullptr ? kNoSampler : sampler->sampler_unit;
}

bool cShaderStageBase::FindConstant(const std::string& constant, eShaderConstantType& type) const {
    auto entry = constants.find(constant);
    // The type is written in both cases, SCT_Other when the name is not found.
    type = entry == constants.end() ? SCT_Other : entry->second.type;
    return entry != constants.end();
}

const ShaderConstant* cShaderStageBase::Constant(const std::string& name, eShaderConstantType type) const {
    auto entry = constants.find(name);
    // A name of the wrong kind counts as absent, so a mismatched Set or Bind reaches no device
    // call.
    if (entry == constants.end() || entry->second.type != type) return nullptr;
    return &entry->second;
}

void cShaderStageBase::SendFloats(const std::string& name, eShaderConstantType type, const float* values,
                                  int32_t count) {
    // A null array is refused here, before any constant lookup.
    if (values == nullptr) return;
    if (const ShaderConstant* target = Constant(name, type)) DeviceSendFloats(*target, values, count);
}

void cShaderStageBase::ReportFailure(const std::string& path, const std::string& entry,
                                     const std::string& reason) {
    // LastError is set first, then the same message goes to the log and to standard error. For
    // example: "the vertex shader dir/a.fx (entry VS) does not compile: the file cannot be read".
    // Any kind other than pixel is named vertex.
    last_error = reason;
    const std::string message = std::string("the ") + (stage_kind == SS_Pixel ? "pixel" : "vertex") +
                                " shader " + path + " (entry " + entry + ") does not compile: " + reason;
    LogError(message);
    std::cerr << "Error: " << message << "\n";
}

}  // namespace Engine
