/*
 * Drives the controls panel: Build looks up each binding button by its numbered element name and
 * wires every button through Connect, whose wrapper drops clicks while a wait or a swallowed mouse
 * release is pending. Choose opens a wait for one action and side. Update, called each frame,
 * skips the opening frame, reads the pad and then the keys and mouse, and either cancels the wait
 * on the wrong side or rebinds through cControls, saves and refreshes every caption in Bound. The
 * flags skip_frame, swallow_release and release_focus carry the end of a wait over the frames that
 * follow.
 */
#include "game/states/cControlsPanel.h"

#include "app/OptionActions.h"
#include "app/cUserSettings.h"
#include "engine/core/cLog.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cKeyTable.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cMouseState.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIButton.h"
#include "engine/ui/cUITextbox.h"
#include "game/data/cControls.h"

namespace Game {

using Engine::cGUIManager;
using Engine::cUIElementBase;

namespace {

// Children are named by their place in the panel: the three texts first (the title, the message and the
// menus' own pad buttons), then the buttons.
constexpr int kFirstBindingButton = 3;
constexpr const char* kMessageText = "ControlsPanel_textbox_1";
// The binding buttons take the numbers 3 up to 2 + 2 × kPlayerActionCount, so these fixed numbers
// only hold while that range stays below 19.
constexpr const char* kSlashButton = "ControlsPanel_button_19";
constexpr const char* kGrabButton = "ControlsPanel_button_20";
constexpr const char* kResetButton = "ControlsPanel_button_21";
constexpr const char* kBackButton = "ControlsPanel_button_22";
constexpr const char* kPointerButton = "ControlsPanel_button_23";
constexpr const char* kHint = "Choose an action, then press its new key or button.";

// Each action takes two consecutive numbers, keys first: action 2 on the Pad side gives 3 + 4 + 1
// = 8, "ControlsPanel_button_8".
std::string BindingButton(int action, cControlsPanel::eSide side) {
    const int offset = side == cControlsPanel::eSide::Keys ? 0 : 1;
    return "ControlsPanel_button_" + std::to_string(kFirstBindingButton + 2 * action + offset);
}

template <typename Element>
Element* Lookup(const std::string& name, std::int32_t kind) {
    cUIElementBase* element = cGUIManager::Instance().FindElement(name);
    // An element of the wrong kind is treated like a missing one, which keeps the static_cast from
    // reading it as the wrong type.
    return element != nullptr && element->kind == kind ? static_cast<Element*>(element) : nullptr;
}

std::string ModeCaption(const char* action, bool toggles) {
    return std::string(action) + (toggles ? ": toggle" : ": hold");
}

void Save() { cUserSettings::Instance().RememberControls(); }

void HoldFocus(bool on) { cGUIManager::Instance().PadFocus().Hold(on); }

// Update uses this to tell when the mouse press that ended a wait has been released.
bool AnyMouseButtonDown() {
    const Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    for (int button = 0; button < Engine::cMouseState::kButtonCount; ++button) {
        if (mouse.IsButtonDown(button)) return true;
    }
    return false;
}

}  // namespace

// ---- Building -----------------------------------------------------------------------

void cControlsPanel::Build(std::function<void()> back) {
    for (int action = 0; action < kPlayerActionCount; ++action) {
        for (const eSide side : {eSide::Keys, eSide::Pad}) {
            const std::string name = BindingButton(action, side);
            // The slot index matches BindingButton's layout without the offset of 3, so
            // ShowBindings finds the same button for each action and side.
            binding_buttons[2 * action + (side == eSide::Pad ? 1 : 0)] =
                Lookup<Engine::cUIButton>(name, cUIElementBase::kButton);
            // action and side are captured by value, so each button's lambda keeps its own pair.
            Connect(name, [this, action, side] { Choose(static_cast<ePlayerAction>(action), side); });
        }
    }
    slash_button = Lookup<Engine::cUIButton>(kSlashButton, cUIElementBase::kButton);
    grab_button = Lookup<Engine::cUIButton>(kGrabButton, cUIElementBase::kButton);
    message_box = Lookup<Engine::cUITextbox>(kMessageText, cUIElementBase::kTextbox);
    Connect(kSlashButton, [this] { ToggleSlash(); });
    Connect(kGrabButton, [this] { ToggleGrab(); });
    Connect(kResetButton, [this] { ResetToDefaults(); });
    // Pointer speed is handled by the option actions, keyed by the button's name; ShowPointerSpeed
    // sets its first caption.
    Connect(kPointerButton, [] { CyclePointerSpeed(kPointerButton); });
    ShowPointerSpeed(kPointerButton);
    Connect(kBackButton, [this, back] {
        // The hint is restored before leaving, so the panel shows it again the next time it opens.
        Say(kHint);
        if (back) back();
    });
    ShowBindings();
    Say(kHint);
}

void cControlsPanel::Forget() {
    binding_buttons.fill(nullptr);
    slash_button = nullptr;
    grab_button = nullptr;
    message_box = nullptr;
    waiting_for.reset();
    skip_frame = swallow_release = release_focus = false;
}

// A click while the panel waits, or the release of the press that ended a wait, does nothing.
void cControlsPanel::Connect(const std::string& button, std::function<void()> action_taken) {
    // The lambda holds this, so the panel must outlive the callbacks that the GUI keeps.
    cGUIManager::Instance().SetButtonCallback(button, [this, action_taken](auto*) {
        if (!Ignoring()) action_taken();
    });
}

bool cControlsPanel::Ignoring() const { return Waiting() || swallow_release; }

// ---- Waiting for the new input --------------------------------------------------------

void cControlsPanel::Choose(ePlayerAction action, eSide side) {
    // skip_frame keeps the click that opened the wait from being taken as the new input in the
    // same frame.
    waiting_for = Awaited{action, side};
    skip_frame = true;
    // Clearing release_focus cancels a focus release still pending from an earlier wait, so the
    // hold set next stays in place.
    release_focus = false;
    HoldFocus(true);
    const std::string name = cControls::ActionCaption(action);
    Say(side == eSide::Keys ? "Press a key or mouse button for " + name + " (a pad button cancels)"
                            : "Press a pad button for " + name + " (a key cancels)");
}

void cControlsPanel::Update() {
    // The swallowed release ends only once no mouse button is down, so the release that follows a
    // binding click lands on nothing.
    if (swallow_release && !AnyMouseButtonDown()) swallow_release = false;
    // The focus is let go one frame after StopWaiting, not in the frame whose press ended the
    // wait.
    if (release_focus) {
        release_focus = false;
        HoldFocus(false);
    }
    if (!waiting_for) return;
    if (skip_frame) {
        skip_frame = false;
        return;
    }
    // The pad first: its pause and go-on buttons also press keys (cPadKeys).
    TakePadSide();
    // The pad may already have ended the wait, so the key side is read only while it is still
    // open.
    if (waiting_for) TakeKeySide();
}

// A key (the generic Shift, Ctrl and Alt stand aside for their sided keys) or a mouse button.
void cControlsPanel::TakeKeySide() {
    std::optional<int> pressed;
    const Engine::cKeyboardState& keys = Engine::cKeyboardState::Instance();
    // The first pressed key in code order wins; keys without a name in the key table are passed
    // over.
    for (int key = 1; key < Engine::cKeyboardState::kKeyCount && !pressed; ++key) {
        const bool generic = key == Engine::kVK_SHIFT || key == Engine::kVK_CONTROL || key == Engine::kVK_MENU;
        if (!generic && keys.WasPressed(key) && !Engine::cKeyTable::Name(key).empty()) pressed = key;
    }
    const Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    // Mouse buttons are read only when no key was pressed, and they are stored at
    // cControls::kMouseBinding + button, so button 1 becomes kMouseBinding + 1.
    for (int button = 0; button < Engine::cMouseState::kButtonCount && !pressed; ++button) {
        if (mouse.WasButtonPressed(button)) {
            pressed = cControls::kMouseBinding + button;
            // This is set before the side is checked, so a mouse press that cancels a pad wait is
            // swallowed as well.
            swallow_release = true;
        }
    }
    if (!pressed) return;
    if (waiting_for->side == eSide::Pad) {
        StopWaiting();
        Say("Nothing changed");
        return;
    }
    cControls& controls = cControls::Instance();
    // BindKey returns the action that held the key, if any; its new key is read back from its
    // binding to tell the player what it got.
    const std::optional<ePlayerAction> swapped = controls.BindKey(waiting_for->action, *pressed);
    Bound(cControls::KeyName(*pressed), swapped,
          swapped ? cControls::KeyName(controls.Binding(*swapped).key) : std::string());
}

void cControlsPanel::TakePadSide() {
    const Engine::cGamepadState& pad = Engine::cGamepadState::Instance();
    // Only the first pressed button in index order counts, and the loop returns after handling it.
    for (int button = 0; button < Engine::kPadButtonCount; ++button) {
        if (!pad.WasPressed(button)) continue;
        if (waiting_for->side == eSide::Keys) {
            StopWaiting();
            Say("Nothing changed");
            return;
        }
        cControls& controls = cControls::Instance();
        const std::optional<ePlayerAction> swapped = controls.BindPad(waiting_for->action, button);
        Bound(cControls::PadCaption(button), swapped,
              swapped ? cControls::PadCaption(controls.Binding(*swapped).pad) : std::string());
        return;
    }
}

void cControlsPanel::Bound(const std::string& input, std::optional<ePlayerAction> swapped,
                           const std::string& given_back) {
    // The action's caption is read before StopWaiting resets waiting_for, because it cannot be
    // read afterwards.
    const std::string action = cControls::ActionCaption(waiting_for->action);
    StopWaiting();
    // Saving comes before the captions are refreshed, so the settings already hold the shown
    // bindings.
    Save();
    ShowBindings();
    if (swapped) {
        Say(input + " was on " + cControls::ActionCaption(*swapped) + ": swapped, " +
            cControls::ActionCaption(*swapped) + " is now " + given_back);
        Engine::LogEngine("Controls: " + action + " takes " + input + " from " + cControls::ActionCaption(*swapped) +
                          ", which takes " + given_back);
    } else {
        Say(action + " is now " + input);
        Engine::LogEngine("Controls: " + action + " is now " + input);
    }
}

void cControlsPanel::StopWaiting() {
    waiting_for.reset();
    // The focus release is deferred to the next Update through this flag.
    release_focus = true;
}

// ---- The other buttons ----------------------------------------------------------------

void cControlsPanel::ResetToDefaults() {
    // Like every other change, the reset is saved at once and the captions are refreshed.
    cControls::Instance().Reset();
    Save();
    ShowBindings();
    Say("Every control is back to its default");
    Engine::LogEngine("Controls: every control is back to its default");
}

void cControlsPanel::ToggleSlash() {
    cControls& controls = cControls::Instance();
    controls.slash_toggles = !controls.slash_toggles;
    Save();
    ShowBindings();
    Say(controls.slash_toggles ? "A press starts slashing, the next stops it" : "Slash while the input is held");
}

void cControlsPanel::ToggleGrab() {
    cControls& controls = cControls::Instance();
    controls.grab_toggles = !controls.grab_toggles;
    Save();
    ShowBindings();
    Say(controls.grab_toggles ? "A press starts a grab, the next lets go" : "Grab while the input is held");
}

// ---- Showing ----------------------------------------------------------------------------

std::string cControlsPanel::Caption(ePlayerAction action, eSide side) {
    // The pad side shows only the pad caption; the key side puts the action's caption in front of
    // the key name, as in "Walk up: W".
    const ActionBinding& binding = cControls::Instance().Binding(action);
    if (side == eSide::Pad) return cControls::PadCaption(binding.pad);
    return std::string(cControls::ActionCaption(action)) + ": " + cControls::KeyName(binding.key);
}

void cControlsPanel::ShowBindings() {
    for (int action = 0; action < kPlayerActionCount; ++action) {
        for (const eSide side : {eSide::Keys, eSide::Pad}) {
            Engine::cUIButton* button = binding_buttons[2 * action + (side == eSide::Pad ? 1 : 0)];
            if (button != nullptr) button->SetText(Caption(static_cast<ePlayerAction>(action), side));
        }
    }
    const cControls& controls = cControls::Instance();
    if (slash_button != nullptr) slash_button->SetText(ModeCaption("Slash", controls.slash_toggles));
    if (grab_button != nullptr) grab_button->SetText(ModeCaption("Grab", controls.grab_toggles));
}

void cControlsPanel::Say(const std::string& text) {
    // The text is kept even without a text box, so Message() still reports it.
    message = text;
    if (message_box != nullptr) message_box->SetText(text);
}

}  // namespace Game
