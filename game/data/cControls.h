#pragma once
// cControls: the keys, mouse buttons and pad buttons the player's actions
// are bound to.
//
// Every action (ePlayerAction) has one binding on the keyboard-and-mouse side
// (a virtual key, or a mouse button kept as kMouseBinding + its number) and
// one on the pad (a pad button, the triggers included). The kid, the stroke
// and the play screens ask here whether an action is held or was pressed,
// never for a key of their own. Binding an input another action holds swaps
// the two, so that no input does two things and no action is left without one.
//
// The player's settings file keeps the bindings by name, so that a file
// edited by hand means what it says:
//
//   <Controls SlashToggles="false" GrabToggles="false">
//     <Action name="WalkUp" key="W" pad="dpup"/>
//     <Action name="Slash" key="Mouse Left" pad="righttrigger"/>
//   </Controls>
//
// key: SDL's key name ("Up", "Space", "Left Shift") or "Mouse Left", "Mouse
// Right", "Mouse Middle"; pad: SDL's game controller names ("a", "start",
// "dpup", "leftshoulder", "lefttrigger"). An unknown action or input name is
// logged and the action keeps its default. With the toggle switches on, a
// press of the slash or grab input starts the action and the next press stops
// it, for players who cannot hold a button down.

#include <array>
#include <optional>
#include <string>

#include "engine/core/Singleton.h"
#include "game/data/ePlayerAction.h"

namespace tinyxml2 {
class XMLElement;
}

namespace Game {

struct ActionBinding {
    int key = 0;  // virtual key, or kMouseBinding + mouse button
    int pad = 0;  // ePadButton
    bool operator==(const ActionBinding&) const = default;
};

class cControls : public Engine::Singleton<cControls> {
public:
    static constexpr int kMouseBinding = 0x100;
    static constexpr const char* kElement = "Controls";

    using Bindings = std::array<ActionBinding, kPlayerActionCount>;
    static const Bindings& Defaults();

    // The action's name in the file ("WalkUp") and its words on screen ("Walk up").
    static const char* ActionName(ePlayerAction action);
    static const char* ActionCaption(ePlayerAction action);
    // The names of the keyboard-and-mouse side and of the pad side; "" for no input.
    static std::string KeyName(int key);
    static std::string PadName(int button);
    // The input a name stands for, or nothing for a name nobody knows.
    static std::optional<int> KeyNamed(const std::string& name);
    static std::optional<int> PadNamed(const std::string& name);
    // The pad button as the screen shows it ("A", "Start", "D-pad up", "LT").
    static std::string PadCaption(int button);

    const ActionBinding& Binding(ePlayerAction action) const { return bindings[Index(action)]; }
    const Bindings& AllBindings() const { return bindings; }
    bool IsDefault() const { return bindings == Defaults(); }
    // The bindings that differ from the defaults, for the log: "Walk up Up, Slash pad X"; "" for none.
    std::string Changes() const;

    // Binds the input, swapping with the action that held it; gives that action.
    std::optional<ePlayerAction> BindKey(ePlayerAction action, int key);
    std::optional<ePlayerAction> BindPad(ePlayerAction action, int button);
    // Every binding and switch back to the defaults.
    void Reset();

    // The action's input is down now on either side.
    bool Held(ePlayerAction action) const;
    // The action's input went down this frame on either side.
    bool Pressed(ePlayerAction action) const;

    // Press-to-start, press-to-stop for slashing and grabbing.
    bool slash_toggles = false;
    bool grab_toggles = false;

    // Reads the Controls element over the defaults; file names it in log lines.
    void Read(const tinyxml2::XMLElement& controls, const std::string& file);
    // Writes every binding and switch into the (emptied) Controls element.
    void Write(tinyxml2::XMLElement& controls) const;

private:
    friend class Engine::Singleton<cControls>;
    cControls();

    static int Index(ePlayerAction action) { return static_cast<int>(action); }
    void ReadAction(const tinyxml2::XMLElement& line, const std::string& file);

    Bindings bindings;
};

}  // namespace Game
