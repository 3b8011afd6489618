#pragma once
// cKey: a key lying in the level (type 34). The kid that touches it holds one
// key more and shows its carried key; the checkpoint record keeps the kid's
// key count and the key's ordinal, so that a restart neither brings the key
// back nor takes it from the kid. A touch of a key already taken (the kid may
// touch it again before it has left play) gives nothing more.
//
// A key is shown half again as large as its model and glows warm gold, with
// a wider golden halo on the ground under it than a candy's.

#include <cstdint>

#include "game/entities/items/cItem.h"
#include "game/entities/eGameEntityTypes.h"

namespace Game {

class cKey : public cItem {
public:
    static constexpr sItemKind kKind{"Key", "Key", GAME_ENT_TYPES::KEY, true, 1.5f};
    static constexpr sGlowLook kGlow{{1.0f, 0.74f, 0.26f, 1.0f}, "KeyHalo", 1.7f};

    cKey() : cItem(kKind) {}

    std::int32_t GetType() const override { return GAME_ENT_TYPES::KEY; }

    void OnKidTouch() override;

protected:
    // The key's own sparkles.
    void FireCollectEffect() override;
    const sGlowLook* GlowLook() const override { return &kGlow; }
};

}  // namespace Game
