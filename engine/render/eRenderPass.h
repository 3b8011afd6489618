#pragma once
// eRenderPass: the passes of a frame that the render profile measures apart.
// Work outside every named pass (the clears between passes, a state's own
// drawing) is counted as RP_Other, so the passes of a frame add up to the
// whole frame.

#include <cstdint>

namespace Engine {

enum eRenderPass : uint32_t {
    RP_Other = 0,
    RP_Shadow = 1,     // the depth passes into the shadow maps
    RP_Depth = 2,      // the opaque world's depth, laid down before it is shaded
    RP_Sky = 3,        // the sky box behind the world
    RP_World = 4,      // the render tree from the camera
    RP_Particles = 5,
    RP_Billboards = 6,
    RP_Screen2D = 7,   // sprites and text over the picture
    RP_Upscale = 8,    // the 3D picture, drawn below full size, stretched over the window
    RP_Count = 9,
};

// The name the profile prints for a pass.
inline const char* RenderPassName(eRenderPass pass) {
    static constexpr const char* kNames[RP_Count] = {"other",     "shadow",     "depth", "sky",    "world",
                                                     "particles", "billboards", "2D",    "upscale"};
    return pass < RP_Count ? kNames[pass] : "?";
}

}  // namespace Engine
