/*
 * Animates one boss ring icon. Setup places it and starts its looping model animation. Each Update
 * rebuilds the icon's rotation and scale from spin and age, then advances both.
 */
#include "game/entities/enemies/cHealthIcon.h"

#include <algorithm>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "game/data/ContentNames.h"
#include "game/entities/items/PrefabParts.h"

namespace Game {

namespace {
const char* const kEntityName = "HealthIcon";
constexpr float kRadians = 0.017453292f;
constexpr float kFullTurn = 360.0f;
}  // namespace

void cHealthIcon::Reset() {
    spin = 0.0f;
    spin_speed = kSpinSpeed;
    age = 0.0f;
    home = {};
    cEntity::Reset();
}

void cHealthIcon::Setup(const Engine::Vector3& at, const Engine::Vector3& size, float angle_degrees) {
    NameAndPlace(*this, kEntityName, at, size, angle_degrees);
    home = at;
    spin = 0.0f;
    spin_speed = kSpinSpeed;
    age = 0.0f;
    AttachPrefabModel(*this, kPrefab);
    if (auto* shown = dynamic_cast<Engine::cModelGfxCmp*>(model)) {
        shown->Play(std::string(Content::kHammerSwing));
        shown->SetLooping(true);
    }
    RebuildWorld();
}

void cHealthIcon::Update(float dt) {
    if (!active) return;
    rotation = Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, spin * kRadians);
    // Growth stops after one second: at age 0.5 the scale is 1, and from age 1 on it stays at 2.
    const float grown = kFullSize * std::min(1.0f, age);
    scale = {grown, grown, grown};
    RebuildWorld();
    age += dt;
    spin += spin_speed * dt;
    // Wraps to 0 and drops the overshoot: 359 plus a 5-degree step gives 364, which becomes 0.
    if (spin > kFullTurn) spin = 0.0f;
}

}  // namespace Game
