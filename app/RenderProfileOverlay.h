#pragma once
// RenderProfileOverlay: the render profile in the developer console.
//
// While the console is open its overlay shows the newest complete frame's
// profile in three lines (cRenderProfileSummary::Brief): the frame's draw
// calls and program, texture and state changes, then each drawing pass's time
// and fragments shaded. The GPU figures cost time of their own, so they are
// measured only once asked for with the console command "gpuprofile":
//
//   gpuprofile           GPU measuring on, or off again
//   gpuprofile finished  on, each pass also waited for and timed by the clock
//                        (the true cost of a pass on a software rasterizer)
//   gpuprofile off       off
//
// The command answers on the console's reply line; another argument changes
// nothing and says what the command takes.

#include <string>

namespace Game {

inline constexpr const char* kRenderProfileLine = "RenderProfile";
inline constexpr const char* kGpuProfileCommand = "gpuprofile";

// Adds the overlay line and the command to the console (again: nothing new).
void InstallRenderProfileOverlay();
// The command's handler.
void SwitchGpuProfile(const std::string& argument);

}  // namespace Game
