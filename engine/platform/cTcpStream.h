#pragma once
// cTcpStream: one outgoing IPv4 stream connection, for the playtest client's
// messages to its server.
//
// Connect never waits longer than the timeout it is given, so a server that
// does not answer cannot hold the game's start-up. Sends never raise
// SIGPIPE: a peer that went away is seen as a failed send, after which the
// stream is closed and stays closed. A send that cannot go out whole within
// the send timeout closes the stream too, since the peer could no longer find
// where the next message starts. The validity of the stream is kept apart
// from its descriptor, so descriptor 0 is a socket like any other.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class cTcpStream {
public:
    // How Connect ended, for the caller's message.
    enum class eConnectResult { Connected, Unresolved, NoSocket, Failed };

    static constexpr std::chrono::milliseconds kSendTimeout{200};

    cTcpStream() = default;
    ~cTcpStream();
    cTcpStream(const cTcpStream&) = delete;
    cTcpStream& operator=(const cTcpStream&) = delete;

    // Connects to address (dotted IPv4) on port, waiting at most timeout.
    eConnectResult Connect(const std::string& address, std::uint16_t port, std::chrono::milliseconds timeout);
    // Sends all of bytes; false, with the stream closed, when they could not all go.
    bool Send(const void* bytes, std::size_t size);
    bool IsOpen() const { return descriptor.has_value(); }
    void Close();
    // The errno of the last failure.
    int LastError() const { return last_error; }

private:
    bool WaitUntilWritable(std::chrono::milliseconds timeout);

    std::optional<int> descriptor;
    int last_error = 0;
};

}  // namespace Engine
