#pragma once
// cDesktopKeys: the keys every PC game has, active in every state.
//
//   F11 or Alt+Enter   full screen on or off, through the window's display-mode
//                      wish as the options panels do, and remembered the same way
//   F12                a screenshot of the next frame presented, as a PNG in the
//                      pictures folder's Brambleby/ ("Brambleby-<date>_<time>.png"),
//                      and a line on screen for two seconds saying where it went
//
// In developer mode the main menu keeps F11 and F12 for its own developer
// keys; Alt+Enter still switches there. Checked once per frame after the
// state has rendered, so a screenshot shows the frame after the key.

#include <string>

#include "app/GameStateId.h"

namespace Engine {
class cKeyboardState;
}

namespace Game {

class cDesktopKeys {
public:
    static constexpr float kNoticeSeconds = 2.0f;
    static constexpr const char* kPictureFolder = "Brambleby";

    // Reads the keys pressed this frame and counts the notice down by dt.
    void Process(const Engine::cKeyboardState& keyboard, float dt, GameStateId current_state, bool developer_mode);

    // The file the next screenshot would be written to: the first free name
    // of this second's picture in folder.
    static std::string ScreenshotPath(const std::string& folder);

    // Shows text on screen for kNoticeSeconds.
    void ShowNotice(const std::string& text);
    float NoticeSecondsLeft() const { return notice_left; }

private:
    void CountNoticeDown(float dt);
    void TakeScreenshot();

    float notice_left = 0.0f;
};

}  // namespace Game
