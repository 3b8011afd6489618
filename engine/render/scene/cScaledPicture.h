#pragma once
// cScaledPicture: the 3D picture drawn below the window's size and stretched
// over it, for machines that cannot shade every pixel of the window.
//
// At a scale below 1 the scene renderer draws the world, its particles and
// its billboards into an offscreen colour target and depth surface of the
// picture's size times the scale, then stretches that image over the picture
// with bilinear filtering; the sprites and text drawn after it stay at the
// window's full size, so the GUI is always sharp. At scale 1 nothing of this
// exists and the world is drawn straight into the window.
//
// The target is made when first needed and made again when the picture's
// size or the scale changes; it goes back to the texture manager with the
// object. Scales are kept between kMinScale and kMaxScale.

#include <cstdint>

#include "engine/core/Letterbox.h"

namespace Engine {

class iGPUProgram;
class iRenderer;
class iTexture;
class cMesh;

class cScaledPicture {
public:
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.0f;
    static constexpr const char* kTargetName = "scaledpicture";
    static constexpr const char* kDepthName = "scaledpicturestencildepthmap";
    static constexpr const char* kQuadMesh = "scaledpicturequad";

    explicit cScaledPicture(iRenderer& renderer);
    ~cScaledPicture();
    cScaledPicture(const cScaledPicture&) = delete;
    cScaledPicture& operator=(const cScaledPicture&) = delete;

    // The share of the picture's width and height drawn; a value outside
    // kMinScale to kMaxScale is logged and brought inside.
    void SetScale(float new_scale);
    float Scale() const { return scale; }

    // Makes the target for this picture current, with a viewport over all
    // of it; false (nothing changed) at scale 1 or when no target can be made.
    bool Begin(const ScreenRect& picture);
    // Puts the window back as the target.
    void End();
    // Draws the last picture over the rectangle with the program (a sprite
    // program: world-view-projection and texture matrix), whose projection
    // the caller has set to window pixels. Nothing without a target.
    void Draw(const ScreenRect& picture, iGPUProgram& program);
    // The size of the target drawn into, 0 before the first Begin.
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }

private:
    bool MakeTarget(int32_t target_width, int32_t target_height);
    void ReleaseTarget();

    iRenderer& renderer;
    float scale = kMaxScale;
    int32_t width = 0;
    int32_t height = 0;
    iTexture* colour = nullptr;
    iTexture* depth = nullptr;
    cMesh* quad = nullptr;
    bool drawing = false;
};

}  // namespace Engine
