/*
 * Builds a level file as an XML document in memory and writes it out only when Save is called. The
 * constructor starts from a fixed text whose LevelRoot holds one GlobalAmbientLight element. Each
 * later call appends to that root, or to a spawner element, in call order. Every object element
 * gets its position, scale and yaw as fixed-point text, plus the extra values its type carries. A
 * type with no element name, or a spawn that its spawner element may not hold, is logged and not
 * written, and the call returns null.
 */
#include "game/data/cLevelWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/core/Quaternion.h"
#include "engine/core/cLog.h"
#include "engine/entity/cEntity.h"
#include "game/entities/eGameEntityTypes.h"

namespace Game {

namespace {

namespace Types = GAME_ENT_TYPES;

// The root starts with an ambient light element so that SetAmbientLight always finds one to
// overwrite; a level never given a light keeps these values.
const char* const START_TEXT =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LevelRoot>\n"
    "<GlobalAmbientLight Red=\"0.2f\" Green=\"0.3f\" Blue=\"0.5f\" Alpha=\"0.1f\"/>\n</LevelRoot>";

// Pairs an entity type number with the element name written for it.
struct TypeName {
    std::int32_t type;
    const char* name;
};

// ElementName searches this table in order; a type that is not listed cannot be written through
// AddObject, AddSpawn or AddValues. Tile layers and the ambient light have their own methods
// instead.
constexpr TypeName ELEMENT_NAMES[] = {
    {Types::KID, "Kid"}, {Types::DECORATION, "Decoration"}, {Types::BILLBOARD_OBJ, "Billboard"},
    {Types::DUMB_ENEMY, "BasicEnemy"}, {Types::DUMB_ENEMY_HP, "BasicEnemyHP"},
    {Types::DUMB_ENEMY_FAST, "BasicEnemyFast"}, {Types::TRAP_BASIC, "BasicTrap"}, {Types::SHIELD_ENEMY, "DollEnemy"},
    {Types::BOMB_ENEMY, "BombEnemy"}, {Types::TELEPORT_ENEMY, "TeleportEnemy"}, {Types::JACK_IN_BOX, "JackInBox"},
    {Types::WITCH_ENEMY, "WitchEnemy"}, {Types::WITCH_ENEMY2, "WitchEnemy2"}, {Types::WITCH_ENEMY3, "WitchEnemy3"},
    {Types::CHASER_ENEMY, "ChaserEnemy"}, {Types::DRAG_ENEMY, "DragEnemy"}, {Types::SPAWN_ENEMY, "SpawnEnemy"},
    {Types::TIME_SPAWN_ENEMY, "TimeSpawnEnemy"}, {Types::POWER_UP_ENERGY, "PowerUpEnergy"},
    {Types::COLLECTABLE, "Collectable"}, {Types::KEY, "Key"}, {Types::DOOR, "Door"}, {Types::LOCKED_DOOR, "LockedDoor"},
    {Types::WIN_POINT, "WinPoint"}, {Types::CHALLENGE_POINT, "ChallengePoint"},
    {Types::CAMERA_TRIGGER, "CameraTrigger"}, {Types::FENCE, "Fence"}, {Types::DESTRUCTABLES, "Destructable"},
    {Types::UNDESTRUCTABLE, "Undestructable"}, {Types::SPIKE_TRAP, "SpikeTrap"}, {Types::CHECK_POINT, "CheckPoint"},
    {Types::ARROW_TRAP, "ArrowTrap"}, {Types::STATIC_SPIKE, "StaticSpikeTrap"}, {Types::BOSS_ENEMY, "BossEnemy"},
    {Types::FOG_TRIGGER_OFF, "FogTriggerOff"}, {Types::FOG_TRIGGER_ON, "FogTriggerOn"},
    {Types::RAIN_TRIGGER_OFF, "RainTriggerOff"}, {Types::RAIN_TRIGGER_ON, "RainTriggerOn"},
};

// The kinds a spawner takes as its spawns.
constexpr std::int32_t ENEMY_GROUP[] = {
    Types::BOMB_ENEMY,   Types::WITCH_ENEMY, Types::WITCH_ENEMY2,    Types::WITCH_ENEMY3, Types::TELEPORT_ENEMY,
    Types::DUMB_ENEMY,   Types::DUMB_ENEMY_HP, Types::DUMB_ENEMY_FAST, Types::JACK_IN_BOX, Types::SHIELD_ENEMY,
    Types::SPIKE_TRAP,   Types::STATIC_SPIKE, Types::BOSS_ENEMY,      Types::TRAP_BASIC,  Types::DOOR,
    Types::CHASER_ENEMY, Types::DRAG_ENEMY,
};

// "%f" always gives six decimals, e.g. 1.5 becomes "1.500000"; even the largest float (39 digits,
// sign and ".000000") fits in the 64 characters.
std::string Decimal(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

// Writes the number as text so that every value in the file has the same six-decimal form.
void SetNumber(tinyxml2::XMLElement* e, const char* name, float value) {
    e->SetAttribute(name, Decimal(value).c_str());
}

void SetPosition(tinyxml2::XMLElement* e, const Engine::Vector3& point) {
    SetNumber(e, "posX", point.x);
    SetNumber(e, "posY", point.y);
    SetNumber(e, "posZ", point.z);
}

void AddCinematic(tinyxml2::XMLElement* parent, const CinematicTarget& shot) {
    tinyxml2::XMLElement* e = parent->InsertNewChildElement("CinematicTarget");
    SetNumber(e, "azimuth", shot.azimuth);
    SetNumber(e, "latitude", shot.latitude);
    SetNumber(e, "distance", shot.distance);
    SetNumber(e, "targetX", shot.target.x);
    SetNumber(e, "targetY", shot.target.y);
    SetNumber(e, "targetZ", shot.target.z);
}

// An empty catalogue id is written as "noName", so the attribute is never empty.
std::string CatalogueId(const LevelObjectValues& values) {
    return values.catalogue_id.empty() ? "noName" : values.catalogue_id;
}

// The values beyond the transform that the loader reads for a kind.
void AddExtras(tinyxml2::XMLElement* e, std::int32_t type, const LevelObjectValues& values) {
    // Only the types listed here get values beyond the transform; every other type gets nothing
    // more.
    switch (type) {
        case Types::KID:
            // Each waypoint becomes its own child element, in the order the vector holds them.
            for (const Engine::Vector3& point : values.waypoints) {
                SetPosition(e->InsertNewChildElement("waypoint"), point);
            }
            break;
        case Types::TIME_SPAWN_ENEMY:
            SetNumber(e, "TimeInterval", values.time_interval);
            e->SetAttribute("NoOfWaves", values.no_of_waves);
            break;
        case Types::CAMERA_TRIGGER:
        case Types::WIN_POINT:
            // The child element is written only when the optional cinematic target is set.
            if (values.cinematic) AddCinematic(e, *values.cinematic);
            break;
        case Types::RAIN_TRIGGER_ON:
        case Types::FOG_TRIGGER_ON:
            SetNumber(e, "Intensity", values.intensity);
            break;
        case Types::DECORATION:
            e->SetAttribute("id", CatalogueId(values).c_str());
            break;
        case Types::BILLBOARD_OBJ:
            e->SetAttribute("BillboardID", CatalogueId(values).c_str());
            break;
        default:
            break;
    }
}

// An angle rounded to a ten-thousandth of a degree; adding 0 turns a rounded
// -0 into 0, so that no file says "-0.000000".
float RoundedDegrees(float degrees) {
    // For example, 12.345678 × 10000 = 123456.78, which rounds to 123457, giving 12.3457. For
    // -0.00001, -0.1 rounds to -0, and adding 0 makes it 0.
    constexpr float kSteps = 10000.0f;
    return std::round(degrees * kSteps) / kSteps + 0.0f;
}

}  // namespace

// After the parse, the first child element of the document is LevelRoot, because the XML
// declaration is not an element; every method that uses FirstChildElement relies on this.
cLevelWriter::cLevelWriter(const std::string& path) : file(Engine::cXmlFile::CreateEmpty(path)) {
    file.Document().Parse(START_TEXT);
}

// Linear search of ENEMY_GROUP.
bool cLevelWriter::SpawnerHolds(std::int32_t type) {
    return std::find(std::begin(ENEMY_GROUP), std::end(ENEMY_GROUP), type) != std::end(ENEMY_GROUP);
}

// Only the yaw of the rotation is stored, rounded as RoundedDegrees does.
float cLevelWriter::RotationDegrees(const Engine::Quaternion& rotation) { return RoundedDegrees(rotation.YawDegrees()); }

void cLevelWriter::SetAmbientLight(const Engine::ColorRGBA& ambient) {
    // Depends on the GlobalAmbientLight element that START_TEXT put under the root.
    tinyxml2::XMLElement* light = file.Document().FirstChildElement()->FirstChildElement("GlobalAmbientLight");
    SetNumber(light, "Red", ambient.r);
    SetNumber(light, "Green", ambient.g);
    SetNumber(light, "Blue", ambient.b);
    SetNumber(light, "Alpha", ambient.a);
}

const char* cLevelWriter::ElementName(std::int32_t type) {
    for (const TypeName& entry : ELEMENT_NAMES) {
        if (entry.type == type) return entry.name;
    }
    return nullptr;
}

tinyxml2::XMLElement* cLevelWriter::AddObject(const Engine::cEntity& entity, const LevelObjectValues& values) {
    return Append(file.Document().FirstChildElement(), entity, values);
}

tinyxml2::XMLElement* cLevelWriter::AddSpawn(tinyxml2::XMLElement* spawner_element, const Engine::cEntity& spawn,
                                             const LevelObjectValues& values) {
    // A null spawner element is named "missing". That name fails every check below, so the element
    // is never dereferenced, and the call only logs.
    const std::string spawner = spawner_element != nullptr ? spawner_element->Name() : "missing";
    // True only for a SpawnEnemy element directly under the root. Only such an element may hold
    // another SpawnEnemy, which keeps spawners nested at most one level deep.
    const bool outer_spawner =
        spawner == "SpawnEnemy" && spawner_element->Parent() == file.Document().FirstChildElement();
    // A TimeSpawnEnemy takes only the enemy group. A SpawnEnemy also takes a SpawnEnemy when it is
    // the outer one. For example, a SpawnEnemy inside a SpawnEnemy that is given a SpawnEnemy is
    // refused.
    const bool readable = (spawner == "SpawnEnemy" || spawner == "TimeSpawnEnemy") &&
                          (SpawnerHolds(spawn.GetType()) || (outer_spawner && spawn.GetType() == Types::SPAWN_ENEMY));
    if (!readable) {
        Engine::LogError("Level writer: " + spawn.name + " not saved: a " + spawner + " element cannot hold type " +
                         std::to_string(spawn.GetType()));
        return nullptr;
    }
    return Append(spawner_element, spawn, values);
}

tinyxml2::XMLElement* cLevelWriter::Append(tinyxml2::XMLElement* parent, const Engine::cEntity& entity,
                                           const LevelObjectValues& values) {
    // Uses the entity's current transform, not the transform in values; values supply only the
    // extras.
    return AppendElement(parent, entity.GetType(), entity.name, entity.position, entity.scale,
                         RotationDegrees(entity.rotation), values);
}

tinyxml2::XMLElement* cLevelWriter::AddValues(tinyxml2::XMLElement* parent, std::int32_t type,
                                              const LevelObjectValues& values) {
    // A null parent means the root.
    if (parent == nullptr) parent = file.Document().FirstChildElement();
    return AppendElement(parent, type, values.name, values.position, values.scale,
                         RoundedDegrees(values.rotation_degrees), values);
}

tinyxml2::XMLElement* cLevelWriter::AppendElement(tinyxml2::XMLElement* parent, std::int32_t type,
                                                  const std::string& name, const Engine::Vector3& position,
                                                  const Engine::Vector3& scale, float rotation_degrees,
                                                  const LevelObjectValues& values) {
    const char* element_name = ElementName(type);
    if (element_name == nullptr) {
        Engine::LogError("Level writer: " + name + " not saved: levels do not store type " + std::to_string(type));
        return nullptr;
    }
    // InsertNewChildElement appends, so elements appear in the file in the order they were added.
    tinyxml2::XMLElement* e = parent->InsertNewChildElement(element_name);
    SetPosition(e, position);
    SetNumber(e, "scaleX", scale.x);
    SetNumber(e, "scaleY", scale.y);
    SetNumber(e, "scaleZ", scale.z);
    SetNumber(e, "rotation", rotation_degrees);
    AddExtras(e, type, values);
    return e;
}

tinyxml2::XMLElement* cLevelWriter::AddCopy(tinyxml2::XMLElement* parent, const tinyxml2::XMLElement& element) {
    tinyxml2::XMLDocument& document = file.Document();
    if (parent == nullptr) parent = document.FirstChildElement();
    // DeepClone copies the element and all its children into this document, so the source may
    // belong to another document. A null parent means the root.
    return parent->InsertEndChild(element.DeepClone(&document))->ToElement();
}

void cLevelWriter::AddWaypoint(tinyxml2::XMLElement* kid_element, const Engine::Vector3& point) {
    // For a Kid, AddExtras has already written the waypoints from values; each call here appends
    // one more after them.
    SetPosition(kid_element->InsertNewChildElement("waypoint"), point);
}

void cLevelWriter::AddTileLayer(const cTileLayerCells& cells) {
    // Tile layers always go under the root. Width and height are written as integers, the bounds
    // as six-decimal text, and the cells as the element's text.
    tinyxml2::XMLElement* e = file.Document().FirstChildElement()->InsertNewChildElement("BinaryMapLayer");
    e->SetAttribute("width", cells.Width());
    e->SetAttribute("height", cells.Height());
    SetNumber(e, "minX", cells.MinX());
    SetNumber(e, "minZ", cells.MinZ());
    SetNumber(e, "yPos", cells.YPos());
    e->SetText(cells.Text().c_str());
}

// Returns the result of file.Save; nothing reaches the disk before this call.
bool cLevelWriter::Save() { return file.Save(); }

}  // namespace Game
