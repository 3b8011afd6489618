#pragma once
// GroundMarks: the arithmetic of the scene editor's two ground marks.
//
// The snap marker shows, while Ctrl is held, where a click would place: the
// ground point under the mouse with x and z rounded down to even whole
// numbers, so that objects placed with it line up on a two-unit grid.
//
// The drag box is the rubber band that Space and a left drag pull out on the
// ground: it spans from the point where the drag started to the point under
// the mouse, its centre their midpoint and its half size half their
// difference, whichever way the mouse went. An area placed from it (a fence,
// a camera trigger) takes the box's floor plan as its size; a box too small
// to see is taken as a plain click.
//
// The tile cursor shows, in tile painting, the cell a click paints: the
// ground point with x and z rounded down to multiples of the tile size, at
// the height the arrows set (height × size − size / 2, the level's own
// tile layer heights), which is where that cell's tile stands.

#include <optional>

#include "engine/core/Vector3.h"

namespace Game {

// Below this half size on x or z a drag box is no area.
inline constexpr float kSmallestBoxHalf = 0.25f;

struct sGroundBox {
    Engine::Vector3 centre;
    Engine::Vector3 half;  // never negative
};

// point with x and z rounded down to even whole numbers; y kept.
Engine::Vector3 SnappedToEvenGrid(const Engine::Vector3& point);
// The box spanned from start to end.
sGroundBox SpanBetween(const Engine::Vector3& start, const Engine::Vector3& end);
// Whether the box covers an area worth placing on (both half sizes at least kSmallestBoxHalf).
bool CoversArea(const sGroundBox& box);
// The centre of the tile cell under ground at height steps of tile_size (tile_size above 0).
Engine::Vector3 TileCursorAt(const Engine::Vector3& ground, int height, float tile_size);

}  // namespace Game
