#pragma once
// WireModels: the coloured wire shapes through which the scene editor shows
// what the game does not draw: the tile cursor, way points, the axis handles,
// the boxes of trigger volumes and the links from a spawner to its enemies.
//
// Each shape is a procedural mesh registered under its own name, so all
// entities showing the same shape share one mesh; the model component holds
// the mesh's only reference beyond the mesh manager's, and gives it back when
// the model is released. The material draws the vertex colours unlit, as
// marks over the scene rather than things in it.
//
// Without a renderer (no model pool or mesh manager) nothing is attached and
// the functions return null.

#include <string>

#include "engine/core/AABB.h"
#include "engine/core/ColorRGBA.h"
#include "engine/core/Matrix4x4.h"

namespace Engine {
class cEntity;
class cModelGfxCmp;
}  // namespace Engine

namespace Game {

// The material every wire shape is drawn with.
inline constexpr const char* kWireMaterial = "defaultMat";
// The mesh of a link line: the unit diagonal from (-0.5, -0.5, -0.5) to (0.5, 0.5, 0.5).
inline constexpr const char* kLinkLineMesh = "EditorLinkLine";

// Gives entity a wire sphere of radius about its origin as its model, drawn with its world matrix.
Engine::cModelGfxCmp* AttachWireSphere(Engine::cEntity& entity, const std::string& mesh, float radius,
                                       const Engine::ColorRGBA& colour);
// Gives entity a wire box as its model, drawn with its world matrix.
Engine::cModelGfxCmp* AttachWireBox(Engine::cEntity& entity, const std::string& mesh, const Engine::AABB& box,
                                    const Engine::ColorRGBA& colour);
// A model of the link line drawn with transform (see LinkTransform); the caller releases it.
Engine::cModelGfxCmp* TakeLinkLine(const Engine::Matrix4x4* transform);
// The matrix that lays the link line from a to b.
Engine::Matrix4x4 LinkTransform(const Engine::Vector3& a, const Engine::Vector3& b);
// Releases a model taken from the pool and gives it back.
void GiveBackModel(Engine::cModelGfxCmp* model);

}  // namespace Game
