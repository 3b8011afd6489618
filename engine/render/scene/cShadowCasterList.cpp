/*
 * Keeps each shadow-casting light once, in the order added, without owning it, and gives every
 * light on the list the stored map size and filter width: a light when it joins, all of them when
 * SetQuality changes.
 */
#include "engine/render/scene/cShadowCasterList.h"

#include <algorithm>

namespace Engine {

bool cShadowCasterList::Add(iShadowCaster* caster) {
    if (caster == nullptr || Contains(caster)) return false;
    casters.push_back(caster);
    caster->SetShadowQuality(map_size, filter_width);
    return true;
}

void cShadowCasterList::SetQuality(int32_t new_map_size, int32_t new_filter_width) {
    map_size = new_map_size;
    filter_width = new_filter_width;
    for (iShadowCaster* caster : casters) caster->SetShadowQuality(map_size, filter_width);
}

bool cShadowCasterList::Remove(const iShadowCaster* caster) {
    const auto found = std::find(casters.begin(), casters.end(), caster);
    if (found == casters.end()) return false;
    // Erasing keeps the remaining lights in their order.
    casters.erase(found);
    return true;
}

bool cShadowCasterList::Contains(const iShadowCaster* caster) const {
    return std::find(casters.begin(), casters.end(), caster) != casters.end();
}

}  // namespace Engine
