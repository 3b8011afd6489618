/*
 * A splash state that shows one logo, then hands over to the next state. Enter puts up the logo
 * picture, restores the saved music and effects volumes, and resets the clock and flags. Each
 * Update advances the clock, plays the entry sound on the first frame, poses the logo, animates
 * every registered sprite and, once WantsToLeave agrees, calls Request. Exit stops every sound and
 * clears the GUI the logo lives in.
 */
#include "game/states/cSplashScreen.h"

#include <cmath>

#include "app/cGameStateManager.h"
#include "app/cUserSettings.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/cLog.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cMouseState.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cSpriteAnimationSet.h"
#include "engine/ui/cGUIManager.h"
#include "game/states/ScreenPictures.h"

namespace Game {

namespace {

constexpr Engine::UIVector2 kCentre{0.5f, 0.5f};
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;

}  // namespace

void cSplashScreen::Enter() {
    logo = CreateScreenPicture(std::string("splash ") + look.logo, look.texture, look.logo, kCentre, {1.0f, 1.0f},
                               kLogoLayer);
    // The music and the effects sound at the player's chosen volumes, remembered from the last run.
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) {
        const PlayerOptions& options = cUserSettings::Instance().Options();
        sound->SetGroupVolume(Engine::eSoundGroup::Music, options.music_volume);
        sound->SetGroupVolume(Engine::eSoundGroup::Effects, options.effects_volume);
    }
    time = 0.0f;
    // Cleared by the first Update, so the entry sound plays once per entry.
    entryPending = true;
    requested = false;
    if (look.hidesCursor) Engine::cGUIManager::Instance().HideCursor();
}

void cSplashScreen::Update(float dt) {
    time += dt;
    if (entryPending) {
        entryPending = false;
        if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->Play(look.sound, false, kEntryVolume);
    }
    if (logo != nullptr) PoseLogo(*logo, time);
    if (WantsToLeave()) Request();
    for (Engine::cSpriteAnimationSet* sprite : Engine::cAnimationRegistry::Instance().AnimatedSprites()) {
        sprite->Update(dt);
    }
}

bool cSplashScreen::WantsToLeave() const {
    const Engine::cKeyboardState& keys = Engine::cKeyboardState::Instance();
    const Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    const bool escape = keys.WasPressed(Engine::kVK_ESCAPE);
    const bool other_input = keys.WasPressed(Engine::kVK_SPACE) || keys.WasPressed(Engine::kVK_RETURN) ||
                             mouse.IsButtonDown(kLeftButton) || mouse.IsButtonDown(kRightButton);
    // Escape leaves at any time, while Space, Return or a mouse button work only once time passes
    // kSkipFrom, and past kLeaveAfter the splash leaves on its own. The mouse is read as held, not
    // as newly pressed, so a button still down when kSkipFrom passes leaves on that frame.
    return escape || (other_input && time > kSkipFrom) || time > kLeaveAfter;
}

void cSplashScreen::Request() {
    // WantsToLeave stays true on every frame past kLeaveAfter, so this guard keeps next_id set and
    // the log line written only once.
    if (requested) return;
    requested = true;
    cGameStateManager::Instance().next_id = look.next;
    Engine::LogEngine(std::string("Splash ") + look.logo + ": asks for state " + std::to_string(look.next));
}

void cSplashScreen::Exit() {
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->StopAll();
    Engine::cGUIManager::Instance().Clear();
    // The logo was an element of the GUI just cleared, so the pointer is dropped with it.
    logo = nullptr;
}

// At seconds equal to kComeInFrom this is sin 0 = 0, and it rises with the time past that point.
// GoingOut is cos 0 = 1 at kRestUntil and falls after it, both scaled by kMoveSeconds.
float cSplashScreen::ComingIn(float seconds) { return std::sin((seconds - kComeInFrom) / kMoveSeconds * kHalfPi); }

float cSplashScreen::GoingOut(float seconds) { return std::cos((seconds - kRestUntil) / kMoveSeconds * kHalfPi); }

}  // namespace Game
