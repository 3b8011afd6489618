#pragma once
// cNullTextureManager: the texture manager of the null device layer, for
// headless runs and tests: textures register as on any device, their device
// objects are cNullTexture records, and binds reach the null renderer's
// record.
//
// Nothing is drawn, so a 2D picture whose file header tells its size and
// format (DescribeImageFile) is not decoded at load: the texture is made from
// that description and decodes its file when its texels are first asked for.
// This spares every headless start the decoding of the whole texture
// catalogue. Any other file is read at once, as on every device, so a file
// that is missing, damaged or cut short is refused at load with the same log
// line.

#include <string>

#include "engine/render/cNullRenderer.h"
#include "engine/resource/cNullTexture.h"
#include "engine/resource/cNullTextureDevice.h"
#include "engine/resource/cPooledTextureManager.h"

namespace Engine {

class cNullTextureManager : public cPooledTextureManager<cNullTexture, cNullTextureDevice> {
public:
    // Makes "defaultTS" and applies the default sampler states.
    explicit cNullTextureManager(cNullRenderer& renderer);

    iTexture* LoadTexture(const std::string& file_name, const std::string& path) override;
};

}  // namespace Engine
