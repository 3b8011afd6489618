/*
 * Tests the main window singleton: creating and destroying it over SDL's video subsystem, and
 * turning SDL events into keyboard, mouse, gamepad and listener calls. Tests either pass parsed
 * cInputScript frames through Inject and then UpdateInput, which pumps them like real input, or
 * call HandleEvent directly with hand-built SDL_Events. A RecordingListener tagged "a" writes each
 * callback it receives into the shared journal, so the expectations check the exact order of
 * calls. The keyboard, mouse and gamepad states are reached through Instance() as process-wide
 * singletons. The fixture registers the listener when it is constructed and removes it when it is
 * destroyed.
 */
#include "engine/platform/cWindow.h"

#include <SDL.h>  // the events and window queries the tests check against
#include <gtest/gtest.h>

#include <cstdlib>  // getenv, setenv
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cInputScript.h"
#include "tests/engine/platform/PlatformFixture.h"
#include "tests/engine/platform/RecordingListener.h"
#include "tests/support/ScopedEnvironment.h"

using Engine::cKeyboardState;
using Engine::cMouseState;
using Engine::cWindow;
using Engine::WindowDesc;

namespace {

// One frame at 60 Hz, passed to UpdateInput as the frame time.
constexpr float kDt60 = 1.0f / 60.0f;

// Sets only the size; every other field keeps the WindowDesc default.
WindowDesc Desc(int32_t width, int32_t height) {
    WindowDesc desc;
    desc.width = width;
    desc.height = height;
    return desc;
}

// A window test with a listener on all three lists.
class WindowTest : public PlatformFixture {
protected:
    // The same listener goes on the window, keyboard and mouse lists, so one journal records all
    // three kinds of callback in the order they fire.
    WindowTest() {
        window.AddWindowListener(&listener);
        window.AddKeyboardListener(&listener);
        window.AddMouseListener(&listener);
    }
    // Unregisters before the members are destroyed, so the singleton window keeps no pointer to a
    // dead listener into the next test.
    ~WindowTest() override {
        window.RemoveWindowListener(&listener);
        window.RemoveKeyboardListener(&listener);
        window.RemoveMouseListener(&listener);
    }

    // A reference to the process-wide singleton, not a new window for each test.
    cWindow& window = cWindow::Instance();
    std::vector<std::string> journal;
    // Declared after journal, so it is destroyed before the journal it writes into.
    RecordingListener listener{"a", journal};
};

TEST_F(WindowTest, ScriptedFramesArriveThroughThePumpLikeRealInput) {
    ASSERT_TRUE(window.CreateMainWindow(Desc(320, 200)));
    Engine::cInputScript script;
    // Each line gives a frame number, a verb and its arguments. Frame 1 presses A (0x41, 65) and
    // left Shift (0xA0, 160), moves, presses button 0 and scrolls 120. Frame 2 releases A and the
    // button, moves and closes.
    std::istringstream text(
        "1 keydown 0x41\n1 keydown 0xA0\n1 move 10 20\n1 buttondown 0\n1 wheel 120\n"
        "2 keyup 0x41\n2 move -4 30\n2 buttonup 0\n2 close\n");
    ASSERT_TRUE(script.Parse(text, "round trip"));
    ASSERT_EQ(script.SkippedLineCount(), 0u);
    cKeyboardState& keyboard = cKeyboardState::Instance();
    cMouseState& mouse = cMouseState::Instance();

    // Inject hands over frame 1's events; they reach the states and listeners only when
    // UpdateInput runs.
    script.Inject(1);
    window.UpdateInput(kDt60);
    EXPECT_TRUE(keyboard.WasPressed('A'));
    // Left Shift also sets the generic Shift key, which the journal shows as a second call,
    // keydown 16, right after keydown 160.
    EXPECT_TRUE(keyboard.IsDown(Engine::kVK_LSHIFT));
    EXPECT_TRUE(keyboard.IsDown(Engine::kVK_SHIFT));
    EXPECT_EQ(mouse.X(), 10);
    EXPECT_EQ(mouse.Y(), 20);
    EXPECT_TRUE(mouse.WasButtonPressed(0));
    // The button press raises the capture count to 1; the release in frame 2 brings it back to 0.
    EXPECT_EQ(mouse.CaptureCount(), 1);
    EXPECT_TRUE(mouse.WheelUp());
    // Calls follow the script's line order, with the generic Shift call inserted straight after
    // left Shift.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a: keydown 65", "a: keydown 160", "a: keydown 16",
                                        "a: move 10 20", "a: buttondown 0", "a: wheel up"}));

    journal.clear();
    script.Inject(2);
    window.UpdateInput(kDt60);
    EXPECT_TRUE(keyboard.WasReleased('A'));
    EXPECT_TRUE(keyboard.IsDown(Engine::kVK_SHIFT)) << "left Shift is still held";
    // After frame 2 moves to -4, PreviousX still holds frame 1's X of 10.
    EXPECT_EQ(mouse.PreviousX(), 10);
    EXPECT_EQ(mouse.X(), -4);
    EXPECT_TRUE(mouse.WasButtonReleased(0));
    EXPECT_EQ(mouse.CaptureCount(), 0);
    EXPECT_FALSE(mouse.WheelUp()) << "the wheel flags last one frame";
    // The scripted close reaches the window listener as a closed call.
    EXPECT_EQ(journal, (std::vector<std::string>{"a: keyup 65", "a: move -4 30", "a: buttonup 0",
                                                 "a: closed"}));

    journal.clear();
    // Frame 3 has no script lines. The journal stays empty, and the released flag set in frame 2
    // has aged out.
    script.Inject(3);
    window.UpdateInput(kDt60);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(keyboard.WasReleased('A'));
}

TEST_F(WindowTest, CreationRecordsTheWindowAndRefusesASecondOne) {
    WindowDesc desc = Desc(320, 200);
    desc.caption = "Brambleby test";
    ASSERT_TRUE(window.CreateMainWindow(desc));
    ASSERT_NE(window.Handle(), nullptr);
    EXPECT_EQ(window.Caption(), "Brambleby test");
    // Checks the title on the SDL window itself as well as the stored caption.
    EXPECT_EQ(std::string(SDL_GetWindowTitle(window.Handle())), "Brambleby test");
    EXPECT_EQ(window.Width(), 320);
    EXPECT_EQ(window.Height(), 200);
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_GT(window.DesktopWidth(), 0);
    EXPECT_GT(window.DesktopHeight(), 0);

    SDL_Window* first = window.Handle();
    // A second create while a window exists fails and keeps the first handle.
    EXPECT_FALSE(window.CreateMainWindow(desc));
    EXPECT_EQ(window.Handle(), first);

    window.DestroyMainWindow();
    EXPECT_EQ(window.Handle(), nullptr);
    // Destroying the window also shuts down SDL video, so the next create must start it again.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "video is stopped with the window";
    // A second destroy with no window is allowed, and a create afterwards must still succeed.
    window.DestroyMainWindow();
    EXPECT_TRUE(window.CreateMainWindow(desc)) << "a window can be made again";
}

TEST_F(WindowTest, AnUnusableSizeFallsBackTo1024By768) {
    // Width 0 and height -5 are both unusable, so the size falls back to 1024 by 768. The test
    // checks it both on the SDL window and in the stored width.
    ASSERT_TRUE(window.CreateMainWindow(Desc(0, -5)));
    int width = 0, height = 0;
    SDL_GetWindowSize(window.Handle(), &width, &height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
    EXPECT_EQ(window.Width(), 1024);
}

TEST_F(WindowTest, FailureToCreateIsReportedAndLeavesNoVideoRunning) {
    WindowDesc desc = Desc(320, 200);
    desc.opengl = true;  // the dummy driver has no OpenGL
    // The create fails, and the failure must leave neither a handle nor the video subsystem
    // running.
    EXPECT_FALSE(window.CreateMainWindow(desc));
    EXPECT_EQ(window.Handle(), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(WindowTest, CloseWithoutAWindowArrivesAsQuit) {
    // Only the events subsystem is started and no window exists, so the scripted close has no
    // window to go to and reaches the listener as closed.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    Engine::cInputScript script;
    std::istringstream text("1 close\n");
    ASSERT_TRUE(script.Parse(text, "quit"));
    ASSERT_EQ(script.Events().size(), 1u);
    script.Inject(1);
    window.UpdateInput(kDt60);
    // Stops the subsystem this test started before the journal is checked.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_EQ(journal, (std::vector<std::string>{"a: closed"}));
}

// Every other field of the zeroed event stays 0, including the scancode and the modifiers.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    return event;
}

// Only the vertical scroll and its direction are set; the horizontal scroll stays 0.
SDL_Event WheelEvent(Sint32 y, Uint32 direction) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    event.wheel.direction = direction;
    return event;
}

TEST_F(WindowTest, TheWindowProcedureMapsEachEvent) {
    struct Case {
        const char* name;
        SDL_Event event;
        std::vector<std::string> calls;
    };
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = -3;
    motion.motion.y = 900;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event focus_lost{};
    focus_lost.type = SDL_WINDOWEVENT;
    focus_lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event focus_gained = focus_lost;
    focus_gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    // The cases run in order on one window, so each repeated focus case relies on the state left
    // by the case before it; a second focus lost or focus gained in a row gives no call. Button
    // X1, Caps Lock, a move of the window and a wheel with y of 0 must all be ignored. Right Ctrl
    // gives 163 and then the generic 17.
    const Case cases[] = {
        {"letter down", KeyEvent(SDL_KEYDOWN, SDLK_d), {"a: keydown 68"}},
        {"F1 up", KeyEvent(SDL_KEYUP, SDLK_F1), {"a: keyup 112"}},
        {"unmapped key", KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK), {}},
        {"right Ctrl", KeyEvent(SDL_KEYDOWN, SDLK_RCTRL), {"a: keydown 163", "a: keydown 17"}},
        {"left button", ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), {"a: buttondown 0"}},
        {"right button", ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), {"a: buttondown 1"}},
        {"middle button", ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE), {"a: buttonup 2"}},
        {"side button", ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1), {}},
        {"wheel away", WheelEvent(2, SDL_MOUSEWHEEL_NORMAL), {"a: wheel up"}},
        {"wheel flipped", WheelEvent(1, SDL_MOUSEWHEEL_FLIPPED), {"a: wheel down"}},
        {"sideways wheel", WheelEvent(0, SDL_MOUSEWHEEL_NORMAL), {}},
        {"motion", motion, {"a: move -3 900"}},
        {"close button", close, {"a: closed"}},
        {"window moved", moved, {}},
        {"quit", quit, {"a: closed"}},
        {"focus lost", focus_lost, {"a: focus lost"}},
        {"focus lost again", focus_lost, {}},
        {"focus gained", focus_gained, {"a: focus gained"}},
        {"focus gained again", focus_gained, {}},
    };
    for (const Case& test : cases) {
        // Each case starts from a cleared journal, so it lists only the calls its single event
        // causes.
        journal.clear();
        window.HandleEvent(test.event);
        EXPECT_EQ(journal, test.calls) << test.name;
    }
}

// A pad's events, injected as a test's script pushes them, reach the gamepad
// state; the device used last follows deliberate input only.
TEST_F(WindowTest, PadEventsReachTheGamepadStateAndTheLastDeviceFollowsTheHand) {
    ASSERT_TRUE(window.CreateMainWindow(Desc(320, 200)));
    Engine::cGamepadState& pad = Engine::cGamepadState::Instance();
    // The connected count is read after Clear instead of being assumed, and later checks are made
    // relative to it.
    pad.Clear();
    const int connected_before = pad.ConnectedCount();
    Engine::cInputScript script;
    // Frame 1 connects a pad, presses button 0, pushes axis 0 to full and axis 5 to 30000. Frame 2
    // releases the button and eases axis 0 to 2000. Frame 3 presses a key. Frames 4 and 5 move
    // axis 2 to 3000 and then 20000. Frame 6 disconnects.
    std::istringstream text(
        "1 padconnect\n1 paddown 0\n1 padaxis 0 32767\n1 padaxis 5 30000\n"
        "2 padup 0\n2 padaxis 0 2000\n3 keydown 0x41\n4 padaxis 2 3000\n5 padaxis 2 20000\n6 paddisconnect\n");
    ASSERT_TRUE(script.Parse(text, "pad"));
    ASSERT_EQ(script.SkippedLineCount(), 0u);

    script.Inject(1);
    window.UpdateInput(kDt60);
    EXPECT_EQ(pad.ConnectedCount(), connected_before + 1);
    EXPECT_TRUE(pad.WasPressed(Engine::PAD_A));
    // A raw 32767 gives exactly 1.0, and 2000 gives 2000/32767 in frame 2, so raw values are
    // divided by 32767.
    EXPECT_FLOAT_EQ(pad.AxisValue(Engine::PAD_LeftX), 1.0f);
    // The right trigger at 30000 counts as a held button.
    EXPECT_TRUE(pad.IsDown(Engine::PAD_RightTrigger));
    EXPECT_EQ(window.LastDevice(), Engine::eInputDevice::Pad);

    script.Inject(2);
    window.UpdateInput(kDt60);
    EXPECT_TRUE(pad.WasReleased(Engine::PAD_A)) << "the pad's buttons age with the frame";
    EXPECT_NEAR(pad.AxisValue(Engine::PAD_LeftX), 2000.0f / 32767.0f, 1e-6f);
    // Frame 3's key switches the last device to keyboard and mouse. Frame 4's small axis value of
    // 3000 does not switch it back, but frame 5's 20000 does.
    for (unsigned frame = 3; frame <= 5; ++frame) {
        script.Inject(frame);
        window.UpdateInput(kDt60);
        const Engine::eInputDevice expected =
            frame == 5 ? Engine::eInputDevice::Pad : Engine::eInputDevice::KeyboardMouse;
        EXPECT_EQ(window.LastDevice(), expected) << "frame " << frame << ": a drifting stick is no hand";
    }
    script.Inject(6);
    window.UpdateInput(kDt60);
    // The disconnect returns the count to where it started.
    EXPECT_EQ(pad.ConnectedCount(), connected_before);
}

TEST_F(WindowTest, FlippedWheelSetsTheDownFlag) {
    // The flipped direction inverts the sign, so a positive y of 1 counts as down.
    window.HandleEvent(WheelEvent(1, SDL_MOUSEWHEEL_FLIPPED));
    EXPECT_TRUE(cMouseState::Instance().WheelDown());
    EXPECT_FALSE(cMouseState::Instance().WheelUp());
}

TEST_F(WindowTest, WhileAScriptDrivesTheMouseTheSystemsPointerIsIgnored) {
    ASSERT_TRUE(window.CreateMainWindow(Desc(320, 200)));
    // From here, only scripted events move the mouse state.
    window.SetScriptedMouseOnly(true);
    cMouseState& mouse = cMouseState::Instance();
    Engine::cInputScript script;
    std::istringstream text("1 move 30 40\n");
    ASSERT_TRUE(script.Parse(text, "scripted mouse"));
    script.Inject(1);
    window.UpdateInput(kDt60);
    ASSERT_EQ(mouse.X(), 30);

    SDL_Event system_motion{};
    system_motion.type = SDL_MOUSEMOTION;
    system_motion.motion.x = 160;
    system_motion.motion.y = 100;
    // These direct HandleEvent calls stand in for the system's events. They must change neither
    // the position, the buttons nor the wheel.
    window.HandleEvent(system_motion);
    window.HandleEvent(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    window.HandleEvent(WheelEvent(1, SDL_MOUSEWHEEL_NORMAL));
    EXPECT_EQ(mouse.X(), 30) << "another program's pointer does not steer a scripted run";
    EXPECT_EQ(mouse.CaptureCount(), 0);
    EXPECT_FALSE(mouse.WheelUp());

    // SetCursorPosition updates the mouse state itself, because the system motion that would
    // report the warp is now dropped.
    window.SetCursorPosition(5, 6);
    EXPECT_EQ(mouse.X(), 5) << "the game's own warp lands at once, as its dropped motion would have";
    EXPECT_EQ(mouse.Y(), 6);

    window.SetScriptedMouseOnly(false);
    window.HandleEvent(system_motion);
    EXPECT_EQ(mouse.X(), 160) << "without a script the system's pointer is the mouse";
}

TEST_F(WindowTest, ClearInputZeroesKeysAndMouse) {
    window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_a));
    window.HandleEvent(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    // Clears flags set through HandleEvent: the key's flags, the button's flags and the capture
    // count all return to 0.
    window.ClearInput();
    EXPECT_EQ(cKeyboardState::Instance().Flags('A'), 0u);
    EXPECT_EQ(cMouseState::Instance().ButtonFlags(0), 0);
    EXPECT_EQ(cMouseState::Instance().CaptureCount(), 0);
}

TEST_F(WindowTest, SystemCursorFollowsTheDisplayCount) {
    ASSERT_TRUE(window.CreateMainWindow(Desc(320, 200)));
    struct Step {
        bool on;
        int32_t count;
    };
    // Each call moves the count at least one step, then on to the wanted side.
    const Step steps[] = {{false, -1}, {false, -2}, {true, 0}, {true, 1}, {false, -1}, {true, 0}};
    EXPECT_EQ(window.CursorDisplayCount(), 0);
    for (const Step& step : steps) {
        window.ShowSystemCursor(step.on);
        EXPECT_EQ(window.CursorDisplayCount(), step.count);
        // SDL reports the cursor as shown exactly when the count is 0 or more.
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), step.on ? SDL_ENABLE : SDL_DISABLE);
    }
}

TEST_F(WindowTest, WindowModeNeedsAUsableSize) {
    window.ApplyWindowMode(800, 600);
    EXPECT_EQ(window.Width(), 800) << "stored even before the window exists";
    // A zero width or a negative height is refused, and the stored 800 by 600 stays unchanged.
    window.ApplyWindowMode(0, 600);
    window.ApplyWindowMode(800, -1);
    EXPECT_EQ(window.Width(), 800);
    EXPECT_EQ(window.Height(), 600);
}

using TestSupport::ScopedEnvironment;

// Lets the X server carry out a request; SDL's window queries follow its events.
bool WaitForWindow(SDL_Window* handle, bool fullscreen, int width, int height) {
    // Polls up to 100 times, 20 ms apart, for about two seconds in all. Events are pumped each
    // time so that SDL's size and flags catch up with the server.
    for (int attempt = 0; attempt < 100; ++attempt) {
        SDL_PumpEvents();
        int w = 0, h = 0;
        SDL_GetWindowSize(handle, &w, &h);
        // Compares against the whole FULLSCREEN_DESKTOP mask, which includes the plain FULLSCREEN
        // bit, so only desktop fullscreen matches.
        const bool is_fullscreen = (SDL_GetWindowFlags(handle) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                   SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (w == width && h == height && is_fullscreen == fullscreen) return true;
        SDL_Delay(20);
    }
    return false;
}

TEST_F(WindowTest, RealWindowOnX11SwitchesToFullscreenAndBack) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "DISPLAY is not set: no X server to open a window on";
    }
    // Forces the x11 video driver; it must be set before CreateMainWindow starts video.
    ScopedEnvironment driver("SDL_VIDEODRIVER", "x11");
    ASSERT_TRUE(window.CreateMainWindow(Desc(640, 360))) << SDL_GetError();
    EXPECT_TRUE(WaitForWindow(window.Handle(), false, 640, 360));
    ASSERT_GT(window.DesktopWidth(), 0);

    // Fullscreen is set first, and then ApplyWindowMode applies it at the desktop size; the wait
    // checks both the size and the fullscreen flag.
    window.SetFullscreen(true);
    window.ApplyWindowMode(window.DesktopWidth(), window.DesktopHeight());
    EXPECT_TRUE(
        WaitForWindow(window.Handle(), true, window.DesktopWidth(), window.DesktopHeight()));

    window.SetFullscreen(false);
    window.ApplyWindowMode(640, 360);
    EXPECT_TRUE(WaitForWindow(window.Handle(), false, 640, 360));
    // After leaving fullscreen, the stored size is again the requested 640 by 360.
    EXPECT_EQ(window.Width(), 640);
    EXPECT_EQ(window.Height(), 360);
}

}  // namespace
