/*
 * Loads the shipped catalogues into the resource system's managers and the model catalogue, then
 * hands the depth-pass material to the scene renderer. Each loader is called before `&& ok` is
 * evaluated, so a failed catalogue never stops the later ones and only makes the result false.
 */
#include "game/data/ResourceCatalogues.h"

#include "engine/core/cLog.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/MaterialCatalogue.h"
#include "engine/resource/ShadowMaterials.h"
#include "engine/resource/cResourceSystem.h"
#include "game/data/cModelCatalogue.h"

namespace Game {
namespace {

// The material every catalogue load makes first: present means loaded.
constexpr const char* kLoadedMarker = "defaultMat";
constexpr const char* kShadowDepthMaterial = "ShadowPreprocessMat";

// Each table load sits left of `&& ok`, so all four files are read even after a failure; the
// result is true only when all four loaded.
bool LoadModelTables(const std::string& directory) {
    cModelCatalogue& models = cModelCatalogue::Instance();
    bool ok = models.LoadPrefabs(directory + "PrefabData.xml");
    ok = models.LoadDecorations(directory + "decorations.xml") && ok;
    ok = models.LoadTiles(directory + "binaryTiles.xml") && ok;
    return models.LoadBillboards(directory + "billboards.xml") && ok;
}

// Does nothing when there is no scene renderer or no "ShadowPreprocessMat" material; neither case
// counts as a failure.
void HandShadowMaterialToScene(Engine::cMaterialManager& materials) {
    Engine::cSceneRenderer* scene = Engine::GetSceneRenderer();
    Engine::cMaterial* depth = materials.Find(kShadowDepthMaterial);
    if (scene != nullptr && depth != nullptr) scene->AddShadowMaterial(*depth);
}

}  // namespace

bool LoadResourceCatalogues(const std::string& directory, bool build_shadow_programs) {
    Engine::cResourceSystem& resources = Engine::cResourceSystem::Instance();
    Engine::iTextureManager* textures = resources.TextureManager();
    Engine::cMaterialManager* materials = resources.MaterialManager();
    Engine::cMeshManager* meshes = resources.MeshManager();
    if (textures == nullptr || materials == nullptr || meshes == nullptr) {
        Engine::LogError("the resource catalogues need the resource managers; nothing is loaded");
        return false;
    }
    // A second call finds the marker material and returns true without reading any file again.
    if (materials->Find(kLoadedMarker) != nullptr) return true;

    bool ok = textures->LoadTextureCatalogue(directory, "TextureData.xml");
    ok = Engine::LoadMaterialCatalogue(directory, "MaterialData.xml", *materials, resources.ShaderManager()) && ok;
    ok = meshes->LoadMeshCatalogue(directory, "MeshData.xml") && ok;
    // Every mesh holds its buffers now; the parsed files' frames are not needed again.
    meshes->FreeModelData();
    // Without a shader manager the rebuild is skipped and ok keeps its value.
    if (build_shadow_programs && resources.ShaderManager() != nullptr) {
        ok = Engine::CreateShadowMaterials(*materials, *resources.ShaderManager()) && ok;
    }
    ok = LoadModelTables(directory) && ok;
    // This runs after the shadow programs are built again, so the scene renderer gets the rebuilt
    // material.
    HandShadowMaterialToScene(*materials);
    return ok;
}

}  // namespace Game
