/*
 * Connects the render profile to the developer console. It adds an overlay line whose text a
 * lambda fetches from the profile's latest brief. It also registers the gpuprofile command, whose
 * handler sets GPU measuring and finished timing and then replies with the state read back.
 */
#include "app/RenderProfileOverlay.h"

#include "engine/render/cRenderProfile.h"
#include "engine/ui/cDebugConsole.h"

namespace Game {

namespace {

std::string MeasuringState() {
    const Engine::cRenderProfile& profile = Engine::cRenderProfile::Instance();
    if (!profile.GpuMeasuring()) return "GPU measuring off";
    return profile.FinishedTiming() ? "GPU measuring on, passes waited for" : "GPU measuring on";
}

}  // namespace

void InstallRenderProfileOverlay() {
    Engine::cDebugConsole& console = Engine::cDebugConsole::Instance();
    console.SetOverlayLine(kRenderProfileLine, [] { return Engine::cRenderProfile::Instance().LatestBrief(); });
    console.RegisterCommand(kGpuProfileCommand, SwitchGpuProfile);
}

void SwitchGpuProfile(const std::string& argument) {
    Engine::cRenderProfile& profile = Engine::cRenderProfile::Instance();
    Engine::cDebugConsole& console = Engine::cDebugConsole::Instance();
    // A bare command toggles: while measuring it turns off, otherwise on without finished timing;
    // "finished" turns on with it even if already measuring.
    if (argument == "off" || (argument.empty() && profile.GpuMeasuring())) {
        profile.SetGpuMeasuring(false);
        // Finished timing is cleared too, so a later bare command starts without it.
        profile.SetFinishedTiming(false);
    } else if (argument.empty() || argument == "finished") {
        profile.SetGpuMeasuring(true);
        profile.SetFinishedTiming(argument == "finished");
    } else {
        console.Reply(std::string(kGpuProfileCommand) + ": \"" + argument + "\"? it takes nothing, finished or off");
        // An unknown argument changes nothing.
        return;
    }
    console.Reply(std::string(kGpuProfileCommand) + ": " + MeasuringState());
}

}  // namespace Game
