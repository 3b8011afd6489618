/*
 * Reads the shipped settings and developer settings files at start-up and turns them into a window
 * description and an initial state. Besides filling their outputs, ReadSettings and
 * ReadDevSettings write switches straight into the cGameData and cEngineSettings singletons, the
 * sound manager and the window. Calling them therefore has effects beyond their return values.
 */
#include "app/Settings.h"

#include <array>
#include <utility>

#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/XmlAttributes.h"
#include "engine/core/cEngineSettings.h"
#include "engine/core/cXmlFile.h"
#include "engine/platform/cWindow.h"
#include "game/data/cGameData.h"

namespace Game {

tinyxml2::XMLElement* FindSettingsElement(Engine::cXmlFile& file) {
    tinyxml2::XMLElement* root = file.First().element;
    if (root != nullptr) {
        if (tinyxml2::XMLElement* child = root->FirstChildElement("Settings")) return child;
    }
    return file.FindElement("Settings");
}

bool IsSaneSide(unsigned side) {
    return side >= 1 && side <= kMaxWindowSide;
}

bool ReadSettings(unsigned& width, unsigned& height, bool& fullscreen, const std::string& path) {
    Engine::cXmlFile file(path);
    if (!file.IsOpen()) return false;
    const tinyxml2::XMLElement* settings = FindSettingsElement(file);
    width = Engine::ReadUnsigned(settings, "width", 0);
    height = Engine::ReadUnsigned(settings, "height", 0);
    // Defaults of 0 make a missing width or height return false, but fullscreen and the two
    // switches below are still written.
    fullscreen = Engine::ReadBool(settings, "fullscreen", false);
    cGameData::Instance().enable_tessary = Engine::ReadBool(settings, "EnableTessary", true);
    Engine::cEngineSettings::Instance().enforce_res = Engine::ReadBool(settings, "EnforceRes", false);
    return width != 0 && height != 0;
}

Engine::WindowDesc ResolveWindowDesc(bool settings_read, unsigned width, unsigned height, bool fullscreen) {
    Engine::WindowDesc desc;
    desc.caption = "Brambleby";
    // Either the settings were read and both sides are in range, or none of them is used: 20000 x
    // 600 fullscreen opens 1024 x 768 windowed.
    const bool usable = settings_read && IsSaneSide(width) && IsSaneSide(height);
    desc.width = static_cast<int32_t>(usable ? width : kFallbackWidth);
    desc.height = static_cast<int32_t>(usable ? height : kFallbackHeight);
    desc.fullscreen = usable && fullscreen;
    return desc;
}

bool ReadDevSettings(GameStateId& state_id, const std::string& path) {
    Engine::cXmlFile file(path);
    if (!file.IsOpen()) return false;
    const tinyxml2::XMLElement* dev = file.FindElement("DevSettings");
    // Developer mode is stored before the state check, so it holds even when the state is
    // NullState.
    Engine::cEngineSettings::Instance().developer_mode = Engine::ReadBool(dev, "DeveloperMode", false);

    const std::string name = Engine::ReadString(dev, "InitialState", "NullState");
    if (name == "NullState") return false;
    // A missing or zero Sound attribute mutes; sound and cursor are applied only past the
    // NullState check.
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->SetMute(Engine::ReadInt(dev, "Sound", 0) == 0);
    Engine::cWindow::Instance().ShowSystemCursor(Engine::ReadInt(dev, "MouseCursor", 0) != 0);

    state_id = StateIdFromName(name);
    // An unknown name has already applied sound and cursor, then returns false.
    return state_id != StateNone;
}

GameStateId StateIdFromName(const std::string& name) {
    static const std::array<std::pair<const char*, GameStateId>, 9> kNames = {{
        {"MainMenu", StateMainMenu},
        {"Splash", StateSplash},
        {"Sandbox1", StateSandbox1},
        {"Sandbox2", StateSandbox2},
        {"Prototype1", StatePrototype1},
        {"Game", StateGame},
        {"SceneEditor", StateSceneEditor},
        {"ModelViewer", StateModelViewer},
        {"End", StateEnd},
    }};
    for (const auto& [text, id] : kNames) {
        // Case-sensitive linear search over nine names: "mainmenu" gives StateNone.
        if (name == text) return id;
    }
    return StateNone;
}

}  // namespace Game
