#pragma once
// GroundTurn: how enemies turn in the ground plane. Every kind that steers
// toward the kid measures the unsigned angle between where it faces and where
// the kid is, and turns some share of it (a ghost a fixed fraction, a seeking
// kind that share with a random jitter) to the side the kid is on.

#include "engine/core/Vector3.h"

namespace Game {

// The unsigned angle in degrees between two directions; 0 when either has no length.
float AngleBetween(const Engine::Vector3& a, const Engine::Vector3& b);

// facing turned by degrees about the vertical axis toward the side of
// toward (decided by facing.z * toward.x - facing.x * toward.z), normalised.
// Both are ground-plane directions; a negative angle turns the other way.
Engine::Vector3 TurnToward(const Engine::Vector3& facing, const Engine::Vector3& toward, float degrees);

}  // namespace Game
