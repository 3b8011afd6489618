#pragma once
// EngineConfig: what engine initialisation is told about the devices to open.

#include <cstdint>  // int32_t

namespace Engine {

// The present modes: wait for the display's vertical retrace (vsync), or present at once.
inline constexpr int32_t kPresentWithVSync = 0;
inline constexpr int32_t kPresentAtOnce = 1;

struct EngineConfig {
    int32_t renderer_kind = 0;   // 1: the OpenGL device layer; anything else: no renderer
    int32_t present_mode = kPresentWithVSync;
    bool renderer_flag = false;  // read by the renderer when it sets its device up
    int32_t sound_kind = 0;      // 1: the sound manager; anything else: no sound
};

}  // namespace Engine
