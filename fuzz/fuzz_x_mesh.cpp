// Fuzz target: a DirectX ".X" model file through the mesh manager's Assimp
// path (cStaticMesh), on the null device: the file is loaded as a catalogue
// entry loads it, with its bounds computed, drawn, baked into a static batch
// of three copies as the level's decorations are, drawn again, and released.
// Assimp itself is not instrumented: a fault inside it still stops the run,
// but the coverage counted is the engine's own.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/cLog.h"
#include "engine/render/cNullHardwareBufferManager.h"
#include "engine/render/cNullRenderer.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cMeshManager.h"
#include "fuzz/FuzzFolder.h"

namespace {

struct Device {
    Device() : folder("fuzz_x_mesh") { renderer.Initialise(); }

    FuzzSupport::FuzzFolder folder;
    Engine::cNullRenderer renderer;
    Engine::cNullHardwareBufferManager buffers{renderer};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Device device;
    Engine::cLog::Destroy();
    device.folder.Write("model.X", data, size);
    Engine::cMeshManager meshes(device.buffers);
    Engine::cMesh* mesh = meshes.LoadMesh("Model", "model.X", "", {}, {}, true, true);
    if (mesh == nullptr) return 0;
    mesh->Draw(device.renderer);
    const std::vector<Engine::Matrix4x4> placements = {Engine::Matrix4x4::Identity(),
                                                       Engine::Matrix4x4::Translation({4.0f, 0.0f, 0.0f}),
                                                       Engine::Matrix4x4::Scaling({2.0f, 2.0f, 2.0f})};
    if (Engine::cMesh* baked = meshes.CreateBakedMesh("Baked", *mesh, placements)) {
        baked->Draw(device.renderer);
        meshes.Release(baked);
    }
    meshes.Release(mesh);
    return 0;
}
