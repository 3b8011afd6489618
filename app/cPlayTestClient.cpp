/*
 * Finds a playtest server by UDP discovery, then sends each gameplay event over a TCP stream as
 * one fixed-size little-endian message. Connect drives the order: it closes any earlier stream,
 * asks Discover for an address, and only with one does it open the stream. Discover binds the
 * client port and repeats ping, wait and ServerAnswer until an answer comes. SendEvent builds
 * messages with the level last given to SetLevel and drops them while no stream is open.
 */
#include "app/cPlayTestClient.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <limits>
#include <thread>

namespace Game {

namespace {

// One diagnostic line on standard error, flushed at once.
void Say(const std::string& line) { std::cerr << line << std::endl; }

// Lowest byte first: 0x01020304 is written as 04 03 02 01.
void PutLittleEndian(std::uint8_t* to, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) to[byte] = static_cast<std::uint8_t>(value >> (8 * byte));
}

void PutFloat(std::uint8_t* to, float value) {
    std::uint32_t bits = 0;
    // The float's bit pattern is copied unchanged into an integer, so the wire carries the
    // single-precision bits; memcpy avoids reading the float through another type.
    std::memcpy(&bits, &value, sizeof bits);
    PutLittleEndian(to, bits);
}

std::array<std::uint8_t, 4> DiscoveryPing() {
    std::array<std::uint8_t, 4> ping{};
    // Built once for sending and again in ServerAnswer, so the answer is compared with exactly the
    // bytes sent.
    PutLittleEndian(ping.data(), cPlayTestClient::kDiscoveryPing);
    return ping;
}

std::array<std::uint8_t, cPlayTestClient::kMessageSize> EventMessage(std::uint8_t level, std::uint8_t kind,
                                                                     const Engine::Vector3& position) {
    std::array<std::uint8_t, cPlayTestClient::kMessageSize> message{};
    // The length field counts the body after it: level and kind bytes plus three 4-byte floats at
    // offsets 6, 10 and 14 make 14 bytes, ending at byte 17 of 18.
    PutLittleEndian(message.data(), kHarvestedRecordSize);
    message[4] = level;
    message[5] = kind;
    PutFloat(message.data() + 6, position.x);
    PutFloat(message.data() + 10, position.y);
    PutFloat(message.data() + 14, position.z);
    return message;
}

}  // namespace

void cPlayTestClient::Connect(const PlayTestSettings& settings) {
    // An earlier connection is closed first, so a failed discovery leaves no stream and later
    // events are dropped.
    stream.Close();
    const std::string server = Discover(settings);
    if (server.empty()) return;
    const std::string where = server + ":" + std::to_string(settings.server_port);
    switch (stream.Connect(server, settings.server_port, kConnectTimeout)) {
        case Engine::cTcpStream::eConnectResult::Connected:
            Say("playtest server at " + where + " connected");
            break;
        case Engine::cTcpStream::eConnectResult::Unresolved:
            Say("getaddrinfo failed");
            break;
        case Engine::cTcpStream::eConnectResult::NoSocket:
            Say("Cannot create socket," + std::to_string(stream.LastError()));
            break;
        case Engine::cTcpStream::eConnectResult::Failed:
            Say("playtest server at " + where + " could not be connected to (" +
                std::strerror(stream.LastError()) + "); no events are sent");
            break;
    }
}

std::string cPlayTestClient::Discover(const PlayTestSettings& settings) {
    Engine::cUdpSocket socket;
    switch (socket.Bind(settings.client_port)) {
        case Engine::cUdpSocket::eBindResult::Bound:
            break;
        case Engine::cUdpSocket::eBindResult::Unresolved:
            Say("UDP getaddrinfo failed");
            return {};
        case Engine::cUdpSocket::eBindResult::NotBound:
            Say("binding of UDP socket failed");
            return {};
    }
    const std::array<std::uint8_t, 4> ping = DiscoveryPing();
    for (int attempt = 0; attempt < kDiscoveryAttempts; ++attempt) {
        // A failed send ends discovery at once; only a missing answer earns another attempt.
        if (!socket.SendTo(settings.discovery_address, settings.server_port, ping.data(), ping.size())) {
            Say("error sending ping for server");
            return {};
        }
        // The server gets this long to answer before the queued datagrams are read; four attempts
        // wait about 200 ms in all.
        std::this_thread::sleep_for(kAnswerWait);
        const std::string server = ServerAnswer(socket, settings.server_port);
        if (!server.empty()) return server;
        Say("error receiving ping for server");
    }
    return {};
}

// Of the datagrams queued, the first that is the server's answer; the others are dropped.
std::string cPlayTestClient::ServerAnswer(Engine::cUdpSocket& socket, std::uint16_t server_port) {
    constexpr std::size_t kLargestDatagram = 2000;
    const std::array<std::uint8_t, 4> ping = DiscoveryPing();
    while (const std::optional<Engine::cUdpSocket::Datagram> datagram = socket.Receive(kLargestDatagram)) {
        const bool answer = datagram->port == server_port &&
                            std::equal(ping.begin(), ping.end(), datagram->bytes.begin(), datagram->bytes.end());
        if (answer) return datagram->address;
    }
    return {};
}

void cPlayTestClient::SendEvent(std::uint8_t kind, const Engine::Vector3& position) {
    if (!stream.IsOpen()) return;
    const std::array<std::uint8_t, kMessageSize> message = EventMessage(level_id, kind, position);
    if (!stream.Send(message.data(), message.size())) {
        Say("the playtest server connection was lost (" + std::string(std::strerror(stream.LastError())) +
            "); no more events are sent");
    }
}

std::vector<Engine::Vector3> cPlayTestClient::ReadHarvestedEvents(std::uint8_t kind, const std::string& path) const {
    // The free reader is given this client's level, so only events of the level now played or
    // edited are returned.
    return Game::ReadHarvestedEvents(path, level_id, kind, std::numeric_limits<std::size_t>::max());
}

}  // namespace Game
