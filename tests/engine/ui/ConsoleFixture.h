#pragma once
// ConsoleFixture: the GUI fixture with a fresh debug console running a run of
// its own (its keyboard listener on, as in developer mode), the panel and
// close-button pictures, and helpers that press keys through the keyboard
// state, the path the window's key messages take. A frame runs as the main
// loop's: the input ages, the frame's key messages arrive, the console updates.

#include <string>

#include "GUIFixture.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/ui/cDebugConsole.h"

class ConsoleFixture : public GUIFixture {
protected:
    static constexpr float kDt = 0.02f;

    ConsoleFixture() {
        Engine::cDebugConsole::Destroy();
        MakeSheet("panelTS", 512, 512);
        MakeSheet("closebuttonTS", 128, 32);
        console().BeginRun(true);
    }

    ~ConsoleFixture() override {
        console().EndRun();
        Engine::cDebugConsole::Destroy();
    }

    static Engine::cDebugConsole& console() { return Engine::cDebugConsole::Instance(); }

    // One frame; messages are the frame's input events.
    template <typename Messages>
    static void Frame(float dt, Messages messages) {
        Engine::cKeyboardState::Instance().Age(dt);
        Engine::cMouseState::Instance().Age();
        messages();
        console().Update(dt);
    }
    static void Frame(float dt = kDt) {
        Frame(dt, [] {});
    }

    // A key pressed in one frame and let go in the next.
    static void Press(int key) {
        Frame(kDt, [key] { Engine::cKeyboardState::Instance().KeyDown(key); });
        Frame(kDt, [key] { Engine::cKeyboardState::Instance().KeyUp(key); });
    }

    // Types text letter by letter, holding Shift for capitals.
    static void Type(const std::string& text) {
        Engine::cKeyboardState& keys = Engine::cKeyboardState::Instance();
        for (char c : text) {
            const bool capital = c >= 'A' && c <= 'Z';
            int key = c;
            if (c >= 'a' && c <= 'z') key = c - 'a' + 'A';
            if (c == ' ') key = Engine::kVK_SPACE;
            if (c == '.') key = Engine::kVK_OEM_PERIOD;
            if (c == '-') key = Engine::kVK_OEM_MINUS;
            if (capital) keys.KeyDown(Engine::kVK_SHIFT);
            Press(key);
            if (capital) keys.KeyUp(Engine::kVK_SHIFT);
        }
    }

    static void PressWithCtrl(int key) {
        Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_CONTROL);
        Press(key);
        Engine::cKeyboardState::Instance().KeyUp(Engine::kVK_CONTROL);
    }

    static std::string InputText() { return console().Panel().InputBox()->Text(); }
};
