/*
 * Handles the desktop keys each frame. Process first counts the on-screen notice down, then
 * toggles full screen on Alt+Enter or F11 and takes a screenshot on F12. The notice is one shared
 * timer, notice_left, which ShowNotice sets and CountNoticeDown runs out, clearing the text. A
 * screenshot builds a free file name in the pictures folder and hands the write to the renderer,
 * whose callback reports through the same notice.
 */
#include "app/cDesktopKeys.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/OptionActions.h"
#include "engine/core/XdgFolders.h"
#include "engine/core/cLog.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cWindow.h"
#include "engine/render/gl/DeviceLayer.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/ui/cGUIManager.h"

namespace Game {

namespace {

// In the screens' font, so that a handheld's small screen reads it too.
void SetNoticeText(const std::string& text) {
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) {
        scene->SetNotice(text, Engine::cGUIManager::Instance().ScreenFont());
    }
}

}  // namespace

void cDesktopKeys::Process(const Engine::cKeyboardState& keyboard, float dt, GameStateId current_state,
                           bool developer_mode) {
    CountNoticeDown(dt);
    // In developer mode the main menu keeps F11 and F12 for itself, so they act here only in other
    // states; Alt+Enter is not gated by this.
    const bool function_keys_ours = !(developer_mode && current_state == StateMainMenu);
    // Alt must be held while Return is newly pressed, so holding both toggles once per press, not
    // every frame.
    const bool alt_enter = keyboard.IsDown(Engine::kVK_MENU) && keyboard.WasPressed(Engine::kVK_RETURN);
    if (alt_enter || (function_keys_ours && keyboard.WasPressed(Engine::kVK_F11))) {
        ToggleFullscreen();
        Engine::LogEngine(std::string("Desktop: full screen ") +
                          (Engine::cWindow::Instance().IsFullscreen() ? "on" : "off"));
    }
    if (function_keys_ours && keyboard.WasPressed(Engine::kVK_F12)) TakeScreenshot();
}

// Before the keys: a notice shown this frame stands its whole time.
void cDesktopKeys::CountNoticeDown(float dt) {
    // Zero or below means no notice is showing, so an empty text is not set again every frame.
    if (notice_left <= 0.0f) return;
    notice_left -= dt;
    // The text is cleared only on the frame the timer crosses zero: from 2.0 s at dt 0.5 it reads
    // 1.5, 1.0, 0.5, then 0.0, and clears on the fourth frame.
    if (notice_left <= 0.0f) SetNoticeText("");
}

void cDesktopKeys::ShowNotice(const std::string& text) {
    SetNoticeText(text);
    notice_left = kNoticeSeconds;
}

std::string cDesktopKeys::ScreenshotPath(const std::string& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    const std::string stem = folder + "/Brambleby-" + stamp;
    std::string path = stem + ".png";
    std::error_code ignored;
    // Picks the first name not on disk: if stem.png and stem-2.png exist, the loop returns
    // stem-3.png. The error_code overload of exists returns false on error, which also ends the
    // loop.
    for (int copy = 2; std::filesystem::exists(path, ignored); ++copy) {
        path = stem + "-" + std::to_string(copy) + ".png";
    }
    return path;
}

void cDesktopKeys::TakeScreenshot() {
    const std::string pictures = Engine::XdgPicturesDir();
    // With no pictures folder the path would start at the root, so the screenshot is refused and
    // the player is told instead.
    if (pictures.empty()) {
        Engine::LogError("no pictures folder is known (HOME is not set); the screenshot is not taken");
        ShowNotice("No screenshot: there is no pictures folder");
        return;
    }
    const std::string folder = pictures + "/" + kPictureFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Engine::LogError("cannot make the screenshot folder " + folder + ": " + error.message());
        ShowNotice("No screenshot: " + folder + " cannot be made");
        return;
    }
    const std::string path = ScreenshotPath(folder);
    // path is captured by value, so the callback keeps its own copy of the name whenever it runs.
    const bool asked = Engine::RequestScreenshot(0, path, [this, path](bool written) {
        ShowNotice(written ? "Screenshot saved to " + path : "The screenshot could not be saved");
    });
    // A false return means the renderer did not take the request; this notice is then the player's
    // only feedback.
    if (!asked) ShowNotice("No screenshot without the OpenGL renderer");
}

}  // namespace Game
