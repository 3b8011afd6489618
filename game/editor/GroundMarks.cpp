/*
 * Snaps ground points to the editor's grids and turns a drag's two corners into a centred box.
 */
#include "game/editor/GroundMarks.h"

#include <cmath>

namespace Game {

namespace {

constexpr float kSnapStep = 2.0f;

// floor rounds toward minus infinity: 3 gives 2 and -1 gives -2, so the grid keeps its two-unit
// step across zero.
float RoundedDownToStep(float value) { return std::floor(value / kSnapStep) * kSnapStep; }

}  // namespace

Engine::Vector3 SnappedToEvenGrid(const Engine::Vector3& point) {
    return {RoundedDownToStep(point.x), point.y, RoundedDownToStep(point.z)};
}

sGroundBox SpanBetween(const Engine::Vector3& start, const Engine::Vector3& end) {
    const Engine::Vector3 centre = (start + end) * 0.5f;
    const Engine::Vector3 half{std::fabs(end.x - start.x) * 0.5f, std::fabs(end.y - start.y) * 0.5f,
                               std::fabs(end.z - start.z) * 0.5f};
    return {centre, half};
}

bool CoversArea(const sGroundBox& box) { return box.half.x >= kSmallestBoxHalf && box.half.z >= kSmallestBoxHalf; }

Engine::Vector3 TileCursorAt(const Engine::Vector3& ground, int height, float tile_size) {
    // With a tile size of 2, a ground x of 3.5 gives 2, and height 3 gives y = 6 - 1 = 5.
    return {std::floor(ground.x / tile_size) * tile_size, static_cast<float>(height) * tile_size - tile_size / 2.0f,
            std::floor(ground.z / tile_size) * tile_size};
}

}  // namespace Game
