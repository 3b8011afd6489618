#pragma once
// cDepthPrepassVisitor: lays down the depth of the opaque world before the
// main pass shades it, so that the main pass's depth test lets each pixel's
// expensive lighting run once, for the surface that shows, instead of once
// for every surface drawn over it (floor tiles drawn before their tops,
// props behind props).
//
// Only models whose material is opaque take part: depth test and depth
// writes on, blending off (a state the material leaves out counts as the
// frame's default: on, on, off), and a program with a vertex stage. Each is
// drawn with a vertex stage whose depth comes out of the very same
// computation as in the main pass, so the main pass's less-or-equal test
// passes exactly where it would have drawn last:
// - a material whose vertex stage is the standard one (kStandardFile's
//   kStandardEntry) with the position program's vertex stage, which computes
//   the clip position by the same expression and nothing else: the standard
//   stage's lighting outputs would be thrown away here, and on a software
//   rasterizer they cost as much as the depth itself. Both stages declare
//   gl_Position invariant, which makes the driver give them the same bits;
// - any other with its own material's vertex stage.
// The pixel stage is a cheap one: whatever colour it leaves, the main pass
// draws the same surface over it. Back faces are culled. Models of other
// materials are left to the main pass as before. Culling is the main pass's:
// the camera's frustum, bounding-volume groups first.

#include <cstdint>

#include "engine/physics/Frustum.h"
#include "engine/render/scene/iRenderVisitor.h"

namespace Engine {

class cMaterial;
class cModelGfxCmp;
class iGPUProgram;
class iRenderer;
class iShader;

class cDepthPrepassVisitor : public iRenderVisitor {
public:
    // The vertex stage the position program stands in for.
    static constexpr const char* kStandardFile = "standard.shader";
    static constexpr const char* kStandardEntry = "StandardVS";

    // depth_pixel_stage: the pixel stage drawn with; without one the pass
    // draws nothing. position_program: a program whose vertex stage computes
    // the standard stage's clip position alone; without one every model is
    // drawn with its own vertex stage.
    cDepthPrepassVisitor(iRenderer& renderer, iShader* depth_pixel_stage, iGPUProgram* position_program = nullptr);
    // Takes the frustum from the renderer.
    void Begin() override;
    bool Visit(RenderNode& node) override;
    void Leave(RenderNode& node) override;
    // Models whose depth was laid down.
    uint32_t Drawn() const { return drawn; }

    // True when a model of this material takes part in the prepass.
    static bool TakesPart(const cMaterial* material);
    // True when the material's vertex stage is the standard one, compiled.
    static bool HasStandardPosition(const cMaterial& material);

private:
    void DrawModel(cModelGfxCmp& model);
    void ApplyMaterial();

    iRenderer& renderer;
    iShader* pixel_stage;
    iGPUProgram* position_program;
    Frustum frustum;
    const cMaterial* material = nullptr;
    // The program the material's models are drawn with.
    iGPUProgram* drawing = nullptr;
    bool material_applied = false;
    uint32_t drawn = 0;
};

}  // namespace Engine
