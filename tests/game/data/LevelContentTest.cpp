// The numbered levels, each read through the level manager with the real
// entity classes over the shipped GameData (on the null device), and held to
// what a level must give the player: it loads without an error line; the
// kid's path starts where she wakes and ends on the win point, and every leg
// of it is clear of whatever the kid bumps into (walls, fences, solid
// decorations, crates, doors), allowing for her width, but for the locked
// doors she opens with a key taken earlier on the path, and so is every
// chaser's straight run to where the path begins; the spawners (but
// those that send waves by the clock) and the camera trigger lie across the
// path, the trigger before the end, its shot on the win point (a level with a
// chaser has none: the shot would hold the kid while it runs on); every candy
// and key can be walked to, each key with every locked door still shut; the garden is closed, with a catalogued tile under
// everything the camera shows; the checkpoints the level is meant to have; a
// modest number of ghosts.
//
// What the kid can walk is worked out from the loaded bodies: a grid of
// quarter-unit cells, each free when the kid's box standing there overlaps
// no solid body, filled from where she wakes. The last tests break copies of
// a level on purpose (a fence across the path, a candy out of reach, a key
// behind its own door) and check that the survey sees them, so the tests
// cannot pass on a survey that sees nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "engine/physics/iPhysicsCmp.h"
#include "game/data/cLevelManager.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/markers/cCameraTrigger.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/enemies/cSpawnEnemy.h"
#include "game/entities/eGameEntityTypes.h"
#include "tests/game/data/ShippedDataFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/BuildPaths.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
namespace Types = GAME_ENT_TYPES;
using Engine::Vector3;

// The groups whose bodies stop the kid: walls and fences, solid decorations,
// crates and doors.
const std::set<std::string> kSolidGroups = {"Wall", "Decoration", "Destructable", "Door"};
// The ground the camera shows around the kid at 1280 x 720, half each way.
constexpr float kViewHalfX = 11.0f;
constexpr float kViewHalfZ = 8.0f;
// How near the path (or open ground) a candy must lie: a detour, not a search.
constexpr float kCandyReach = 0.5f;
constexpr float kCell = 0.25f;
constexpr std::size_t kMostGhosts = 8;

// A box on the ground plane, from above.
struct Rect {
    float min_x = 0, min_z = 0, max_x = 0, max_z = 0;
    Rect Grown(float by) const { return {min_x - by, min_z - by, max_x + by, max_z + by}; }
    bool Contains(float x, float z) const { return x >= min_x && x <= max_x && z >= min_z && z <= max_z; }
};

Rect RectOf(const Engine::iPhysicsCmp& body) {
    const Engine::cCollisionAABB* box = Engine::cCollisionAABB::Of(body.GetShape());
    if (box == nullptr) return {};
    return {box->min.x, box->min.z, box->max.x, box->max.z};
}

// How far along the segment from a to b (0 to 1, on the ground, x and z) it
// enters r, by clipping its parameter against the two slabs; -1 when it
// passes r by.
float EntryAlong(const Vector3& a, const Vector3& b, const Rect& r) {
    float t0 = 0.0f, t1 = 1.0f;
    const float from[2] = {a.x, a.z}, to[2] = {b.x, b.z};
    const float low[2] = {r.min_x, r.min_z}, high[2] = {r.max_x, r.max_z};
    for (int axis = 0; axis < 2; ++axis) {
        const float d = to[axis] - from[axis];
        if (std::fabs(d) < 1e-6f) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return -1.0f;
            continue;
        }
        float enter = (low[axis] - from[axis]) / d, leave = (high[axis] - from[axis]) / d;
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) return -1.0f;
    }
    return t0;
}

bool SegmentCrosses(const Vector3& a, const Vector3& b, const Rect& r) { return EntryAlong(a, b, r) >= 0.0f; }

float DistanceOnGround(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// What the loaded level holds, from the level manager and the physics world.
struct Survey {
    Vector3 kid_start;
    float kid_half_width = 0.0f;
    std::vector<Vector3> path;
    std::vector<std::pair<std::string, Rect>> solids;
    std::vector<Vector3> candy;
    std::vector<Vector3> keys;
    // The locked doors' bodies, kept apart from the solids: the kid opens them.
    std::vector<Rect> locks;
    std::vector<Vector3> win_points;
    std::vector<const cCameraTrigger*> camera_triggers;
    std::vector<const cSpawnEnemy*> spawners;
    std::vector<Rect> challenge_points;
    // Each challenge door with the spawner that holds it, or null for one placed on its own.
    std::vector<std::pair<const Engine::iBaseEntity*, const cSpawnEnemy*>> challenge_doors;
    std::size_t checkpoints = 0;
    std::set<const Engine::iBaseEntity*> ghosts;
    // Where the chasers stand, placed or held by spawners.
    std::vector<Vector3> chasers;
    Rect floor;
};

bool IsGhost(std::int32_t type) {
    return type == Types::DUMB_ENEMY || type == Types::DUMB_ENEMY_FAST || type == Types::DUMB_ENEMY_HP;
}

void SurveyEntities(const cLevelManager& levels, Survey& survey) {
    for (Engine::iBaseEntity* entity : levels.level_entities) {
        const auto* placed = dynamic_cast<const Engine::cEntity*>(entity);
        const std::int32_t type = entity->GetType();
        if (type == Types::COLLECTABLE) survey.candy.push_back(placed->position);
        if (type == Types::KEY) survey.keys.push_back(placed->position);
        if (type == Types::LOCKED_DOOR && placed->physics != nullptr) survey.locks.push_back(RectOf(*placed->physics));
        if (type == Types::WIN_POINT) survey.win_points.push_back(placed->position);
        if (type == Types::CHECK_POINT) ++survey.checkpoints;
        if (type == Types::CAMERA_TRIGGER) survey.camera_triggers.push_back(dynamic_cast<cCameraTrigger*>(entity));
        if (IsGhost(type)) survey.ghosts.insert(entity);
        if (type == Types::CHALLENGE_POINT && placed->physics != nullptr) {
            survey.challenge_points.push_back(RectOf(*placed->physics));
        }
        if (type == Types::DOOR) survey.challenge_doors.emplace_back(entity, nullptr);
        if (type == Types::CHASER_ENEMY) survey.chasers.push_back(placed->position);
        if (const auto* spawner = dynamic_cast<const cSpawnEnemy*>(entity)) {
            survey.spawners.push_back(spawner);
            for (const Engine::iBaseEntity* held : spawner->Enemies()) {
                if (IsGhost(held->GetType())) survey.ghosts.insert(held);
                if (held->GetType() == Types::CHASER_ENEMY) {
                    survey.chasers.push_back(dynamic_cast<const Engine::cEntity*>(held)->position);
                }
            }
        }
    }
    for (auto& [door, holder] : survey.challenge_doors) {
        for (const cSpawnEnemy* spawner : survey.spawners) {
            const auto& held = spawner->Enemies();
            if (std::find(held.begin(), held.end(), door) != held.end()) holder = spawner;
        }
    }
}

void SurveyBodies(Survey& survey, const std::set<const Engine::iPhysicsCmp*>& locks) {
    for (Engine::iPhysicsCmp* body : Engine::cPhysicsWorld::Instance().GetObjects()) {
        if (locks.count(body) != 0) continue;
        if (body->GetGroupName() == "Kid") {
            const Rect kid = RectOf(*body);
            survey.kid_half_width = std::max(kid.max_x - kid.min_x, kid.max_z - kid.min_z) * 0.5f;
        }
        const bool solid = kSolidGroups.count(body->GetGroupName()) != 0 &&
                           !body->HasFlag(Engine::ePhysicsFlags::NoResponse) &&
                           !body->HasFlag(Engine::ePhysicsFlags::Disabled);
        if (solid) survey.solids.emplace_back(body->GetName(), RectOf(*body));
    }
}

// The ground the tile layer covers: each tile is centred on its cell.
Rect FloorOf(const cTileLayerCells& cells) {
    const float size = static_cast<float>(cModelCatalogue::Instance().TileSize());
    if (cells.Width() == 0 || cells.Height() == 0) return {};
    const Vector3 first = cells.TilePosition(0, 0, size);
    const Vector3 last = cells.TilePosition(cells.Width() - 1, cells.Height() - 1, size);
    return Rect{first.x, first.z, last.x, last.z}.Grown(size * 0.5f);
}

Survey TakeSurvey() {
    const cLevelManager& levels = cLevelManager::Instance();
    Survey survey;
    survey.floor = FloorOf(levels.tile_cells);
    if (const auto* kid = dynamic_cast<const Engine::cEntity*>(levels.kid)) survey.kid_start = kid->position;
    survey.path = levels.waypoints;
    SurveyEntities(levels, survey);
    std::set<const Engine::iPhysicsCmp*> lock_bodies;
    for (Engine::iBaseEntity* entity : levels.level_entities) {
        if (entity->GetType() == Types::LOCKED_DOOR) lock_bodies.insert(dynamic_cast<Engine::cEntity*>(entity)->physics);
    }
    SurveyBodies(survey, lock_bodies);
    return survey;
}

// ---- Where the kid can walk ------------------------------------------------------

// Quarter-unit cells over a square, each free when the kid's box centred on
// it touches no solid body; FillFrom marks the cells reached from one.
class WalkableGrid {
public:
    WalkableGrid(const Survey& survey, const Rect& area, bool doors_locked) : area(area) {
        columns = static_cast<int>((area.max_x - area.min_x) / kCell) + 1;
        rows = static_cast<int>((area.max_z - area.min_z) / kCell) + 1;
        free.assign(static_cast<std::size_t>(columns * rows), 1);
        for (const auto& [name, rect] : survey.solids) Block(rect.Grown(survey.kid_half_width));
        if (doors_locked) {
            for (const Rect& lock : survey.locks) Block(lock.Grown(survey.kid_half_width));
        }
        reached.assign(free.size(), 0);
    }

    void FillFrom(const Vector3& start) {
        std::vector<int> pending{Index(start.x, start.z)};
        if (pending.front() < 0 || !free[pending.front()]) return;
        reached[pending.front()] = 1;
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int c = at % columns, r = at / columns;
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& step : steps) {
                const int nc = c + step[0], nr = r + step[1];
                if (nc < 0 || nr < 0 || nc >= columns || nr >= rows) continue;
                const int next = nr * columns + nc;
                if (free[next] && !reached[next]) {
                    reached[next] = 1;
                    pending.push_back(next);
                }
            }
        }
    }

    // Whether a reached cell lies within reach of (x, z).
    bool ReachedNear(float x, float z, float reach) const {
        for (float dz = -reach; dz <= reach; dz += kCell) {
            for (float dx = -reach; dx <= reach; dx += kCell) {
                const int at = Index(x + dx, z + dz);
                if (at >= 0 && reached[at]) return true;
            }
        }
        return false;
    }

    // The smallest rectangle round every reached cell.
    Rect ReachedBounds() const {
        Rect bounds{1e9f, 1e9f, -1e9f, -1e9f};
        for (int at = 0; at < columns * rows; ++at) {
            if (!reached[at]) continue;
            const float x = area.min_x + (at % columns) * kCell, z = area.min_z + (at / columns) * kCell;
            bounds = {std::min(bounds.min_x, x), std::min(bounds.min_z, z), std::max(bounds.max_x, x),
                      std::max(bounds.max_z, z)};
        }
        return bounds;
    }

private:
    int Index(float x, float z) const {
        const int c = static_cast<int>(std::lround((x - area.min_x) / kCell));
        const int r = static_cast<int>(std::lround((z - area.min_z) / kCell));
        if (c < 0 || r < 0 || c >= columns || r >= rows) return -1;
        return r * columns + c;
    }

    void Block(const Rect& rect) {
        for (int r = 0; r < rows; ++r) {
            const float z = area.min_z + r * kCell;
            if (z < rect.min_z || z > rect.max_z) continue;
            for (int c = 0; c < columns; ++c) {
                if (rect.Contains(area.min_x + c * kCell, z)) free[r * columns + c] = 0;
            }
        }
    }

    Rect area;
    int columns = 0, rows = 0;
    std::vector<char> free, reached;
};

// Each leg of the path that runs into a solid body (grown by the kid's half
// width), as "leg n: body".
std::vector<std::string> BlockedLegs(const Survey& survey) {
    std::vector<std::string> blocked;
    for (std::size_t leg = 0; leg + 1 < survey.path.size(); ++leg) {
        for (const auto& [name, rect] : survey.solids) {
            if (SegmentCrosses(survey.path[leg], survey.path[leg + 1], rect.Grown(survey.kid_half_width))) {
                blocked.push_back("leg " + std::to_string(leg) + ": " + name);
            }
        }
    }
    return blocked;
}

// Each leg of the path through a locked door that no key taken earlier on the
// path opens (a key counts as taken at the waypoint it lies on), as "leg n".
std::vector<std::string> LocksBeforeKeys(const Survey& survey) {
    std::vector<std::string> shut;
    std::size_t keys_held = 0;
    for (std::size_t leg = 0; leg + 1 < survey.path.size(); ++leg) {
        for (const Vector3& key : survey.keys) {
            if (DistanceOnGround(key, survey.path[leg]) < 1.0f) ++keys_held;
        }
        for (const Rect& lock : survey.locks) {
            if (!SegmentCrosses(survey.path[leg], survey.path[leg + 1], lock.Grown(survey.kid_half_width))) continue;
            if (keys_held == 0) {
                shut.push_back("leg " + std::to_string(leg));
            } else {
                --keys_held;
            }
        }
    }
    return shut;
}

// The length of the path from the first leg that crosses r to the end; -1
// when no leg crosses it.
float PathLeftAfter(const Survey& survey, const Rect& r) {
    float left = -1.0f;
    for (std::size_t leg = survey.path.size() - 1; leg-- > 0;) {
        const float length = DistanceOnGround(survey.path[leg], survey.path[leg + 1]);
        left = left < 0.0f ? 0.0f : left;
        left += length;
        if (SegmentCrosses(survey.path[leg], survey.path[leg + 1], r)) return left;
    }
    return -1.0f;
}

// The length of the path walked before it first enters r; -1 when it never does.
float PathBefore(const Survey& survey, const Rect& r) {
    float walked = 0.0f;
    for (std::size_t leg = 0; leg + 1 < survey.path.size(); ++leg) {
        const float length = DistanceOnGround(survey.path[leg], survey.path[leg + 1]);
        const float entry = EntryAlong(survey.path[leg], survey.path[leg + 1], r);
        if (entry >= 0.0f) return walked + entry * length;
        walked += length;
    }
    return -1.0f;
}

// ---- The table of levels ---------------------------------------------------------

struct LevelCase {
    const char* name;
    std::size_t checkpoints;  // levels 0, 2, 5 and 8 have none: a win untouched by one counts there
    std::size_t spawners;
    std::size_t keys;  // as many locked doors as keys
};

void PrintTo(const LevelCase& level, std::ostream* out) { *out << level.name; }

const LevelCase kLevels[] = {
    {"Level0", 0, 1, 0},
    {"Level1", 1, 1, 1},
    {"Level2", 0, 1, 0},
    {"Level3", 1, 1, 0},
    {"Level4", 1, 1, 0},
    {"Level5", 0, 3, 0},
    {"Level6", 1, 5, 0},
    {"Level7", 1, 3, 1},
    {"Level8", 0, 5, 0},
    {"Level9", 1, 8, 1},
    {"Level10", 1, 1, 0},
};

class LevelContentTest : public ShippedDataFixture, public ::testing::WithParamInterface<LevelCase> {
protected:
    void SetUp() override {
        ShippedDataFixture::SetUp();
        ASSERT_TRUE(Load(GetParam().name));
    }

    // The walkable grid over the floor, filled from where the kid wakes.
    static WalkableGrid Walk(const Survey& survey, bool doors_locked) {
        WalkableGrid grid(survey, survey.floor, doors_locked);
        grid.FillFrom(survey.kid_start);
        return grid;
    }
};

INSTANTIATE_TEST_SUITE_P(Shipped, LevelContentTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The levels as shipped -------------------------------------------------------

TEST_P(LevelContentTest, LoadsThroughTheLevelManagerWithoutAnErrorLine) {
    const cLevelManager& levels = cLevelManager::Instance();
    EXPECT_NE(levels.kid, nullptr);
    EXPECT_NE(levels.tile_layer, nullptr);
    EXPECT_FALSE(levels.decorations.empty());
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

TEST_P(LevelContentTest, TheKidsPathRunsFromWhereSheWakesToTheWinPoint) {
    const Survey survey = TakeSurvey();
    ASSERT_GE(survey.path.size(), 2u);
    ASSERT_EQ(survey.win_points.size(), 1u);
    EXPECT_LT(DistanceOnGround(survey.path.front(), survey.kid_start), 1.0f);
    EXPECT_LT(DistanceOnGround(survey.path.back(), survey.win_points.front()), 1.0f);
}

TEST_P(LevelContentTest, EveryLegOfThePathIsClearOfWhatStopsTheKid) {
    const Survey survey = TakeSurvey();
    // The survey sees the garden's walls and its solid props, and the kid's width.
    const auto walls = std::count_if(survey.solids.begin(), survey.solids.end(),
                                     [](const auto& solid) { return solid.first == "Fence"; });
    EXPECT_GE(walls, 4);
    EXPECT_GT(survey.solids.size(), static_cast<std::size_t>(walls));
    EXPECT_GT(survey.kid_half_width, 0.2f);
    EXPECT_EQ(BlockedLegs(survey), std::vector<std::string>{});
}

TEST_P(LevelContentTest, EveryLockedDoorOnThePathComesAfterItsKey) {
    const Survey survey = TakeSurvey();
    EXPECT_EQ(survey.keys.size(), GetParam().keys);
    EXPECT_EQ(survey.locks.size(), GetParam().keys);
    EXPECT_EQ(LocksBeforeKeys(survey), std::vector<std::string>{});
}

TEST_P(LevelContentTest, TheSpawnersAndTheCameraTriggerLieAcrossThePathBeforeTheEnd) {
    const Survey survey = TakeSurvey();
    ASSERT_EQ(survey.win_points.size(), 1u);
    const Vector3 win = survey.win_points.front();

    ASSERT_EQ(survey.spawners.size(), GetParam().spawners);
    for (const cSpawnEnemy* spawner : survey.spawners) {
        EXPECT_FALSE(spawner->Enemies().empty());
        // A spawner that sends waves by the clock has no box to walk into.
        if (spawner->GetType() == Types::TIME_SPAWN_ENEMY) continue;
        ASSERT_NE(spawner->physics, nullptr);
        EXPECT_GT(PathLeftAfter(survey, RectOf(*spawner->physics)), 0.0f) << "the kid walks into the spawner";
    }

    // A shot holds the kid still while a chaser runs on along her path: a
    // level with a chaser shows its end by the win point's own shot alone.
    if (!survey.chasers.empty()) {
        EXPECT_EQ(survey.camera_triggers.size(), 0u) << "a camera trigger would hold the kid before her chaser";
        return;
    }
    ASSERT_EQ(survey.camera_triggers.size(), 1u);
    const cCameraTrigger& trigger = *survey.camera_triggers.front();
    ASSERT_NE(trigger.physics, nullptr);
    const Rect box = RectOf(*trigger.physics);
    EXPECT_FALSE(box.Contains(win.x, win.z));
    const float left = PathLeftAfter(survey, box);
    EXPECT_GE(left, 8.0f) << "the shot comes a little before the end, not at it";
    EXPECT_LE(left, 40.0f) << "and not so early that the player forgets it";
    EXPECT_LT(DistanceOnGround(trigger.shot.target, win), 1.0f) << "the shot looks at the win point";
    EXPECT_GT(trigger.shot.distance, 10.0f);
    EXPECT_EQ(trigger.game_camera, cLevelManager::Instance().game_camera);
}

// A challenge door stands only while a challenge runs, so each one must rise
// from a spawner that the kid walks into after she has started the challenge:
// one placed on its own would rise at the start and sink again at once.
TEST_P(LevelContentTest, EveryChallengeDoorRisesFromASpawnerThePathMeetsAfterAChallengePoint) {
    const Survey survey = TakeSurvey();
    float challenge_starts = -1.0f;
    for (const Rect& point : survey.challenge_points) {
        const float before = PathBefore(survey, point);
        EXPECT_GE(before, 0.0f) << "the path crosses every challenge point";
        if (before >= 0.0f && (challenge_starts < 0.0f || before < challenge_starts)) challenge_starts = before;
    }
    for (const auto& [door, holder] : survey.challenge_doors) {
        ASSERT_NE(holder, nullptr) << "a challenge door placed on its own";
        ASSERT_NE(holder->physics, nullptr);
        ASSERT_GE(challenge_starts, 0.0f) << "a challenge door in a level with no challenge point on the path";
        EXPECT_GT(PathBefore(survey, RectOf(*holder->physics)), challenge_starts)
            << "the doors rise only once the challenge runs";
    }
}

// A chaser runs straight to where the path begins before it follows it: a
// solid body on that first run would hold it there for good.
TEST_P(LevelContentTest, EveryChaserRunsClearToWhereThePathBegins) {
    const Survey survey = TakeSurvey();
    ASSERT_FALSE(survey.path.empty());
    for (const Vector3& chaser : survey.chasers) {
        for (const auto& [name, rect] : survey.solids) {
            EXPECT_FALSE(SegmentCrosses(chaser, survey.path.front(), rect.Grown(survey.kid_half_width)))
                << "the chaser at " << chaser.x << ", " << chaser.z << " runs into " << name;
        }
    }
}

TEST_P(LevelContentTest, EveryCandyAndTheWinPointCanBeWalkedTo) {
    const Survey survey = TakeSurvey();
    EXPECT_GE(survey.candy.size(), 10u);
    EXPECT_EQ(survey.candy.size(), cLevelManager::Instance().candy_total);
    const WalkableGrid walk = Walk(survey, false);
    for (const Vector3& candy : survey.candy) {
        EXPECT_TRUE(walk.ReachedNear(candy.x, candy.z, kCandyReach)) << candy.x << ", " << candy.z;
    }
    ASSERT_EQ(survey.win_points.size(), 1u);
    EXPECT_TRUE(walk.ReachedNear(survey.win_points.front().x, survey.win_points.front().z, kCandyReach));
}

TEST_P(LevelContentTest, EveryKeyCanBeWalkedToWithTheDoorsStillLocked) {
    const Survey survey = TakeSurvey();
    const WalkableGrid walk = Walk(survey, true);
    for (const Vector3& key : survey.keys) {
        EXPECT_TRUE(walk.ReachedNear(key.x, key.z, kCandyReach)) << key.x << ", " << key.z;
    }
    if (!survey.locks.empty()) {
        EXPECT_FALSE(walk.ReachedNear(survey.win_points.front().x, survey.win_points.front().z, kCandyReach))
            << "the locked door shuts the way to the win point";
    }
}

// The kid cannot leave the garden, and wherever she stands the camera sees floor.
TEST_P(LevelContentTest, TheGardenIsClosedAndFlooredAsFarAsTheCameraSees) {
    const Survey survey = TakeSurvey();
    const WalkableGrid walk = Walk(survey, false);
    const Rect seen = walk.ReachedBounds();
    ASSERT_LE(seen.min_x, seen.max_x) << "the kid wakes on open ground";
    const Rect in_view{seen.min_x - kViewHalfX, seen.min_z - kViewHalfZ, seen.max_x + kViewHalfX,
                       seen.max_z + kViewHalfZ};
    EXPECT_TRUE(survey.floor.Contains(in_view.min_x, in_view.min_z) &&
                survey.floor.Contains(in_view.max_x, in_view.max_z))
        << "reached " << seen.min_x << ".." << seen.max_x << " x " << seen.min_z << ".." << seen.max_z;
    const cTileLayerCells& cells = cLevelManager::Instance().tile_cells;
    const auto tile_kinds = static_cast<int>(cModelCatalogue::Instance().Tiles().size());
    int bare = 0;
    for (int row = 0; row < cells.Height(); ++row) {
        for (int column = 0; column < cells.Width(); ++column) {
            const int cell = cells.Cell(column, row);
            bare += cell == 0 || cell > tile_kinds ? 1 : 0;
        }
    }
    EXPECT_EQ(bare, 0) << "every cell holds a catalogued tile";
}

TEST_P(LevelContentTest, HasItsCheckpointsAndAModestNumberOfGhosts) {
    const Survey survey = TakeSurvey();
    EXPECT_EQ(survey.checkpoints, GetParam().checkpoints);
    EXPECT_GE(survey.ghosts.size(), 3u);
    EXPECT_LE(survey.ghosts.size(), kMostGhosts);
}

// ---- Copies broken on purpose ----------------------------------------------------

class BrokenLevelTest : public ShippedDataFixture {
protected:
    // The shipped level's text with extra elements before its end, loaded from a copy.
    Survey LoadBroken(const std::string& name, const std::string& extra) {
        return LoadRewritten(name, [&extra](std::string& text) {
            const std::size_t end = text.rfind("</LevelRoot>");
            ASSERT_NE(end, std::string::npos);
            text.insert(end, extra);
        });
    }

    template <typename Edit>
    Survey LoadRewritten(const std::string& name, Edit edit) {
        std::ifstream shipped_file(fs::path(TestSupport::SourceDir()) / "GameData/Level" / (name + ".xml"));
        std::string text((std::istreambuf_iterator<char>(shipped_file)), std::istreambuf_iterator<char>());
        edit(text);
        fs::create_directories(dir.Path() / "broken");
        std::ofstream(dir.Path() / "broken" / (name + ".xml")) << text;
        Unload();
        EXPECT_TRUE(Load(name, dir.File("broken/")));
        return TakeSurvey();
    }
};

// A fence across the first leg and a candy beyond the garden's wall: the
// survey must see both, or the tests above prove nothing.
TEST_F(BrokenLevelTest, TheSurveySeesAFenceAcrossThePathAndACandyOutOfReach) {
    ASSERT_TRUE(Load("Level0"));
    const Survey shipped = TakeSurvey();
    ASSERT_GE(shipped.path.size(), 2u);
    const Vector3 middle = (shipped.path[0] + shipped.path[1]) * 0.5f;
    const Rect& floor = shipped.floor;
    std::ostringstream extra;
    extra << "<Fence posX=\"" << middle.x << "\" posY=\"-0.9\" posZ=\"" << middle.z
          << "\" scaleX=\"3\" scaleY=\"2\" scaleZ=\"3\" />\n"
          << "<Collectable posX=\"" << floor.max_x - 1.0f << "\" posY=\"-0.9\" posZ=\"" << floor.max_z - 1.0f
          << "\" />\n";
    const Survey broken = LoadBroken("Level0", extra.str());
    const std::vector<std::string> blocked = BlockedLegs(broken);
    ASSERT_EQ(blocked.size(), 1u);
    EXPECT_EQ(blocked.front(), "leg 0: Fence");
    WalkableGrid walk(broken, broken.floor, false);
    walk.FillFrom(broken.kid_start);
    EXPECT_FALSE(walk.ReachedNear(floor.max_x - 1.0f, floor.max_z - 1.0f, kCandyReach));
}

// Level1's key moved onto the win point, behind the gate it opens: the key
// cannot be reached with the gate shut, and the path meets the gate keyless.
TEST_F(BrokenLevelTest, TheSurveySeesAKeyBehindItsOwnDoor) {
    ASSERT_TRUE(Load("Level1"));
    const Survey shipped = TakeSurvey();
    ASSERT_EQ(shipped.keys.size(), 1u);
    ASSERT_EQ(shipped.win_points.size(), 1u);
    const Vector3 key = shipped.keys.front(), win = shipped.win_points.front();
    const Survey broken = LoadRewritten("Level1", [&](std::string& text) {
        std::ostringstream was, now;
        was << "<Key posX=\"" << key.x << "\" posY=\"-0.9\" posZ=\"" << key.z << "\"";
        now << "<Key posX=\"" << win.x << "\" posY=\"-0.9\" posZ=\"" << win.z << "\"";
        const std::size_t at = text.find(was.str());
        ASSERT_NE(at, std::string::npos) << was.str();
        text.replace(at, was.str().size(), now.str());
    });
    ASSERT_EQ(broken.keys.size(), 1u);
    WalkableGrid walk(broken, broken.floor, true);
    walk.FillFrom(broken.kid_start);
    EXPECT_FALSE(walk.ReachedNear(broken.keys.front().x, broken.keys.front().z, kCandyReach));
    EXPECT_EQ(LocksBeforeKeys(broken).size(), 1u);
}

}  // namespace
}  // namespace Game
