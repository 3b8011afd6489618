/*
 * Walks the render tree for the shadow pass. Begin applies the shadow material. The light root
 * sets the view, the projection and the culling frustum. Each model that passes the frustum and
 * could shadow the light's lit region is drawn with the shadow material's program. Bounding-volume
 * nodes decide whether their children are visited. The projection can be cropped to a centred
 * square of the shadow map, with the viewport narrowed to match.
 */
#include "engine/render/scene/cPreprocessRenderVisitor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/cLog.h"
#include "engine/physics/GeometricQueries.h"
#include "engine/render/eMatrixMode.h"
#include "engine/render/iRenderer.h"
#include "engine/render/scene/RenderNode.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cNormalRenderVisitor.h"
#include "engine/render/scene/iShadowCaster.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/iGPUProgram.h"

namespace Engine {

namespace {

// The depth terms of near 0.3 and far 100, clip depth -w to w.
constexpr float kDepthScale = -1.006018f;
constexpr float kDepthOffset = -0.60180545f;
constexpr float kRightAngle = 1.5707964f;

// The sphere through the box's corners.
Vector4 SphereAround(const AABB& box) {
    // The radius is the half-diagonal. A box from (0,0,0) to (2,2,2) gives centre (1,1,1) and
    // radius √3 ≈ 1.73, so every corner lies on the sphere.
    const Vector3 centre = 0.5f * (box.min + box.max);
    return Vector4{centre, Length(box.max - centre)};
}

}  // namespace

cPreprocessRenderVisitor::cPreprocessRenderVisitor(iRenderer& device, const cMaterial* shadow_material)
    : renderer(device), material(shadow_material) {
    // Until a light root is visited, culling uses whatever view and projection the renderer
    // currently has.
    frustum = cNormalRenderVisitor::RendererFrustum(renderer);
}

Matrix4x4 cPreprocessRenderVisitor::ShadowProjection(float field_of_view) {
    Matrix4x4 projection;
    // The focal term comes from the angle as passed in. For example, 0.785 rad gives tan 1 and a
    // focal term of 1.
    const float focal = 1.0f / std::tan(field_of_view);
    projection.m[0][0] = focal;
    projection.m[1][1] = focal;
    projection.m[2][2] = kDepthScale;
    projection.m[2][3] = kDepthOffset;
    // This term makes the matrix a perspective one: the divide by w shrinks x and y with distance.
    projection.m[3][2] = -1.0f;
    return projection;
}

int32_t cPreprocessRenderVisitor::LitSquareSide(int32_t map_size, float field_of_view, float lit_half_angle) {
    // The square is cropped only when the lit half angle is positive and narrower than the field
    // of view, and that field of view is below a right angle so its tangent is finite. Any other
    // case uses the whole map.
    const bool narrower = lit_half_angle > 0.0f && lit_half_angle < field_of_view && field_of_view < kRightAngle;
    if (!narrower) return map_size;
    // The lit cone's share of the projection's half-width, in texels either side of the middle.
    const float share = std::tan(lit_half_angle) / std::tan(field_of_view);
    // Take map 1024 with a tangent ratio of 0.5: ceil(0.5·0.5·1024) = 256, plus the margin 4 gives
    // 260.
    const auto half = static_cast<int32_t>(std::ceil(share * 0.5f * static_cast<float>(map_size))) + kFilterMargin;
    // Twice the half gives 520 in that example, and the cap keeps a wide cone from asking for more
    // than the map.
    int32_t side = std::min(map_size, 2 * half);
    // Whole texels either side, so that the square's texels are the map's.
    if ((map_size - side) % 2 != 0) ++side;
    return side;
}

void cPreprocessRenderVisitor::Begin() {
    // Each Begin restarts the count and the frustum, so one visitor can serve several walks.
    rendered = 0;
    frustum = cNormalRenderVisitor::RendererFrustum(renderer);
    // A material without a shader, or with UseShader false, leaves program null.
    iGPUProgram* program = material && material->UseShader() ? material->Program() : nullptr;
    if (material) material->ApplyRenderStates(renderer);
    if (program) {
        program->Bind();
        return;
    }
    // Both shader stages are unbound, one call with false and one with true, so no program from an
    // earlier pass stays in effect.
    renderer.UnbindShader(false);
    renderer.UnbindShader(true);
}

// Only bounding-volume nodes can return false. That happens when their box is outside the frustum
// or cannot shadow what the light reaches.
bool cPreprocessRenderVisitor::Visit(RenderNode& node) {
    switch (node.type) {
        case RNT_Light:
            EnterLight(node);
            return true;
        case RNT_Model: {
            auto& model = *static_cast<cModelGfxCmp*>(node.data);
            // Frustum culling comes first, before the more specific shadow test.
            if (!model.PassesCull(frustum)) return true;
            // A model without a transform, or a walk before any light root, skips the CouldShadow
            // test. Such a model is drawn whenever it is inside the frustum.
            if (caster != nullptr && model.transform != nullptr && !caster->CouldShadow(model.WorldBoundingSphere())) {
                return true;
            }
            model.ApplyTransform(renderer);
            iGPUProgram* program = material && material->UseShader() ? material->Program() : nullptr;
            model.DrawMeshes(renderer, program);
            // Only models actually drawn are counted.
            ++rendered;
            return true;
        }
        case RNT_BoundingVolume:
            return BoxInFrustum(frustum, node.box) && (caster == nullptr || caster->CouldShadow(SphereAround(node.box)));
        default:
            return true;
    }
}

void cPreprocessRenderVisitor::EnterLight(const RenderNode& node) {
    // The caster is stored even when null, so later model and group nodes skip the shadow test.
    caster = static_cast<const iShadowCaster*>(node.data);
    if (caster == nullptr) {
        LogError("shadow pass without a light; the current view and projection are kept");
        frustum = cNormalRenderVisitor::RendererFrustum(renderer);
        return;
    }
    // The light whose name matches kKidLightName gets the fixed wide view. Every other light uses
    // its outer cone.
    const float view_angle = caster->Name() == kKidLightName ? kKidLightView : caster->OuterCone();
    // The crop is applied to the projection before the frustum is built. Culling then matches the
    // narrowed square and drops what falls outside it.
    const Matrix4x4 projection = CropToLitSquare(ShadowProjection(view_angle), view_angle);
    const Matrix4x4 view = caster->ViewMatrix();
    frustum = cNormalRenderVisitor::FrustumOf(projection * view);
    renderer.SetMatrix(MM_View, view, 0);
    renderer.SetMatrix(MM_Projection, projection, 0);
}

Matrix4x4 cPreprocessRenderVisitor::CropToLitSquare(const Matrix4x4& projection, float field_of_view) const {
    const int32_t map_size = caster->ShadowMapSize();
    const int32_t side = LitSquareSide(map_size, field_of_view, caster->LitHalfAngle());
    // When there is no crop, or the map size is zero or negative, the projection is returned as it
    // is and the viewport is left unchanged.
    if (side >= map_size || side <= 0) return projection;
    // The parity step in LitSquareSide makes this division exact. For example, (1024 − 520) / 2 =
    // 252 texels from each edge.
    const auto corner = static_cast<float>((map_size - side) / 2);
    renderer.SetViewport(corner, corner, static_cast<float>(side), static_cast<float>(side));
    // For example, 1024 / 520 ≈ 1.97. Scaling clip x and y by this spreads the narrowed viewport
    // over the same texels the full-map projection would use.
    const float widen = static_cast<float>(map_size) / static_cast<float>(side);
    return Matrix4x4::Scaling({widen, widen, 1.0f}) * projection;
}

}  // namespace Engine
