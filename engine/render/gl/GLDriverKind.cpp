/*
 * Tells from a GL_RENDERER string, compared without regard to case, whether the driver rasterizes
 * on the CPU.
 */
#include "engine/render/gl/GLDriverKind.h"

#include <algorithm>
#include <cctype>

namespace Engine {

bool IsSoftwareRasterizer(const std::string& renderer_name) {
    std::string name = renderer_name;
    // Each character passes through unsigned char so tolower never gets a negative value.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"}) {
        if (name.find(software) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Engine
