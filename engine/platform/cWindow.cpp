/*
 * Connects the game to SDL: it creates the one window, drains SDL events each frame and routes
 * them into the keyboard, mouse and gamepad singletons and the window listeners. CreateMainWindow
 * starts the video subsystem, then the window, then the optional controller subsystem, and
 * ReleaseWindow stops them in reverse. HandleEvent is the single path for real, scripted and
 * replayed events: it drops system mouse events in scripted runs, hands the event to the recorder,
 * notes the device, lets cPadDevices take controller events and dispatches the rest. The cursor
 * display count lives here and reaches SDL through ApplyCursorVisibility whenever video is
 * running.
 */
#include "engine/platform/cWindow.h"

#include <SDL.h>

#include "engine/core/cLog.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cInputRecorder.h"
#include "engine/platform/cInputScript.h"
#include "engine/platform/cKeyTable.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cMouseState.h"

namespace Engine {

namespace {

// Used when the description asks for a width or height of 0 or less.
constexpr int32_t kFallbackWidth = 1024;
constexpr int32_t kFallbackHeight = 768;
// One wheel notch in the platform's wheel messages.
constexpr int kWheelDeltaPerNotch = 120;

// The mouse state's button index of an SDL button, or -1 for the others.
int ButtonIndex(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// The signed wheel delta of an SDL wheel event, away from the user positive.
int WheelDelta(const SDL_MouseWheelEvent& wheel) {
    // Flipped devices report y inverted, so it is negated back: a notch up reads 1 and gives 1 *
    // 120 = 120; a flipped notch up reads -1 and still gives 120.
    const int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    return notches * kWheelDeltaPerNotch;
}

// SDL's creation flags for a description: shown, desktop fullscreen, OpenGL.
Uint32 WindowFlags(const WindowDesc& desc) {
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (desc.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (desc.opengl) flags |= SDL_WINDOW_OPENGL;
    return flags;
}

// The context the renderer draws with; SDL needs it asked for before the window exists.
void RequestOpenGLContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

void SdlCapture(bool capture) {
    // Capture is a comfort (drags leaving the window); drivers without it
    // report an error that changes nothing for the game, so it is not checked.
    SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

}  // namespace

cWindow::~cWindow() { ReleaseWindow(); }

bool cWindow::CreateMainWindow(const WindowDesc& desc) {
    if (handle != nullptr) {
        LogError("the main window exists already; a second one is not created");
        return false;
    }
    caption = desc.caption;
    width = desc.width;
    height = desc.height;
    fullscreen = desc.fullscreen;
    // The new window is taken as focused until SDL reports otherwise.
    focused = true;
    // Both sides are replaced together: a requested 0 x 600 becomes 1024 x 768, not 1024 x 600.
    if (width <= 0 || height <= 0) {
        LogError("window size " + std::to_string(width) + " x " + std::to_string(height) +
                 " is not usable; 1024 x 768 is used");
        width = kFallbackWidth;
        height = kFallbackHeight;
    }
    // A close then arrives once, as the window's own close event.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(std::string("video could not start (no display?): ") + SDL_GetError());
        return false;
    }
    // The attributes go after video starts and before SDL_CreateWindow, since the window's pixel
    // format is chosen at creation.
    if (desc.opengl) RequestOpenGLContext();
    // Placed at the display's top-left corner; in desktop fullscreen SDL sizes the window to the
    // display instead of width x height.
    handle = SDL_CreateWindow(caption.c_str(), 0, 0, width, height, WindowFlags(desc));
    if (handle == nullptr) {
        LogError(std::string("the main window could not be created: ") + SDL_GetError());
        // Undoes the video start above, so a later CreateMainWindow begins from the same state.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Needs the window, since the display it landed on decides which desktop mode is read.
    RecordDesktopSize();
    // A game without pads still plays: SDL then sends no controller events.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogEngine(std::string("Game controllers are not available: ") + SDL_GetError());
    }
    // From here on, capture requests from cMouseState reach SDL; DestroyMainWindow removes the
    // hook again.
    cMouseState::Instance().SetCaptureHook(SdlCapture);
    // Applies cursor count changes made before the window existed, which ApplyCursorVisibility
    // skipped without video.
    ApplyCursorVisibility();
    LogOpened();
    return true;
}

void cWindow::LogOpened() const {
    int client_width = 0;
    int client_height = 0;
    // Reads the size SDL actually gave, which in desktop fullscreen is the display's rather than
    // the stored size.
    SDL_GetWindowSize(handle, &client_width, &client_height);
    LogEngine("[cWindow] Opened " + std::to_string(client_width) + " x " + std::to_string(client_height) +
              (fullscreen ? " fullscreen" : " windowed") + " on the " + SDL_GetCurrentVideoDriver() +
              " video driver");
}

void cWindow::ApplyWindowMode(int32_t new_width, int32_t new_height) {
    if (new_width <= 0 || new_height <= 0) {
        LogError("window mode " + std::to_string(new_width) + " x " + std::to_string(new_height) +
                 " is not usable; the window is left as it is");
        return;
    }
    width = new_width;
    height = new_height;
    if (handle == nullptr) {
        LogError("window mode applied before the window exists; only the size is stored");
        return;
    }
    // Runs in both directions: flag 0 returns a fullscreen window to windowed.
    if (SDL_SetWindowFullscreen(handle, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        LogError(std::string("the window mode could not change: ") + SDL_GetError());
    }
    // In desktop fullscreen the window covers the display, so the stored size is applied only
    // while windowed.
    if (!fullscreen) {
        SDL_SetWindowSize(handle, width, height);
        SDL_SetWindowPosition(handle, 0, 0);
    }
}

void cWindow::DestroyMainWindow() {
    if (handle == nullptr) return;
    cMouseState& mouse = cMouseState::Instance();
    // Releases a capture still held before the hook that would later release it is removed.
    if (mouse.CaptureCount() > 0) SdlCapture(false);
    mouse.SetCaptureHook(nullptr);
    ReleaseWindow();
}

void cWindow::ClearInput() {
    cKeyboardState::Instance().Clear();
    cMouseState::Instance().Clear();
    cGamepadState::Instance().Clear();
}

void cWindow::NoteDevice(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN: last_device = eInputDevice::KeyboardMouse; break;
        default:
            // Key and button ups and wheel events leave the device unchanged; the remaining kinds
            // go to cPadDevices to decide whether they are deliberate pad input.
            if (cPadDevices::IsDeliberateInput(event)) last_device = eInputDevice::Pad;
            break;
    }
}

void cWindow::UpdateInput(float dt) {
    // Ageing runs before the events are drained, so what this frame's events set is not aged until
    // the next UpdateInput.
    cKeyboardState::Instance().Age(dt);
    cGamepadState::Instance().Age();
    cMouseState& mouse = cMouseState::Instance();
    mouse.Age();
    // Clearing the wheel each frame means the Wheel calls below cover only this frame's events.
    mouse.ClearWheel();
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) HandleEvent(event);
}

bool cWindow::IgnoredMouseEvent(const SDL_Event& event) const {
    // Outside scripted runs every event passes; in them a mouse event counts only when its which
    // field is the script's mouse id.
    if (!scripted_mouse_only) return false;
    switch (event.type) {
        case SDL_MOUSEMOTION: return event.motion.which != cInputScript::kMouseId;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.which != cInputScript::kMouseId;
        case SDL_MOUSEWHEEL: return event.wheel.which != cInputScript::kMouseId;
        default: return false;
    }
}

void cWindow::HandleEvent(const SDL_Event& event) {
    // Filtering comes first, so dropped system mouse events are neither recorded nor taken as the
    // last device.
    if (IgnoredMouseEvent(event)) return;
    // The recorder sees each event before cPadDevices can take it, so controller events are
    // recorded too.
    if (recorder != nullptr) recorder->Record(event);
    NoteDevice(event);
    if (pads.HandleEvent(event)) return;
    switch (event.type) {
        // With the hint set at creation a window close arrives only as a window event; SDL_QUIT
        // comes from other quit requests and is reported as a close as well.
        case SDL_QUIT: NotifyClosed(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKeyEvent(event); break;
        case SDL_MOUSEMOTION: cMouseState::Instance().Move(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButtonEvent(event); break;
        case SDL_MOUSEWHEEL: cMouseState::Instance().Wheel(WheelDelta(event.wheel)); break;
        default: break;
    }
}

void cWindow::SetCursorPosition(int32_t cursor_x, int32_t cursor_y) {
    if (handle == nullptr) {
        LogError("the cursor cannot be placed before the window exists");
        return;
    }
    SDL_WarpMouseInWindow(handle, cursor_x, cursor_y);
    // The system reports the warp as a motion event, which a scripted run drops.
    if (scripted_mouse_only) cMouseState::Instance().Move(cursor_x, cursor_y);
}

void cWindow::ShowSystemCursor(bool on) {
    if (on) {
        // Example: count -3 goes to -2, -1, 0 and stops, shown; count 2 goes once to 3 because the
        // body runs at least once. Off from 2 goes to 1, 0, -1.
        do ++cursor_display_count;
        while (cursor_display_count < 0);
    } else {
        do --cursor_display_count;
        while (cursor_display_count >= 0);
    }
    ApplyCursorVisibility();
}

void cWindow::SetCaption(const std::string& text) {
    caption = text;
    if (handle != nullptr) SDL_SetWindowTitle(handle, caption.c_str());
}

void cWindow::AddWindowListener(iWindowEventListener* listener) { listeners.Add(listener); }

void cWindow::RemoveWindowListener(iWindowEventListener* listener) { listeners.Remove(listener); }

void cWindow::AddKeyboardListener(iKeyboardListener* listener) {
    cKeyboardState::Instance().AddListener(listener);
}

void cWindow::RemoveKeyboardListener(iKeyboardListener* listener) {
    cKeyboardState::Instance().RemoveListener(listener);
}

void cWindow::AddMouseListener(iMouseListener* listener) {
    cMouseState::Instance().AddListener(listener);
}

void cWindow::RemoveMouseListener(iMouseListener* listener) {
    cMouseState::Instance().RemoveListener(listener);
}

void cWindow::SetDesktopSize(int32_t new_width, int32_t new_height) {
    desktop_width = new_width;
    desktop_height = new_height;
}

void cWindow::ReleaseWindow() {
    if (handle == nullptr) return;
    // Pads close before the controller subsystem stops, and the window is destroyed before video
    // stops, the reverse of CreateMainWindow.
    pads.CloseAll();
    // Checked because the controller subsystem may have failed to start in CreateMainWindow.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_DestroyWindow(handle);
    handle = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void cWindow::RecordDesktopSize() {
    const int display = SDL_GetWindowDisplayIndex(handle);
    SDL_DisplayMode mode;
    // A negative index means SDL could not name the display; the first display is read instead.
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) {
        LogError(std::string("the desktop size could not be read; the window size is used: ") +
                 SDL_GetError());
        // The window's own size stands in, so the desktop size is at least not left unset.
        SetDesktopSize(width, height);
        return;
    }
    SetDesktopSize(mode.w, mode.h);
}

void cWindow::ApplyCursorVisibility() const {
    // Before video starts there is nothing to show or hide; CreateMainWindow calls this again once
    // the window exists.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_ShowCursor(cursor_display_count >= 0 ? SDL_ENABLE : SDL_DISABLE);
}

void cWindow::NotifyClosed() {
    listeners.Notify([](iWindowEventListener& listener) { listener.OnWindowClosed(); });
}

void cWindow::HandleWindowEvent(const SDL_Event& event) {
    // Moves and exposures need nothing: the renderer draws every frame anyway.
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: NotifyClosed(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: NotifyFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: NotifyFocus(true); break;
        default: break;
    }
}

void cWindow::NotifyFocus(bool now_focused) {
    // A focus event that changes nothing, such as a gain while already focused, notifies no one.
    if (focused == now_focused) return;
    focused = now_focused;
    listeners.Notify([this](iWindowEventListener& listener) { listener.OnFocusChanged(focused); });
}

void cWindow::HandleKeyEvent(const SDL_Event& event) {
    // Keys without a virtual-key code (media keys and the like) are not game input.
    const int key = cKeyTable::ToVirtualKey(event.key.keysym.sym);
    if (key == 0) return;
    if (event.type == SDL_KEYDOWN) {
        // Auto-repeat also arrives as SDL_KEYDOWN, so KeyDown can be called again for a key that
        // is held.
        cKeyboardState::Instance().KeyDown(key);
    } else {
        cKeyboardState::Instance().KeyUp(key);
    }
}

void cWindow::HandleButtonEvent(const SDL_Event& event) {
    const int button = ButtonIndex(event.button.button);
    // Side buttons and any other button ButtonIndex does not map end here with -1.
    if (button < 0) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        cMouseState::Instance().ButtonDown(button);
    } else {
        cMouseState::Instance().ButtonUp(button);
    }
}

}  // namespace Engine
