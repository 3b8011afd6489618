#pragma once
// cFocusMute: mutes the game while its window does not have the focus, when
// the player's settings ask for it (MuteOnFocusLoss). Only a mute it made
// itself is lifted when the focus returns, so a player who had muted the game
// finds it muted still. Listens to the window while it lives.

#include "engine/platform/iWindowEventListener.h"

namespace Game {

class cFocusMute : public Engine::iWindowEventListener {
public:
    cFocusMute();
    ~cFocusMute() override;
    cFocusMute(const cFocusMute&) = delete;
    cFocusMute& operator=(const cFocusMute&) = delete;

    void OnWindowClosed() override {}
    void OnFocusChanged(bool focused) override;

    // The sound is muted by this object now.
    bool Muting() const { return muting; }

private:
    bool muting = false;
};

}  // namespace Game
