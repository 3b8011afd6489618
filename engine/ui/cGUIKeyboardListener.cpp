/*
 * Edits the GUI's focused editable box one key at a time, rebuilding its whole text from the old
 * text and the key; without a focused box keys are ignored.
 */
#include "engine/ui/cGUIKeyboardListener.h"

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/ui/cGUIManager.h"

namespace Engine {

cGUIKeyboardListener::cGUIKeyboardListener(cGUIManager& manager) : gui(manager) {
    cKeyboardState::Instance().AddListener(this);
}

cGUIKeyboardListener::~cGUIKeyboardListener() {
    if (cKeyboardState::Exists()) cKeyboardState::Instance().RemoveListener(this);
}

void cGUIKeyboardListener::OnKeyDown(int key) {
    cUIEditableTextbox* box = gui.Focused();
    if (box == nullptr) return;
    const cKeyboardState& keys = cKeyboardState::Instance();
    const bool shift = keys.IsDown(kVK_SHIFT) || keys.IsDown(kVK_LSHIFT) || keys.IsDown(kVK_RSHIFT);
    box->SetText(Typed(box->Text(), key, shift));
}

std::string cGUIKeyboardListener::Typed(const std::string& text, int key, bool shift) {
    // A letter or digit key's code is taken as its character: digits and shifted letters append
    // the code itself, and unshifted letters are moved onto a to z.
    const bool letter = key >= kVK_A && key < kVK_A + 26;
    const bool digit = key >= kVK_0 && key < kVK_0 + 10;
    if (digit || (letter && shift)) return text + static_cast<char>(key);
    if (letter) return text + static_cast<char>(key - kVK_A + 'a');
    switch (key) {
        // Backspace on an empty text leaves it empty.
        case kVK_BACK: return text.empty() ? text : text.substr(0, text.size() - 1);
        case kVK_TAB: return text + "    ";
        case kVK_SPACE: return text + " ";
        case kVK_SUBTRACT:
        case kVK_OEM_MINUS: return text + "-";
        case kVK_DECIMAL:
        case kVK_F12:
        case kVK_OEM_PERIOD: return text + ".";
        // Other keys return the text unchanged, though it is still set again.
        default: return text;
    }
}

}  // namespace Engine
