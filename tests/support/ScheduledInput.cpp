/*
 * Builds input events, holds each with a count of frames still to wait, and hands the due ones to
 * the input script once per frame. Click finds a visible GUI element, turns its position into
 * window coordinates, and queues a move, press and release on three successive Runs.
 */
#include "tests/support/ScheduledInput.h"

#include <utility>

#include "engine/ui/cGUIManager.h"

namespace TestSupport {

Engine::cInputScript::Event ScheduledInput::MakeEvent(eAction action, int32_t first, int32_t second) {
    Engine::cInputScript::Event event;
    event.action = action;
    event.first = first;
    event.second = second;
    return event;
}

void ScheduledInput::Push(int delay, const Engine::cInputScript::Event& event) { pending.push_back({delay, event}); }

bool ScheduledInput::Click(const std::string& name) {
    const auto& elements = Engine::cGUIManager::Instance().Elements();
    const auto found = elements.find(name);
    if (found == elements.end() || !found->second->IsVisible()) return false;
    const Engine::ScreenRect& viewport = Engine::cGUIManager::Instance().Viewport();
    const Engine::UIVector2 at = found->second->GetScreenPosition();
    const auto x = static_cast<int32_t>(at.x + viewport.left);
    // The window's y comes from subtracting the element's y from the viewport's bottom edge, so
    // the two count y in opposite directions.
    const auto y = static_cast<int32_t>(viewport.bottom - at.y);
    Push(0, MakeEvent(eAction::Move, x, y));
    Push(1, MakeEvent(eAction::ButtonDown, 0));
    Push(2, MakeEvent(eAction::ButtonUp, 0));
    return true;
}

void ScheduledInput::Tap(int key) {
    Push(0, MakeEvent(eAction::KeyDown, key));
    Push(1, MakeEvent(eAction::KeyUp, key));
}

void ScheduledInput::Run() {
    std::vector<sPending> later;
    for (sPending& waiting : pending) {
        // The delay drops before the copy is kept, so an event pushed with delay 2 waits through
        // two Runs (2 to 1, then 1 to 0) and goes out on the third.
        if (waiting.delay-- <= 0) {
            Engine::cInputScript::Push(waiting.event);
        } else {
            later.push_back(waiting);
        }
    }
    pending = std::move(later);
}

}  // namespace TestSupport
