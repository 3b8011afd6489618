#pragma once
// cControlsPanel: the "Controls" panel of the options, in the main menu and
// the pause menu alike, over the elements of "ControlsPanel" in the screen's
// layout.
//
// Each action has a row of two buttons: its key or mouse button ("Walk up:
// W") and its pad button ("D-pad up"). A click on either (by the mouse, by
// Enter or by the pad's A) waits for the next press on that side: any key
// or mouse button, or any pad button or trigger, becomes the action's
// binding. An input another action had is swapped with it, and the panel's
// message says so. While it waits, the menu's focus takes no input, and the
// press that ends the wait clicks nothing. Two buttons switch slash and grab
// between hold and toggle, one puts every control back to its default, and
// Back leaves (the owner says where to); one more steps the pad pointer's
// speed. Every change is saved at once in the player's settings.
//
// Elements are looked up once when the panel is built; a missing one is
// logged then by the GUI and skipped from then on.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/data/ePlayerAction.h"

namespace Engine {
class cUIButton;
class cUITextbox;
}  // namespace Engine

namespace Game {

class cControlsPanel {
public:
    static constexpr const char* kPanel = "ControlsPanel";
    enum class eSide { Keys, Pad };

    // Looks the elements up and connects the buttons; back is what Back does.
    void Build(std::function<void()> back);
    void Forget();
    // Once a frame while the menu is up: takes the awaited press.
    void Update();

    // What the buttons do, public so that a test can call what a click calls.
    void Choose(ePlayerAction action, eSide side);
    void ResetToDefaults();
    void ToggleSlash();
    void ToggleGrab();

    bool Waiting() const { return waiting_for.has_value(); }
    const std::string& Message() const { return message; }
    // The caption of the action's button on one side.
    static std::string Caption(ePlayerAction action, eSide side);

private:
    struct Awaited {
        ePlayerAction action;
        eSide side;
    };

    void Connect(const std::string& button, std::function<void()> action_taken);
    bool Ignoring() const;
    void TakeKeySide();
    void TakePadSide();
    void Bound(const std::string& input, std::optional<ePlayerAction> swapped, const std::string& given_back);
    void StopWaiting();
    void Say(const std::string& text);
    void ShowBindings();

    std::array<Engine::cUIButton*, 2 * kPlayerActionCount> binding_buttons{};
    Engine::cUIButton* slash_button = nullptr;
    Engine::cUIButton* grab_button = nullptr;
    Engine::cUITextbox* message_box = nullptr;
    std::optional<Awaited> waiting_for;
    // The press that opened the wait is still this frame's.
    bool skip_frame = false;
    // The mouse press that ended a wait is let go before clicks count again.
    bool swallow_release = false;
    // The focus is let go one frame after the wait, when the press is old.
    bool release_focus = false;
    std::string message;
};

}  // namespace Game
