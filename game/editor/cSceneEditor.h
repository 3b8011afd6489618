#pragma once
// cSceneEditor: one editing session of a level, apart from the screen: the
// level as the editor holds it (cEditorLevel), the live entity that shows
// each of its objects, the selection, the history and the level's name and
// unsaved mark. The editor state feeds it the mouse and keys; tests and
// benchmarks drive it directly.
//
// Every change goes through an edit: the level before it is recorded in the
// history, the records change, and the entities of the changed records are
// made again (a move, scale or turn only places the entity again, so a prop
// keeps its random turn while it is dragged). A drag is one edit from the
// press to the release. Undo and redo bring the whole level back and make
// its entities again.
//
// Entities come through the level loader's own creation, so each kind gets
// the same set-up as in play; the kid's way points show as marks, and the
// kinds play does not show (triggers, fences, spawners) an indicator box,
// which is also what the mouse ray picks them by. A kind whose class the game does not hold yet
// is kept in the level and saved by name, with one log line per kind and no
// entity. Elements kept whole have no entity either.
//
// Saving takes a typed name through SanitiseLevelName and writes the file
// atomically into the level folder; the autosave goes to the folder's
// "Autosave" subfolder under the level's name.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/Ray.h"
#include "game/editor/cEditorHistory.h"
#include "game/editor/cEditorLevel.h"

namespace Engine {
class cEntity;
}

namespace Game {

class cSceneEditor {
public:
    cSceneEditor();
    // The entities belong to the factory's pools: the owner gives them back
    // (ReleaseEntities) before the pools go.
    ~cSceneEditor();
    cSceneEditor(const cSceneEditor&) = delete;
    cSceneEditor& operator=(const cSceneEditor&) = delete;

    // The level folder, ending in '/'.
    void SetFolder(const std::string& level_folder) { folder = level_folder; }
    const std::string& Folder() const { return folder; }

    // Opens the named level of the folder (a missing file opens an empty
    // level under that name, logged); history and selection start afresh.
    bool Open(const std::string& name);
    // Opens the autosave of the named level in place of its file; the level is then unsaved.
    bool Recover(const std::string& name);
    // Saves under the typed name (sanitised); false, logged, changing
    // nothing, for a name that leaves nothing or a failed write.
    bool Save(const std::string& typed_name);
    // Writes the autosave of the present level; false when it cannot.
    bool Autosave() const;

    // ---- Edits (each one undoable step) ----
    // Places an object of type at point with scale (1 unless given); its
    // identifier, or -1 for a type levels do not store.
    int Place(std::int32_t type, const Engine::Vector3& point, const Engine::Vector3& scale = {1.0f, 1.0f, 1.0f});
    // Places an object of type at point into the spawner, which releases it
    // when the kid comes; -1 when there is no such spawner or it holds no such kind.
    int PlaceInto(int spawner, std::int32_t type, const Engine::Vector3& point);
    // Puts the object into the spawner, or back onto the level when that
    // spawner holds it already, as one step; false when it cannot be held there.
    bool ToggleHeld(int id, int spawner);
    // Places a decoration or billboard of the catalogue entry at point.
    int PlaceCatalogued(std::int32_t type, const std::string& catalogue_id, const Engine::Vector3& point);
    // Adds a point to the kid's path; false when the level has no kid.
    bool AddWaypoint(const Engine::Vector3& point);
    // Removes the object (and what it holds); false when there is none.
    bool Delete(int id);
    // Replaces the object's values (transform and kind values) as one step; false when there is none.
    bool Change(int id, const LevelObjectValues& values, const std::string& what);
    // A drag: Begin records the level once, Drag changes the transform as often
    // as the mouse moves, End closes the step (no step when nothing changed).
    void BeginDrag(int id);
    bool Drag(int id, const Engine::Vector3& position, const Engine::Vector3& scale, float rotation_degrees);
    void EndDrag();
    // Turns the object a further 90 degrees about the vertical axis, back to 0 at 360.
    bool TurnQuarter(int id);
    // Sets the floor-tile cell under ground in the layer at height y to value
    // (0 removes the tile), for tiles tile_size wide; a layer grows to take a
    // cell outside it, and a new height gets a layer of its own. False, and no
    // step, when the cell holds value already.
    bool PaintTile(const Engine::Vector3& ground, float y, std::uint8_t value, float tile_size);
    bool Undo();
    bool Redo();

    // ---- What the editor shows ----
    // The nearest object whose entity the ray meets; -1 when none.
    int Pick(const Engine::Ray& ray) const;
    Engine::cEntity* EntityOf(int id) const;
    // The indicator standing on the object (EditorIndicators); null for a kind that shows itself.
    Engine::cEntity* IndicatorOf(int id) const;
    // The marks of the kid's path (cWayPoint), one per way point in order.
    const std::vector<Engine::cEntity*>& WaypointMarks() const { return waypoint_marks; }
    const sEditorRecord* Record(int id) const { return level.Find(id); }
    const cEditorLevel& Level() const { return level; }
    const cEditorHistory& History() const { return history; }
    const std::string& Name() const { return name; }
    bool Unsaved() const { return unsaved; }
    // The level name with "*" after it while there are unsaved changes.
    std::string Title() const;
    // Runs every entity's editor step.
    void EditorUpdate() const;
    // Gives every entity back; the level stays.
    void ReleaseEntities();
    // Forgets the entities without giving them back, after the factory released every pool.
    void ForgetEntities();
    // Makes every entity again from the level.
    void BuildEntities();

private:
    void Commit(const cEditorLevel& before, const std::string& what);
    void MakeEntity(sEditorRecord& record, Engine::cEntity* kid);
    void DropEntity(int id);
    void MakeIndicator(const sEditorRecord& record);
    void PlaceIndicator(const sEditorRecord& record) const;
    void BuildTiles();
    void MarkWaypoints(const sEditorRecord& kid);
    void ReleaseTiles();
    void PlaceEntity(const sEditorRecord& record) const;
    Engine::cEntity* Kid() const;
    int KidId() const;

    std::string folder = "./GameData/Level/";
    std::string name;
    cEditorLevel level;
    cEditorHistory history;
    std::map<int, Engine::cEntity*> entities;
    std::map<int, Engine::cEntity*> indicators;
    std::vector<Engine::cEntity*> tile_entities;
    std::vector<Engine::cEntity*> waypoint_marks;
    std::optional<cEditorLevel> drag_start;
    int drag_id = -1;
    bool unsaved = false;
    mutable std::set<std::int32_t> missing_classes;
};

}  // namespace Game
