#pragma once
// cEngineSettings: the process-wide record of start-up choices that engine
// services read later: the engine configuration, how a fullscreen picture is
// fitted to the display, whether developer mode is on, and where the game
// writes what its developer tools make.
//
// Developer mode gates every developer key and the debug console, so that a
// player never triggers them by accident. The shipped settings leave it off.

#include <string>

#include "engine/core/EngineConfig.h"
#include "engine/core/Singleton.h"

namespace Engine {

class cEngineSettings : public Singleton<cEngineSettings> {
public:
    EngineConfig config;
    bool enforce_res = false;     // fullscreen pictures keep 16:9 instead of the settings' ratio
    bool developer_mode = false;  // developer keys and console active
    // Where the developer tools write their files (the model viewer's bounds):
    // empty for the working directory, else a folder ending in '/'. An
    // installed game cannot write into its data folder, so it uses its state folder.
    std::string write_folder;

private:
    friend class Singleton<cEngineSettings>;
    cEngineSettings() = default;
};

}  // namespace Engine
