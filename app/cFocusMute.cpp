/*
 * Mutes the sound on focus loss when the player's option asks for it, and unmutes on return only
 * if this object did the muting, as tracked by muting. It is registered with the window for its
 * whole lifetime.
 */
#include "app/cFocusMute.h"

#include "app/cUserSettings.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/platform/cWindow.h"

namespace Game {

cFocusMute::cFocusMute() { Engine::cWindow::Instance().AddWindowListener(this); }

cFocusMute::~cFocusMute() { Engine::cWindow::Instance().RemoveWindowListener(this); }

void cFocusMute::OnFocusChanged(bool focused) {
    Engine::iSoundManager* sound = Engine::GetSoundManager();
    if (sound == nullptr) return;
    // A game the player had already muted is left alone and not marked as muted by this object.
    if (!focused && !muting && !sound->IsMuted() && cUserSettings::Instance().Options().mute_on_focus_loss) {
        sound->SetMute(true);
        muting = true;
    } else if (focused && muting) {
        sound->SetMute(false);
        muting = false;
    }
}

}  // namespace Game
