/*
 * Loads the first mesh of an X file through Assimp into one vertex and index buffer pair. The file
 * is read into memory and checked by FindXFileFault, then imported with triangulation and
 * pretransformed vertices. Its scaled positions, normals and first texture coordinates become
 * 32-byte vertices, and its triangles become 32-bit indices. Buffers are made only after
 * everything has been read. Any failure is logged and returns false, and buffers already made are
 * released. The bounds come from the scaled positions.
 */
#include "engine/resource/cStaticMesh.h"

#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <assimp/Importer.hpp>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/cLog.h"
#include "engine/render/cVertexDeclaration.h"
#include "engine/render/eBufferUsage.h"
#include "engine/render/eDeclType.h"
#include "engine/render/eDeclUsage.h"
#include "engine/render/eIndexFormat.h"
#include "engine/render/ePrimitiveType.h"
#include "engine/render/iHardwareBufferManager.h"
#include "engine/render/iIndexBuffer.h"
#include "engine/render/iVertexBuffer.h"
#include "engine/resource/IndexBufferUpload.h"
#include "engine/resource/XFileCheck.h"

namespace Engine {
namespace {

// PreTransformVertices bakes the node hierarchy into the vertices, so mesh 0's vertices already
// carry their node transforms. ConvertToLeftHanded flips the data into a left-handed system.
constexpr unsigned kImportSteps = aiProcess_ConvertToLeftHanded | aiProcess_Triangulate |
                                  aiProcess_PreTransformVertices | aiProcess_JoinIdenticalVertices;

struct StaticVertex {  // the layout of the declaration below, 32 bytes
    Vector3 position;
    Vector3 normal;
    float u = 0.0f;
    float v = 0.0f;
};

// The buffer is written straight from these structs, so any padding or change of field would break
// the three-element declaration.
static_assert(sizeof(StaticVertex) == 32, "the vertex must match its declaration");

std::vector<StaticVertex> ReadVertices(const aiMesh& source, float scale) {
    std::vector<StaticVertex> vertices(source.mNumVertices);
    for (unsigned i = 0; i < source.mNumVertices; ++i) {
        const aiVector3D& p = source.mVertices[i];
        // Only positions are scaled, since normals are directions. Without texture coordinates, u
        // and v stay 0.
        vertices[i].position = Vector3{p.x, p.y, p.z} * scale;
        if (source.HasNormals()) vertices[i].normal = {source.mNormals[i].x, source.mNormals[i].y, source.mNormals[i].z};
        if (source.HasTextureCoords(0)) {
            vertices[i].u = source.mTextureCoords[0][i].x;
            vertices[i].v = source.mTextureCoords[0][i].y;
        }
    }
    return vertices;
}

// The triangle corners; faces that are not triangles (points and lines the
// triangulation leaves) are skipped.
std::vector<uint32_t> ReadIndices(const aiMesh& source) {
    std::vector<uint32_t> indices;
    // The reserve is an upper bound, since faces that are not triangles are dropped below.
    indices.reserve(std::size_t(source.mNumFaces) * 3);
    for (unsigned f = 0; f < source.mNumFaces; ++f) {
        const aiFace& face = source.mFaces[f];
        // Each kept face adds exactly three indices, so the count is always a multiple of 3.
        if (face.mNumIndices != 3) continue;
        indices.insert(indices.end(), face.mIndices, face.mIndices + 3);
    }
    return indices;
}

iVertexBuffer* MakeVertexBuffer(const std::vector<StaticVertex>& vertices, iHardwareBufferManager& buffers) {
    cVertexDeclaration* declaration = buffers.TakeVertexDeclaration();
    declaration->AddElement(DU_Position, DT_Float3, 0);
    declaration->AddElement(DU_Normal, DT_Float3, 0);
    declaration->AddElement(DU_TexCoord, DT_Float2, 0);
    // The vertex count is narrowed to 32 bits for the device call.
    iVertexBuffer* buffer = buffers.CreateVertexBuffer(declaration, uint32_t(vertices.size()), BU_Managed);
    // Data is written only when the buffer could be made; a null return is reported by Load.
    if (buffer != nullptr) buffer->Write(vertices.data(), 0, uint32_t(vertices.size()));
    return buffer;
}

// The scene of the file at path, read by importer; null, logged, when the file cannot be opened,
// fails the check Assimp's reader needs, or Assimp cannot read it.
const aiScene* ReadScene(const std::string& path, Assimp::Importer& importer) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        LogError("mesh file " + path + " could not be read: it cannot be opened");
        return nullptr;
    }
    // The whole file is read once, so the check and the import see the same bytes.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string fault = FindXFileFault(text);
    const aiScene* scene = nullptr;
    if (fault.empty()) {
        // The "x" hint names the format, since a memory read has no file extension to go by.
        scene = importer.ReadFileFromMemory(text.data(), text.size(), kImportSteps, "x");
        // When the check passed, the fault text is Assimp's own error string.
        if (scene == nullptr) fault = importer.GetErrorString();
    }
    if (!fault.empty()) LogError("mesh file " + path + " could not be read: " + fault);
    return scene;
}

}  // namespace

bool cStaticMesh::Load(const std::string& path, float scale, iHardwareBufferManager& buffers,
                       const MeshBoundsRequest& bounds) {
    Assimp::Importer importer;
    const aiScene* scene = ReadScene(path, importer);
    if (scene == nullptr) return false;
    // Only the first mesh is used, and a mesh with no vertices is refused.
    if (scene->mNumMeshes == 0 || scene->mMeshes[0]->mNumVertices == 0) {
        LogError("mesh file " + path + " could not be read: it holds no mesh");
        return false;
    }
    const aiMesh& source = *scene->mMeshes[0];
    const std::vector<StaticVertex> vertices = ReadVertices(source, scale);
    const std::vector<uint32_t> indices = ReadIndices(source);
    // This check comes before any buffer is made, so there is nothing to release.
    if (indices.empty()) {
        LogError("mesh file " + path + " has no triangles");
        return false;
    }
    SetBufferManager(&buffers);
    iVertexBuffer* vertex_buffer = MakeVertexBuffer(vertices, buffers);
    // The index buffer is attempted only when the vertex buffer exists. It is given the vertex
    // count as well as the indices.
    iIndexBuffer* index_buffer = vertex_buffer ? MakeIndexBuffer(indices, vertices.size(), buffers) : nullptr;
    if (vertex_buffer) AddFramePair(vertex_buffer);
    // The index buffer is set even when null, so that ReleaseBuffers below frees whatever the mesh
    // holds, including a vertex buffer already added.
    SetIndexBuffer(index_buffer);
    if (index_buffer == nullptr) {
        LogError("buffers for mesh file " + path + " could not be made");
        ReleaseBuffers();
        return false;
    }
    SetPrimitiveType(PT_TriangleList);
    std::vector<Vector3> points;
    points.reserve(vertices.size());
    for (const StaticVertex& vertex : vertices) points.push_back(vertex.position);
    // The bounds cover every vertex, including any that no triangle uses.
    SetBounds(points, bounds);
    return true;
}

}  // namespace Engine
