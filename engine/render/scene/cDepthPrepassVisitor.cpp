#include "engine/render/scene/cDepthPrepassVisitor.h"

#include "engine/physics/GeometricQueries.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/iRenderer.h"
#include "engine/render/scene/RenderNode.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cNormalRenderVisitor.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/iGPUProgram.h"
#include "engine/resource/iShader.h"

namespace Engine {

namespace {

// Culling clockwise faces: the back faces of the engine's counter-clockwise fronts.
constexpr int32_t kCullBackFaces = 1;

int32_t StateOr(const cMaterial& material, int32_t id, int32_t frame_default) {
    const auto found = material.RenderStates().find(id);
    return found != material.RenderStates().end() ? found->second : frame_default;
}

}  // namespace

cDepthPrepassVisitor::cDepthPrepassVisitor(iRenderer& device, iShader* depth_pixel_stage,
                                           iGPUProgram* position)
    : renderer(device), pixel_stage(depth_pixel_stage), position_program(position) {
    frustum = cNormalRenderVisitor::RendererFrustum(renderer);
}

bool cDepthPrepassVisitor::TakesPart(const cMaterial* material) {
    if (material == nullptr || !material->UseShader() || material->Program() == nullptr) return false;
    if (material->Program()->VertexStage() == nullptr) return false;
    return StateOr(*material, RS_DepthTesting, 1) != 0 && StateOr(*material, RS_ZWrite, 1) != 0 &&
           StateOr(*material, RS_Blending, 0) != 1;
}

bool cDepthPrepassVisitor::HasStandardPosition(const cMaterial& material) {
    const iShader* vertex = material.Program() ? material.Program()->VertexStage() : nullptr;
    return vertex != nullptr && vertex->IsCompiled() && vertex->Name() == kStandardFile &&
           vertex->EntryPoint() == kStandardEntry;
}

void cDepthPrepassVisitor::Begin() {
    frustum = cNormalRenderVisitor::RendererFrustum(renderer);
    material = nullptr;
    material_applied = false;
    drawn = 0;
}

bool cDepthPrepassVisitor::Visit(RenderNode& node) {
    switch (node.type) {
        case RNT_Material: {
            const auto* candidate = static_cast<const cMaterial*>(node.data);
            material = TakesPart(candidate) && pixel_stage != nullptr ? candidate : nullptr;
            material_applied = false;
            if (material != nullptr)
                drawing = position_program != nullptr && HasStandardPosition(*material) ? position_program
                                                                                          : material->Program();
            // A material that takes no part hides nothing: its models are not visited.
            return material != nullptr;
        }
        case RNT_Model:
            DrawModel(*static_cast<cModelGfxCmp*>(node.data));
            return true;
        case RNT_BoundingVolume: return BoxInFrustum(frustum, node.box);
        default: return true;
    }
}

void cDepthPrepassVisitor::Leave(RenderNode& node) {
    if (node.type == RNT_Material) {
        material = nullptr;
        material_applied = false;
    }
}

void cDepthPrepassVisitor::DrawModel(cModelGfxCmp& model) {
    if (material == nullptr || !model.PassesCull(frustum)) return;
    if (!material_applied) ApplyMaterial();
    model.ApplyTransform(renderer);
    model.DrawMeshes(renderer, drawing);
    ++drawn;
}

// The material's states with its back faces culled, the vertex stage its
// models are drawn with and the cheap pixel stage. A face left out here only
// costs the rejection it would have earned: the main pass still draws it
// against whatever depth the prepass laid down, so culling can never change
// the picture, whichever way a mesh winds; it halves the prepass on closed
// meshes, whose back faces always lie behind their fronts.
void cDepthPrepassVisitor::ApplyMaterial() {
    material_applied = true;
    material->ApplyRenderStates(renderer);
    renderer.SetRenderState(RS_Culling, kCullBackFaces);
    drawing->BindVertex();
    pixel_stage->Bind();
}

}  // namespace Engine
