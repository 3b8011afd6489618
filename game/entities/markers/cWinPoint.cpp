/*
 * Builds a win point from the level or from a caller, keeps it idle until a body named "Kid..."
 * overlaps it, then fades its halo in and sends sparks each frame. Setup clears the trigger state
 * before it creates the model, the body and the hidden halo. The physics callback recovers the
 * owner and passes the kid to TouchedByKid. TouchedByKid sets the kid's won bit on every touch,
 * but shows the halo and starts the camera shot only on the first one. Reset gives the halo back
 * before the entity teardown.
 */
#include "game/entities/markers/cWinPoint.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "game/entities/markers/MarkerParts.h"
#include "game/entities/items/PrefabParts.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/cameras/iCinematicCamera.h"

namespace Game {

namespace {

constexpr float kDegToRad = 0.017453292f;
// The body's half size when the model is missing.
constexpr Engine::Vector3 kFallbackHalf{0.5f, 0.5f, 0.5f};

}  // namespace

bool cWinPoint::SetUpFromLevel(const LevelObjectValues& values) {
    Setup(values.position, values.scale, values.rotation_degrees);
    game_camera = values.game_camera;
    // A level element without a cinematic gets a default-constructed target.
    shot = values.cinematic.value_or(CinematicTarget{});
    return true;
}

void cWinPoint::Setup(const Engine::Vector3& at, const Engine::Vector3& size, float rotation_degrees) {
    // The level loader has made the entity live already; others hand over a pooled one.
    if (name.empty()) {
        Init("Win");
    } else {
        name = "Win";
    }
    position = at;
    scale = size;
    // Only a turn about the vertical axis is kept, so the model and the body stay upright whatever
    // the level gives.
    rotation = Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, rotation_degrees * kDegToRad);
    RebuildWorld();
    // Clearing these here lets a pooled win point start untriggered, with a dark halo and no
    // leftover spark fraction.
    triggered = false;
    timer = 0.0f;
    halo_alpha = 0.0f;
    particle_carry = 0.0f;
    AttachPrefabModel(*this, GAME_ENT_TYPES::WIN_POINT);
    CreateBody();
    MarkerParts::CreateHalo(halo, position, kHaloSize, kHaloHeight);
}

void cWinPoint::CreateBody() {
    physics = Engine::cPhysicsWorld::Instance().CreateObject(kCollisionGroup, MakeModelBox(*this, kFallbackHalf), kBodyName,
                                                             &position);
    // OnCollision casts the owner back to cWinPoint, so the owner is stored as a cWinPoint
    // pointer.
    physics->SetOwner(static_cast<cWinPoint*>(this));
    // With no response, the overlap still reaches the callback but the kid is not pushed away.
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, true);
    physics->SetRestitution(kRestitution);
    physics->SetCallback(&cWinPoint::OnCollision);
}

void cWinPoint::Reset() {
    halo.Reset();  // leaves the billboard list and hands the quad back, when in use
    game_camera = nullptr;
    shot = CinematicTarget{};
    triggered = false;
    timer = 0.0f;
    halo_alpha = 0.0f;
    particle_carry = 0.0f;
    cEntity::Reset();
}

void cWinPoint::Update(float dt) {
    if (triggered) {
        timer += dt;
        // Example: at timer 0.5 the alpha is 0.6 x 0.5 = 0.3; from one second on it stays at 0.6.
        halo_alpha = kHaloAlpha * std::min(1.0f, timer);
        halo.emissive.a = halo_alpha;
        // particle_carry is handed in each frame and is zeroed by Setup and Reset.
        MarkerParts::SendSparks(kSparksPerSecond, dt, position, particle_carry);
    }
    RebuildWorld();
}

void cWinPoint::TouchedByKid(cKid& kid) {
    // The bit is set before the early return, so it is set again on every frame of contact, not
    // only the first.
    kid.status |= cKid::kStatusWon;
    if (triggered) return;
    triggered = true;
    halo.visible = true;
    // dynamic_cast gives null for a null camera or for one that is no iCinematicCamera, and then
    // no shot starts.
    if (auto* camera = dynamic_cast<iCinematicCamera*>(game_camera)) camera->StartShot(shot);
}

std::int32_t cWinPoint::OnCollision(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other) {
    auto* win = static_cast<cWinPoint*>(self->GetOwner());
    if (win == nullptr || other == nullptr || !win->active) return 0;
    // rfind from position 0 only tests whether the name starts with "Kid"; an owner is also needed
    // because it is dereferenced below.
    if (other->GetName().rfind("Kid", 0) != 0 || other->GetOwner() == nullptr) return 0;
    // Only the kid's own body carries a name beginning "Kid", with the kid as its owner.
    win->TouchedByKid(*static_cast<cKid*>(other->GetOwner()));
    // Every path returns 0.
    return 0;
}

}  // namespace Game
