// Fuzz target: scripted input and records (the --input and --record files)
// through cInputScript, and the events of a script through the real input
// path. Every event read must format as a line that reads back as the same
// event. Then, as a run does, each frame that has events pushes them onto
// SDL's queue and the window (headless, SDL's dummy driver) hands them to the
// keyboard, mouse and pad states while a recorder writes the run's record;
// that record must read back without one skipped line.
#include <stdlib.h>  // setenv: SDL reads its video driver from the environment

#include <cstddef>
#include <cstdint>
#include <cstdlib>  // std::abort when an event or a record does not read back
#include <sstream>
#include <string>

#include "engine/core/cLog.h"
#include "engine/platform/cInputRecorder.h"
#include "engine/platform/cInputScript.h"
#include "engine/platform/cWindow.h"
#include "fuzz/FuzzFolder.h"

namespace {

// Frames with events played per input: enough for every seed, short enough to stay quick.
constexpr std::size_t kMostFrames = 400;
constexpr float kDt = 1.0f / 60.0f;

struct Window {
    Window() : folder("fuzz_input_script") {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Engine::WindowDesc desc;
        desc.width = 640;
        desc.height = 480;
        if (!Engine::cWindow::Instance().CreateMainWindow(desc)) std::abort();
    }
    ~Window() { Engine::cWindow::Instance().DestroyMainWindow(); }

    FuzzSupport::FuzzFolder folder;
};

bool operator==(const Engine::cInputScript::Event& a, const Engine::cInputScript::Event& b) {
    return a.frame == b.frame && a.action == b.action && a.first == b.first && a.second == b.second;
}

void CheckEachLineReadsBack(const Engine::cInputScript& script) {
    for (const Engine::cInputScript::Event& event : script.Events()) {
        std::istringstream line(Engine::cInputScript::FormatLine(event));
        Engine::cInputScript again;
        again.Parse(line, "formatted");
        if (again.Events().size() != 1 || !(again.Events()[0] == event)) std::abort();
    }
}

// Plays the script's frames that have events through the window into a record.
void PlayAndRecord(const Engine::cInputScript& script, const std::string& record_path) {
    Engine::cWindow& window = Engine::cWindow::Instance();
    Engine::cInputRecorder recorder;
    recorder.Open(record_path, {std::string(Engine::cInputScript::kRecordHeader) + " --seed 1 --fixed-dt 0.0166"});
    window.SetRecorder(&recorder);
    std::size_t frames = 0;
    unsigned last = 0;
    for (const Engine::cInputScript::Event& event : script.Events()) {
        if (event.frame == last) continue;
        if (++frames > kMostFrames) break;
        last = event.frame;
        recorder.SetFrame(last);
        script.Inject(last);
        window.UpdateInput(kDt);
    }
    window.SetRecorder(nullptr);
    recorder.Close(last);
    window.ClearInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Window window;
    Engine::cLog::Destroy();
    Engine::cInputScript script;
    script.Load(window.folder.Write("input.txt", data, size).string());
    CheckEachLineReadsBack(script);
    const std::string record = (window.folder.path / "record.txt").string();
    PlayAndRecord(script, record);
    Engine::cInputScript replay;
    if (!replay.Load(record) || replay.SkippedLineCount() != 0) std::abort();
    return 0;
}
