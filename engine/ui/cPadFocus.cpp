#include "engine/ui/cPadFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cWindow.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIButton.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUIMouseCursor.h"
#include "engine/ui/cUIPanel.h"

namespace Engine {

namespace {

// Buttons whose centres lie closer than this share of a button's height are on one row.
constexpr float kRowTolerance = 0.5f;
// The glow sits one layer above its button, below the curtains.
constexpr uint8_t kHighestGlowLayer = 8;

}  // namespace

cPadFocus::cPadFocus(cGUIManager& manager) : gui(manager) {}

// ---- The frame ------------------------------------------------------------------------

void cPadFocus::Update(float dt) {
    if (held) return;
    // A player on the pad finds the focus waiting on each new screen.
    if (!showing && !mouse_took_over && cWindow::Instance().LastDevice() == eInputDevice::Pad) Show();
    if (showing && Focused() == nullptr) FindNewHome();
    StepDirections(dt);
    const cGamepadState& pad = cGamepadState::Instance();
    if (ClickPressed()) {
        if (showing) {
            Click();
        } else {
            Show();
        }
    }
    if (pad.WasPressed(PAD_B)) Back();
    PlaceGlow();
}

bool cPadFocus::ClickPressed() const {
    if (cGamepadState::Instance().WasPressed(PAD_A)) return true;
    // Alt+Enter is the window's full screen, not a click.
    const cKeyboardState& keys = cKeyboardState::Instance();
    return keys_steer && keys.WasPressed(kVK_RETURN) && !keys.IsDown(kVK_MENU);
}

bool cPadFocus::ArrowHeld(eDirection direction) const {
    if (!keys_steer) return false;
    static constexpr int kArrows[kDirectionCount] = {kVK_UP, kVK_DOWN, kVK_LEFT, kVK_RIGHT};
    return cKeyboardState::Instance().IsDown(kArrows[direction]);
}

bool cPadFocus::DirectionHeld(eDirection direction) const {
    if (ArrowHeld(direction)) return true;
    const cGamepadState& pad = cGamepadState::Instance();
    const float x = pad.AxisValue(PAD_LeftX);
    const float y = pad.AxisValue(PAD_LeftY);
    switch (direction) {
        case Up: return pad.IsDown(PAD_Up) || y <= -kStickPush;
        case Down: return pad.IsDown(PAD_Down) || y >= kStickPush;
        case Left: return pad.IsDown(PAD_Left) || x <= -kStickPush;
        default: return pad.IsDown(PAD_Right) || x >= kStickPush;
    }
}

// A direction moves when it is first held, then after the delay, then at every interval.
void cPadFocus::StepDirections(float dt) {
    for (int d = 0; d < kDirectionCount; ++d) {
        const auto direction = static_cast<eDirection>(d);
        if (!DirectionHeld(direction)) {
            held_for[d] = 0.0f;
            continue;
        }
        const bool first = held_for[d] == 0.0f;
        held_for[d] += dt;
        if (first) {
            until_repeat[d] = kRepeatDelay;
            Move(direction);
            continue;
        }
        until_repeat[d] -= dt;
        if (until_repeat[d] <= 0.0f) {
            until_repeat[d] += kRepeatInterval;
            Move(direction);
        }
    }
}

void cPadFocus::OnMouseMoved() {
    mouse_took_over = true;
    if (hid_cursor) {
        if (cUIMouseCursor* cursor = gui.Cursor()) cursor->SetVisible(true);
        hid_cursor = false;
    }
    if (!showing) return;
    showing = false;
    HideGlow();
}

void cPadFocus::Forget() {
    keys_steer = false;
    held = false;
    hid_cursor = false;
    focused_name.clear();
    return_to.clear();
    showing = false;
    glow = nullptr;
    held_for.fill(0.0f);
}

// ---- Actions --------------------------------------------------------------------------

// The focused button went away (a panel opened over it, or closed under it):
// the button the focus had before, when it is back, else the first of the
// screen takes the focus, and the one that went is remembered for the way back.
void cPadFocus::FindNewHome() {
    const auto earlier = gui.Elements().find(return_to);
    if (earlier != gui.Elements().end() && earlier->second->kind == cUIElementBase::kButton &&
        IsCandidate(*static_cast<cUIButton*>(earlier->second))) {
        return_to.clear();
        FocusOn(static_cast<cUIButton*>(earlier->second));
        return;
    }
    return_to = focused_name;
    const std::vector<cUIButton*> candidates = Candidates();
    FocusOn(candidates.empty() ? nullptr : candidates.front());
}

// Back on the button focused last, while it can still take the focus, else on the first.
void cPadFocus::Show() {
    mouse_took_over = false;
    showing = true;
    // The pointer has nothing to point at while the pad steers; the mouse brings it back.
    cUIMouseCursor* cursor = gui.Cursor();
    if (cursor != nullptr && cursor->IsVisible()) {
        cursor->SetVisible(false);
        hid_cursor = true;
    }
    const auto remembered = gui.Elements().find(focused_name);
    if (remembered != gui.Elements().end() && remembered->second->kind == cUIElementBase::kButton &&
        IsCandidate(*static_cast<cUIButton*>(remembered->second))) {
        FocusOn(static_cast<cUIButton*>(remembered->second));
        return;
    }
    const std::vector<cUIButton*> candidates = Candidates();
    FocusOn(candidates.empty() ? nullptr : candidates.front());
}

void cPadFocus::Move(eDirection direction) {
    cUIButton* current = Focused();
    if (!showing || current == nullptr) {
        Show();
        return;
    }
    if ((direction == Left || direction == Right) && current->onAdjust) {
        current->onAdjust(current, direction == Right ? 1 : -1);
        return;
    }
    if (cUIButton* next = Nearest(*current, direction)) FocusOn(next);
}

void cPadFocus::Click() {
    if (cUIButton* button = Focused()) Press(*button);
}

void cPadFocus::Back() {
    for (cUIButton* button : Candidates()) {
        for (const char* caption : kBackCaptions) {
            if (button->Text() == caption && button->onClick) {
                Press(*button);
                return;
            }
        }
    }
}

// As a mouse click does: the pressed look, the callback, then its sound.
void cPadFocus::Press(cUIButton& button) {
    button.OnPress();
    if (!button.onClick) return;
    button.onClick(&button);
    if (iSoundManager* sounds = GetSoundManager()) sounds->Play(cGUIManager::kClickSound, false, 1.0f);
}

// ---- Candidates and their order -----------------------------------------------------------

cUIButton* cPadFocus::Focused() const {
    if (!showing || focused_name.empty()) return nullptr;
    const auto found = gui.Elements().find(focused_name);
    if (found == gui.Elements().end() || found->second->kind != cUIElementBase::kButton) return nullptr;
    auto* button = static_cast<cUIButton*>(found->second);
    return IsCandidate(*button) ? button : nullptr;
}

// Shown, enabled, with its centre on the picture, and not in a hidden panel.
bool cPadFocus::IsCandidate(const cUIButton& button) const {
    if (!button.IsVisible() || button.enabled == 0 || button.width <= 0.0f) return false;
    if (button.parent != nullptr && !button.parent->IsVisible()) return false;
    const UIVector2 centre = button.GetScreenPosition();
    return centre.x >= 0.0f && centre.x <= button.ViewportWidth() && centre.y >= 0.0f &&
           centre.y <= button.ViewportHeight();
}

std::vector<cUIButton*> cPadFocus::Candidates() const {
    std::vector<cUIButton*> candidates;
    for (const auto& [name, element] : gui.Interactive()) {
        if (element->kind != cUIElementBase::kButton) continue;
        auto* button = static_cast<cUIButton*>(element);
        if (IsCandidate(*button)) candidates.push_back(button);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const cUIButton* a, const cUIButton* b) {
        const UIVector2 pa = a->GetScreenPosition();
        const UIVector2 pb = b->GetScreenPosition();
        const float row = kRowTolerance * std::min(a->PixelHeight(), b->PixelHeight());
        if (std::fabs(pa.y - pb.y) > row) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return candidates;
}

// Left and right go to the neighbour in reading order (from a row's end to
// the next row's start); up and down to the nearest row above or below, on
// its button nearest across. Null at the ends.
cUIButton* cPadFocus::Nearest(const cUIButton& from, eDirection direction) const {
    const std::vector<cUIButton*> candidates = Candidates();
    const auto at = std::find(candidates.begin(), candidates.end(), &from);
    if (at == candidates.end()) return nullptr;
    if (direction == Left) return at == candidates.begin() ? nullptr : *(at - 1);
    if (direction == Right) return at + 1 == candidates.end() ? nullptr : *(at + 1);
    const UIVector2 origin = from.GetScreenPosition();
    const float row = kRowTolerance * from.PixelHeight();
    // The nearest row that way: the least distance up or down beyond the row's own.
    float nearest = std::numeric_limits<float>::max();
    for (const cUIButton* button : candidates) {
        const float dy = button->GetScreenPosition().y - origin.y;
        const float ahead = direction == Up ? dy : -dy;
        if (ahead > row) nearest = std::min(nearest, ahead);
    }
    if (nearest == std::numeric_limits<float>::max()) return nullptr;
    const float row_y = origin.y + (direction == Up ? nearest : -nearest);
    cUIButton* best = nullptr;
    for (cUIButton* button : candidates) {
        const UIVector2 p = button->GetScreenPosition();
        if (std::fabs(p.y - row_y) > kRowTolerance * button->PixelHeight()) continue;
        if (best == nullptr || std::fabs(p.x - origin.x) < std::fabs(best->GetScreenPosition().x - origin.x)) {
            best = button;
        }
    }
    return best;
}

void cPadFocus::FocusOn(cUIButton* button) {
    const auto previous = gui.Elements().find(focused_name);
    if (previous != gui.Elements().end() && previous->second != button &&
        previous->second->kind == cUIElementBase::kButton) {
        static_cast<cUIButton*>(previous->second)->OnMouseOut();
    }
    focused_name = button != nullptr ? button->name : std::string();
    if (button != nullptr) button->OnMouseOver();
    PlaceGlow();
}

// ---- The glow -------------------------------------------------------------------------------

void cPadFocus::PlaceGlow() {
    cUIButton* button = Focused();
    if (button == nullptr) {
        HideGlow();
        return;
    }
    const UIVector2 centre = button->GetScreenPosition();
    const UIVector2 at{centre.x / button->ViewportWidth(), centre.y / button->ViewportHeight()};
    const auto layer = static_cast<uint8_t>(std::min<int>(button->Sprite().Layer() + 1, kHighestGlowLayer));
    // Made once as large as the picture, then scaled to each button it surrounds.
    if (glow == nullptr) glow = gui.CreateImage(at, kGlowTexture, kGlowName, 1.0f, 1.0f, layer);
    glow->SetScale({button->width * kGlowWidth, button->height * kGlowHeight});
    glow->SetPosition(at);
    glow->SetVisible(true);
}

void cPadFocus::HideGlow() {
    if (glow != nullptr) glow->SetVisible(false);
}

}  // namespace Engine
