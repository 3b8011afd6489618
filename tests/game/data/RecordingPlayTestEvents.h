#pragma once
// RecordingPlayTestEvents: a playtest reporter that keeps what it is told, in
// order, for tests of the code that reports. While a ScopedPlayTestRecorder
// lives it is the process-wide reporter.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/data/PlayTestEvents.h"

namespace TestSupport {

struct PlayTestLog {
    struct Event {
        std::uint8_t kind;
        Engine::Vector3 at;
    };
    std::vector<Event> events;
    std::vector<std::uint8_t> levels;  // every SetLevel, in order
};

class RecordingPlayTestEvents : public Game::iPlayTestEvents {
public:
    explicit RecordingPlayTestEvents(PlayTestLog& log_) : log(log_) {}
    void SendEvent(std::uint8_t kind, const Engine::Vector3& at) override { log.events.push_back({kind, at}); }
    void SetLevel(std::uint8_t level) override { log.levels.push_back(level); }

private:
    PlayTestLog& log;
};

// Installs a recorder into log for its lifetime; the sink comes back after.
class ScopedPlayTestRecorder {
public:
    explicit ScopedPlayTestRecorder(PlayTestLog& log) {
        Game::InstallPlayTestEvents(std::make_unique<RecordingPlayTestEvents>(log));
    }
    ~ScopedPlayTestRecorder() { Game::InstallPlayTestEvents(nullptr); }
    ScopedPlayTestRecorder(const ScopedPlayTestRecorder&) = delete;
    ScopedPlayTestRecorder& operator=(const ScopedPlayTestRecorder&) = delete;
};

}  // namespace TestSupport
