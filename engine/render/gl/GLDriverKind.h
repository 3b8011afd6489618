#pragma once
// GLDriverKind: what the OpenGL driver's renderer string says about it.
//
// A software rasterizer (Mesa's llvmpipe and softpipe, the old swrast,
// SwiftShader) draws every pixel on the CPU. Some work that costs a GPU
// nothing costs it dearly: llvmpipe's anisotropic filtering takes, for some
// views of a model, a fraction of a millisecond per pixel, seconds for one
// frame, so textures there are filtered without it.

#include <string>

namespace Engine {

// True when the GL_RENDERER string names a rasterizer that runs on the CPU.
bool IsSoftwareRasterizer(const std::string& renderer_name);

}  // namespace Engine
