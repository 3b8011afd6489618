/*
 * Wraps one non-blocking IPv4 UDP socket. Bind resolves the wildcard address for a port, binds and
 * allows broadcast; SendTo parses a dotted destination with SocketAddress and reports success only
 * for a complete send; Receive takes at most one queued datagram and turns its sender back into
 * dotted text. The optional descriptor is the only state and every call checks it, so on a closed
 * socket SendTo and Receive fail and LocalPort answers 0.
 */
#include "engine/platform/cUdpSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace Engine {

namespace {

// The IPv4 socket address of dotted text and a port, or nothing for other text.
std::optional<sockaddr_in> SocketAddress(const std::string& address, std::uint16_t port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    // inet_pton returns 1 only for well-formed dotted IPv4, so a host name such as "localhost"
    // gives nothing.
    if (inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) return std::nullopt;
    return to;
}

}  // namespace

cUdpSocket::~cUdpSocket() { Close(); }

cUdpSocket::eBindResult cUdpSocket::Bind(std::uint16_t port) {
    Close();
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    // A null node with AI_PASSIVE yields the wildcard address, so the socket receives on every
    // interface.
    if (getaddrinfo(nullptr, std::to_string(port).c_str(), &hints, &found) != 0) return eBindResult::Unresolved;
    const int fd = socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
    const bool bound = fd >= 0 && bind(fd, found->ai_addr, found->ai_addrlen) == 0;
    freeaddrinfo(found);
    if (!bound) {
        // The descriptor is closed here because it has not been stored in descriptor yet.
        if (fd >= 0) close(fd);
        return eBindResult::NotBound;
    }
    const int on = 1;
    // Without this option, sendto to a broadcast address fails with EACCES.
    setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    descriptor = fd;
    return eBindResult::Bound;
}

bool cUdpSocket::SendTo(const std::string& address, std::uint16_t port, const void* bytes, std::size_t size) {
    const std::optional<sockaddr_in> to = SocketAddress(address, port);
    if (!descriptor || !to) return false;
    const ssize_t sent =
        sendto(*descriptor, bytes, size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&*to), sizeof *to);
    // A datagram goes out whole or not at all, so any other count, -1 included, is a failure.
    return sent == static_cast<ssize_t>(size);
}

std::optional<cUdpSocket::Datagram> cUdpSocket::Receive(std::size_t max_size) {
    if (!descriptor) return std::nullopt;
    Datagram datagram;
    // The buffer starts at max_size; a longer datagram is cut to that size and its remaining bytes
    // are lost.
    datagram.bytes.resize(max_size);
    sockaddr_in from{};
    socklen_t from_size = sizeof from;
    const ssize_t received = recvfrom(*descriptor, datagram.bytes.data(), max_size, MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&from), &from_size);
    // An empty queue gives -1 with EAGAIN, which comes back as nothing rather than as an error.
    if (received < 0 || from.sin_family != AF_INET) return std::nullopt;
    // Shrinks to the real length; a zero-length datagram yields empty bytes.
    datagram.bytes.resize(static_cast<std::size_t>(received));
    char dotted[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &from.sin_addr, dotted, sizeof dotted);
    datagram.address = dotted;
    datagram.port = ntohs(from.sin_port);
    return datagram;
}

// After Bind(0), getsockname reports the port the system picked.
std::uint16_t cUdpSocket::LocalPort() const {
    if (!descriptor) return 0;
    sockaddr_in local{};
    socklen_t size = sizeof local;
    if (getsockname(*descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return ntohs(local.sin_port);
}

void cUdpSocket::Close() {
    if (descriptor) close(*descriptor);
    descriptor.reset();
}

}  // namespace Engine
