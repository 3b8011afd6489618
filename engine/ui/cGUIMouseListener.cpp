/*
 * Turns mouse events from the platform's mouse state into presses, clicks and hover changes on the
 * GUI's interactive elements. The constructor registers the listener and the destructor removes it
 * again. Each handler converts the pointer to GUI pixels and walks a copy of the manager's
 * interactive table, so a callback that adds or removes entries does not change the map being
 * looped over. A click needs the element to be marked pressed at button down and still to be under
 * the pointer at button up.
 */
#include "engine/ui/cGUIMouseListener.h"

#include <map>
#include <string>

#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/platform/cMouseState.h"
#include "engine/ui/cGUIManager.h"

namespace Engine {

namespace {

using InteractiveTable = std::map<std::string, cUIInteractiveElement*>;

}  // namespace

cGUIMouseListener::cGUIMouseListener(cGUIManager& manager) : gui(manager) {
    cMouseState::Instance().AddListener(this);
}

cGUIMouseListener::~cGUIMouseListener() {
    // Checked first because the mouse state may already be gone when the listener is destroyed.
    if (cMouseState::Exists()) cMouseState::Instance().RemoveListener(this);
}

bool cGUIMouseListener::Accepts(const cUIInteractiveElement& element, const UIVector2& point) {
    return element.Hit(point) && element.IsVisible();
}

// Every button number acts the same. An element away from the pointer loses its pressed mark, so a
// release over it later does not click it.
void cGUIMouseListener::OnButtonDown(int) {
    const UIVector2 point = PointerPosition();
    const InteractiveTable snapshot = gui.Interactive();
    for (const auto& [name, element] : snapshot) {
        if (Accepts(*element, point)) {
            element->OnPress();
            element->pressed = 1;
        } else {
            element->pressed = 0;
        }
    }
}

void cGUIMouseListener::OnButtonUp(int) {
    const UIVector2 point = PointerPosition();
    const InteractiveTable snapshot = gui.Interactive();
    for (const auto& [name, element] : snapshot) {
        // An element without a callback is skipped, and it gets no sound.
        if (element->pressed == 0 || !Accepts(*element, point) || !element->onClick) continue;
        element->onClick(element);
        if (iSoundManager* sounds = GetSoundManager()) sounds->Play(cGUIManager::kClickSound, false, 1.0f);
    }
}

void cGUIMouseListener::OnMove(int x, int y) {
    // Runs before the hover pass, so the pad focus hides and the cursor shows again before
    // elements react.
    gui.PadFocus().OnMouseMoved();
    const UIVector2 point = gui.ToGUIPixels(x, y);
    if (cUIMouseCursor* cursor = gui.Cursor()) cursor->MoveTo(point);
    const InteractiveTable snapshot = gui.Interactive();
    for (const auto& [name, element] : snapshot) {
        // Disabled elements get neither over nor out, so they keep the hover look they last had.
        if (element->enabled == 0) continue;
        if (Accepts(*element, point)) {
            element->OnMouseOver();
        } else {
            element->OnMouseOut();
        }
    }
}

UIVector2 cGUIMouseListener::PointerPosition() const {
    const cMouseState& mouse = cMouseState::Instance();
    return gui.ToGUIPixels(mouse.X(), mouse.Y());
}

}  // namespace Engine
