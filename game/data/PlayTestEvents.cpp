#include "game/data/PlayTestEvents.h"

#include <utility>

namespace Game {

namespace {

// Telemetry that is not wanted, or not built yet: every event is dropped.
class cNoPlayTestEvents : public iPlayTestEvents {
public:
    void SendEvent(std::uint8_t /*kind*/, const Engine::Vector3& /*position*/) override {}
    void SetLevel(std::uint8_t /*level*/) override {}
};

std::unique_ptr<iPlayTestEvents>& Installed() {
    static std::unique_ptr<iPlayTestEvents> events;
    return events;
}

}  // namespace

iPlayTestEvents& PlayTestEvents() {
    static cNoPlayTestEvents sink;
    iPlayTestEvents* installed = Installed().get();
    return installed != nullptr ? *installed : sink;
}

void InstallPlayTestEvents(std::unique_ptr<iPlayTestEvents> events) { Installed() = std::move(events); }

}  // namespace Game
