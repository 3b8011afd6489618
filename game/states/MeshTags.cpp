/*
 * Writes the viewed mesh's bounding sphere and box as two tags in a file in the write folder.
 * MeshTagsText formats the tags, MeshTagsPath names the file, and WriteMeshTags joins the two,
 * replaces the file atomically and logs whether it succeeded.
 */
#include "game/states/MeshTags.h"

#include <sstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/cEngineSettings.h"
#include "engine/core/cLog.h"
#include "engine/resource/cMesh.h"

namespace Game {

std::string MeshTagsText(const Engine::Vector4& sphere, const Engine::AABB& box) {
    std::ostringstream text;
    // The sphere's w component is written as its radius.
    text << "<EnforcedSphere x=\"" << sphere.x << "\" y=\"" << sphere.y << "\" z=\"" << sphere.z << "\" radius=\""
         << sphere.w << "\" />\n";
    text << "<EnforcedAABB minx=\"" << box.min.x << "\" miny=\"" << box.min.y << "\" minz=\"" << box.min.z
         << "\" maxx=\"" << box.max.x << "\" maxy=\"" << box.max.y << "\" maxz=\"" << box.max.z << "\" />";
    return text.str();
}

// The folder and the file name are joined with no separator added, so the folder string must
// already end in one for the file to land inside it.
std::string MeshTagsPath() { return Engine::cEngineSettings::Instance().write_folder + kMeshTagsFile; }

bool WriteMeshTags(const Engine::cMesh& mesh) {
    const std::string path = MeshTagsPath();
    if (!Engine::WriteFileAtomically(path, MeshTagsText(mesh.BoundingSphere(), mesh.BoundingBox()))) {
        Engine::LogError("Model viewer: the bounds of " + mesh.Name() + " could not be written to " + path);
        return false;
    }
    Engine::LogEngine("Model viewer: the bounds of " + mesh.Name() + " are written to " + path);
    return true;
}

}  // namespace Game
