#pragma once
// cShadowCasterList: the lights that cast shadows, in the order they started
// to. The shadow pass draws one depth pass per light of the list; each light
// is on it at most once, however often it is told to cast shadows, so no
// light draws its shadow map twice a frame. The list does not own its lights:
// a light takes itself off before it goes away.
//
// The list also holds the shadow quality (map size and filter width) that
// the graphics options ask for: every light on it has it, and a light that
// joins gets it.

#include <cstdint>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/render/scene/iShadowCaster.h"

namespace Engine {

class cShadowCasterList : public Singleton<cShadowCasterList> {
public:
    // Appends the light unless it is already on the list (or null), and gives
    // it the list's shadow quality; true when appended.
    bool Add(iShadowCaster* caster);
    // Takes the light off the list; false when it was not on it.
    bool Remove(const iShadowCaster* caster);
    bool Contains(const iShadowCaster* caster) const;
    const std::vector<iShadowCaster*>& Casters() const { return casters; }
    // The shadow quality of every light on the list, from now on.
    void SetQuality(int32_t new_map_size, int32_t new_filter_width);
    int32_t MapSize() const { return map_size; }
    int32_t FilterWidth() const { return filter_width; }

private:
    std::vector<iShadowCaster*> casters;
    int32_t map_size = 1024;
    int32_t filter_width = 4;
};

}  // namespace Engine
