/*
 * Reads enemy stat records from an XML file into a map keyed by name, choosing the bomb reader or
 * the common reader by the record's name. Load empties the live map and fills it directly. Reload
 * reads into a fresh map and swaps it in only when the read succeeds. Find hands out a copy of one
 * record.
 */
#include "game/data/cEnemyStatsTable.h"

#include "engine/core/XmlAttributes.h"
#include "engine/core/cLog.h"
#include "engine/core/cXmlFile.h"

namespace Game {

using Engine::ReadFloat;

namespace {

// The bomb's set: it explodes once instead of fighting, so it has radii and a fuse.
sEnemyStats ReadBombStats(const tinyxml2::XMLElement* e) {
    // Fields this reader does not touch keep the struct's defaults, and missing attributes fall
    // back to the same numbers.
    sEnemyStats stats;
    stats.health = ReadFloat(e, "Health", 100.0f);
    stats.speed = ReadFloat(e, "Speed", 1.0f);
    stats.attack_power = ReadFloat(e, "AttPower", 1.0f);
    stats.explode_radius = ReadFloat(e, "ExplodeRadius", 1.0f);
    stats.self_destruct_radius = ReadFloat(e, "SelfDestructRadius", 1.0f);
    stats.duration = ReadFloat(e, "Duration", 1.0f);
    return stats;
}

// The set every other kind reads.
sEnemyStats ReadCommonStats(const tinyxml2::XMLElement* e) {
    sEnemyStats stats;
    stats.health = ReadFloat(e, "Health", 100.0f);
    stats.speed = ReadFloat(e, "Speed", 1.0f);
    stats.speed2 = ReadFloat(e, "Speed2", 1.0f);
    stats.attack_power = ReadFloat(e, "AttPower", 1.0f);
    stats.distance_modifier = ReadFloat(e, "DistanceModifier", 1.0f);
    stats.death_tolerance = ReadFloat(e, "DeathTolerance", 1.0f);
    stats.interval = ReadFloat(e, "Interval", 1.0f);
    stats.interval2 = ReadFloat(e, "Interval2", 1.0f);
    stats.damage_rate = ReadFloat(e, "DamageRate", 1.0f);
    stats.regen_rate = ReadFloat(e, "RegenRate", 1.0f);
    return stats;
}

}  // namespace

bool cEnemyStatsTable::Load(const std::string& directory, const std::string& file_name) {
    // ReadRecords fails only before adding anything, so a failed Load leaves the table empty.
    records.clear();
    if (ReadRecords(directory + file_name, records)) return true;
    Engine::LogError("Cannot read enemy stats: " + directory + file_name + "; no enemy can be set up");
    return false;
}

bool cEnemyStatsTable::Reload(const std::string& directory, const std::string& file_name) {
    std::map<std::string, sEnemyStats> fresh;
    if (!ReadRecords(directory + file_name, fresh)) {
        Engine::LogError("Cannot read enemy stats again: " + directory + file_name + "; the old numbers stay");
        return false;
    }
    // After the swap, the old records sit in fresh and are destroyed when it goes out of scope.
    records.swap(fresh);
    return true;
}

bool cEnemyStatsTable::ReadRecords(const std::string& path, std::map<std::string, sEnemyStats>& into) {
    Engine::cXmlFile file(path);
    if (!file.IsOpen()) return false;
    const tinyxml2::XMLElement* root = file.First().element;
    // A file with no root element counts as read but adds nothing, so a Reload of such a file
    // empties the table.
    if (root == nullptr) return true;
    for (auto* e = root->FirstChildElement("EnemyStat"); e != nullptr; e = e->NextSiblingElement("EnemyStat")) {
        const std::string name = Engine::ReadString(e, "Name", "noName");
        // emplace never overwrites an existing key, so the first record with a name wins. Records
        // without a Name all share "noName", so only the first of them is kept.
        into.emplace(name, name == "BombEnemy" ? ReadBombStats(e) : ReadCommonStats(e));
    }
    return true;
}

std::optional<sEnemyStats> cEnemyStatsTable::Find(const std::string& name) const {
    const auto found = records.find(name);
    if (found == records.end()) return std::nullopt;
    // Returns a copy, so later reloads do not change a record that has already been fetched.
    return found->second;
}

}  // namespace Game
