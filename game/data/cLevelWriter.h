#pragma once
// cLevelWriter: builds a level file in the format cLevelManager reads, for the
// scene editor's save. The document starts with the level root and the
// ambient light (a new level's fixed default until SetAmbientLight gives the
// level's own); the editor appends one element per object (named from the
// entity's type), the kid's waypoints, and last its tile layers, one element
// each; Save writes the file atomically. The extras of an object (the kid's
// waypoints, a time spawner's waves, cinematic targets, trigger intensity,
// catalogue ids) come from the same LevelObjectValues the loader hands to the
// object; a spawner's enemies are written inside its element.
//
// Numbers are written with six fractional digits. The rotation is the signed
// angle in degrees of the entity's turn about the vertical axis, the only turn
// a level keeps and the angle the loader turns it by again; it is rounded to
// a ten-thousandth of a degree, so that an angle read and written again comes
// out with the same digits.

#include <tinyxml2.h>  // callers add extras to the returned elements

#include <cstdint>
#include <string>

#include "engine/core/ColorRGBA.h"
#include "engine/core/Vector3.h"
#include "engine/core/cXmlFile.h"
#include "game/entities/LevelObjectValues.h"
#include "game/entities/scenery/cTileLayerCells.h"

namespace Engine {
class cEntity;
struct Quaternion;
}  // namespace Engine

namespace Game {

class cLevelWriter {
public:
    // A new document to be saved at path.
    explicit cLevelWriter(const std::string& path);

    // The level element name for an entity type, or null when levels do not store that type.
    static const char* ElementName(std::int32_t type);
    // Whether a spawner's element may hold an object of type (the enemy group).
    static bool SpawnerHolds(std::int32_t type);
    // The angle the writer writes for a rotation (see the banner).
    static float RotationDegrees(const Engine::Quaternion& rotation);

    // Writes the level's own ambient light in place of the default.
    void SetAmbientLight(const Engine::ColorRGBA& ambient);

    // Appends the element of entity with its transform and the extras of its
    // kind from values; null (logged) when levels do not store its type.
    tinyxml2::XMLElement* AddObject(const Engine::cEntity& entity, const LevelObjectValues& values = {});
    // Appends spawn inside the element of its spawner, as the loader reads it
    // back: an enemy-group object in any spawner, or a "SpawnEnemy" inside a
    // "SpawnEnemy" of the root. Null (logged) for anything else.
    tinyxml2::XMLElement* AddSpawn(tinyxml2::XMLElement* spawner_element, const Engine::cEntity& spawn,
                                   const LevelObjectValues& values = {});
    // Appends the element of an object of type that the editor holds as values
    // alone (its transform from values.position, scale and rotation_degrees)
    // under parent, or under the root for null; null (logged) when levels do
    // not store the type.
    tinyxml2::XMLElement* AddValues(tinyxml2::XMLElement* parent, std::int32_t type, const LevelObjectValues& values);
    // Appends a "waypoint" child to the kid's element.
    void AddWaypoint(tinyxml2::XMLElement* kid_element, const Engine::Vector3& point);
    // Appends a copy of an element the editor keeps as the file had it (a kind
    // whose class the game does not hold) under parent, or under the root for null.
    tinyxml2::XMLElement* AddCopy(tinyxml2::XMLElement* parent, const tinyxml2::XMLElement& element);
    // Appends a tile layer element; the editor calls it for each layer after every object.
    void AddTileLayer(const cTileLayerCells& cells);
    // Writes the file; false (logged by the XML layer) when it cannot.
    bool Save();
    // The document as Save writes it.
    std::string Text() const { return file.Text(); }

private:
    // Appends entity's element under parent (see AddObject).
    tinyxml2::XMLElement* Append(tinyxml2::XMLElement* parent, const Engine::cEntity& entity,
                                 const LevelObjectValues& values);
    // Appends an element of type with the given transform and the extras of values; null (logged) as above.
    tinyxml2::XMLElement* AppendElement(tinyxml2::XMLElement* parent, std::int32_t type, const std::string& name,
                                        const Engine::Vector3& position, const Engine::Vector3& scale,
                                        float rotation_degrees, const LevelObjectValues& values);

    Engine::cXmlFile file;
};

}  // namespace Game
