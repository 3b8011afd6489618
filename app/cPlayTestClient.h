#pragma once
// cPlayTestClient: reports where the kid and the enemies die to a playtest
// server on the local network, and reads back what such servers collected.
//
// Connect looks for the server with a discovery datagram (the 32-bit
// little-endian integer 100) sent from the client port to the discovery
// address on the server port, up to four times, 50 ms apart. A server answers
// by sending the same four bytes back from the server port; any other
// datagram is ignored. The client then opens a stream to the answering
// address on the server port, waiting at most about a second. With no answer,
// or no stream, the game runs on and sends nothing.
//
// Each event then goes out as one message of 18 bytes, little-endian, no
// padding: the body length (u32, always 14), the level byte, the kind byte
// (1 the kid died, 2 an enemy died), x, y, z (IEEE single precision). A
// server that goes away is noticed at the next send, and sending stops.
//
// The level byte is the level being played or edited, 255 until one is; the
// gameplay state and the scene editor set it as they enter a level.
//
// Network diagnostics go to standard error, one line each, flushed at once.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "app/PlayTestSettings.h"
#include "engine/core/Vector3.h"
#include "engine/platform/cTcpStream.h"
#include "engine/platform/cUdpSocket.h"
#include "game/data/iPlayTestEvents.h"
#include "game/editor/HarvestedEvents.h"

namespace Game {

class cPlayTestClient : public iPlayTestEvents {
public:
    static constexpr std::uint32_t kDiscoveryPing = 100;
    static constexpr int kDiscoveryAttempts = 4;
    static constexpr std::chrono::milliseconds kAnswerWait{50};
    static constexpr std::chrono::milliseconds kConnectTimeout{1000};
    static constexpr std::size_t kMessageSize = 18;
    static constexpr std::uint8_t kNoLevel = 255;

    // Finds the server and connects to it; see above.
    void Connect(const PlayTestSettings& settings);
    // Closes the connection; later events are dropped.
    void Disconnect() { stream.Close(); }
    bool IsConnected() const { return stream.IsOpen(); }

    // Sends one event message when connected.
    void SendEvent(std::uint8_t kind, const Engine::Vector3& position) override;
    void SetLevel(std::uint8_t level) override { level_id = level; }
    std::uint8_t Level() const { return level_id; }

    // The positions of the events of kind in the current level collected in
    // the harvested file at path, in file order; none when it cannot be read.
    std::vector<Engine::Vector3> ReadHarvestedEvents(std::uint8_t kind,
                                                     const std::string& path = kHarvestedEventsFile) const;

private:
    // The dotted address of the server that answered discovery, or "".
    static std::string Discover(const PlayTestSettings& settings);
    static std::string ServerAnswer(Engine::cUdpSocket& socket, std::uint16_t server_port);

    Engine::cTcpStream stream;
    std::uint8_t level_id = kNoLevel;
};

}  // namespace Game
