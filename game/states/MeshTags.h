#pragma once
// MeshTags: the model viewer's bounds file, "meshtags.txt": the viewed mesh's
// bounding sphere and box as the two lines a mesh entry of "MeshData.xml"
// takes to enforce them, ready to paste between its <Mesh> and </Mesh>:
//
//   <EnforcedSphere x="X" y="Y" z="Z" radius="R" />
//   <EnforcedAABB minx="MINX" miny="MINY" minz="MINZ" maxx="MAXX" maxy="MAXY" maxz="MAXZ" />
//
// The first line ends with a line feed, the second does not; numbers have
// the stream's default format (six significant digits). The file is written
// into the game's write folder (the working directory of a game run from its
// checkout, the state folder of an installed one) and replaced whole at
// every write, atomically.

#include <string>

#include "engine/core/AABB.h"
#include "engine/core/Vector4.h"

namespace Engine {
class cMesh;
}

namespace Game {

inline constexpr const char* kMeshTagsFile = "meshtags.txt";

// The two lines for a sphere (centre, radius) and a box.
std::string MeshTagsText(const Engine::Vector4& sphere, const Engine::AABB& box);
// Where the file goes: the write folder followed by the file's name.
std::string MeshTagsPath();
// Writes the mesh's bounds to the file; false, logged, when it cannot be written.
bool WriteMeshTags(const Engine::cMesh& mesh);

}  // namespace Game
