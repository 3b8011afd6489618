/*
 * Binds each player action to one keyboard-or-mouse input and one pad button, answers held and
 * pressed questions by polling the keyboard, mouse and gamepad singletons, and turns bindings into
 * names and back for the settings XML. The tables in the anonymous namespace are indexed by
 * action, mouse button number and pad button, so their order must match ePlayerAction, the mouse
 * button numbering and ePadButton. On the key side, 0 means unbound, values from kMouseBinding up
 * are mouse buttons and all others are virtual keys. Both binding calls share one Swap template
 * that works on either member of ActionBinding through a pointer to member. The constructor seeds
 * the defaults, and Read then applies a file over whatever is bound at that moment.
 */
#include "game/data/cControls.h"

#include <tinyxml2.h>

#include "engine/core/cLog.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cKeyTable.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cMouseState.h"

namespace Game {

namespace {

struct ActionWords {
    const char* name;
    const char* caption;
};

// Indexed by the action's integer value. The names are the exact strings Read matches and Write
// emits, so renaming one makes older settings files log that action as unknown.
constexpr ActionWords kActionWords[kPlayerActionCount] = {
    {"WalkUp", "Walk up"},  {"WalkDown", "Walk down"}, {"WalkLeft", "Walk left"}, {"WalkRight", "Walk right"},
    {"Slash", "Slash"},     {"Grab", "Grab"},          {"Pause", "Pause"},        {"GoOn", "Go on / retry"}};

// The array index is the mouse button number, stored on the key side as kMouseBinding plus that
// index: "Mouse Right" is 0x101.
constexpr const char* kMouseNames[Engine::cMouseState::kButtonCount] = {"Mouse Left", "Mouse Right", "Mouse Middle"};

struct PadWords {
    const char* name;     // SDL's game controller name
    const char* caption;  // on screen
};

// In ePadButton order.
constexpr PadWords kPadWords[Engine::kPadButtonCount] = {
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"back", "Back"},
    {"guide", "Guide"},
    {"start", "Start"},
    {"leftstick", "Left stick"},
    {"rightstick", "Right stick"},
    {"leftshoulder", "LB"},
    {"rightshoulder", "RB"},
    {"dpup", "D-pad up"},
    {"dpdown", "D-pad down"},
    {"dpleft", "D-pad left"},
    {"dpright", "D-pad right"},
    {"lefttrigger", "LT"},
    {"righttrigger", "RT"},
};

// Every value from 0x100 up counts as a mouse button, including numbers past kButtonCount, for
// which KeyName gives "".
bool IsMouse(int key) { return key >= cControls::kMouseBinding; }
int MouseButton(int key) { return key - cControls::kMouseBinding; }

bool KeySideHeld(int key) {
    if (IsMouse(key)) return Engine::cMouseState::Instance().IsButtonDown(MouseButton(key));
    // Key 0 stands for no binding and reads as never held, without asking the keyboard.
    return key != 0 && Engine::cKeyboardState::Instance().IsDown(key);
}

bool KeySidePressed(int key) {
    if (IsMouse(key)) return Engine::cMouseState::Instance().WasButtonPressed(MouseButton(key));
    return key != 0 && Engine::cKeyboardState::Instance().WasPressed(key);
}

// Guards every lookup in kPadWords; any number outside the table yields "".
bool IsPadButton(int button) { return button >= 0 && button < Engine::kPadButtonCount; }

// Example: WalkUp holds W and WalkDown holds S. Binding W to WalkDown finds WalkUp holding W,
// gives WalkUp the S, gives WalkDown the W and returns WalkUp. When no other action holds the
// input, it is simply set and nothing is returned. Only the first holder found is swapped, which
// is enough while no input is bound twice.
template <typename Member>
std::optional<ePlayerAction> Swap(cControls::Bindings& bindings, ePlayerAction action, int input, Member side) {
    ActionBinding& taking = bindings[static_cast<int>(action)];
    for (int other = 0; other < kPlayerActionCount; ++other) {
        // Skipping the action itself makes rebinding an input it already holds a no-op that
        // returns nothing.
        if (other == static_cast<int>(action) || bindings[other].*side != input) continue;
        // The displaced action must take taking's old input before that is overwritten on the next
        // line.
        bindings[other].*side = taking.*side;
        taking.*side = input;
        return static_cast<ePlayerAction>(other);
    }
    taking.*side = input;
    return std::nullopt;
}

}  // namespace

// Reset is the only place bindings gets its values, so the constructor needs it.
cControls::cControls() { Reset(); }

// Built once, on the first call. The rows follow kActionWords: the walks, then Slash on the left
// mouse button and RT, Grab on the right mouse button and LT, Pause on Escape and Start, and GoOn
// on Space and A.
const cControls::Bindings& cControls::Defaults() {
    static const Bindings defaults = {{
        {Engine::kVK_W, Engine::PAD_Up},
        {Engine::kVK_S, Engine::PAD_Down},
        {Engine::kVK_A, Engine::PAD_Left},
        {Engine::kVK_D, Engine::PAD_Right},
        {kMouseBinding + 0, Engine::PAD_RightTrigger},
        {kMouseBinding + 1, Engine::PAD_LeftTrigger},
        {Engine::kVK_ESCAPE, Engine::PAD_Start},
        {Engine::kVK_SPACE, Engine::PAD_A},
    }};
    return defaults;
}

const char* cControls::ActionName(ePlayerAction action) { return kActionWords[Index(action)].name; }

const char* cControls::ActionCaption(ePlayerAction action) { return kActionWords[Index(action)].caption; }

std::string cControls::KeyName(int key) {
    if (IsMouse(key)) {
        const int button = MouseButton(key);
        return button < Engine::cMouseState::kButtonCount ? kMouseNames[button] : "";
    }
    return Engine::cKeyTable::Name(key);
}

std::string cControls::PadName(int button) { return IsPadButton(button) ? kPadWords[button].name : ""; }

std::string cControls::PadCaption(int button) { return IsPadButton(button) ? kPadWords[button].caption : ""; }

// Mouse names are tried first, so "Mouse Left" never reaches the key table. A 0 from
// cKeyTable::Named is taken to mean the name is unknown.
std::optional<int> cControls::KeyNamed(const std::string& name) {
    for (int button = 0; button < Engine::cMouseState::kButtonCount; ++button) {
        if (name == kMouseNames[button]) return kMouseBinding + button;
    }
    const int key = Engine::cKeyTable::Named(name);
    return key != 0 ? std::optional<int>(key) : std::nullopt;
}

// The match is an exact, case-sensitive comparison with the SDL names in kPadWords.
std::optional<int> cControls::PadNamed(const std::string& name) {
    for (int button = 0; button < Engine::kPadButtonCount; ++button) {
        if (name == kPadWords[button].name) return button;
    }
    return std::nullopt;
}

// Each action is compared side by side with its default. Example: WalkUp moved to Up and Slash's
// pad moved to X give "Walk up Up, Slash pad X". A swap shows up as two entries, one for each
// action involved.
std::string cControls::Changes() const {
    std::string changes;
    // A separator goes in only before entries after the first, so the result has no leading comma.
    const auto add = [&changes](const std::string& change) { changes += (changes.empty() ? "" : ", ") + change; };
    for (int index = 0; index < kPlayerActionCount; ++index) {
        const std::string action = kActionWords[index].caption;
        if (bindings[index].key != Defaults()[index].key) add(action + " " + KeyName(bindings[index].key));
        if (bindings[index].pad != Defaults()[index].pad) add(action + " pad " + PadCaption(bindings[index].pad));
    }
    return changes;
}

// ---- Binding ----------------------------------------------------------------------

std::optional<ePlayerAction> cControls::BindKey(ePlayerAction action, int key) {
    return Swap(bindings, action, key, &ActionBinding::key);
}

std::optional<ePlayerAction> cControls::BindPad(ePlayerAction action, int button) {
    return Swap(bindings, action, button, &ActionBinding::pad);
}

void cControls::Reset() {
    bindings = Defaults();
    slash_toggles = false;
    grab_toggles = false;
}

// ---- Asking -----------------------------------------------------------------------

bool cControls::Held(ePlayerAction action) const {
    const ActionBinding& binding = Binding(action);
    // Either side is enough. The pad number goes to the gamepad state as it is.
    return KeySideHeld(binding.key) || Engine::cGamepadState::Instance().IsDown(binding.pad);
}

bool cControls::Pressed(ePlayerAction action) const {
    const ActionBinding& binding = Binding(action);
    return KeySidePressed(binding.key) || Engine::cGamepadState::Instance().WasPressed(binding.pad);
}

// ---- The file ---------------------------------------------------------------------

void cControls::Read(const tinyxml2::XMLElement& controls, const std::string& file) {
    // tinyxml2 leaves the bool untouched when the attribute is missing or not a boolean, so the
    // current switch stays.
    controls.QueryBoolAttribute("SlashToggles", &slash_toggles);
    controls.QueryBoolAttribute("GrabToggles", &grab_toggles);
    // Action elements are applied in file order. Each bind can swap with another action, and a
    // later element for the same action overrides an earlier one, so the order of lines can change
    // the result.
    for (const tinyxml2::XMLElement* line = controls.FirstChildElement("Action"); line != nullptr;
         line = line->NextSiblingElement("Action")) {
        ReadAction(*line, file);
    }
}

void cControls::ReadAction(const tinyxml2::XMLElement& line, const std::string& file) {
    const char* name = line.Attribute("name");
    // A missing name becomes "", which matches no action and takes the logged path below.
    const std::string action_name = name != nullptr ? name : "";
    int index = 0;
    while (index < kPlayerActionCount && action_name != kActionWords[index].name) ++index;
    if (index == kPlayerActionCount) {
        Engine::LogError(file + ": no action is called \"" + action_name + "\"; its binding is left out");
        return;
    }
    const auto action = static_cast<ePlayerAction>(index);
    // An absent attribute leaves that side alone. An unreadable one is logged, and the action
    // keeps its current input, which is not necessarily the default.
    if (const char* key = line.Attribute("key")) {
        if (const std::optional<int> input = KeyNamed(key)) {
            // The displaced action is not reported here. It silently takes this action's previous
            // key.
            BindKey(action, *input);
        } else {
            Engine::LogError(file + ": " + action_name + " key=\"" + key + "\" is no key or mouse button; " +
                             action_name + " keeps " + KeyName(Binding(action).key));
        }
    }
    if (const char* pad = line.Attribute("pad")) {
        if (const std::optional<int> input = PadNamed(pad)) {
            BindPad(action, *input);
        } else {
            Engine::LogError(file + ": " + action_name + " pad=\"" + pad + "\" is no pad button; " + action_name +
                             " keeps " + PadName(Binding(action).pad));
        }
    }
}

void cControls::Write(tinyxml2::XMLElement& controls) const {
    // The old Action elements are removed first so that writing again does not duplicate them. The
    // two switch attributes are simply overwritten.
    controls.DeleteChildren();
    controls.SetAttribute("SlashToggles", slash_toggles);
    controls.SetAttribute("GrabToggles", grab_toggles);
    for (int index = 0; index < kPlayerActionCount; ++index) {
        tinyxml2::XMLElement* line = controls.InsertNewChildElement("Action");
        line->SetAttribute("name", kActionWords[index].name);
        // Every action writes both sides, even when they equal the defaults.
        line->SetAttribute("key", KeyName(bindings[index].key).c_str());
        line->SetAttribute("pad", PadName(bindings[index].pad).c_str());
    }
}

}  // namespace Game
