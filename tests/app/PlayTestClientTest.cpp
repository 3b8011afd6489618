// The playtest telemetry client against servers of the test's own, on
// 127.0.0.1 only, with ports the system picks: discovery, the connection,
// the bytes of an event, a server that goes away, the harvested file, and
// the developer settings that turn it on.

#include "app/cPlayTestClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "tests/game/editor/HarvestedRecords.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// A reply must equal these four bytes exactly, and come from the server's own port, for the client
// to take the sender as the server; the other-bytes cases below show that a changed first byte, a
// fifth byte or an empty datagram is refused.
const Bytes kPing = {100, 0, 0, 0};

// Counts each place where `line` is followed by a newline; a match need not start a line, so for
// "b" the text "ab\nb\n" counts 2.
int CountLines(const std::string& text, const std::string& line) {
    int count = 0;
    for (std::size_t at = text.find(line + "\n"); at != std::string::npos; at = text.find(line + "\n", at + 1)) ++count;
    return count;
}

// A playtest server of the test's own: discovery on a datagram socket, the
// stream on a listener, both on one port of 127.0.0.1. While it runs, a
// thread answers each ping with `reply`, from `reply_from` (the server's
// own socket unless a test gives another).
class FakeServer {
public:
    FakeServer() {
        EXPECT_EQ(discovery.Bind(0), Engine::cUdpSocket::eBindResult::Bound);
        port = discovery.LocalPort();
        // Because the listener is non-blocking, accept returns -1 at once when no client has
        // connected, which the "nothing connected" check relies on.
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);  // Accept never waits
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The stream listener takes the same port number the system gave the datagram socket,
        // because the settings hand the client a single server port for both discovery and the
        // stream; UDP and TCP ports are separate, so both binds can succeed.
        at.sin_port = htons(port);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0) << std::strerror(errno);
        listen(listener, 4);
    }
    ~FakeServer() {
        // The answering thread is joined first, so it stops using discovery and reply before those
        // members are destroyed.
        StopAnswering();
        close(listener);
    }

    // Must not be called again before StopAnswering, because assigning to a still-joinable
    // std::thread terminates the program.
    void Answer(Bytes reply_bytes, Engine::cUdpSocket* from = nullptr) {
        reply = std::move(reply_bytes);
        reply_from = from != nullptr ? from : &discovery;
        answering = true;
        answerer = std::thread([this] {
            while (answering) {
                // Each wait is bounded, so the loop rechecks answering and StopAnswering can join
                // within one wait.
                if (const auto ping = discovery.Receive(2000)) {
                    ++pings;
                    // The reply goes to the ping's source address and port; when it is sent from
                    // another socket, it reaches the client from a different port, which is the
                    // "another port" case.
                    reply_from->SendTo(ping->address, ping->port, reply.data(), reply.size());
                }
                std::this_thread::sleep_for(1ms);
            }
        });
    }
    void StopAnswering() {
        answering = false;
        if (answerer.joinable()) answerer.join();
    }
    int Accept() const { return accept(listener, nullptr, nullptr); }

    // client_port 0 lets the system pick the client's port, and server_port points at this
    // server's shared port.
    PlayTestSettings Settings() const {
        PlayTestSettings settings;
        settings.enabled = true;
        settings.discovery_address = "127.0.0.1";
        settings.client_port = 0;
        settings.server_port = port;
        return settings;
    }

    Engine::cUdpSocket discovery;
    int listener = -1;
    std::uint16_t port = 0;
    // Atomic because the answering thread increments it while the test thread reads it.
    std::atomic<int> pings{0};

private:
    Bytes reply;
    Engine::cUdpSocket* reply_from = nullptr;
    std::atomic<bool> answering{false};
    std::thread answerer;
};

struct ConnectRun {
    std::string errors;
    std::chrono::milliseconds took{0};
};

// Captures stderr only around Connect, and times the call, so tests can count the client's
// messages and check that start-up is not held up.
ConnectRun ConnectTo(cPlayTestClient& client, const PlayTestSettings& settings) {
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    client.Connect(settings);
    ConnectRun run;
    run.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    run.errors = testing::internal::GetCapturedStderr();
    return run;
}

TEST(PlayTestClient, WithNoAnswerItTriesFourTimesSaysSoEachTimeAndConnectsNowhere) {
    FakeServer silent;  // holds the port, answers nothing
    cPlayTestClient client;
    const ConnectRun run = ConnectTo(client, silent.Settings());
    EXPECT_EQ(CountLines(run.errors, "error receiving ping for server"), 4) << run.errors;
    EXPECT_FALSE(client.IsConnected());
    EXPECT_LT(run.took, 1000ms) << "start-up is not held up";
    int pings = 0;
    while (silent.discovery.Receive(2000)) ++pings;
    // Four pings, one per try, to match the four error lines.
    EXPECT_EQ(pings, 4);
    EXPECT_EQ(silent.Accept(), -1) << "nothing connected";
}

TEST(PlayTestClient, AServerThatAnswersTheFirstPingIsConnectedTo) {
    FakeServer server;
    server.Answer(kPing);
    cPlayTestClient client;
    const ConnectRun run = ConnectTo(client, server.Settings());
    server.StopAnswering();
    EXPECT_TRUE(client.IsConnected()) << run.errors;
    // Exactly one ping shows that the client stops trying after the first valid answer.
    EXPECT_EQ(server.pings, 1);
    EXPECT_EQ(CountLines(run.errors, "error receiving ping for server"), 0) << run.errors;
    const int peer = server.Accept();
    EXPECT_GE(peer, 0);
    close(peer);
}

TEST(PlayTestClient, AnswersFromAnotherPortOrWithOtherBytesAreNotTheServers) {
    struct Case {
        const char* what;
        Bytes reply;
        bool from_elsewhere;
    };
    const Case cases[] = {{"another port", kPing, true},
                          {"other bytes", {101, 0, 0, 0}, false},
                          {"a longer datagram", {100, 0, 0, 0, 0}, false},
                          {"an empty datagram", {}, false}};
    for (const Case& c : cases) {
        // A new server, stray socket and client for each case, so pings or replies from an earlier
        // case cannot reach this one.
        FakeServer server;
        Engine::cUdpSocket elsewhere;
        elsewhere.Bind(0);
        server.Answer(c.reply, c.from_elsewhere ? &elsewhere : nullptr);
        cPlayTestClient client;
        const ConnectRun run = ConnectTo(client, server.Settings());
        server.StopAnswering();
        EXPECT_FALSE(client.IsConnected()) << c.what;
        EXPECT_EQ(CountLines(run.errors, "error receiving ping for server"), 4) << c.what << "\n" << run.errors;
    }
}

TEST(PlayTestClient, ATakenClientPortGivesTheBindingMessageAndNoConnection) {
    FakeServer server;
    server.Answer(kPing);
    Engine::cUdpSocket taken;
    // taken holds the port for the whole test, so the client's bind to it fails; the server then
    // sees no ping, because the client gives up before sending.
    ASSERT_EQ(taken.Bind(0), Engine::cUdpSocket::eBindResult::Bound);
    PlayTestSettings settings = server.Settings();
    settings.client_port = taken.LocalPort();
    cPlayTestClient client;
    const ConnectRun run = ConnectTo(client, settings);
    server.StopAnswering();
    EXPECT_EQ(run.errors, "binding of UDP socket failed\n");
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(server.pings, 0);
}

TEST(PlayTestClient, AnUnsendablePingGivesTheSendingMessageAndNoConnection) {
    PlayTestSettings settings;
    settings.enabled = true;
    // The address cannot be used for a send, so the output is one sending message and no receiving
    // messages at all.
    settings.discovery_address = "no such address";
    settings.client_port = 0;
    cPlayTestClient client;
    const ConnectRun run = ConnectTo(client, settings);
    EXPECT_EQ(run.errors, "error sending ping for server\n");
    EXPECT_FALSE(client.IsConnected());
}

TEST(PlayTestClient, AnAnsweringServerThatTakesNoStreamLeavesTheGameUnconnected) {
    FakeServer server;
    server.Answer(kPing);
    // Discovery is still answered, but the stream connection has nowhere to go.
    close(server.listener);
    server.listener = -1;
    cPlayTestClient client;
    const ConnectRun run = ConnectTo(client, server.Settings());
    server.StopAnswering();
    EXPECT_FALSE(client.IsConnected());
    EXPECT_NE(run.errors.find("could not be connected to"), std::string::npos) << run.errors;
    testing::internal::CaptureStderr();
    // After the failed connect, SendEvent writes nothing to stderr.
    client.SendEvent(iPlayTestEvents::kKidDeath, {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing is sent, so nothing fails";
}

class ConnectedClient : public ::testing::Test {
protected:
    // Each test in this fixture starts connected, and peer is the server's end of the accepted
    // stream.
    void SetUp() override {
        server.Answer(kPing);
        ConnectTo(client, server.Settings());
        server.StopAnswering();
        ASSERT_TRUE(client.IsConnected());
        peer = server.Accept();
        ASSERT_GE(peer, 0);
    }
    void TearDown() override {
        if (peer >= 0) close(peer);
    }
    Bytes Receive(std::size_t size) const {
        Bytes got(size);
        // MSG_WAITALL waits for size bytes unless the stream ends or fails first; a short read
        // shrinks the vector, and 0 or -1 leaves it empty.
        const ssize_t received = recv(peer, got.data(), got.size(), MSG_WAITALL);
        got.resize(received > 0 ? static_cast<std::size_t>(received) : 0);
        return got;
    }

    FakeServer server;
    cPlayTestClient client;
    int peer = -1;
};

TEST_F(ConnectedClient, AKidDeathAtOneZeroMinusTwoInLevelThreeIsTheseEighteenBytes) {
    client.SetLevel(3);
    client.SendEvent(iPlayTestEvents::kKidDeath, {1.0f, 0.0f, -2.0f});
    // A 4-byte little-endian body length of 14, then level 3, the kind byte, and three
    // little-endian floats of 4 bytes each: 1.0f is 00 00 80 3F, 0.0f is all zero, and -2.0f is 00
    // 00 00 C0, giving 4+1+1+12 = 18 bytes.
    const Bytes expected = {0x0E, 0, 0, 0, 0x03, 0x01, 0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0xC0};
    EXPECT_EQ(Receive(18), expected);
}

TEST_F(ConnectedClient, EventsBeforeALevelIsEnteredCarryLevel255AndEachEventItsKind) {
    // Until SetLevel is called, the level is 255.
    EXPECT_EQ(client.Level(), 255);
    client.SendEvent(iPlayTestEvents::kEnemyDeath, {0.5f, 0.0f, 0.0f});
    client.SetLevel(7);
    client.SendEvent(iPlayTestEvents::kKidDeath, {});
    // Two 18-byte messages; the second starts at offset 18, so its level is at 22 and its kind at
    // 23.
    const Bytes got = Receive(36);
    ASSERT_EQ(got.size(), 36u);
    EXPECT_EQ(got[4], 255);
    EXPECT_EQ(got[5], iPlayTestEvents::kEnemyDeath);
    EXPECT_EQ(got[18], 14) << "every message starts with the body length";
    EXPECT_EQ(got[22], 7);
    EXPECT_EQ(got[23], iPlayTestEvents::kKidDeath);
}

TEST_F(ConnectedClient, AServerThatGoesAwayIsNoticedOnceAndTheGameGoesOn) {
    close(peer);
    peer = -1;
    testing::internal::CaptureStderr();
    // Sends until the client notices, at most 50 times with 2 ms between, because a closed peer
    // may only show as an error on a later send; the extra send after the loop checks that no
    // second report follows.
    for (int death = 0; death < 50 && client.IsConnected(); ++death) {
        client.SendEvent(iPlayTestEvents::kKidDeath, {});
        std::this_thread::sleep_for(2ms);
    }
    client.SendEvent(iPlayTestEvents::kKidDeath, {});
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(client.IsConnected());
    // Takes the first error line and requires it to appear only once.
    EXPECT_EQ(CountLines(errors, errors.substr(0, errors.find('\n'))), 1) << errors;
    EXPECT_NE(errors.find("connection was lost"), std::string::npos) << errors;
}

TEST_F(ConnectedClient, DisconnectingDropsLaterEvents) {
    client.Disconnect();
    client.SendEvent(iPlayTestEvents::kKidDeath, {});
    // Receive comes back empty only when recv ends with 0 or an error, so this also needs
    // Disconnect to end the stream rather than leave it open with nothing sent.
    EXPECT_TRUE(Receive(18).empty());
}

// ---- The harvested file ----------------------------------------------------

class HarvestedFile : public ::testing::Test {
protected:
    // Writes the bytes to HarvestedInfo.txt in the temporary folder and returns the file's path.
    std::string Write(const std::string& bytes) const {
        return dir.Write("HarvestedInfo.txt", bytes);
    }
    TestSupport::TempDir dir;
    cPlayTestClient client;
};

TEST_F(HarvestedFile, ThirtyBytesHoldTwoRecordsAndTheLastTwoAreIgnored) {
    client.SetLevel(4);
    const std::string bytes = TestSupport::HarvestedRecord(4, iPlayTestEvents::kKidDeath, 1, 2, 3) +
                              TestSupport::HarvestedRecord(4, iPlayTestEvents::kKidDeath, -5, 0, 6.5f) + "\x04\x01";
    // The two records take 28 of the 30 bytes, so each is 14 bytes; the trailing 2 are too short
    // for a record and are dropped.
    ASSERT_EQ(bytes.size(), 30u);
    const std::vector<Engine::Vector3> deaths = client.ReadHarvestedEvents(iPlayTestEvents::kKidDeath, Write(bytes));
    ASSERT_EQ(deaths.size(), 2u);
    EXPECT_EQ(deaths[0], (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(deaths[1], (Engine::Vector3{-5, 0, 6.5f}));
}

// Only records that match both the client's level, 200, and the kind asked for are kept, in file
// order, so the x values are 1 and 4.
TEST_F(HarvestedFile, RecordsOfOtherLevelsAndKindsAreSkipped) {
    client.SetLevel(200);
    const std::string path = Write(TestSupport::HarvestedRecord(200, iPlayTestEvents::kEnemyDeath, 1, 1, 1) +
                                   TestSupport::HarvestedRecord(3, iPlayTestEvents::kEnemyDeath, 2, 2, 2) +
                                   TestSupport::HarvestedRecord(200, iPlayTestEvents::kKidDeath, 3, 3, 3) +
                                   TestSupport::HarvestedRecord(200, iPlayTestEvents::kEnemyDeath, 4, 4, 4));
    const std::vector<Engine::Vector3> enemies = client.ReadHarvestedEvents(iPlayTestEvents::kEnemyDeath, path);
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0].x, 1.0f);
    EXPECT_EQ(enemies[1].x, 4.0f);
}

TEST_F(HarvestedFile, AMissingFileGivesNoEvents) {
    // A file that is not there gives an empty list, not an error.
    EXPECT_TRUE(client.ReadHarvestedEvents(iPlayTestEvents::kKidDeath, dir.File("missing.txt")).empty());
}

// ---- The developer settings ------------------------------------------------

TEST(PlayTestSettingsFile, TheShippedDeveloperSettingsLeaveReportingOff) {
    const PlayTestSettings shipped =
        ReadPlayTestSettings(TestSupport::SourceDir() + "/GameData/XML_Game/devsettings.xml");
    // The devsettings.xml kept in the source tree must leave telemetry off.
    EXPECT_FALSE(shipped.enabled);
}

TEST(PlayTestSettingsFile, TheSettingsNameTheDiscoveryTargetAndBothPorts) {
    TestSupport::TempDir dir;
    const PlayTestSettings settings = ReadPlayTestSettings(dir.Write(
        "devsettings.xml", R"(<DevSettings InitialState="Splash" PlayTest="true" PlayTestDiscovery="127.0.0.1"
                                            PlayTestClientPort="0" PlayTestServerPort="40123"/>)"));
    EXPECT_TRUE(settings.enabled);
    EXPECT_EQ(settings.discovery_address, "127.0.0.1");
    EXPECT_EQ(settings.client_port, 0);
    EXPECT_EQ(settings.server_port, 40123);
}

// With no file, the defaults stand; ports out of range (70000 above 65535, and -1 below 0) fall
// back to 8887 and 8888, while a valid PlayTest still takes effect.
TEST(PlayTestSettingsFile, WithoutTheSettingsOrWithBadPortsTheDefaultsStand) {
    TestSupport::TempDir dir;
    const PlayTestSettings missing = ReadPlayTestSettings(dir.File("missing.xml"));
    EXPECT_FALSE(missing.enabled);
    EXPECT_EQ(missing.discovery_address, "255.255.255.255");
    EXPECT_EQ(missing.client_port, 8887);
    EXPECT_EQ(missing.server_port, 8888);
    const PlayTestSettings bad = ReadPlayTestSettings(
        dir.Write("bad.xml", R"(<DevSettings PlayTest="true" PlayTestClientPort="70000" PlayTestServerPort="-1"/>)"));
    EXPECT_TRUE(bad.enabled);
    EXPECT_EQ(bad.client_port, 8887);
    EXPECT_EQ(bad.server_port, 8888);
}

}  // namespace
}  // namespace Game
