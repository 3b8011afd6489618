/*
 * Drives the pointer sprite. InitCursor makes the sprite, binds it to the element's transform and
 * starts a one-shot animation. Update re-places the sprite each frame. Once the animation has
 * finished, Update draws a random wait and replays the animation when that wait has passed. Every
 * change of position or scale, and every refresh, ends in Place, which rebuilds the transform from
 * screenPos, the viewport's offset and the scaled sprite size.
 */
#include "engine/ui/cUIMouseCursor.h"

#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/resource/cSpriteAnimationSet.h"

namespace Engine {

namespace {

// A draw runs 0 to 32767, so the wait runs 1 to 3 seconds.
constexpr float kRandPerSecond = 16383.5f;
constexpr float kShortestWait = 1.0f;

}  // namespace

void cUIMouseCursor::Release() {
    sprite.Reset();
    ready = 0;
    screenPos = {};
    idleTimer = idleInterval = 0.0f;
    hotspot = {};
    cUIElementBase::Release();
}

void cUIMouseCursor::Update(float dt) {
    Place();
    cSpriteAnimationSet* animation = sprite.Animation();
    if (animation == nullptr || !animation->Finished()) return;
    // The timer is zero only after init or a restart, so one wait is drawn per blink. For example,
    // a draw of 16383 gives a wait of about 2 seconds.
    if (idleTimer == 0.0f) {
        idleInterval = static_cast<float>(NextRandom(blink_random)) / kRandPerSecond + kShortestWait;
    }
    idleTimer += dt;
    if (idleTimer > idleInterval) RestartAnimation();
}

void cUIMouseCursor::SetPosition(const UIVector2& position) {
    posX = position.x;
    posY = position.y;
    // The position is a fraction of the viewport. In a 1280 x 720 viewport, (0.5, 0.25) puts the
    // corner at (640, 180); posX and posY keep the fractions.
    MoveTo({position.x * ViewportWidth(), position.y * ViewportHeight()});
}

void cUIMouseCursor::SetScale(const UIVector2& scale) {
    scaleX = scale.x;
    scaleY = scale.y;
    Place();
}

void cUIMouseCursor::Refresh() { Place(); }

void cUIMouseCursor::InitCursor(const std::string& texture_set, float cursor_width, float cursor_height,
                                const UIVector2& cursor_hotspot) {
    sprite.Initialise(kSpriteName, cursor_width, cursor_height, texture_set, "", kLayer);
    Init(kName, kMouseCursor);
    // The sprite draws with the element's transform, so each write Place makes to transform moves
    // the sprite.
    sprite.transform = &transform;
    hotspot = cursor_hotspot;
    idleTimer = 0.0f;
    blink_random = RandomSeed();
    sprite.SetCellSize(kCellSize, kCellSize);
    sprite.StartAnimation(kAnimation, 0, kLastFrame, kFrameTime);
    if (cSpriteAnimationSet* animation = sprite.Animation()) {
        animation->SetLooping(false);
        animation->SetPaused(false);
        animation->Play(kAnimation);
    }
    // Ready is set only after the sprite and animation exist.
    ready = 1;
    Place();
}

void cUIMouseCursor::RestartAnimation() {
    idleTimer = 0.0f;
    if (cSpriteAnimationSet* animation = sprite.Animation()) animation->Play(kAnimation);
}

void cUIMouseCursor::MoveTo(const UIVector2& gui_position) {
    screenPos = gui_position;
    Place();
}

// The quad is centred on its origin, so the centre goes half a size right of and below the pointer.
void cUIMouseCursor::Place() {
    // Without a viewport there is no offset.
    const float left = viewport ? viewport->left : 0.0f;
    const float top = viewport ? viewport->top : 0.0f;
    const float half_width = sprite.Width() * scaleX / 2.0f;
    const float half_height = sprite.Height() * scaleY / 2.0f;
    // For a 128 x 128 sprite at scale 1 with screenPos (100, 50) and the viewport at (0, 0), the
    // centre lands at (164, -14).
    const Vector3 centre{left + screenPos.x + half_width, top + screenPos.y - half_height, 0.0f};
    transform = Matrix4x4::Translation(centre) * Matrix4x4::Scaling(Vector3{scaleX, scaleY, 0.0f});
}

}  // namespace Engine
