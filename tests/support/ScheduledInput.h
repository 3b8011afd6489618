#pragma once
// ScheduledInput: the input events a test player pushes through SDL's queue,
// the real input path, each after a delay of some frames; and the gestures
// the players share: a click on a named GUI element (the pointer moved onto
// it, the left button pressed and released over three frames) and a key
// tapped (pressed in one frame, let go in the next).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/cInputScript.h"

namespace TestSupport {

class ScheduledInput {
public:
    using eAction = Engine::cInputScript::eAction;

    static Engine::cInputScript::Event MakeEvent(eAction action, int32_t first = 0, int32_t second = 0);

    // Pushes the event delay frames from now (0: at this frame's Run).
    void Push(int delay, const Engine::cInputScript::Event& event);
    // Clicks the named element; false (nothing pushed) when the GUI has no such element or it is hidden.
    bool Click(const std::string& name);
    void Tap(int key);
    // Once a frame, before the game's input step: pushes the events that are due.
    void Run();
    bool Empty() const { return pending.empty(); }

private:
    struct sPending {
        int delay;
        Engine::cInputScript::Event event;
    };
    std::vector<sPending> pending;
};

}  // namespace TestSupport
