/*
 * Couples a cEditorLevel, which holds the data, with live entities built from it for display and
 * picking. Each edit snapshots the level and changes it. It then either rebuilds all entities
 * (ReleaseEntities, then BuildEntities) or replaces just the one it touched, and finally Commit
 * records the snapshot in history and marks the level unsaved. Entities, indicators, waypoint
 * marks and tile entities are held in maps and lists keyed by record id and destroyed through the
 * game factory. Drags change the level and entity live between BeginDrag and EndDrag, and they
 * record one history step only at the end, if anything changed.
 */
#include "game/editor/cSceneEditor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/AABB.h"
#include "engine/core/Quaternion.h"
#include "engine/core/cLog.h"
#include "engine/entity/cEntity.h"
#include "engine/entity/eEngineEntityTypes.h"
#include "engine/physics/GeometricQueries.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "game/data/cLevelManager.h"
#include "game/data/cLevelWriter.h"
#include "game/editor/EditorIndicators.h"
#include "game/editor/LevelFiles.h"
#include "game/entities/WireModels.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/iLevelSpawner.h"
#include "game/entities/scenery/cDecoration.h"

namespace Game {

namespace {

namespace Types = GAME_ENT_TYPES;

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kQuarterTurn = 90.0f;
constexpr float kFullTurn = 360.0f;
// The first shots of a placed win point and camera trigger (degrees and units).
constexpr float kWinShotAzimuth = 0.0f;
constexpr float kWinShotLatitude = 89.0f;
constexpr float kWinShotDistance = 5.0f;
constexpr float kTriggerShotAzimuth = -60.0f;
constexpr float kTriggerShotLatitude = 40.0f;
constexpr float kTriggerShotDistance = 45.0f;
// Half the side of the box picked for an object that shows no model.
constexpr float kBareHalfSize = 0.5f;

// Only these two kinds hold other records; cEditorLevel's Add and MoveInto apply the same test.
bool Holds(std::int32_t type) { return type == Types::SPAWN_ENEMY || type == Types::TIME_SPAWN_ENEMY; }

// Cameras and the target box are never picked.
bool Pickable(std::int32_t type) {
    return type != Types::GAME_CAMERA && type != Types::DEV_CAMERA && type != Types::TARGET_BOX;
}

cLevelManager::Reach ReachOf(std::int32_t type) {
    const cLevelManager::ElementKind* kind = cLevelManager::KindOf(EntityTypeId::FromValue(type));
    // For a type the manager has no kind for, position, scale and rotation are all applied.
    return kind != nullptr ? kind->reach : cLevelManager::Reach{true, true, true};
}

// The distance along ray to where it enters entity's bounds: its indicator's
// box, its model's bounding sphere, or a small box about its position when it
// shows no model.
std::optional<float> HitDistance(const Engine::cEntity& entity, const Engine::Ray& ray, const sEditorRecord& record) {
    float distance = 0.0f;
    // An object with an indicator is hit only through its indicator box; its model is not tested,
    // even when the box is missed.
    if (const std::optional<sIndicatorKind> kind = IndicatorKindOf(record.type)) {
        if (Engine::RayBoxDistance(IndicatorBox(*kind, record.values.position, record.values.scale), ray, distance)) {
            return distance;
        }
        return std::nullopt;
    }
    if (const auto* model = dynamic_cast<const Engine::cModelGfxCmp*>(entity.model)) {
        const Engine::Vector4 sphere = model->WorldBoundingSphere();
        // A radius of zero or below means the model offers no usable sphere, so the bare box below
        // is tried instead.
        if (sphere.w > 0.0f) {
            if (Engine::RaySphereDistance(sphere, ray, distance)) return distance;
            return std::nullopt;
        }
    }
    const Engine::Vector3 half{kBareHalfSize, kBareHalfSize, kBareHalfSize};
    if (Engine::RayBoxDistance({entity.position - half, entity.position + half}, ray, distance)) return distance;
    return std::nullopt;
}

}  // namespace

cSceneEditor::cSceneEditor() = default;

cSceneEditor::~cSceneEditor() = default;

// ---- The level file ----------------------------------------------------------------

bool cSceneEditor::Open(const std::string& level_name) {
    // Entities are released before the level is replaced, because they were made from the old
    // records.
    ReleaseEntities();
    const bool read = level.Read(LevelFilePath(folder, level_name));
    // The name is taken and entities are built even when the read fails, leaving an empty level
    // under this file's name.
    name = level_name;
    history.Clear();
    unsaved = false;
    BuildEntities();
    return read;
}

bool cSceneEditor::Recover(const std::string& level_name) {
    ReleaseEntities();
    const bool read = level.Read(AutosavePath(folder, level_name));
    name = level_name;
    history.Clear();
    // A recovered level counts as unsaved, since it has not been written to its own level file.
    unsaved = read;
    BuildEntities();
    if (read) Engine::LogEngine("Editor: " + level_name + " recovered from its autosave");
    return read;
}

bool cSceneEditor::Save(const std::string& typed_name) {
    const std::optional<std::string> safe = SanitiseLevelName(typed_name);
    if (!safe) {
        Engine::LogError("Editor: \"" + typed_name + "\" leaves no level name; nothing saved");
        return false;
    }
    if (!level.Write(LevelFilePath(folder, *safe))) return false;
    // The sanitised name, not the typed one, becomes the level's name. On a failed write, name and
    // unsaved are left as they were.
    name = *safe;
    unsaved = false;
    Engine::LogEngine("Editor: saved " + LevelFilePath(folder, name));
    return true;
}

bool cSceneEditor::Autosave() const {
    std::error_code error;
    // A failure to create the folder only fills error. The write below then fails and reports
    // false, and an unnamed level autosaves under untitled.
    std::filesystem::create_directories(folder + kAutosaveFolder, error);
    return level.Write(AutosavePath(folder, name.empty() ? "untitled" : name));
}

// For example, an unsaved level with no name shows "untitled *".
std::string cSceneEditor::Title() const { return (name.empty() ? "untitled" : name) + (unsaved ? " *" : ""); }

// ---- Edits --------------------------------------------------------------------------

void cSceneEditor::Commit(const cEditorLevel& before, const std::string& what) {
    // Each edit calls this after changing the level, passing the snapshot taken before the change.
    history.Record(before, what);
    unsaved = true;
}

int cSceneEditor::Place(std::int32_t type, const Engine::Vector3& point, const Engine::Vector3& scale) {
    // The writer's element name serves both as a check that levels can store the type and as the
    // record's name.
    const char* element = cLevelWriter::ElementName(type);
    if (element == nullptr) {
        Engine::LogError("Editor: levels do not store type " + std::to_string(type) + "; nothing placed");
        return -1;
    }
    // Only one kid per level is allowed; KidId finds the first kid in the top-level objects.
    if (type == Types::KID && KidId() >= 0) {
        Engine::LogError("Editor: the level has its kid already; move it instead");
        return -1;
    }
    sEditorRecord record;
    record.type = type;
    record.values.name = element;
    record.values.position = point;
    record.values.scale = scale;
    if (type == Types::WIN_POINT || type == Types::CAMERA_TRIGGER) {
        // A win point is watched from 5 units above it; a camera trigger's
        // shot starts as the shipped levels frame theirs, to be tuned.
        CinematicTarget shot;
        shot.target = point;
        shot.azimuth = type == Types::WIN_POINT ? kWinShotAzimuth : kTriggerShotAzimuth;
        shot.latitude = type == Types::WIN_POINT ? kWinShotLatitude : kTriggerShotLatitude;
        shot.distance = type == Types::WIN_POINT ? kWinShotDistance : kTriggerShotDistance;
        record.values.cinematic = shot;
    }
    // The snapshot is taken just before Add, so undo returns the level without the new record.
    const cEditorLevel before = level;
    const int id = level.Add(record);
    // A new kid triggers a full rebuild, because other entities are made with a pointer to the
    // kid.
    if (type == Types::KID) {
        ReleaseEntities();
        BuildEntities();
    } else {
        // Other types are made alone and handed the existing kid.
        MakeEntity(*level.Find(id), Kid());
    }
    Commit(before, std::string("Place ") + element);
    return id;
}

int cSceneEditor::PlaceInto(int spawner, std::int32_t type, const Engine::Vector3& point) {
    const sEditorRecord* holder = level.Find(spawner);
    const char* element = cLevelWriter::ElementName(type);
    // The holder must be a spawner kind and the placed type one that SpawnerHolds accepts.
    // Otherwise the call logs and returns -1 without snapshotting.
    if (holder == nullptr || !Holds(holder->type) || element == nullptr || !cLevelWriter::SpawnerHolds(type)) {
        Engine::LogError("Editor: a spawner cannot hold type " + std::to_string(type) + "; nothing placed");
        return -1;
    }
    // The step name is built before Add, while holder still points at a valid record; Add may
    // reallocate the vector that holder lives in.
    const std::string what = std::string("Place ") + element + " into " + holder->values.name;
    sEditorRecord record;
    record.type = type;
    record.values.name = element;
    record.values.position = point;
    const cEditorLevel before = level;
    const int id = level.Add(record, spawner);
    // A full rebuild, so the spawner entity is made again with its new spawn attached.
    ReleaseEntities();
    BuildEntities();
    Commit(before, what);
    return id;
}

bool cSceneEditor::ToggleHeld(int id, int spawner) {
    const cEditorLevel before = level;
    // Acts as a toggle: a record already held by spawner is freed to the top level, and any other
    // record is linked into spawner.
    const bool held = level.HolderOf(id) == spawner;
    if (!level.MoveInto(id, held ? -1 : spawner)) return false;
    ReleaseEntities();
    BuildEntities();
    // MoveInto keeps the identifier, so the moved record can be found again to name the step.
    const std::string& what = level.Find(id)->values.name;
    Commit(before, (held ? "Free " : "Link ") + what);
    return true;
}

int cSceneEditor::PlaceCatalogued(std::int32_t type, const std::string& catalogue_id, const Engine::Vector3& point) {
    // Only decorations and billboards come from a catalogue; other types return -1 without
    // logging.
    if (type != Types::DECORATION && type != Types::BILLBOARD_OBJ) return -1;
    sEditorRecord record;
    record.type = type;
    record.values.name = catalogue_id;
    record.values.catalogue_id = catalogue_id;
    record.values.position = point;
    const cEditorLevel before = level;
    const int id = level.Add(record);
    MakeEntity(*level.Find(id), Kid());
    Commit(before, "Place " + catalogue_id);
    return id;
}

bool cSceneEditor::AddWaypoint(const Engine::Vector3& point) {
    const int kid = KidId();
    if (kid < 0) {
        Engine::LogError("Editor: a way point needs the kid; place the kid first");
        return false;
    }
    // The values are copied and edited apart from the record, so Change can snapshot the level
    // before the kid's waypoints change.
    LevelObjectValues values = level.Find(kid)->values;
    values.waypoints.push_back(point);
    return Change(kid, values, "Add way point");
}

bool cSceneEditor::Delete(int id) {
    sEditorRecord* record = level.Find(id);
    if (record == nullptr) return false;
    // The step name is read before removal, which destroys the record.
    const std::string what = "Delete " + record->values.name;
    const cEditorLevel before = level;
    // Entities are released before Remove, because the removed record and anything it held may
    // have live entities.
    ReleaseEntities();
    level.Remove(id);
    BuildEntities();
    Commit(before, what);
    return true;
}

bool cSceneEditor::Change(int id, const LevelObjectValues& values, const std::string& what) {
    sEditorRecord* record = level.Find(id);
    if (record == nullptr) return false;
    const cEditorLevel before = level;
    record->values = values;
    // Other objects and a spawner's enemies point at the kid and at their
    // spawner, so those are made again with everything else.
    if (record->type == Types::KID || Holds(record->type) || level.HolderOf(id) >= 0) {
        ReleaseEntities();
        BuildEntities();
    } else {
        // Otherwise only this object's entity and indicator are made again, handed the current
        // kid.
        DropEntity(id);
        MakeEntity(*level.Find(id), Kid());
    }
    Commit(before, what);
    return true;
}

void cSceneEditor::BeginDrag(int id) {
    // The whole level is snapshotted, so EndDrag can compare against it and record one step for
    // the entire drag.
    drag_start = level;
    drag_id = id;
}

bool cSceneEditor::Drag(int id, const Engine::Vector3& position, const Engine::Vector3& scale,
                        float rotation_degrees) {
    sEditorRecord* record = level.Find(id);
    if (record == nullptr) return false;
    // History is not touched here; only EndDrag records a step, and only after BeginDrag.
    record->values.position = position;
    record->values.scale = scale;
    record->values.rotation_degrees = rotation_degrees;
    // Only the existing entity is moved; nothing is rebuilt, so held enemies and the kid keep
    // their entities.
    PlaceEntity(*record);
    return true;
}

void cSceneEditor::EndDrag() {
    // Without a BeginDrag there is no snapshot, and nothing is recorded.
    if (!drag_start) return;
    const sEditorRecord* before = drag_start->Find(drag_id);
    const sEditorRecord* after = level.Find(drag_id);
    // A drag that ends exactly where it started records no step.
    if (before != nullptr && after != nullptr && !SameContent(*before, *after)) {
        Commit(*drag_start, "Move " + after->values.name);
    }
    drag_start.reset();
    drag_id = -1;
}

bool cSceneEditor::TurnQuarter(int id) {
    const sEditorRecord* record = level.Find(id);
    if (record == nullptr) return false;
    // The angle is brought into the range 0 to 360 before adding. For example, -90 becomes 270,
    // adding 90 reaches 360 and snaps to 0, and 45 turns to 135.
    float present = std::fmod(record->values.rotation_degrees, kFullTurn);
    if (present < 0.0f) present += kFullTurn;
    // The 0.001 margin catches values a hair under 360 after the addition, so they wrap to 0
    // rather than stopping just short of a full turn.
    const float turned = present + kQuarterTurn >= kFullTurn - 0.001f ? 0.0f : present + kQuarterTurn;
    // The turn goes through the drag path, so it becomes one history step named Move.
    BeginDrag(id);
    Drag(id, record->values.position, record->values.scale, turned);
    EndDrag();
    return true;
}

namespace {

// The layer with cell (column, row) set to value, grown to hold the cell when it lies outside.
cTileLayerCells Painted(const cTileLayerCells& layer, int column, int row, std::uint8_t value, float tile_size) {
    // The layer grows by shifting its origin. Painting column -2 on a 3-wide layer gives
    // first_column -2 and width 5; the old cells move right by two, and MinX moves left by two
    // tiles.
    const int first_column = std::min(0, column);
    const int first_row = std::min(0, row);
    // Painting past the far edge grows the other way: column 4 on a 3-wide layer gives width 5,
    // and column 3 stays '0'.
    const int width = std::max(layer.Width(), column + 1) - first_column;
    const int height = std::max(layer.Height(), row + 1) - first_row;
    // Cells are one digit character each, stored row by row, and new cells start as '0'.
    std::string text(static_cast<std::size_t>(width * height), '0');
    for (int r = 0; r < layer.Height(); ++r) {
        for (int c = 0; c < layer.Width(); ++c) {
            text[static_cast<std::size_t>((r - first_row) * width + (c - first_column))] =
                static_cast<char>('0' + layer.Cell(c, r));
        }
    }
    text[static_cast<std::size_t>((row - first_row) * width + (column - first_column))] = static_cast<char>('0' + value);
    return cTileLayerCells(width, height, layer.MinX() + static_cast<float>(first_column) * tile_size,
                           layer.MinZ() + static_cast<float>(first_row) * tile_size, layer.YPos(), text);
}

}  // namespace

bool cSceneEditor::PaintTile(const Engine::Vector3& ground, float y, std::uint8_t value, float tile_size) {
    // Values are single digits, and zero erases.
    if (tile_size <= 0.0f || value > 9) return false;
    // Layers are matched by exact height, so a y that differs only by rounding starts a new layer.
    auto layer = std::find_if(level.tile_layers.begin(), level.tile_layers.end(),
                              [y](const cTileLayerCells& cells) { return cells.YPos() == y; });
    // Erasing where no layer exists does nothing and records no step.
    if (layer == level.tile_layers.end() && value == 0) return false;
    const cEditorLevel before = level;
    if (layer == level.tile_layers.end()) {
        // A new layer starts as one empty cell aligned to the tile grid. With tile_size 2 and
        // ground.x 3.5, min_x is 2.
        const float min_x = std::floor(ground.x / tile_size) * tile_size;
        const float min_z = std::floor(ground.z / tile_size) * tile_size;
        level.tile_layers.emplace_back(1, 1, min_x, min_z, y, "0");
        layer = level.tile_layers.end() - 1;
    }
    const int column = static_cast<int>(std::floor((ground.x - layer->MinX()) / tile_size));
    const int row = static_cast<int>(std::floor((ground.z - layer->MinZ()) / tile_size));
    if (layer->Cell(column, row) == value && column >= 0 && row >= 0) {
        // Restoring the snapshot drops a layer created just above when the paint changes nothing.
        level = before;
        return false;
    }
    // Tile entities are given the address of their layer's cells, so they are released before the
    // layer is replaced and built again after.
    ReleaseTiles();
    *layer = Painted(*layer, column, row, value, tile_size);
    BuildTiles();
    Commit(before, value == 0 ? "Remove tile" : "Paint tile");
    return true;
}

bool cSceneEditor::Undo() {
    // The present level goes to history, so Redo can return to it.
    std::optional<cEditorLevel> restored = history.Undo(level);
    if (!restored) return false;
    ReleaseEntities();
    level = std::move(*restored);
    BuildEntities();
    // The level is marked unsaved even when undo returns it to its last saved state.
    unsaved = true;
    return true;
}

bool cSceneEditor::Redo() {
    std::optional<cEditorLevel> restored = history.Redo(level);
    if (!restored) return false;
    ReleaseEntities();
    level = std::move(*restored);
    BuildEntities();
    unsaved = true;
    return true;
}

// ---- Entities -----------------------------------------------------------------------

int cSceneEditor::Pick(const Engine::Ray& ray) const {
    int nearest = -1;
    float nearest_distance = std::numeric_limits<float>::max();
    // The nearest hit wins across all entities; held enemies have entities too, so they can be
    // picked.
    for (const auto& [id, entity] : entities) {
        const sEditorRecord* record = level.Find(id);
        // Entities whose record is gone are skipped.
        if (record == nullptr || !Pickable(entity->GetType())) continue;
        const std::optional<float> distance = HitDistance(*entity, ray, *record);
        if (distance && *distance < nearest_distance) {
            nearest_distance = *distance;
            nearest = id;
        }
    }
    return nearest;
}

Engine::cEntity* cSceneEditor::EntityOf(int id) const {
    const auto found = entities.find(id);
    return found != entities.end() ? found->second : nullptr;
}

Engine::cEntity* cSceneEditor::IndicatorOf(int id) const {
    const auto found = indicators.find(id);
    return found != indicators.end() ? found->second : nullptr;
}

void cSceneEditor::MakeIndicator(const sEditorRecord& record) {
    const std::optional<sIndicatorKind> kind = IndicatorKindOf(record.type);
    if (!kind) return;
    // The indicator is a sample entity given the kind's mesh and a wire box whose half size is the
    // kind's half_share.
    auto* indicator = dynamic_cast<Engine::cEntity*>(cGameFactory::Instance().Create(Types::SAMPLE_ENTITY));
    if (indicator == nullptr) return;
    indicator->Init(kind->mesh);
    const float h = kind->half_share;
    AttachWireBox(*indicator, kind->mesh, {{-h, -h, -h}, {h, h, h}}, kind->colour);
    indicators[record.id] = indicator;
    PlaceIndicator(record);
}

// The indicator stands as play's box does: at the position, scaled, never turned.
void cSceneEditor::PlaceIndicator(const sEditorRecord& record) const {
    Engine::cEntity* indicator = IndicatorOf(record.id);
    if (indicator == nullptr) return;
    indicator->scale = record.values.scale;
    indicator->SetPosition(record.values.position);
    indicator->RebuildWorld();
}

void cSceneEditor::EditorUpdate() const {
    for (const auto& [id, entity] : entities) entity->EditorUpdate();
}

int cSceneEditor::KidId() const {
    // Only top-level records are searched, so a kid held by a spawner is not found.
    for (const sEditorRecord& record : level.objects) {
        if (record.type == Types::KID) return record.id;
    }
    return -1;
}

Engine::cEntity* cSceneEditor::Kid() const { return EntityOf(KidId()); }

void cSceneEditor::BuildEntities() {
    // The kid is built first, with no kid of its own, so every other entity can be handed its
    // pointer.
    const int kid_id = KidId();
    if (sEditorRecord* kid = level.Find(kid_id)) {
        MakeEntity(*kid, nullptr);
        MarkWaypoints(*kid);
    }
    for (sEditorRecord& record : level.objects) {
        // Held records are made inside their spawner's MakeEntity.
        if (record.id != kid_id) MakeEntity(record, Kid());
    }
    BuildTiles();
}

void cSceneEditor::MarkWaypoints(const sEditorRecord& kid) {
    for (const Engine::Vector3& point : kid.values.waypoints) {
        auto* mark = dynamic_cast<Engine::cEntity*>(cGameFactory::Instance().Create(Types::WAY_POINT));
        // Marking stops at the first mark the factory fails to make; the remaining waypoints get
        // no mark.
        if (mark == nullptr) return;
        mark->Init("waypoint");
        mark->SetPosition(point);
        waypoint_marks.push_back(mark);
    }
}

void cSceneEditor::BuildTiles() {
    for (const cTileLayerCells& layer : level.tile_layers) {
        LevelObjectValues values;
        values.name = "BinaryTile";
        values.game_state = cLevelManager::STATE_SCENE_EDITOR;
        // The entity is given a pointer to a layer inside level.tile_layers, so that vector must
        // not change while tile entities exist.
        values.tile_cells = &layer;
        auto* tiles = dynamic_cast<Engine::cEntity*>(cLevelManager::Instance().Create(
            Types::BINARY_TILE, values, {false, false, false}, "BinaryMapLayer"));
        if (tiles != nullptr) tile_entities.push_back(tiles);
    }
}

void cSceneEditor::MakeEntity(sEditorRecord& record, Engine::cEntity* kid) {
    // Records kept as raw XML never get an entity.
    if (!record.kept_xml.empty()) return;
    if (cGameFactory::Instance().GetFactory(EntityTypeId::FromValue(record.type)) == nullptr) {
        // Each missing type is logged once, because the set remembers every type already reported.
        if (missing_classes.insert(record.type).second) {
            Engine::LogError("Editor: the game has no class for " + record.values.name +
                             " yet; it is kept and saved, but not shown");
        }
        return;
    }
    LevelObjectValues values = record.values;
    values.game_state = cLevelManager::STATE_SCENE_EDITOR;
    // The entity gets a copy of the values with the editor state and the kid pointer; the record
    // itself is unchanged.
    values.kid = kid;
    auto* entity = dynamic_cast<Engine::cEntity*>(
        cLevelManager::Instance().Create(EntityTypeId::FromValue(record.type), values, ReachOf(record.type),
                                         record.values.name));
    if (entity == nullptr) return;
    entities[record.id] = entity;
    MakeIndicator(record);
    auto* spawner = dynamic_cast<iLevelSpawner*>(entity);
    for (sEditorRecord& held : record.held) {
        MakeEntity(held, kid);
        // Held entities are attached to the spawner after they are made; EntityOf gives null for
        // one that could not be made.
        if (spawner != nullptr) spawner->AddSpawn(EntityOf(held.id));
    }
}

void cSceneEditor::PlaceEntity(const sEditorRecord& record) const {
    Engine::cEntity* entity = EntityOf(record.id);
    if (entity == nullptr) return;
    const cLevelManager::Reach reach = ReachOf(record.type);
    // Only what the type's reach allows is copied to the entity; PlaceIndicator then sets the
    // indicator from the record whatever the reach.
    if (reach.position) entity->position = record.values.position;
    if (reach.scale) entity->scale = record.values.scale;
    if (reach.rotation) {
        entity->rotation =
            Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, record.values.rotation_degrees * kRadiansPerDegree);
    }
    entity->RebuildWorld();
    // Decorations also get a Place call once their world is rebuilt.
    if (auto* prop = dynamic_cast<cDecoration*>(entity)) prop->Place();
    PlaceIndicator(record);
}

void cSceneEditor::DropEntity(int id) {
    const auto found = entities.find(id);
    if (found == entities.end()) return;
    Engine::iBaseEntity* entity = found->second;
    // The entry is erased from the map before Destroy, which takes the address of a local pointer.
    entities.erase(found);
    cGameFactory::Instance().Destroy(&entity);
    const auto indicator = indicators.find(id);
    // An entity without an indicator stops here.
    if (indicator == indicators.end()) return;
    Engine::iBaseEntity* mark = indicator->second;
    indicators.erase(indicator);
    cGameFactory::Instance().Destroy(&mark);
}

void cSceneEditor::ReleaseEntities() {
    while (!entities.empty()) DropEntity(entities.begin()->first);
    for (Engine::cEntity* mark : waypoint_marks) {
        Engine::iBaseEntity* entity = mark;
        cGameFactory::Instance().Destroy(&entity);
    }
    waypoint_marks.clear();
    ReleaseTiles();
}

void cSceneEditor::ReleaseTiles() {
    for (Engine::cEntity* tiles : tile_entities) {
        Engine::iBaseEntity* entity = tiles;
        cGameFactory::Instance().Destroy(&entity);
    }
    tile_entities.clear();
}

void cSceneEditor::ForgetEntities() {
    // Unlike ReleaseEntities, this destroys nothing; the editor simply stops tracking every
    // entity, indicator, waypoint mark and tile entity.
    entities.clear();
    indicators.clear();
    waypoint_marks.clear();
    tile_entities.clear();
}

}  // namespace Game
