/*
 * Loads textures for the null device layer, and a 2D picture whose header can be described is
 * registered from that description alone. Its texels are decoded later by the texture itself,
 * while any other file goes through the ordinary loader.
 */
#include "engine/resource/cNullTextureManager.h"

#include "engine/resource/ImageFile.h"
#include "engine/resource/eTextureType.h"

namespace Engine {

cNullTextureManager::cNullTextureManager(cNullRenderer& renderer) : cPooledTextureManager(renderer, renderer) {
    ApplyDefaultSamplerStates();
}

iTexture* cNullTextureManager::LoadTexture(const std::string& file_name, const std::string& path) {
    DecodedImage described;
    // A name that is already registered, or a file whose header cannot be described, takes the
    // base path, so those cases load as on any other device.
    if (FindTexture(file_name) != nullptr || !DescribeImageFile(path + file_name, described)) {
        return iTextureManager::LoadTexture(file_name, path);
    }
    const uint8_t* const no_faces[6] = {};
    auto* texture = static_cast<cNullTexture*>(
        Make(file_name, path, TT_2D, described.width, described.height, described.format, no_faces));
    // The texture is marked only when Make succeeded.
    if (texture != nullptr) texture->LeaveTexelsInSource();
    return texture;
}

}  // namespace Engine
