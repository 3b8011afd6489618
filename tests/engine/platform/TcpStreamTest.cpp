// The outgoing stream, against listeners of the test's own on 127.0.0.1.

#include "engine/platform/cTcpStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

using namespace std::chrono_literals;

// A stream listener on 127.0.0.1 at a port the system picks.
class Listener {
public:
    Listener() {
        descriptor = socket(AF_INET, SOCK_STREAM, 0);
        // The value initialisation leaves sin_port at zero, so the bind below lets the system pick
        // any free port on the loopback address.
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(descriptor, reinterpret_cast<sockaddr*>(&at), sizeof at);
        listen(descriptor, 4);
        socklen_t size = sizeof at;
        // Reads back the port the system chose, since the bind asked for none; tests connect to
        // this number.
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&at), &size);
        port = ntohs(at.sin_port);
    }
    ~Listener() { close(descriptor); }
    // Blocks until a client has connected; the returned descriptor is the caller's to close.
    int Accept() const { return accept(descriptor, nullptr, nullptr); }

    int descriptor = -1;
    std::uint16_t port = 0;
};

TEST(TcpStream, ConnectsAndSendsItsBytesInOrder) {
    Listener listener;
    cTcpStream stream;
    ASSERT_EQ(stream.Connect("127.0.0.1", listener.port, 1000ms), cTcpStream::eConnectResult::Connected);
    const int peer = listener.Accept();
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_TRUE(stream.Send(bytes.data(), bytes.size()));
    std::vector<std::uint8_t> got(bytes.size());
    // MSG_WAITALL makes recv wait for all seven bytes, so a send that arrives in several segments
    // still compares whole.
    EXPECT_EQ(recv(peer, got.data(), got.size(), MSG_WAITALL), static_cast<ssize_t>(bytes.size()));
    EXPECT_EQ(got, bytes);
    close(peer);
}

TEST(TcpStream, APortNobodyListensOnFailsAtOnceAndLeavesItClosed) {
    std::uint16_t free_port = 0;
    {
        // The listener closes at the end of this block, leaving a port that was free a moment ago
        // with nobody listening on it.
        Listener gone;
        free_port = gone.port;
    }
    cTcpStream stream;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(stream.Connect("127.0.0.1", free_port, 1000ms), cTcpStream::eConnectResult::Failed);
    // A refused connection must come back well inside the 1000 ms limit, which shows the refusal
    // is reported rather than waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
    EXPECT_FALSE(stream.IsOpen());
    const std::uint8_t byte = 1;
    EXPECT_FALSE(stream.Send(&byte, 1));
}

TEST(TcpStream, AnAddressThatIsNotDottedIsNotResolved) {
    cTcpStream stream;
    EXPECT_EQ(stream.Connect("playtest-server", 8888, 1000ms), cTcpStream::eConnectResult::Unresolved);
    EXPECT_FALSE(stream.IsOpen());
}

// Sending to a peer that went away would raise SIGPIPE and end this test
// program; it fails a send instead, and the stream closes.
TEST(TcpStream, APeerThatWentAwayFailsASendAndClosesTheStream) {
    Listener listener;
    cTcpStream stream;
    ASSERT_EQ(stream.Connect("127.0.0.1", listener.port, 1000ms), cTcpStream::eConnectResult::Connected);
    // Accepting and closing at once makes the peer go away; the first sends may still succeed
    // while the system notices, hence the retries below.
    close(listener.Accept());
    const std::vector<std::uint8_t> bytes(64, 7);
    bool sent = true;
    // Up to 50 sends, 2 ms apart, stopping at the first failure: the test asks only that one send
    // fails within about 100 ms and that the stream is closed afterwards.
    for (int attempt = 0; attempt < 50 && sent; ++attempt) {
        sent = stream.Send(bytes.data(), bytes.size());
        usleep(2000);
    }
    EXPECT_FALSE(sent);
    EXPECT_FALSE(stream.IsOpen());
}

}  // namespace
}  // namespace Engine
