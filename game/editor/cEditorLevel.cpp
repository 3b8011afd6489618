/*
 * Converts a level's XML text into editable records and back. Parse walks the root's children.
 * Ambient light and tile layers go to their own members, and element names the writer both reads
 * and writes become typed records, with spawners holding nested records. Anything else is stored
 * as its printed XML. Text feeds all three back through cLevelWriter and replays kept XML as it
 * was printed. Records get identifiers from next_id as they are added, and Find, Remove, MoveInto
 * and HolderOf search the nested held lists recursively by those identifiers.
 */
#include "game/editor/cEditorLevel.h"

#include <tinyxml2.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/AtomicFile.h"
#include "engine/core/XmlAttributes.h"
#include "engine/core/cLog.h"
#include "game/data/cLevelManager.h"
#include "game/data/cLevelWriter.h"
#include "game/entities/eGameEntityTypes.h"

namespace Game {

namespace {

namespace Types = GAME_ENT_TYPES;

// Each axis missing from the element reads as 1.0.
Engine::Vector3 ReadVector(const tinyxml2::XMLElement* e, const char* x, const char* y, const char* z) {
    return {Engine::ReadFloat(e, x, 1.0f), Engine::ReadFloat(e, y, 1.0f), Engine::ReadFloat(e, z, 1.0f)};
}

// The type the writer writes under element name; nothing for a kind it does not write.
std::optional<std::int32_t> WrittenType(const char* name) {
    // A name counts only when the manager's read table lists it under that exact name and the
    // writer would write that same name for its type. A kind read under one name but written under
    // another falls through and is kept as raw XML.
    for (const cLevelManager::ElementKind& kind : cLevelManager::KindsInReadOrder()) {
        const char* written = cLevelWriter::ElementName(kind.type);
        if (written != nullptr && std::strcmp(written, name) == 0 && std::strcmp(kind.name, name) == 0) {
            return static_cast<std::int32_t>(kind.type);
        }
    }
    return std::nullopt;
}

std::string Printed(const tinyxml2::XMLElement& element) {
    // Compact printing (second argument true) keeps the element's text without added indentation
    // or line breaks.
    tinyxml2::XMLPrinter printer(nullptr, true);
    element.Accept(&printer);
    return printer.CStr();
}

void ReadExtras(const tinyxml2::XMLElement* e, std::int32_t type, LevelObjectValues& values) {
    // Only the extras belonging to the type are read; a kind without a case keeps the defaults of
    // LevelObjectValues.
    switch (type) {
        case Types::KID:
            for (const tinyxml2::XMLElement* point = e->FirstChildElement("waypoint"); point != nullptr;
                 point = point->NextSiblingElement("waypoint")) {
                values.waypoints.push_back(ReadVector(point, "posX", "posY", "posZ"));
            }
            break;
        case Types::TIME_SPAWN_ENEMY:
            values.time_interval = Engine::ReadFloat(e, "TimeInterval", 1.0f);
            // The wave count is capped at cLevelManager::MAX_WAVES, so an attribute far above the
            // cap reads as MAX_WAVES.
            values.no_of_waves = std::min(Engine::ReadUnsigned(e, "NoOfWaves", 1), cLevelManager::MAX_WAVES);
            break;
        case Types::CAMERA_TRIGGER:
        case Types::WIN_POINT:
            // Without a CinematicTarget child, the cinematic stays empty rather than taking
            // default angles.
            if (const tinyxml2::XMLElement* shot = e->FirstChildElement("CinematicTarget")) {
                CinematicTarget target;
                target.azimuth = Engine::ReadFloat(shot, "azimuth", 1.0f);
                target.latitude = Engine::ReadFloat(shot, "latitude", 1.0f);
                target.distance = Engine::ReadFloat(shot, "distance", 1.0f);
                target.target = ReadVector(shot, "targetX", "targetY", "targetZ");
                values.cinematic = target;
            }
            break;
        case Types::RAIN_TRIGGER_ON:
        case Types::FOG_TRIGGER_ON:
            values.intensity = Engine::ReadFloat(e, "Intensity", 0.5f);
            break;
        case Types::DECORATION:
            values.catalogue_id = Engine::ReadString(e, "id", "noName");
            break;
        case Types::BILLBOARD_OBJ:
            values.catalogue_id = Engine::ReadString(e, "BillboardID", "noName");
            break;
        default:
            break;
    }
}

sEditorRecord ReadRecord(const tinyxml2::XMLElement* e, std::int32_t type, bool outer) {
    sEditorRecord record;
    record.type = type;
    record.values.name = e->Name();
    record.values.position = ReadVector(e, "posX", "posY", "posZ");
    record.values.scale = ReadVector(e, "scaleX", "scaleY", "scaleZ");
    record.values.rotation_degrees = Engine::ReadFloat(e, "rotation", 0.0f);
    ReadExtras(e, type, record.values);
    // Only the two spawner kinds have their child elements read as held records. Other kinds see
    // their children only through ReadExtras, as the kid's waypoints are.
    if (type != Types::SPAWN_ENEMY && type != Types::TIME_SPAWN_ENEMY) return record;
    for (const tinyxml2::XMLElement* child = e->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        const std::optional<std::int32_t> held = WrittenType(child->Name());
        // A top-level SPAWN_ENEMY may also hold a SPAWN_ENEMY whatever SpawnerHolds says. The
        // inner one is read with outer false, so it cannot hold another spawner in turn.
        const bool inner_spawner = outer && type == Types::SPAWN_ENEMY && held == Types::SPAWN_ENEMY;
        if (held && (cLevelWriter::SpawnerHolds(*held) || inner_spawner)) {
            record.held.push_back(ReadRecord(child, *held, false));
        } else {
            // A rejected child is not part of the record, so writing the level back leaves it out;
            // only the log records it.
            Engine::LogError(std::string("Editor: a ") + e->Name() + " cannot hold " + child->Name() +
                             "; the element is left out");
        }
    }
    return record;
}

void WriteRecord(cLevelWriter& writer, tinyxml2::XMLElement* parent, const sEditorRecord& record) {
    // Kept XML is replayed as the first element of its parsed text. If it does not parse, the
    // record writes nothing at all.
    if (!record.kept_xml.empty()) {
        tinyxml2::XMLDocument kept;
        if (kept.Parse(record.kept_xml.c_str()) == tinyxml2::XML_SUCCESS && kept.FirstChildElement() != nullptr) {
            writer.AddCopy(parent, *kept.FirstChildElement());
        }
        return;
    }
    tinyxml2::XMLElement* element = writer.AddValues(parent, record.type, record.values);
    // A null element means the writer added nothing for this type, and the held records are
    // skipped with it.
    if (element == nullptr) return;
    for (const sEditorRecord& held : record.held) WriteRecord(writer, element, held);
}

bool SameCinematic(const std::optional<CinematicTarget>& a, const std::optional<CinematicTarget>& b) {
    // Two empty cinematics are equal; one empty and one set are not.
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->azimuth == b->azimuth && a->latitude == b->latitude && a->distance == b->distance &&
           a->target == b->target;
}

}  // namespace

// Identifiers are not compared, so a record and its copy under a fresh identifier are equal. Held
// records must match pairwise in the same order, and floating values compare exactly.
bool SameContent(const sEditorRecord& a, const sEditorRecord& b) {
    const LevelObjectValues& x = a.values;
    const LevelObjectValues& y = b.values;
    if (a.type != b.type || a.kept_xml != b.kept_xml || a.held.size() != b.held.size()) return false;
    if (x.name != y.name || x.catalogue_id != y.catalogue_id || x.position != y.position || x.scale != y.scale ||
        x.rotation_degrees != y.rotation_degrees || x.waypoints != y.waypoints || x.intensity != y.intensity ||
        x.time_interval != y.time_interval || x.no_of_waves != y.no_of_waves || !SameCinematic(x.cinematic, y.cinematic)) {
        return false;
    }
    for (std::size_t i = 0; i < a.held.size(); ++i) {
        if (!SameContent(a.held[i], b.held[i])) return false;
    }
    return true;
}

bool cEditorLevel::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Both failure paths reset the level, so a failed read never leaves the previous level in
    // place.
    if (!in) {
        *this = cEditorLevel();
        Engine::LogError("Editor: cannot read " + path + "; the level is empty");
        return false;
    }
    // The whole file is read as raw bytes into one string before parsing.
    if (Parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()))) return true;
    Engine::LogError("Editor: " + path + " holds no level; the level is empty");
    return false;
}

bool cEditorLevel::Parse(const std::string& text) {
    *this = cEditorLevel();
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str()) != tinyxml2::XML_SUCCESS) return false;
    // The root's own name is not checked; any root element is accepted, and only its children are
    // read.
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (root == nullptr) return false;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Name(), "GlobalAmbientLight") == 0) {
            ambient = Engine::ColorRGBA{Engine::ReadFloat(e, "Red", 1.0f), Engine::ReadFloat(e, "Green", 1.0f),
                                        Engine::ReadFloat(e, "Blue", 1.0f), Engine::ReadFloat(e, "Alpha", 1.0f)};
        } else if (std::strcmp(e->Name(), "BinaryMapLayer") == 0) {
            // An element with no text gives an empty cell string rather than null.
            const char* cells = e->GetText();
            tile_layers.emplace_back(Engine::ReadInt(e, "width", 1), Engine::ReadInt(e, "height", 1),
                                     Engine::ReadFloat(e, "minX", 0.0f), Engine::ReadFloat(e, "minZ", 0.0f),
                                     Engine::ReadFloat(e, "yPos", 0.0f), cells != nullptr ? cells : "");
        } else if (const std::optional<std::int32_t> type = WrittenType(e->Name())) {
            // The argument true marks a record that stands directly in the level, which lets a
            // top-level spawner hold another spawner.
            Add(ReadRecord(e, *type, true));
        } else {
            // Unknown elements keep their place among the objects, so Text hands them back to the
            // writer in the same order.
            sEditorRecord kept;
            kept.values.name = e->Name();
            kept.kept_xml = Printed(*e);
            Add(std::move(kept));
        }
    }
    return true;
}

std::string cEditorLevel::Text() const {
    // The ambient light goes to the writer first, then every record in object order, then the tile
    // layers.
    cLevelWriter writer("");
    if (ambient) writer.SetAmbientLight(*ambient);
    for (const sEditorRecord& record : objects) WriteRecord(writer, nullptr, record);
    for (const cTileLayerCells& layer : tile_layers) writer.AddTileLayer(layer);
    return writer.Text();
}

bool cEditorLevel::Write(const std::string& path) const {
    if (Engine::WriteFileAtomically(path, Text())) return true;
    Engine::LogError("Editor: cannot write " + path + "; the file on disk is as it was");
    return false;
}

void cEditorLevel::Number(sEditorRecord& record) {
    // Identifiers grow across the whole level. A spawner numbered 5 that holds two records gives
    // them 6 and 7, and next_id moves to 8.
    record.id = next_id++;
    for (sEditorRecord& held : record.held) Number(held);
}

int cEditorLevel::Add(sEditorRecord record, int holder) {
    // Numbering happens before the holder check, so a rejected add still uses up identifiers.
    Number(record);
    const int id = record.id;
    if (holder < 0) {
        objects.push_back(std::move(record));
        return id;
    }
    sEditorRecord* spawner = Find(holder);
    if (spawner == nullptr || (spawner->type != Types::SPAWN_ENEMY && spawner->type != Types::TIME_SPAWN_ENEMY)) {
        return -1;
    }
    spawner->held.push_back(std::move(record));
    return id;
}

namespace {

// The list holding record id and its place there, searched through every level of holding.
bool Locate(std::vector<sEditorRecord>& list, int id, std::vector<sEditorRecord>*& found_list, std::size_t& index) {
    // The search is depth-first: each record is checked before the records it holds. found_list is
    // set to the vector that actually contains the match, which may be a held list several levels
    // down, and the pointer is valid only until that vector changes.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id) {
            found_list = &list;
            index = i;
            return true;
        }
        if (Locate(list[i].held, id, found_list, index)) return true;
    }
    return false;
}

int Holder(const std::vector<sEditorRecord>& list, int id, int holder) {
    for (const sEditorRecord& record : list) {
        // Returns -2 when the record is found nowhere below. A match in the top-level list returns
        // the -1 passed in, and a match inside record 5 returns 5.
        if (record.id == id) return holder;
        if (const int found = Holder(record.held, id, record.id); found != -2) return found;
    }
    return -2;
}

}  // namespace

bool cEditorLevel::Remove(int id) {
    std::vector<sEditorRecord>* list = nullptr;
    std::size_t index = 0;
    if (!Locate(objects, id, list, index)) return false;
    // Erasing the record also drops everything it holds, since held records live inside it.
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

sEditorRecord* cEditorLevel::Find(int id) {
    std::vector<sEditorRecord>* list = nullptr;
    std::size_t index = 0;
    // The pointer points into a vector, so a later Add, Remove or MoveInto may invalidate it.
    return Locate(objects, id, list, index) ? &(*list)[index] : nullptr;
}

// The const overload reuses the non-const search; nothing is changed through the cast.
const sEditorRecord* cEditorLevel::Find(int id) const { return const_cast<cEditorLevel*>(this)->Find(id); }

bool cEditorLevel::MoveInto(int id, int holder) {
    const sEditorRecord* moved = Find(id);
    // Staying where it already stands counts as a refusal. For example, MoveInto(7, -1) for a
    // record already at the top level returns false.
    if (moved == nullptr || id == holder || HolderOf(id) == holder || !cLevelWriter::SpawnerHolds(moved->type)) {
        return false;
    }
    const sEditorRecord* spawner = holder >= 0 ? Find(holder) : nullptr;
    if (holder >= 0 && (spawner == nullptr || (spawner->type != Types::SPAWN_ENEMY &&
                                               spawner->type != Types::TIME_SPAWN_ENEMY))) {
        return false;
    }
    // The record is copied before Remove, which destroys the original. The copy is pushed without
    // Number, so it keeps its identifier, and moved must not be used after this point.
    sEditorRecord record = *moved;
    Remove(id);
    if (holder < 0) {
        objects.push_back(std::move(record));
    } else {
        // The holder is looked up again because erasing may shift the vector that held the earlier
        // spawner pointer.
        Find(holder)->held.push_back(std::move(record));
    }
    return true;
}

int cEditorLevel::HolderOf(int id) const {
    const int holder = Holder(objects, id, -1);
    // Maps Holder's not-found value -2 to -1, so a missing id and a top-level id give the same
    // answer.
    return holder == -2 ? -1 : holder;
}

}  // namespace Game
