/*
 * Makes a texture for the null device. A name from the device stands for the driver object, and
 * the texels live in a vector in memory. When texels_in_source is set, Texels() decodes them from
 * the source file on first use. Binding, sampler and target calls go to the device for the
 * texture's stage. Render targets lose their name when the device is lost and get a new one on
 * reset.
 */
#include "engine/resource/cNullTexture.h"

#include <utility>  // std::move of the decoded texels

#include "engine/core/cLog.h"
#include "engine/resource/ImageFile.h"
#include "engine/resource/eSamplerState.h"
#include "engine/resource/eTextureType.h"

namespace Engine {
namespace {

constexpr int32_t kCubeFaces = 6;

}  // namespace

void cNullTexture::Unload() {
    // The device forgets this texture before its name is dropped.
    if (device != nullptr) device->Forget(this);
    device_name = 0;
    texels_in_source = false;
    // The texture waits in its pool, maybe for long: it keeps no memory meanwhile.
    texels.clear();
    texels.shrink_to_fit();
    ClearDescription();
}

void cNullTexture::SetSamplerState(int32_t state, int32_t value) {
    // Sampler values that IsSamplerValue rejects are ignored.
    if (IsSamplerValue(value)) device->SetSamplerState(static_cast<uint32_t>(stage), state, value);
}

void cNullTexture::SetColorOp(int32_t operation, int32_t argument) {
    device->SetTextureOperation(static_cast<uint32_t>(stage), false, operation, argument);
}

void cNullTexture::SetAlphaOp(int32_t operation, int32_t argument) {
    device->SetTextureOperation(static_cast<uint32_t>(stage), true, operation, argument);
}

void cNullTexture::Bind() {
    // Depth surfaces are never bound as textures.
    if (type != TT_DepthSurface) device->NullRenderer().BindTexture(static_cast<uint32_t>(stage), device_name);
}

void cNullTexture::Unbind() { device->NullRenderer().BindTexture(static_cast<uint32_t>(stage), 0); }

void cNullTexture::BeginRenderTarget() {
    // This does nothing until a render target lost with the device has been named again.
    if (type == TT_RenderTarget && device_name != 0) device->BeginColourTarget(this);
}

void cNullTexture::BeginDepthTarget() {
    if (type == TT_DepthSurface && device_name != 0) device->BeginDepthTarget(this);
}

void cNullTexture::EndTarget() {
    // A target is ended only while the device still has this texture as its current one.
    if (type == TT_DepthSurface && device->DepthTarget() == this) device->EndDepthTarget();
    if (type == TT_RenderTarget && device->ColourTarget() == this) device->EndColourTarget();
}

void cNullTexture::OnDeviceLost() {
    // Only render targets depend on the device; other textures keep their name and texels.
    if (!IsRenderTargetType(type)) return;
    device->Forget(this);
    device_name = 0;
}

void cNullTexture::OnDeviceReset() {
    if (IsRenderTargetType(type) && device_name == 0) device_name = device->NewName();
}

// Unlike Unload, this keeps the description and the vector's memory, and does not make the device
// forget the texture.
void cNullTexture::DropDeviceObject() {
    device_name = 0;
    texels_in_source = false;
    texels.clear();
}

bool cNullTexture::CreateDeviceTexture(const uint8_t* pixels) {
    device_name = device->NewName();
    texels_in_source = false;
    // Render targets keep no texels; when pixels is null, texels is left as it was.
    if (pixels != nullptr && !IsRenderTargetType(type)) texels.assign(pixels, pixels + FaceBytes());
    return true;
}

bool cNullTexture::CreateDeviceCube(const uint8_t* const faces[6]) {
    device_name = device->NewName();
    texels.clear();
    for (int32_t face = 0; face < kCubeFaces; ++face) {
        // Missing faces are skipped and the rest move down, so faces 0 and 2 alone give two faces'
        // worth of bytes.
        if (faces[face] != nullptr) texels.insert(texels.end(), faces[face], faces[face] + FaceBytes());
    }
    return true;
}

const std::vector<uint8_t>& cNullTexture::Texels() const {
    if (texels_in_source) DecodeSource();
    return texels;
}

void cNullTexture::DecodeSource() const {
    // The flag is cleared first, so a failed or mismatched decode is not tried again on every
    // call.
    texels_in_source = false;
    DecodedImage image;
    if (!ReadImageFile(source + name, image)) return;
    // A file edited since loading is not used: its size or format could differ from what the
    // texture describes.
    if (image.width != width || image.height != height || image.format != format) {
        LogError(source + name + " has changed since it was loaded; the texture has no texels.");
        return;
    }
    texels = std::move(image.pixels);
}

std::size_t cNullTexture::FaceBytes() const {
    // The texels are 4 bytes each, so 256 by 128 gives 131072 bytes; multiplying in size_t keeps
    // large sizes from overflowing int32.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace Engine
