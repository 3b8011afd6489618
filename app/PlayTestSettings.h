#pragma once
// PlayTestSettings: whether this run reports deaths to a playtest server, and
// where it looks for one. They come from the developer settings, on the
// DevSettings element:
//
//   PlayTest="true"                    reporting on (the shipped file has it off)
//   PlayTestDiscovery="192.168.1.255"  where the discovery datagram goes
//   PlayTestClientPort="8887"          the local port discovery is sent from (0: any)
//   PlayTestServerPort="8888"          the server's port, for discovery and the stream
//
// With reporting off the game opens no socket at all.

#include <cstdint>
#include <string>

namespace Game {

struct PlayTestSettings {
    bool enabled = false;
    std::string discovery_address = "255.255.255.255";
    std::uint16_t client_port = 8887;
    std::uint16_t server_port = 8888;
};

// The playtest settings of the developer settings file at path; the defaults
// (reporting off) when the file cannot be read. A port outside 0 to 65535 is
// logged and keeps its default.
PlayTestSettings ReadPlayTestSettings(const std::string& path);

}  // namespace Game
