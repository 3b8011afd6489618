/*
 * Opens a non-blocking IPv4 TCP connection and writes whole byte runs to it. Connect starts the
 * connect, waits in WaitUntilWritable for the socket to become writable, then reads SO_ERROR to
 * learn whether it succeeded. Send loops over partial writes and waits the send timeout whenever
 * the kernel buffer is full. Any failure closes the stream, and last_error keeps the errno for the
 * caller's message; Close does nothing on a closed stream, so Connect and the destructor call it
 * freely.
 */
#include "engine/platform/cTcpStream.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace Engine {

cTcpStream::~cTcpStream() { Close(); }

cTcpStream::eConnectResult cTcpStream::Connect(const std::string& address, std::uint16_t port,
                                               std::chrono::milliseconds timeout) {
    // Closing first lets Connect run again on an open stream without keeping the old socket.
    Close();
    addrinfo hints{};
    // The numeric flags keep getaddrinfo from a name lookup the timeout could not bound, so a host
    // name gives Unresolved.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return eConnectResult::Unresolved;
    const int fd = socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
    if (fd < 0) {
        last_error = errno;
        freeaddrinfo(found);
        return eConnectResult::NoSocket;
    }
    descriptor = fd;
    // A non-blocking connect normally answers EINPROGRESS; only an immediate refusal counts as not
    // started.
    const bool started = connect(fd, found->ai_addr, found->ai_addrlen) == 0 || errno == EINPROGRESS;
    last_error = started ? 0 : errno;
    freeaddrinfo(found);
    if (!started || !WaitUntilWritable(timeout)) {
        Close();
        return eConnectResult::Failed;
    }
    int error = 0;
    socklen_t size = sizeof error;
    // Writability only says the attempt ended; SO_ERROR says whether it succeeded, e.g.
    // ECONNREFUSED when nothing listens.
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        last_error = error != 0 ? error : errno;
        Close();
        return eConnectResult::Failed;
    }
    return eConnectResult::Connected;
}

bool cTcpStream::Send(const void* bytes, std::size_t size) {
    const auto* next = static_cast<const std::uint8_t*>(bytes);
    while (descriptor && size > 0) {
        const ssize_t sent = send(*descriptor, next, size, MSG_NOSIGNAL);
        if (sent > 0) {
            next += sent;
            size -= static_cast<std::size_t>(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The send buffer is full: wait up to kSendTimeout for room, and close when none
            // comes, which ends the loop.
            if (!WaitUntilWritable(kSendTimeout)) Close();
        } else {
            last_error = errno;
            Close();
        }
    }
    // Still open here means every byte went out; with size 0 the result is only whether the stream
    // was open.
    return descriptor.has_value();
}

bool cTcpStream::WaitUntilWritable(std::chrono::milliseconds timeout) {
    pollfd watched{*descriptor, POLLOUT, 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    // A timeout is stored as ETIMEDOUT so that LastError can explain it; a poll failure keeps its
    // own errno.
    if (ready <= 0) last_error = ready == 0 ? ETIMEDOUT : errno;
    return ready > 0;
}

void cTcpStream::Close() {
    if (descriptor) close(*descriptor);
    descriptor.reset();
}

}  // namespace Engine
