/*
 * Builds a level from its XML file. Load resolves the path, clears the previous level's lists,
 * applies the checkpoint rule and creates the stroke, and then ReadRoot creates entities in a
 * fixed order: the kid, the stroke's set-up, enemies, spawners, light, decorations, billboards,
 * items and tile layers. Each ElementKind row ties an element name to an entity type, says which
 * transform parts (Reach) are read, and lists the extras the entity receives: the kid and stroke,
 * the game camera, a cinematic shot or an intensity. All creation ends in Create, which
 * initialises the cEntity, applies the transform and calls SetUpFromLevel, destroying any entity
 * that refuses. The checkpoint record decides where the kid starts and which ordered items are
 * left out.
 */
#include "game/data/cLevelManager.h"

#include <tinyxml2.h>

#include <cstring>
#include <iterator>

#include "engine/core/ColorRGBA.h"
#include "engine/core/Quaternion.h"
#include "engine/core/XmlAttributes.h"
#include "engine/core/cLog.h"
#include "engine/core/cXmlFile.h"
#include "engine/entity/cEntity.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cLightPool.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/iLevelObject.h"
#include "game/entities/enemies/iLevelSpawner.h"

namespace Game {

namespace {

namespace Types = GAME_ENT_TYPES;

// Used whenever the directory argument is empty.
const char* const DEFAULT_DIRECTORY = "./GameData/Level/";
// The sun is looked up by this name in the light pool, so reloading reuses the same light.
const char* const DIRECTIONAL_LIGHT = "gDirectional";
// Used only for the degrees-to-radians conversion in Create.
constexpr float PI = 3.14159265358979f;
constexpr Engine::ColorRGBA DIRECTIONAL_DIFFUSE{0.071f, 0.065f, 0.057f, 1.0f};

}  // namespace

// The enemy group, in the order the loader reads it; spawners take these as their spawns.
constexpr cLevelManager::ElementKind ENEMY_KINDS[] = {
    {"BombEnemy", Types::BOMB_ENEMY, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"WitchEnemy", Types::WITCH_ENEMY, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"WitchEnemy2", Types::WITCH_ENEMY2, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"WitchEnemy3", Types::WITCH_ENEMY3, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"TeleportEnemy", Types::TELEPORT_ENEMY, {true, true, false}, cLevelManager::KID_AND_STROKE},
    {"BasicEnemy", Types::DUMB_ENEMY, {true, true, false}, cLevelManager::KID_AND_STROKE},
    {"BasicEnemyHP", Types::DUMB_ENEMY_HP, {true, true, false}, cLevelManager::KID_AND_STROKE},
    {"BasicEnemyFast", Types::DUMB_ENEMY_FAST, {true, true, false}, cLevelManager::KID_AND_STROKE},
    {"JackInBox", Types::JACK_IN_BOX, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"DollEnemy", Types::SHIELD_ENEMY, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"SpikeTrap", Types::SPIKE_TRAP, {true, false, false}, cLevelManager::KID_AND_STROKE},
    {"StaticSpikeTrap", Types::STATIC_SPIKE, {true, false, false}, cLevelManager::KID_AND_STROKE},
    {"BossEnemy", Types::BOSS_ENEMY, {true, true, true}, cLevelManager::KID_AND_STROKE | cLevelManager::GAME_CAMERA},
    {"BasicTrap", Types::TRAP_BASIC, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"Door", Types::DOOR, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"ChaserEnemy", Types::CHASER_ENEMY, {true, false, true}, cLevelManager::KID_AND_STROKE},
    {"DragEnemy", Types::DRAG_ENEMY, {true, true, true}, cLevelManager::KID_AND_STROKE},
};

// Items and triggers read before the ordered items.
constexpr cLevelManager::ElementKind ITEM_KINDS_BEFORE[] = {
    {"HealingLampPost", Types::HEALING_LAMP_POST, {true, true, true}, 0},
    {"NormalWall", Types::NORMAL_WALL, {true, true, true}, 0},
    {"CheckPoint", Types::CHECK_POINT, {true, false, false}, 0},
    {"ArrowTrap", Types::ARROW_TRAP, {true, true, true}, 0},
    {"WinPoint", Types::WIN_POINT, {true, true, true}, cLevelManager::CINEMATIC | cLevelManager::GAME_CAMERA},
    {"ChallengePoint", Types::CHALLENGE_POINT, {true, true, false}, 0},
    {"Fence", Types::FENCE, {true, true, false}, 0},
};

// Items and triggers read after the ordered items.
constexpr cLevelManager::ElementKind ITEM_KINDS_AFTER[] = {
    {"PowerUpEnergy", Types::POWER_UP_ENERGY, {true, true, true}, 0},
    {"Destructable", Types::DESTRUCTABLES, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"Undestructable", Types::UNDESTRUCTABLE, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"RainTriggerOff", Types::RAIN_TRIGGER_OFF, {true, true, false}, 0},
    {"RainTriggerOn", Types::RAIN_TRIGGER_ON, {true, true, false}, cLevelManager::INTENSITY},
    {"FogTriggerOff", Types::FOG_TRIGGER_OFF, {true, true, false}, 0},
    {"FogTriggerOn", Types::FOG_TRIGGER_ON, {true, true, false}, cLevelManager::INTENSITY},
};

// The kinds Load reads by hand, with the values each receives.
constexpr cLevelManager::ElementKind KID_KIND = {"Kid", Types::KID, {true, true, false}, 0};
// The rows are used by position: ReadSpawnEnemy takes [0], ReadTimeSpawnEnemy takes [1] and
// ReadSpawners takes [2] for camera triggers. Reordering the rows changes which values each of
// them reads.
constexpr cLevelManager::ElementKind SPAWNER_KINDS[] = {
    {"SpawnEnemy", Types::SPAWN_ENEMY, {true, true, false}, 0},
    // The time spawner takes its place only after its waves (ReadTimeSpawnEnemy).
    {"TimeSpawnEnemy", Types::TIME_SPAWN_ENEMY, {false, false, false}, 0},
    {"CameraTrigger", Types::CAMERA_TRIGGER, {true, true, false}, cLevelManager::CINEMATIC | cLevelManager::GAME_CAMERA},
};
// Decoration is [0] and Billboard is [1]. The readers take their Reach by these indices.
constexpr cLevelManager::ElementKind SCENERY_KINDS[] = {
    {"Decoration", Types::DECORATION, {true, true, true}, 0},
    {"Billboard", Types::BILLBOARD_OBJ, {true, false, false}, 0},
};
// ReadOrdered uses row 0's Reach for all three kinds and passes KID_AND_STROKE itself, so the
// reach and extras of rows 1 and 2 are not read there.
constexpr cLevelManager::ElementKind ORDERED_KINDS[] = {
    {"LockedDoor", Types::LOCKED_DOOR, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"Key", Types::KEY, {true, true, true}, cLevelManager::KID_AND_STROKE},
    {"Collectable", Types::COLLECTABLE, {true, true, true}, cLevelManager::KID_AND_STROKE},
};

// Built once on first use. The groups are joined in the order ReadRoot creates them; tile layers
// have no row.
const std::vector<cLevelManager::ElementKind>& cLevelManager::KindsInReadOrder() {
    static const std::vector<ElementKind> order = [] {
        std::vector<ElementKind> kinds{KID_KIND};
        kinds.insert(kinds.end(), std::begin(ENEMY_KINDS), std::end(ENEMY_KINDS));
        kinds.insert(kinds.end(), std::begin(SPAWNER_KINDS), std::end(SPAWNER_KINDS));
        kinds.insert(kinds.end(), std::begin(SCENERY_KINDS), std::end(SCENERY_KINDS));
        kinds.insert(kinds.end(), std::begin(ITEM_KINDS_BEFORE), std::end(ITEM_KINDS_BEFORE));
        kinds.insert(kinds.end(), std::begin(ORDERED_KINDS), std::end(ORDERED_KINDS));
        kinds.insert(kinds.end(), std::begin(ITEM_KINDS_AFTER), std::end(ITEM_KINDS_AFTER));
        return kinds;
    }();
    return order;
}

// A linear search that returns the first row with the type, or null for types without a row, such
// as the stroke and tile layers.
const cLevelManager::ElementKind* cLevelManager::KindOf(EntityTypeId type) {
    for (const ElementKind& kind : KindsInReadOrder()) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

namespace {

// The children of parent named name, in document order.
template <typename Visit>
void ForEachChild(tinyxml2::XMLElement* parent, const char* name, Visit visit) {
    // Only children with that element name are visited; all others are ignored.
    for (tinyxml2::XMLElement* e = parent->FirstChildElement(name); e != nullptr;
         e = e->NextSiblingElement(name)) {
        visit(e);
    }
}

Engine::Vector3 ReadVector(const tinyxml2::XMLElement* e, const char* x, const char* y, const char* z) {
    // A missing attribute gives 1, not 0, so a missing position reads as (1, 1, 1) and a missing
    // scale as unit scale.
    return {Engine::ReadFloat(e, x, 1.0f), Engine::ReadFloat(e, y, 1.0f), Engine::ReadFloat(e, z, 1.0f)};
}

// The enemy-group row for an element name, or null.
const cLevelManager::ElementKind* EnemyKind(const char* name) {
    // Exact comparison. ReadSpawns uses it to decide which children of a spawner are enemies.
    for (const cLevelManager::ElementKind& kind : ENEMY_KINDS) {
        if (std::strcmp(kind.name, name) == 0) return &kind;
    }
    return nullptr;
}

CinematicTarget ReadCinematic(const tinyxml2::XMLElement* e) {
    CinematicTarget shot;
    shot.azimuth = Engine::ReadFloat(e, "azimuth", 1.0f);
    shot.latitude = Engine::ReadFloat(e, "latitude", 1.0f);
    shot.distance = Engine::ReadFloat(e, "distance", 1.0f);
    shot.target = ReadVector(e, "targetX", "targetY", "targetZ");
    return shot;
}

// Top-level elements after root that carry its name.
int RepeatedRoots(const tinyxml2::XMLElement* root) {
    int count = 0;
    for (const tinyxml2::XMLElement* e = root->NextSiblingElement(root->Name()); e != nullptr;
         e = e->NextSiblingElement(root->Name())) {
        ++count;
    }
    return count;
}

}  // namespace

std::string cLevelManager::LevelPath(const std::string& name, const std::string& directory) const {
    const std::string folder = directory.empty() ? DEFAULT_DIRECTORY : directory;
    // An editor play-test overrides both name and number. Otherwise, with an empty name and
    // current_number 3, the default path is "./GameData/Level/Level3.xml".
    if (editor_play_test) return folder + editor_name + ".xml";
    if (!name.empty()) return folder + name + ".xml";
    return folder + "Level" + std::to_string(current_number) + ".xml";
}

bool cLevelManager::Load(const std::string& name, const std::string& directory) {
    // These are reset before anything can fail, so a failed load leaves no pointers into the
    // previous level.
    candy_total = 0;
    kid = nullptr;
    stroke = nullptr;
    // Set on every editor play-test load, including one that fails later.
    if (editor_play_test) resume_editor_level = true;
    // Menu and results backdrops are loaded by name; only the game's own run
    // of numbered levels ends when a file is missing.
    const bool numbered = !editor_play_test && name.empty();
    // The scene editor opens levels still being built, kid or not.
    const bool playable = (editor_play_test || name.empty()) && current_state() != STATE_SCENE_EDITOR;
    const std::string path = LevelPath(name, directory);
    Engine::cXmlFile file(path);
    // The root is the first child element. A missing file or an empty document gives null.
    tinyxml2::XMLElement* root = file.IsOpen() ? file.Document().FirstChildElement() : nullptr;
    // The lists point at the previous level's entities, which are gone by now.
    ClearLists();
    if (root == nullptr) return Fail("cannot read " + path, numbered);
    // Backdrops loaded by name and scene editor loads are not required to have a kid.
    if (playable && root->FirstChildElement("Kid") == nullptr) {
        return Fail(path + " has no Kid; the level cannot be played", false);
    }
    // Extra roots are only logged. Everything below reads the first root alone.
    if (const int repeated = RepeatedRoots(root); repeated > 0) {
        Engine::LogError("Level: " + path + " repeats its root element " + std::to_string(repeated) +
                         " time(s); only the first is read");
    }
    level_name = editor_play_test ? editor_name : (name.empty() ? "Level" + std::to_string(current_number) : name);
    // Must run before ReadKid, which reads the checkpoint to place the kid and hand it the items
    // already taken.
    ApplyCheckpointRule();
    // The stroke is created now, but SetUpStroke runs only after ReadKid, once the kid pointer
    // exists.
    CreateStroke();
    ReadRoot(root);
    // The total counts every Collectable in the file, including the ones left out for the
    // checkpoint.
    publish_candy(candy_total);
    return true;
}

// A failed named load only logs. A failed numbered load also resets the level number to 0, clears
// the checkpoint and requests STATE_END, so a missing file after the last numbered level ends the
// game.
bool cLevelManager::Fail(const std::string& why, bool numbered) {
    if (!numbered) {
        Engine::LogError("Level: " + why + "; nothing loaded");
        return false;
    }
    Engine::LogError("Level: " + why + "; the game ends");
    current_number = 0;
    checkpoint.Clear();
    request_state(STATE_END);
    return false;
}

// Only lists, pointers and counters are reset here. The counters restart so decoration and
// billboard names start again from 0 and 1.
void cLevelManager::ClearLists() {
    waypoints.clear();
    decorations.clear();
    level_entities.clear();
    spawners.clear();
    billboards.clear();
    tile_layer = nullptr;
    tile_cells = cTileLayerCells();
    tile_layers.clear();
    ambient_light.reset();
    decoration_counter = 0;
    billboard_counter = 0;
}

// The checkpoint is cleared when a different level number is loaded outside the scene editor, or
// on any load made from the main menu or results. Reloading level 2 after dying keeps it, while
// moving on to level 3 clears it. loaded_number moves only when the checkpoint is cleared.
void cLevelManager::ApplyCheckpointRule() {
    const int state = current_state();
    const bool other_level = loaded_number != static_cast<std::uint32_t>(current_number);
    if ((other_level && state != STATE_SCENE_EDITOR) || state == STATE_MAIN_MENU || state == STATE_RESULTS) {
        checkpoint.Clear();
        loaded_number = static_cast<std::uint32_t>(current_number);
    }
}

void cLevelManager::CreateStroke() {
    cGameFactory& factory = cGameFactory::Instance();
    // Without a registered class the load goes on with no stroke, and every entity gets a null
    // stroke.
    if (factory.GetFactory(Types::STROKE) == nullptr) {
        Engine::LogError("Level: no stroke: no entity class for type " + std::to_string(Types::STROKE));
        return;
    }
    stroke = factory.Create(Types::STROKE);
    if (auto* entity = dynamic_cast<Engine::cEntity*>(stroke)) entity->Init("Stroke");
}

// The stroke follows the kid, so its own set-up waits until the kid is known.
void cLevelManager::SetUpStroke() {
    // A stroke that is not an iLevelObject is kept with no set-up.
    auto* object = dynamic_cast<iLevelObject*>(stroke);
    if (object == nullptr) return;
    LevelObjectValues values;
    values.name = "Stroke";
    values.game_state = current_state();
    values.kid = kid;
    values.stroke = stroke;
    if (object->SetUpFromLevel(values)) return;
    Engine::LogError("Level: the stroke refused its set-up and was dropped");
    // Destroy takes the pointer's address, and the member is nulled so that later extras do not
    // pass a destroyed stroke.
    cGameFactory::Instance().Destroy(&stroke);
    stroke = nullptr;
}

void cLevelManager::ReadRoot(tinyxml2::XMLElement* root) {
    // The kid comes first because later set-ups copy the kid pointer through AddExtras and
    // SetUpStroke.
    ReadKid(root);
    SetUpStroke();
    ReadKinds(root, ENEMY_KINDS, std::size(ENEMY_KINDS));
    ReadSpawners(root);
    ReadAmbientLight(root);
    ReadDecorations(root);
    ReadBillboards(root);
    ReadItems(root);
    ReadTileLayers(root);
}

void cLevelManager::ReadKid(tinyxml2::XMLElement* root) {
    tinyxml2::XMLElement* element = root->FirstChildElement("Kid");
    if (element == nullptr) return;
    LevelObjectValues values = ValuesOf(element, "Kid", KID_KIND.reach);
    // A reached checkpoint overrides the file's position and supplies the checkpoint id.
    if (checkpoint.reached) {
        values.position = checkpoint.position;
        values.checkpoint_id = checkpoint.checkpoint_id;
    }
    // The items the record lists are left out of this load (ReadItems), so the
    // kid starts holding what it took from them: no key it needs is lost and no
    // candy is counted twice when it is collected again.
    values.key_count = checkpoint.KeysHeld();
    values.candy_count = checkpoint.CandyTaken();
    // The waypoints are Kid child elements in document order, and a copy is kept in the manager's
    // own list.
    ForEachChild(element, "waypoint", [&](tinyxml2::XMLElement* point) {
        values.waypoints.push_back(ReadVector(point, "posX", "posY", "posZ"));
    });
    waypoints = values.waypoints;
    // kid stays null when the class is missing or the kid refuses its set-up, and every later
    // entity then receives a null kid.
    kid = MakeLevelEntity(element, Types::KID, values, KID_KIND.reach);
}

void cLevelManager::ReadKinds(tinyxml2::XMLElement* root, const ElementKind* kinds, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // Entities are created kind by kind in table order, and only within one kind in document
        // order.
        ForEachChild(root, kinds[i].name, [&](tinyxml2::XMLElement* e) {
            if (Entity* created = MakeKind(e, kinds[i])) level_entities.push_back(created);
        });
    }
}

void cLevelManager::ReadSpawners(tinyxml2::XMLElement* root) {
    ForEachChild(root, "SpawnEnemy", [&](tinyxml2::XMLElement* e) { ReadSpawnEnemy(e); });
    ForEachChild(root, "TimeSpawnEnemy", [&](tinyxml2::XMLElement* e) { ReadTimeSpawnEnemy(e); });
    ForEachChild(root, "CameraTrigger", [&](tinyxml2::XMLElement* e) {
        const ElementKind& kind = SPAWNER_KINDS[2];
        LevelObjectValues values = ValuesOf(e, e->Name(), kind.reach);
        AddExtras(e, kind.extras, values);
        // Camera triggers go into level_entities only, not into spawners.
        MakeLevelEntity(e, kind.type, values, kind.reach);
    });
}

void cLevelManager::ReadSpawnEnemy(tinyxml2::XMLElement* element) {
    const Reach reach = SPAWNER_KINDS[0].reach;
    Entity* spawner = MakeLevelEntity(element, Types::SPAWN_ENEMY, ValuesOf(element, element->Name(), reach), reach);
    if (spawner == nullptr) return;
    spawners.push_back(spawner);
    // true lets a SpawnEnemy hold SpawnEnemy children as well as enemies.
    ReadSpawns(element, spawner, true);
}

// The waves are handed over before the spawner takes its place.
void cLevelManager::ReadTimeSpawnEnemy(tinyxml2::XMLElement* element) {
    const Reach reach = SPAWNER_KINDS[1].reach;
    LevelObjectValues values = ValuesOf(element, element->Name(), reach);
    // This kind's Reach reads no position, so it is read here and applied only after the spawns
    // are handed over.
    values.position = ReadVector(element, "posX", "posY", "posZ");
    values.time_interval = Engine::ReadFloat(element, "TimeInterval", 1.0f);
    values.no_of_waves = Engine::ReadUnsigned(element, "NoOfWaves", 1);
    // A larger count is logged and lowered to MAX_WAVES.
    if (values.no_of_waves > MAX_WAVES) {
        Engine::LogError("Level: TimeSpawnEnemy asks for " + std::to_string(values.no_of_waves) + " waves; " +
                         std::to_string(MAX_WAVES) + " are read");
        values.no_of_waves = MAX_WAVES;
    }
    Entity* spawner = MakeLevelEntity(element, Types::TIME_SPAWN_ENEMY, values, reach);
    if (spawner == nullptr) return;
    spawners.push_back(spawner);
    // A spawner that takes no spawns is told so once, not once per wave.
    const bool one_pass = current_state() == STATE_SCENE_EDITOR || dynamic_cast<iLevelSpawner*>(spawner) == nullptr;
    const std::uint32_t passes = one_pass ? 1 : values.no_of_waves;
    // Each pass creates a fresh set of entities from the same children, so 3 waves over 2 enemy
    // children hand over 6 spawns.
    for (std::uint32_t wave = 0; wave < passes; ++wave) ReadSpawns(element, spawner, false);
    // Create never set the position because Reach excludes it.
    if (auto* entity = dynamic_cast<Engine::cEntity*>(spawner)) entity->SetPosition(values.position);
}

void cLevelManager::ReadSpawns(tinyxml2::XMLElement* element, Entity* spawner, bool nested) {
    auto* receiver = dynamic_cast<iLevelSpawner*>(spawner);
    // A spawner class without iLevelSpawner takes nothing. Its children are skipped, and the skip
    // is logged only if there are any.
    if (receiver == nullptr) {
        if (element->FirstChildElement() != nullptr) {
            Engine::LogError(std::string("Level: the class of ") + element->Name() +
                             " takes no spawns; its child elements are skipped");
        }
        return;
    }
    // Null spawns are dropped. Each spawn is switched off before the spawner receives it.
    const auto hand_over = [receiver](Entity* spawn) {
        if (spawn == nullptr) return;
        if (auto* entity = dynamic_cast<Engine::cEntity*>(spawn)) entity->SetActive(false);
        receiver->AddSpawn(spawn);
    };
    for (tinyxml2::XMLElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        if (const ElementKind* kind = EnemyKind(child->Name())) {
            Entity* spawn = MakeKind(child, *kind);
            // Spawns are also listed in level_entities, alongside their spawner.
            if (spawn != nullptr) level_entities.push_back(spawn);
            hand_over(spawn);
        } else if (nested && std::strcmp(child->Name(), "SpawnEnemy") == 0) {
            const Reach reach = SPAWNER_KINDS[0].reach;
            Entity* inner = MakeLevelEntity(child, Types::SPAWN_ENEMY, ValuesOf(child, child->Name(), reach), reach);
            // The inner spawner is in level_entities through MakeLevelEntity, but not in spawners.
            if (inner != nullptr) ReadSpawns(child, inner, false);
            hand_over(inner);
        }
    }
}

void cLevelManager::ReadAmbientLight(tinyxml2::XMLElement* root) {
    // Without this element ambient_light stays empty, as ClearLists left it, and the light
    // manager's ambient is not changed.
    if (tinyxml2::XMLElement* e = root->FirstChildElement("GlobalAmbientLight")) {
        ambient_light = Engine::ColorRGBA{Engine::ReadFloat(e, "Red", 1.0f), Engine::ReadFloat(e, "Green", 1.0f),
                                          Engine::ReadFloat(e, "Blue", 1.0f), Engine::ReadFloat(e, "Alpha", 1.0f)};
        Engine::cLightManager::Instance().SetAmbient(*ambient_light);
    }
    // The level's sun: the light left from an earlier load is set up again
    // rather than joined by a second one.
    Engine::cLightPool& pool = Engine::cLightPool::Instance();
    Engine::cLightGfxCmp* sun = nullptr;
    for (Engine::cLightGfxCmp* light : pool.Lights()) {
        // If the pool holds several lights with the name, the last one found is used.
        if (light->Name() == DIRECTIONAL_LIGHT) sun = light;
    }
    if (sun == nullptr) sun = pool.CreateLight(DIRECTIONAL_LIGHT);
    sun->light.type = Engine::LT_Directional;
    sun->light.diffuse = DIRECTIONAL_DIFFUSE;
    // The light points along the normalised (-1, -1, -1), down and diagonally across the level.
    sun->Place({0.0f, 0.0f, 0.0f}, Engine::Normalise(Engine::Vector3{-1.0f, -1.0f, -1.0f}));
    Engine::cLightManager::Instance().EnableLight(sun->light, true);
}

void cLevelManager::ReadDecorations(tinyxml2::XMLElement* root) {
    const Reach reach = SCENERY_KINDS[0].reach;
    ForEachChild(root, "Decoration", [&](tinyxml2::XMLElement* e) {
        const std::string id = Engine::ReadString(e, "id", "noName");
        // The counter rises once per decoration, so the first "Tree" is named "Deco_Tree0".
        // Decorations are made with Make, so they stay out of level_entities.
        LevelObjectValues values = ValuesOf(e, "Deco_" + id + std::to_string(decoration_counter++), reach);
        values.catalogue_id = id;
        Entity* decoration = Make(e, Types::DECORATION, values, reach);
        if (decoration != nullptr) decorations.emplace_back(id, decoration);
    });
    // Baking is skipped in the scene editor.
    if (current_state() != STATE_SCENE_EDITOR) bake_decorations();
}

void cLevelManager::ReadBillboards(tinyxml2::XMLElement* root) {
    const Reach reach = SCENERY_KINDS[1].reach;
    ForEachChild(root, "Billboard", [&](tinyxml2::XMLElement* e) {
        const std::string id = Engine::ReadString(e, "BillboardID", "noName");
        // The counter rises twice per billboard, so successive names end in 1, 3, 5: "Lamp1", then
        // "Lamp3".
        billboard_counter += 1;
        LevelObjectValues values = ValuesOf(e, id + std::to_string(billboard_counter), reach);
        billboard_counter += 1;
        values.catalogue_id = id;
        Entity* billboard = Make(e, Types::BILLBOARD_OBJ, values, reach);
        if (billboard != nullptr) billboards.emplace_back(id, billboard);
    });
}

void cLevelManager::ReadItems(tinyxml2::XMLElement* root) {
    ReadKinds(root, ITEM_KINDS_BEFORE, std::size(ITEM_KINDS_BEFORE));
    // Doors, keys and candy recorded in the checkpoint are left out, each matched by its position
    // among the elements of its kind.
    ReadOrdered(root, "LockedDoor", Types::LOCKED_DOOR, checkpoint.opened_doors);
    ReadOrdered(root, "Key", Types::KEY, checkpoint.collected_keys);
    ForEachChild(root, "Collectable", [this](tinyxml2::XMLElement*) { ++candy_total; });
    ReadOrdered(root, "Collectable", Types::COLLECTABLE, checkpoint.collected_candy);
    ReadKinds(root, ITEM_KINDS_AFTER, std::size(ITEM_KINDS_AFTER));
}

void cLevelManager::ReadOrdered(tinyxml2::XMLElement* root, const char* element_name, EntityTypeId type,
                                const std::vector<std::uint32_t>& used) {
    const Reach reach = ORDERED_KINDS[0].reach;  // the three ordered kinds take the same values
    // The ordinal counts every element of the name, skipped ones included, so it stays stable
    // between loads. With collected_candy holding 1, the second Collectable is left out and the
    // third still gets ordinal 2.
    std::uint32_t ordinal = 0;
    ForEachChild(root, element_name, [&](tinyxml2::XMLElement* e) {
        if (!cCheckpointRecord::Holds(used, ordinal)) {
            LevelObjectValues values = ValuesOf(e, element_name, reach);
            AddExtras(e, KID_AND_STROKE, values);
            values.ordinal = ordinal;
            MakeLevelEntity(e, type, values, reach);
        }
        ++ordinal;
    });
}

// A layer without text ends the reading of layers.
void cLevelManager::ReadTileLayers(tinyxml2::XMLElement* root) {
    // Layers take no position, scale or rotation from the file.
    const Reach reach{false, false, false};
    for (tinyxml2::XMLElement* e = root->FirstChildElement("BinaryMapLayer"); e != nullptr;
         e = e->NextSiblingElement("BinaryMapLayer")) {
        const char* text = e->GetText();
        // return rather than continue: any layer after a textless one is not read, even one that
        // has text.
        if (text == nullptr) return;
        const int width = Engine::ReadInt(e, "width", 1);
        const int height = Engine::ReadInt(e, "height", 1);
        // The product is taken in long long so a large width times height cannot overflow int. A
        // refused layer is skipped, and reading goes on with the next.
        if (width <= 0 || height <= 0 || width > MAX_TILE_LAYER_SIDE || height > MAX_TILE_LAYER_SIDE ||
            static_cast<long long>(width) * height > MAX_TILE_LAYER_CELLS) {
            Engine::LogError("Level: BinaryMapLayer of " + std::to_string(width) + " x " + std::to_string(height) +
                             " cells refused");
            continue;
        }
        tile_cells = cTileLayerCells(width, height, Engine::ReadFloat(e, "minX", 0.0f),
                                     Engine::ReadFloat(e, "minZ", 0.0f), Engine::ReadFloat(e, "yPos", 0.0f), text);
        LevelObjectValues values = ValuesOf(e, "BinaryTile", reach);
        values.tile_cells = &tile_cells;
        Entity* layer = Make(e, Types::BINARY_TILE, values, reach);
        if (layer != nullptr) tile_layer = layer;
        // Each layer's cells are listed with its entity, even when the entity is null. tile_layer
        // keeps the last layer that was created.
        tile_layers.push_back({tile_cells, layer});
    }
}

LevelObjectValues cLevelManager::ValuesOf(tinyxml2::XMLElement* element, const std::string& entity_name,
                                          Reach reach) const {
    LevelObjectValues values;
    values.name = entity_name;
    values.game_state = current_state();
    // Parts the reach leaves out keep the LevelObjectValues defaults.
    if (reach.position) values.position = ReadVector(element, "posX", "posY", "posZ");
    if (reach.scale) values.scale = ReadVector(element, "scaleX", "scaleY", "scaleZ");
    if (reach.rotation) values.rotation_degrees = Engine::ReadFloat(element, "rotation", 0.0f);
    return values;
}

// extras is a bit set, and each flag adds its own values independently: WinPoint gets both the
// camera and the cinematic shot.
void cLevelManager::AddExtras(tinyxml2::XMLElement* element, unsigned extras, LevelObjectValues& values) const {
    if (extras & KID_AND_STROKE) {
        values.kid = kid;
        values.stroke = stroke;
    }
    if (extras & GAME_CAMERA) values.game_camera = game_camera;
    if (extras & CINEMATIC) {
        // The CinematicTarget child is optional. Without it the shot keeps its defaults.
        if (const tinyxml2::XMLElement* target = element->FirstChildElement("CinematicTarget")) {
            values.cinematic = ReadCinematic(target);
        }
    }
    // An intensity missing from the file defaults to 0.5.
    if (extras & INTENSITY) values.intensity = Engine::ReadFloat(element, "Intensity", 0.5f);
}

cLevelManager::Entity* cLevelManager::Make(tinyxml2::XMLElement* element, EntityTypeId type,
                                           const LevelObjectValues& values, Reach reach) {
    // The element name is what appears in log lines.
    return Create(type, values, reach, element->Name());
}

cLevelManager::Entity* cLevelManager::Create(EntityTypeId type, const LevelObjectValues& values, Reach reach,
                                             const std::string& what) {
    cGameFactory& factory = cGameFactory::Instance();
    if (factory.GetFactory(type) == nullptr) {
        Engine::LogError("Level: " + what + " skipped: no entity class for type " + std::to_string(type));
        return nullptr;
    }
    Entity* created = factory.Create(type);
    if (auto* entity = dynamic_cast<Engine::cEntity*>(created)) {
        entity->Init(values.name);
        if (reach.position) entity->position = values.position;
        if (reach.scale) entity->scale = values.scale;
        if (reach.rotation) {
            // Rotation is about the Y axis only: 90 degrees becomes pi/2 radians.
            entity->rotation =
                Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, values.rotation_degrees * PI / 180.0f);
        }
        // Called after position, scale and rotation are set, so the world transform reflects all
        // three.
        entity->RebuildWorld();
    }
    auto* object = dynamic_cast<iLevelObject*>(created);
    // An entity that is not an iLevelObject is accepted without any set-up.
    if (object == nullptr || object->SetUpFromLevel(values)) return created;
    Engine::LogError("Level: " + what + " \"" + values.name + "\" refused its set-up and was dropped");
    // A refused entity is destroyed and null is returned, so no list keeps it.
    factory.Destroy(&created);
    return nullptr;
}

cLevelManager::Entity* cLevelManager::MakeLevelEntity(tinyxml2::XMLElement* element, EntityTypeId type,
                                                      const LevelObjectValues& values, Reach reach) {
    Entity* created = Make(element, type, values, reach);
    // Only entities that were created and accepted are listed.
    if (created != nullptr) level_entities.push_back(created);
    return created;
}

// Adds nothing to level_entities. Its callers decide which list takes the entity.
cLevelManager::Entity* cLevelManager::MakeKind(tinyxml2::XMLElement* element, const ElementKind& kind) {
    LevelObjectValues values = ValuesOf(element, element->Name(), kind.reach);
    AddExtras(element, kind.extras, values);
    return Make(element, kind.type, values, kind.reach);
}

}  // namespace Game
