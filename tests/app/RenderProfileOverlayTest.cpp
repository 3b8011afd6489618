// The render profile in the developer console: the overlay's lines and the
// command that switches GPU measuring.

#include "app/RenderProfileOverlay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/cRenderProfile.h"
#include "engine/ui/cUITextbox.h"
#include "tests/engine/ui/ConsoleFixture.h"

namespace {

class RenderProfileOverlayTest : public ConsoleFixture {
protected:
    RenderProfileOverlayTest() { Game::InstallRenderProfileOverlay(); }
    // The profile is a singleton, so both GPU switches are turned off again; otherwise the next
    // test would find measuring still on.
    ~RenderProfileOverlayTest() override {
        profile().SetGpuMeasuring(false);
        profile().SetFinishedTiming(false);
    }

    static Engine::cRenderProfile& profile() { return Engine::cRenderProfile::Instance(); }
    // Overlay reads the panel's added-lines box, and ReplyLine reads the box where a command's
    // reply is shown.
    static std::string Overlay() { return console().Panel().AddedLinesText()->Text(); }
    static std::string ReplyLine() { return console().Panel().ReplyText()->Text(); }

    // A frame of the renderer: three draws of 12 triangles in the world pass, one state change.
    static void DrawFrame() {
        profile().BeginFrame();
        {
            const Engine::cRenderPassScope pass(Engine::RP_World);
            for (int draw = 0; draw < 3; ++draw) profile().CountDraw(12);
            profile().CountStateChange();
        }
        profile().EndFrame();
    }
};

TEST_F(RenderProfileOverlayTest, TheOpenConsoleShowsTheNewestFramesProfile) {
    DrawFrame();
    console().ToggleConsole();
    Frame();
    // Three draws of 12 give 36 primitives and one state change; nothing counted programs or
    // textures, so both are 0.
    EXPECT_NE(Overlay().find("Render: 3 draws, 36 primitives, 0 programs, 0 textures, 1 states"), std::string::npos)
        << Overlay();
    EXPECT_NE(Overlay().find("GPU ms: off"), std::string::npos) << "nobody asked for GPU figures\n" << Overlay();
    // Two frames are drawn before the console's next Frame, yet it must still show 3 draws, not 6:
    // only the newest frame is shown.
    DrawFrame();
    DrawFrame();
    Frame();
    EXPECT_NE(Overlay().find("Render: 3 draws"), std::string::npos) << "each frame anew, not added up\n" << Overlay();
}

TEST_F(RenderProfileOverlayTest, TheCommandSwitchesGpuMeasuringAndSaysHowItStands) {
    ASSERT_TRUE(console().HasCommand(Game::kGpuProfileCommand));
    console().ToggleConsole();
    struct Step {
        const char* argument;
        bool measuring;
        bool finished;
        const char* reply;
    };
    // An empty argument toggles, first on and then off; "finished" turns measuring on with the
    // passes waited for; an unknown word leaves both as they were and says what the command takes;
    // "off" clears both.
    const Step steps[] = {
        {"", true, false, "gpuprofile: GPU measuring on"},
        {"", false, false, "gpuprofile: GPU measuring off"},
        {"finished", true, true, "gpuprofile: GPU measuring on, passes waited for"},
        {"sometimes", true, true, "gpuprofile: \"sometimes\"? it takes nothing, finished or off"},
        {"off", false, false, "gpuprofile: GPU measuring off"},
    };
    for (const Step& step : steps) {
        Game::SwitchGpuProfile(step.argument);
        EXPECT_EQ(profile().GpuMeasuring(), step.measuring) << "after \"" << step.argument << "\"";
        EXPECT_EQ(profile().FinishedTiming(), step.finished) << "after \"" << step.argument << "\"";
        EXPECT_EQ(ReplyLine(), step.reply);
    }
}

}  // namespace
