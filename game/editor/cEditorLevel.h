#pragma once
// cEditorLevel: a level file as the scene editor edits it, apart from any
// live entity: the objects in the order the file gives them, the level's own
// ambient light (none for a new level, which then gets the writer's default)
// and every floor-tile layer.
//
// Reading takes every element of the root: the object kinds the writer knows
// become records with all their transform values and extras; the ambient
// light and the tile layers are kept apart; anything else is kept whole and
// written back where it stood. Text gives the file the writer makes of it, so
// a level read and written, then read and written again, comes out with the
// same bytes. Write replaces the file atomically.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ColorRGBA.h"
#include "game/editor/sEditorRecord.h"
#include "game/entities/scenery/cTileLayerCells.h"

namespace Game {

class cEditorLevel {
public:
    // Replaces this level by the file at path; false, logged, leaving an
    // empty level, when the file cannot be read as a level.
    bool Read(const std::string& path);
    // Replaces this level by the XML text; false, leaving an empty level, when it is no level.
    bool Parse(const std::string& text);
    // The level file's text.
    std::string Text() const;
    // Replaces the file at path with Text(), atomically; false, logged, when it cannot.
    bool Write(const std::string& path) const;

    // Adds a copy of record under a fresh identifier, held by the record
    // holder when that is a spawner; the identifier, or -1 when holder is
    // no spawner of this level.
    int Add(sEditorRecord record, int holder = -1);
    // Takes out the record id (and what it holds); false when there is none.
    bool Remove(int id);
    // The record id, held or not; null when there is none.
    sEditorRecord* Find(int id);
    const sEditorRecord* Find(int id) const;
    // The spawner holding record id; -1 when it stands on its own.
    int HolderOf(int id) const;
    // Moves record id, keeping its identifier, into the spawner holder, or
    // onto the level itself for holder -1 (last in either list); false,
    // changing nothing, when either is missing, holder is no spawner, id
    // already stands there or is a kind spawners do not hold.
    bool MoveInto(int id, int holder);

    std::vector<sEditorRecord> objects;
    std::vector<cTileLayerCells> tile_layers;
    std::optional<Engine::ColorRGBA> ambient;

private:
    // A fresh identifier for record and each record it holds.
    void Number(sEditorRecord& record);

    int next_id = 1;
};

}  // namespace Game
