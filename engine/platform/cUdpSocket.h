#pragma once
// cUdpSocket: one IPv4 datagram socket bound to a local port, non-blocking,
// allowed to broadcast. The playtest client finds its server with it.
//
// Sending names the destination as dotted text and a port. Receive never
// waits: it returns the next queued datagram with the address and port it
// came from, or nothing when none is queued. The socket's validity is kept
// apart from its descriptor, so descriptor 0 is a socket like any other.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class cUdpSocket {
public:
    struct Datagram {
        std::string address;  // the sender, dotted
        std::uint16_t port = 0;
        std::vector<std::uint8_t> bytes;
    };

    // Why Bind failed, for the caller's message.
    enum class eBindResult { Bound, Unresolved, NotBound };

    cUdpSocket() = default;
    ~cUdpSocket();
    cUdpSocket(const cUdpSocket&) = delete;
    cUdpSocket& operator=(const cUdpSocket&) = delete;

    // Opens the socket on port of every local interface (0: any free port).
    eBindResult Bind(std::uint16_t port);
    // Sends bytes to address:port; false when the address is not dotted IPv4 or the send fails.
    bool SendTo(const std::string& address, std::uint16_t port, const void* bytes, std::size_t size);
    // The next queued datagram of at most max_size bytes, or nothing at once.
    std::optional<Datagram> Receive(std::size_t max_size);
    // The port the socket is bound to (0 when closed).
    std::uint16_t LocalPort() const;
    bool IsOpen() const { return descriptor.has_value(); }
    void Close();

private:
    std::optional<int> descriptor;
};

}  // namespace Engine
