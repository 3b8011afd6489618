// Playtest telemetry end to end: the real executable, headless, with scripted
// input, against the real playtest server (tools/playtest-server) on
// 127.0.0.1 at a port it picks; and the same executable with telemetry off,
// which must not open a network socket at all.

#include <signal.h>
#include <tinyxml2.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/platform/cUdpSocket.h"
#include "game/editor/HarvestedEvents.h"
#include "tests/game/states/PlayFolder.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/GameFolder.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

// Q held in developer mode kills the kid; the run goes on a while after.
constexpr const char* kKillTheKid = "20 keydown 0x51\n22 keyup 0x51\n";
constexpr const char* kRun = "--headless --state Prototype1 --fixed-dt 0.05 --frames 50 --input kill.txt";

std::string DevSettings(bool play_test, std::uint16_t server_port) {
    return std::string(R"(<DevSettings InitialState="Splash" Sound="0" MouseCursor="1" DeveloperMode="true" PlayTest=")") +
           (play_test ? "true" : "false") + R"(" PlayTestDiscovery="127.0.0.1" PlayTestClientPort="0" PlayTestServerPort=")" +
           std::to_string(server_port) + "\"/>";
}

// tools/playtest-server started in the background as a designer starts it.
class ServerProcess {
public:
    ServerProcess(const TestSupport::TempDir& dir_, const std::string& harvested) : dir(dir_) {
        const std::string command = "cd '" + dir.Path().string() + "' && (python3 '" + TestSupport::SourceDir() +
                                    "/tools/playtest-server' --host 127.0.0.1 --port 0 --file '" + harvested +
                                    "' >server.txt 2>&1 & echo $! >server.pid)";
        if (std::system(command.c_str()) != 0) return;
        pid = std::stoi(TestSupport::ReadFile(dir.File("server.pid")));
        const std::string marker = "listening on port ";
        for (int wait = 0; wait < 500 && Log().find(marker) == std::string::npos; ++wait) std::this_thread::sleep_for(10ms);
        const std::size_t at = Log().find(marker);
        if (at != std::string::npos) port = static_cast<std::uint16_t>(std::stoi(Log().substr(at + marker.size())));
    }
    ~ServerProcess() { Stop(); }

    // Stops it as Ctrl+C would, and waits until it says it stopped.
    void Stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        for (int wait = 0; wait < 500 && Log().find("playtest-server: stopped") == std::string::npos; ++wait) {
            std::this_thread::sleep_for(10ms);
        }
        pid = 0;
    }
    std::string Log() const { return TestSupport::ReadFile(dir.File("server.txt")); }

    std::uint16_t port = 0;

private:
    const TestSupport::TempDir& dir;
    int pid = 0;
};

// Where Level0 puts the kid.
Engine::Vector3 KidStart() {
    tinyxml2::XMLDocument level;
    level.LoadFile((TestSupport::SourceDir() + "/GameData/Level/Level0.xml").c_str());
    const tinyxml2::XMLElement* kid = level.RootElement() ? level.RootElement()->FirstChildElement("Kid") : nullptr;
    if (kid == nullptr) return {};
    return {kid->FloatAttribute("posX"), kid->FloatAttribute("posY"), kid->FloatAttribute("posZ")};
}

class PlayTestEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.UseDeveloperMode();
        StateTests::WriteCutscenes(game.dir.Path(), "<Cutscenes/>");  // straight into play
        game.dir.Write("kill.txt", kKillTheKid);
    }
    void UseDevSettings(const std::string& text) {
        std::filesystem::remove(game.dir.File("GameData/XML_Game/devsettings.xml"));
        game.dir.Write("GameData/XML_Game/devsettings.xml", text);
    }

    TestSupport::GameFolder game;
};

TEST_F(PlayTestEndToEndTest, AScriptedDeathReachesTheServersFileWhereTheEditorReadsIt) {
    const std::string harvested = game.dir.File("PlayTestInfo/HarvestedInfo.txt");
    ServerProcess server(game.dir, harvested);
    ASSERT_NE(server.port, 0) << server.Log();
    UseDevSettings(DevSettings(true, server.port));
    ASSERT_EQ(game.Run(kRun), 0) << game.Read("out.txt");
    server.Stop();
    EXPECT_NE(game.Read("out.txt").find("playtest server at 127.0.0.1:" + std::to_string(server.port) + " connected"),
              std::string::npos)
        << game.Read("out.txt");
    EXPECT_NE(server.Log().find("level 0, kid death"), std::string::npos) << server.Log();

    const std::vector<Engine::Vector3> deaths = ReadHarvestedEvents(harvested, 0, kKidDeathEvent, 1000);
    ASSERT_EQ(deaths.size(), 1u) << server.Log();
    const Engine::Vector3 start = KidStart();
    EXPECT_NEAR(deaths[0].x, start.x, 0.5f);
    EXPECT_NEAR(deaths[0].z, start.z, 0.5f);
    EXPECT_EQ(std::filesystem::file_size(harvested), kHarvestedRecordSize) << "one whole record, nothing else";
}

// Telemetry off, the run is watched twice over: a datagram socket of the
// test's own stands where the settings point, and, where strace is at hand,
// every socket the process opens is listed.
TEST_F(PlayTestEndToEndTest, WithTelemetryOffTheGameOpensNoNetworkSocket) {
    Engine::cUdpSocket watch;
    ASSERT_EQ(watch.Bind(0), Engine::cUdpSocket::eBindResult::Bound);
    UseDevSettings(DevSettings(false, watch.LocalPort()));
    const bool traced = std::system("strace -V >/dev/null 2>&1") == 0;
    // The leak check of a sanitizer build cannot run under the tracer's ptrace: it is left to the other runs.
    const std::string tracer =
        traced ? "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f -e trace=socket -o sockets.txt"
               : "";
    ASSERT_EQ(game.Run(kRun, tracer), 0) << game.Read("out.txt");
    EXPECT_FALSE(watch.Receive(2000).has_value()) << "no datagram came";
    EXPECT_EQ(game.Read("out.txt").find("playtest"), std::string::npos) << game.Read("out.txt");
    if (!traced) GTEST_SKIP() << "no strace here: only the datagram was watched";
    const std::string sockets = game.Read("sockets.txt");
    ASSERT_NE(sockets.find("+++ exited with 0 +++"), std::string::npos) << "the trace ran: " << sockets;
    EXPECT_EQ(sockets.find("AF_INET"), std::string::npos) << sockets;
}

}  // namespace
}  // namespace Game
