/*
 * Reads the playtest switch, discovery address and two ports from the DevSettings element of the
 * developer settings file; any attribute left out keeps the struct's default.
 */
#include "app/PlayTestSettings.h"

#include "engine/core/XmlAttributes.h"
#include "engine/core/cLog.h"
#include "engine/core/cXmlFile.h"

namespace Game {

namespace {

std::uint16_t ReadPort(const tinyxml2::XMLElement* dev, const char* attribute, std::uint16_t fallback) {
    // The default is passed to ReadInt, so a missing attribute yields it without a log line.
    const int port = Engine::ReadInt(dev, attribute, fallback);
    if (port >= 0 && port <= 65535) return static_cast<std::uint16_t>(port);
    // Out of range, e.g. 70000 or -1, is logged and the default, 8888 for the server port, is
    // kept.
    Engine::LogError(std::string("developer settings: ") + attribute + " " + std::to_string(port) +
                     " is not a port; " + std::to_string(fallback) + " is used");
    return fallback;
}

}  // namespace

PlayTestSettings ReadPlayTestSettings(const std::string& path) {
    PlayTestSettings settings;
    Engine::cXmlFile file(path);
    if (!file.IsOpen()) return settings;
    const tinyxml2::XMLElement* dev = file.FindElement("DevSettings");
    settings.enabled = Engine::ReadBool(dev, "PlayTest", settings.enabled);
    settings.discovery_address = Engine::ReadString(dev, "PlayTestDiscovery", settings.discovery_address);
    settings.client_port = ReadPort(dev, "PlayTestClientPort", settings.client_port);
    settings.server_port = ReadPort(dev, "PlayTestServerPort", settings.server_port);
    return settings;
}

}  // namespace Game
