#pragma once
// cPadFocus: the buttons of a screen, reached without a mouse.
//
// With a game controller the player moves a visible focus between the
// buttons that can be clicked now (shown, enabled, on the picture, in a
// shown panel), taken in reading order (rows from the top, each left to
// right): left and right step through that order, up and down go to the
// nearest row above or below, on its button nearest across; held, a
// direction repeats. The d-pad and the left stick both steer. A clicks the
// focused button as a mouse click would, with its sound; B clicks the
// screen's way back (the button captioned "Back", or "Resume" on the pause
// page). A button that takes an adjustment (a slider's knob,
// SetButtonAdjustCallback) takes left and right instead of passing the
// focus on.
//
// The focus shows as a warm glow around its button ("FocusGlowTS") and
// counts as the pointer resting on it, so hover effects (a level's preview)
// follow it. The first press of a hidden focus only shows it, on the first
// button in reading order; while the pad is the device used last, each new
// screen shows the focus at once, and the GUI cursor hides. When a panel
// closes, the focus goes back to the button that had it before the panel
// opened. When the mouse moves, it takes over: the cursor comes back and the
// focus hides until the pad is used again.
//
// A screen may let the keyboard steer too (SteerByKeys): the arrow keys are
// the d-pad and Enter is A, so the menus work with the keyboard alone. A
// screen that reads the next input itself (choosing a new binding) holds the
// focus (Hold): it stays where it is and takes no input meanwhile.
//
// The GUI manager owns it and runs it in its Update, so it acts on the
// screens that update their GUI (menus, results, the pause menu).

#include <array>
#include <string>
#include <vector>

namespace Engine {

class cGUIManager;
class cUIButton;
class cUIImage;

class cPadFocus {
public:
    static constexpr const char* kGlowTexture = "FocusGlowTS";
    static constexpr const char* kGlowName = "PadFocusGlow";
    // The glow around a button, as a share of the button's size.
    static constexpr float kGlowWidth = 1.12f;
    static constexpr float kGlowHeight = 1.3f;
    // A held direction moves once, then again after the delay, then every interval.
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.12f;
    // A stick pushed this far counts as a direction held.
    static constexpr float kStickPush = 0.5f;
    static constexpr const char* kBackCaptions[] = {"Back", "Resume"};

    enum eDirection { Up, Down, Left, Right, kDirectionCount };

    explicit cPadFocus(cGUIManager& gui);

    // One frame of the pad: directions with their repeats, A and B.
    void Update(float dt);
    // The mouse moved: the pointer takes over and the focus hides.
    void OnMouseMoved();
    // The GUI was cleared: no button is focused and the glow is gone; the
    // keys steer no more and a hold ends.
    void Forget();
    // The arrow keys and Enter steer and click as the d-pad and A do.
    void SteerByKeys(bool on) { keys_steer = on; }
    // While held, the focus takes no input.
    void Hold(bool on) { held = on; }
    bool Held() const { return held; }

    // Shows the focus (on the first button when none is focused yet), or
    // moves it toward the direction; an adjustable button takes left and right.
    void Move(eDirection direction);
    // Clicks the focused button; nothing while the focus is hidden.
    void Click();
    // Clicks the screen's way back, when it has one.
    void Back();

    // The focused button while the focus shows, else null.
    cUIButton* Focused() const;
    bool Showing() const { return showing; }
    // The buttons that can take the focus, in reading order.
    std::vector<cUIButton*> Candidates() const;

private:
    void Show();
    void FindNewHome();
    void Press(cUIButton& button);
    bool IsCandidate(const cUIButton& button) const;
    cUIButton* Nearest(const cUIButton& from, eDirection direction) const;
    void FocusOn(cUIButton* button);
    void PlaceGlow();
    void HideGlow();
    bool DirectionHeld(eDirection direction) const;
    bool ArrowHeld(eDirection direction) const;
    bool ClickPressed() const;
    void StepDirections(float dt);

    cGUIManager& gui;
    std::string focused_name;
    // The button that had the focus before a panel opened over it.
    std::string return_to;
    bool showing = false;
    // The mouse moved since the pad was last used.
    bool mouse_took_over = false;
    // The GUI cursor was hidden by the focus showing, and the mouse shows it again.
    bool hid_cursor = false;
    bool keys_steer = false;
    bool held = false;
    cUIImage* glow = nullptr;
    std::array<float, kDirectionCount> held_for{};
    std::array<float, kDirectionCount> until_repeat{};
};

}  // namespace Engine
