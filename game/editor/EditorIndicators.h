#pragma once
// EditorIndicators: what the scene editor shows where play shows nothing.
//
// Triggers, challenge points, fences, camera triggers and spawners are boxes
// the kid walks into, with no model of their own in play. The editor stands
// an indicator on each: a wire box of the kind's own colour, registered under
// the kind's indicator name, that covers the box play tests against (the
// level scale times the kind's half-extent share either side of the
// position), so a designer sees, and can click, the whole area.

#include <cstdint>
#include <optional>

#include "engine/core/AABB.h"
#include "engine/core/ColorRGBA.h"
#include "engine/core/Vector3.h"

namespace Game {

struct sIndicatorKind {
    const char* mesh;  // the indicator model's name
    float half_share;  // half extents = scale x half_share
    Engine::ColorRGBA colour;
};

// The indicator of an entity type; nothing for a kind that shows itself.
std::optional<sIndicatorKind> IndicatorKindOf(std::int32_t type);
// The box an indicator of kind covers for an object at position with scale.
Engine::AABB IndicatorBox(const sIndicatorKind& kind, const Engine::Vector3& position, const Engine::Vector3& scale);

}  // namespace Game
