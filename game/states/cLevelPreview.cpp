/*
 * Shows one level as a backdrop, frames the camera so all of the level's placed objects fit, and
 * on leaving writes the camera's view-projection beside the saved picture. Enter loads the enemy
 * table and starts particles and global effects; framing runs only if the backdrop could show the
 * level. MeasureLevel takes a bounding box over the kid, the level entities, the decorations and
 * the waypoints of the level manager. FittingDistance turns the box into an eye distance, and
 * FrameTheLevel sets the camera from it. Exit writes the projection before clearing anything,
 * because the projection needs the backdrop's camera.
 */
#include "game/states/cLevelPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/core/Matrix4x4.h"
#include "engine/core/cLog.h"
#include "engine/entity/cEntity.h"
#include "engine/particles/cParticleManager.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/data/cLevelManager.h"
#include "game/entities/cameras/cDevCamera.h"
#include "game/entities/effects/cGlobalEffects.h"

namespace Game {

namespace {
// Pi over 180; std::tan and std::sin take radians.
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

void cLevelPreview::Enter() {
    // The level's ghosts take their numbers from the enemy table, as in play.
    cEnemyStatsTable::Instance().Load("GameData/XML_Game/GameStats/", "EnemyStats.xml");
    Engine::cGUIManager::Instance().HideCursor();
    Engine::cParticleManager::Instance().Start();
    cGlobalEffects::Instance().Create();
    if (!backdrop.Show(level)) {
        Engine::LogError("Preview: the level " + level + " could not be shown; the picture stays empty");
        // On failure the state still runs: Update and Exit go on with an empty picture, and no
        // framing is done.
        return;
    }
    FrameTheLevel();
    Engine::LogEngine("Preview: the level " + level + " is framed from above");
}

void cLevelPreview::Update(float dt) { backdrop.Update(dt); }

void cLevelPreview::Exit() {
    // Written first, while the backdrop and its camera still exist; after Clear there would be
    // nothing to read.
    WriteProjection();
    Engine::cParticleManager::Instance().Clear();
    cGlobalEffects::Instance().Forget();
    backdrop.Clear();
}

// ---- Framing ----------------------------------------------------------------------

void cLevelPreview::FrameTheLevel() {
    cDevCamera* camera = backdrop.Camera();
    // Without a camera, the backdrop's own view stays.
    if (camera == nullptr) return;
    const sGround ground = MeasureLevel();
    // An aspect of zero or less falls back to 16:9, so FittingDistance never divides by a zero
    // half width.
    const float aspect = camera->aspect > 0.0f ? camera->aspect : 16.0f / 9.0f;
    const float distance = FittingDistance(ground, aspect);
    camera->fieldOfView = kFieldOfView;
    // The far plane is pushed out to at least twice the eye's distance, so the level around the
    // target is not clipped. It is never pulled in.
    camera->far = std::max(camera->far, 2.0f * distance);
    camera->SetTarget(ground.centre);
    // The eye starts distance away from the centre along z; the orbit calls then turn it to the
    // kAzimuth and kLatitude angles around the target.
    camera->SetEye(ground.centre + Engine::Vector3{0.0f, 0.0f, distance});
    camera->SetOrbitAzimuth(kAzimuth);
    camera->SetOrbitLatitude(kLatitude);
}

std::string cLevelPreview::ProjectionPath(const std::string& picture_path) {
    const std::size_t slash = picture_path.find_last_of('/');
    const std::size_t dot = picture_path.find_last_of('.');
    // The extension is cut only at a dot after the last slash. "shots/level0.png" gives
    // "shots/level0.projection.txt", while "shots.v2/level0" has no extension and gives
    // "shots.v2/level0.projection.txt".
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_extension ? picture_path.substr(0, dot) : picture_path) + ".projection.txt";
}

// As the picture was taken: the camera fits its aspect to the window every frame.
void cLevelPreview::WriteProjection() const {
    const cDevCamera* camera = backdrop.Camera();
    // Without a camera or a picture path, nothing is written and nothing is logged.
    if (camera == nullptr || picture.empty()) return;
    // Projection times view, in that order, gives the single matrix that takes a world point to
    // clip space.
    const Engine::Matrix4x4 view_projection = camera->ProjectionMatrix() * camera->ViewMatrix();
    const std::string path = ProjectionPath(picture);
    std::ofstream file(path);
    file << "# clip = M * (x, y, z, 1) for the picture of " << level << "; the four rows of M\n";
    for (const auto& row : view_projection.m) {
        char line[128];
        // Nine significant digits carry a float back exactly; 128 bytes hold four such numbers
        // with their spaces.
        std::snprintf(line, sizeof line, "%.9g %.9g %.9g %.9g\n", static_cast<double>(row[0]),
                      static_cast<double>(row[1]), static_cast<double>(row[2]), static_cast<double>(row[3]));
        file << line;
    }
    // The stream's state after all writes covers both a file that would not open and a write that
    // failed.
    if (!file) Engine::LogError("Preview: the projection could not be written to " + path);
}

cLevelPreview::sGround cLevelPreview::MeasureLevel() {
    const cLevelManager& levels = cLevelManager::Instance();
    constexpr float kHuge = std::numeric_limits<float>::max();
    // low starts at the largest float and high at its negative, so the first point taken sets
    // both.
    Engine::Vector3 low{kHuge, kHuge, kHuge};
    Engine::Vector3 high{-kHuge, -kHuge, -kHuge};
    auto take = [&](const Engine::Vector3& p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    };
    auto take_entity = [&](const Engine::iBaseEntity* entity) {
        // Only cEntity objects have a position. Other entities, and a null kid, are skipped, since
        // dynamic_cast of null gives null.
        if (const auto* placed = dynamic_cast<const Engine::cEntity*>(entity)) take(placed->position);
    };
    take_entity(levels.kid);
    for (const Engine::iBaseEntity* entity : levels.level_entities) take_entity(entity);
    for (const auto& [name, decoration] : levels.decorations) take_entity(decoration);
    for (const Engine::Vector3& point : levels.waypoints) take(point);
    // If nothing was taken, low stays above high, and the result is a default sGround with zero
    // width and depth.
    if (low.x > high.x) return {};
    // The centre is the middle of the box in x and z, but its lowest y.
    return {{(low.x + high.x) / 2.0f, low.y, (low.z + high.z) / 2.0f}, high.x - low.x, high.z - low.z};
}

// Seen from far away the ground is nearly a parallel projection: its width
// fills the horizontal angle, its depth foreshortened by the elevation the
// vertical one.
float cLevelPreview::FittingDistance(const sGround& ground, float aspect) {
    // Example: the field of view of 10 gives half_height = tan 5° ≈ 0.0875, and at 16:9 half_width
    // ≈ 0.1555. Ground 40 wide needs 20 / 0.1555 ≈ 128.6. Ground 30 deep needs 30 × sin 55°
    // (0.819) × 0.5 / 0.0875 ≈ 140.4. The larger, times 1.08, gives ≈ 151.6.
    const float half_height = std::tan(kFieldOfView * 0.5f * kDegreesToRadians);
    const float half_width = half_height * aspect;
    const float for_width = ground.width * 0.5f / half_width;
    const float for_depth = ground.depth * std::sin(kLatitude * kDegreesToRadians) * 0.5f / half_height;
    // The floor of 1.0 keeps an empty level at a distance of 1.08 rather than zero.
    return std::max({for_width, for_depth, 1.0f}) * kMargin;
}

}  // namespace Game
