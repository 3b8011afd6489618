#pragma once
// PrefabParts: the model and the body box that items, doors and crates build
// alike. The model is the prefab the model table lists for an identifier; the
// box follows the model's mesh, scaled like the entity, or has a given half
// size when there is no mesh to measure (no renderer, or no model listed).

#include <cstdint>

#include "engine/core/Vector3.h"

namespace Engine {
class cCollisionAABB;
class cEntity;
}  // namespace Engine

namespace Game {

// Names entity and stands it at at with size, turned angle_degrees about the
// vertical axis. An entity the level loader has made live keeps its life and
// takes the name; a pooled one handed over by gameplay is made live under it.
void NameAndPlace(Engine::cEntity& entity, const char* entity_name, const Engine::Vector3& at,
                  const Engine::Vector3& size, float angle_degrees);

// Gives entity the prefab model of prefab_id, drawn with its world matrix;
// leaves it without a model when there is no renderer or no such prefab.
void AttachPrefabModel(Engine::cEntity& entity, std::int32_t prefab_id);

// A new box around entity's model mesh at the entity's scale, or of half size
// fallback_half when the entity has no mesh; placed at the entity's position.
Engine::cCollisionAABB* MakeModelBox(const Engine::cEntity& entity, const Engine::Vector3& fallback_half);

// A new box of half size half, placed at the entity's position.
Engine::cCollisionAABB* MakeHalfBox(const Engine::cEntity& entity, const Engine::Vector3& half);

}  // namespace Game
