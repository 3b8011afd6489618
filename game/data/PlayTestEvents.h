#pragma once
// PlayTestEvents: the one process-wide place gameplay reports its playtest
// events to. PlayTestEvents() is never null: with nothing installed it is a
// sink that drops every event. Start-up installs the telemetry client when
// telemetry is wanted; tests install a recorder of their own.

#include <memory>

#include "game/data/iPlayTestEvents.h"

namespace Game {

// The installed reporter, or the sink that does nothing.
iPlayTestEvents& PlayTestEvents();
// Makes events the process-wide reporter, destroying any earlier one; null puts the sink back.
void InstallPlayTestEvents(std::unique_ptr<iPlayTestEvents> events);

}  // namespace Game
