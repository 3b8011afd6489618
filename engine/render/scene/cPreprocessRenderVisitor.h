#pragma once
// cPreprocessRenderVisitor: the shadow pass over the render tree, one walk
// per shadow material and shadow-casting light. Begin applies the shadow
// material (its render states and program, or no shaders when it has none);
// the light root sets the renderer's view to the light's and its projection
// to the shadow projection, and culls against the frustum of the two. Every
// visible model is drawn with the shadow material's program, whatever its
// own material; bounding-volume groups are culled as in the main pass.
//
// The shadow projection is a perspective of near 0.3 and far 100 whose field
// of view is the light's outer cone, or 70 degrees for the kid's light.
//
// Models (and groups) the light's frustum holds but that cannot shadow
// anything the light shines on (iShadowCaster::CouldShadow: out of its range
// or cone) are left out: the kid's lantern looks down on much of the level
// through its wide projection, but lights only a small pool of it.
//
// For the same reason only the centred square of the map that holds the lit
// cone (and the shadow filter's reach past it) is drawn: the viewport covers
// that square alone and the projection is widened by as much, so that every
// point lands on the very texel it would land on in the whole map. The rest
// of the map keeps its clear ("nothing in the way"); the programs never read
// it, since they look a shadow up only where the light shines.

#include <cstdint>

#include "engine/core/Matrix4x4.h"
#include "engine/physics/Frustum.h"
#include "engine/render/scene/iRenderVisitor.h"

namespace Engine {

class cMaterial;
class iRenderer;
class iShadowCaster;

class cPreprocessRenderVisitor : public iRenderVisitor {
public:
    // The field of view of the kid's light, 70 degrees.
    static constexpr float kKidLightView = 1.2217305f;
    static constexpr const char* kKidLightName = "gKidLight";

    // shadow_material may be null: the pass then draws with the built-in program.
    cPreprocessRenderVisitor(iRenderer& renderer, const cMaterial* shadow_material);

    // Applies the shadow material.
    void Begin() override;
    bool Visit(RenderNode& node) override;
    void Leave(RenderNode&) override {}

    uint32_t Rendered() const { return rendered; }
    const Frustum& CurrentFrustum() const { return frustum; }

    // The shadow projection for a field of view of the given angle in radians.
    static Matrix4x4 ShadowProjection(float field_of_view);
    // The side in texels of the square in the middle of a map of map_size
    // texels that holds what a light shining lit_half_angle round its axis
    // lights through the projection of field_of_view, with the shadow
    // filter's reach past it: the whole map when the light shines on all it sees.
    static int32_t LitSquareSide(int32_t map_size, float field_of_view, float lit_half_angle);

    // Texels drawn past the lit cone's edge: a filter of 4 x 4 texels reads two either side.
    static constexpr int32_t kFilterMargin = 4;

private:
    // Sets the light's view and the shadow projection and culls against them.
    void EnterLight(const RenderNode& node);
    // Narrows the viewport to the lit square and widens the projection to match.
    Matrix4x4 CropToLitSquare(const Matrix4x4& projection, float field_of_view) const;

    iRenderer& renderer;
    const cMaterial* material;
    // The light of the pass, once its root was visited.
    const iShadowCaster* caster = nullptr;
    Frustum frustum;
    uint32_t rendered = 0;
};

}  // namespace Engine
