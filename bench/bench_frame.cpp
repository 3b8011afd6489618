// The cost of a frame of play under OpenGL (needs a display, e.g. Xvfb), at
// every graphics quality and render scale.
//
// Level0: the playthrough bot plays it through the app's real start-up, main
// loop and input path at 1280 x 720, with the graphics choice in the
// player's settings. The frames after the intro and the first pass of the
// camera are timed by the wall clock (median and 95th percentile) and by the
// processor time the whole process spent on them, the rasterizer's threads
// included, and the main thread alone (the part no second core shortens):
// figures that other programs on a busy machine hardly move, for comparing
// two builds when the wall clock cannot be trusted. The frames
// after those are measured pass by pass (timer queries and the finished
// time, the device waited for at every pass), and the per-pass medians are
// printed as a table and given as counters.
//
// The main menu's close-up of the kid at 1280 x 800 (seed 3, a half-second
// step: the view that once took seconds a frame) is timed the same way.
//
// The floor: one pass of the world shader alone over every pixel of the
// 1280 x 720 picture (a floor under the camera of play, lit as play lights
// it), the least a frame that shades each pixel once can cost.
//
// Run it under xvfb-run -a -s "-screen 0 1920x1080x24"; BENCH_FRAME_PLAY
// sets the frames timed per choice (default 120). A smoke run plays a few
// frames of the best and the cheapest choice only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/GraphicsOptions.h"
#include "app/cApplication.h"
#include "app/cLaunchOptions.h"
#include "bench/BenchSmoke.h"
#include "engine/platform/cInputScript.h"
#include "engine/render/cRenderProfile.h"
#include "engine/render/cRenderProfileRecorder.h"
#include "engine/render/cRenderProfileSummary.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/cVertexDeclaration.h"
#include "engine/render/eBufferUsage.h"
#include "engine/render/eClearFlag.h"
#include "engine/render/eDeclType.h"
#include "engine/render/eDeclUsage.h"
#include "engine/render/eMatrixMode.h"
#include "engine/render/ePrimitiveType.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/iHardwareBufferManager.h"
#include "engine/render/iRenderer.h"
#include "engine/render/iVertexBuffer.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/render/scene/cShadowCasterList.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/cTextureSet.h"
#include "engine/resource/iGPUProgram.h"
#include "engine/resource/iShader.h"
#include "engine/resource/iTextureManager.h"
#include "game/data/cLevelManager.h"
#include "game/entities/kid/cKid.h"
#include "game/states/cGameStateFactory.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/PlaythroughBot.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

// Processor time so far, in milliseconds, of the clock's threads: every
// thread of the process, or the calling one.
double CpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

struct sCpuTime {
    double process = 0.0;
    double main_thread = 0.0;
    static sCpuTime Now() {
        return {CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID), CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID)};
    }
};
using Game::eGraphicsQuality;

// Frames before any figure counts: the intro story (skipped at frame 40) and the camera's first pass.
constexpr unsigned kSkipStoryFrame = 40;
constexpr unsigned kWarmFrames = 80;
constexpr unsigned kProfiledFrames = 30;
// A smoke run's timed frames (bench/BenchSmoke.h): enough to pass every path once.
constexpr unsigned kSmokeTimedFrames = 4;
constexpr unsigned kFloorFrames = 8;
constexpr int kEscapeKey = 0x1B;
constexpr const char* kFloorMaterial = "StandardMat";
constexpr const char* kFloorTextures = "TileGrassTS";

unsigned TimedFrames() {
    if (Bench::SmokeRun()) return kSmokeTimedFrames;
    const char* text = std::getenv("BENCH_FRAME_PLAY");
    const int frames = text != nullptr ? std::atoi(text) : 0;
    return frames > 0 ? static_cast<unsigned>(frames) : 120u;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// A folder where the game runs: the shipped data, and the player's settings file of the choice.
class RunFolder {
public:
    RunFolder(const std::string& settings_attributes) {
        std::filesystem::create_directory_symlink(TestSupport::SourceDir() + "/GameData", dir.Path() / "GameData");
        std::filesystem::create_directories(dir.Path() / "config" / "brambleby");
        std::ofstream(dir.Path() / "config" / "brambleby" / "settings.xml")
            << "<Config><Settings " << settings_attributes << "/></Config>\n";
        setenv("XDG_CONFIG_HOME", (dir.Path() / "config").c_str(), 1);
    }
    const std::filesystem::path& Path() const { return dir.Path(); }

private:
    TestSupport::TempDir dir;
};

std::string ChoiceAttributes(const Game::GraphicsChoice& choice) {
    return std::string("GraphicsQuality=\"") + Game::QualityName(choice.quality) + "\" RenderScale=\"" +
           std::to_string(choice.render_scale) + "\"";
}

void PushKey(Engine::cInputScript::eAction action, int key) {
    Engine::cInputScript::Event event;
    event.action = action;
    event.first = key;
    Engine::cInputScript::Push(event);
}

struct sFrameFigures {
    std::vector<double> frame_ms;
    std::vector<double> frame_cpu_ms;
    std::vector<double> frame_main_cpu_ms;
    Engine::FrameProfile passes;
    Engine::GpuMeasures measures;
    double floor_ms = 0.0;
    uint64_t floor_samples = 0;
    std::string error;
};

// A floor of one quad under the camera of play, wider than the picture sees,
// facing up, drawn with the world's material as the level has it lit.
class cFloor {
public:
    cFloor() {
        Engine::iHardwareBufferManager* buffers = Engine::cRenderSystem::Instance().BufferManager();
        Engine::cVertexDeclaration* declaration = buffers->TakeVertexDeclaration();
        declaration->AddElement(Engine::DU_Position, Engine::DT_Float3, 0);
        declaration->AddElement(Engine::DU_Normal, Engine::DT_Float3, 0);
        declaration->AddElement(Engine::DU_TexCoord, Engine::DT_Float2, 0);
        vertices = buffers->CreateVertexBuffer(declaration, 6, Engine::BU_Managed);
        const auto* kid = dynamic_cast<const Game::cKid*>(Game::cLevelManager::Instance().kid);
        const Engine::Vector3 at = kid != nullptr ? kid->position : Engine::Vector3{};
        const float half = 200.0f;
        const float corners[6][8] = {
            {at.x - half, at.y, at.z - half, 0, 1, 0, 0, 0},   {at.x + half, at.y, at.z + half, 0, 1, 0, 200, 200},
            {at.x + half, at.y, at.z - half, 0, 1, 0, 200, 0}, {at.x - half, at.y, at.z - half, 0, 1, 0, 0, 0},
            {at.x - half, at.y, at.z + half, 0, 1, 0, 0, 200}, {at.x + half, at.y, at.z + half, 0, 1, 0, 200, 200},
        };
        vertices->Write(corners, 0, 6);
    }
    ~cFloor() { Engine::cRenderSystem::Instance().BufferManager()->ReleaseVertexBuffer(vertices); }

    void Draw(Engine::iRenderer& renderer) {
        Engine::cResourceSystem& resources = Engine::cResourceSystem::Instance();
        Engine::cMaterial* material = resources.MaterialManager()->Find(kFloorMaterial);
        Engine::cTextureSet* grass = resources.TextureManager()->GetTextureSet(kFloorTextures);
        if (material == nullptr || material->Program() == nullptr) return;
        material->Apply(renderer);
        renderer.SetRenderState(Engine::RS_Culling, 0);
        if (grass != nullptr) grass->Bind();
        renderer.SetMatrix(Engine::MM_World, Engine::Matrix4x4::Identity(), 0);
        Engine::iGPUProgram* program = material->Program();
        program->VertexStage()->UploadMatrices();
        program->PixelStage()->UploadMatrices();
        program->VertexStage()->SetFloat("gAnimationInterpolant", 0.0f);
        vertices->Bind();
        renderer.DrawPrimitives(Engine::PT_TriangleList, 0, 2);
        if (grass != nullptr) resources.TextureManager()->ReleaseTextureSet(grass);
    }

private:
    Engine::iVertexBuffer* vertices = nullptr;
};

// The floor drawn alone, frame after frame, each measured; the camera and
// lights stay as the last frame of play left them.
void MeasureFloor(sFrameFigures& figures) {
    Engine::iRenderer& renderer = *Engine::cRenderSystem::Instance().Renderer();
    Engine::cSceneRenderer* scene = Engine::GetSceneRenderer();
    cFloor floor;
    Engine::cRenderProfileRecorder recorder;
    recorder.Start(1, true);
    for (unsigned frame = 0; frame < kFloorFrames; ++frame) {
        if (!renderer.BeginFrame()) continue;
        const Engine::ScreenRect& picture = scene->Viewports().viewport;
        renderer.SetViewport(picture.left, picture.top, picture.right - picture.left, picture.bottom - picture.top);
        renderer.Clear(Engine::CLEAR_All, 0, 0, 0, 1, 1, 0);
        for (Engine::iShadowCaster* light : Engine::cShadowCasterList::Instance().Casters()) {
            light->UploadShadowParameters();
        }
        {
            const Engine::cRenderPassScope pass(Engine::RP_World);
            floor.Draw(renderer);
        }
        renderer.EndFrame();
    }
    const Engine::FrameProfile median = recorder.Stop().Median();
    figures.floor_ms = median.passes[Engine::RP_World].gpu.finished_milliseconds.value_or(0.0);
    figures.floor_samples = median.passes[Engine::RP_World].gpu.samples_drawn.value_or(0);
}

// Level0 with the bot, the frames timed, then measured pass by pass, then the floor.
sFrameFigures PlayLevel0(const Game::GraphicsChoice& choice, bool with_floor) {
    sFrameFigures figures;
    const RunFolder folder(ChoiceAttributes(choice));
    TestSupport::ScopedWorkingDirectory here(folder.Path());
    const unsigned timed = TimedFrames();
    const unsigned last_timed = kWarmFrames + timed;
    const unsigned last_frame = last_timed + kProfiledFrames;
    Game::cLaunchOptions options;
    // The step of bench_level0: the bot's walk, the story and the camera go as they do there.
    if (!options.Parse({"--state", "Prototype1", "--fixed-dt", "0.033", "--seed", "11", "--frames",
                        std::to_string(last_frame + 1)},
                       figures.error)) {
        return figures;
    }
    Game::cApplication application(options, &Game::cGameStateFactory::Create);
    TestSupport::PlaythroughBot bot;
    Engine::cRenderProfileRecorder recorder;
    Clock::time_point last = Clock::now();
    sCpuTime last_cpu = sCpuTime::Now();
    application.SetFrameDriver([&](float dt, unsigned frame) {
        const Clock::time_point now = Clock::now();
        const sCpuTime now_cpu = sCpuTime::Now();
        if (frame > kWarmFrames && frame <= last_timed) {
            figures.frame_ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            figures.frame_cpu_ms.push_back(now_cpu.process - last_cpu.process);
            figures.frame_main_cpu_ms.push_back(now_cpu.main_thread - last_cpu.main_thread);
        }
        last = now;
        last_cpu = now_cpu;
        if (frame == last_timed) recorder.Start(1, true);
        if (frame == last_frame) {
            figures.passes = recorder.Stop().Median();
            figures.measures = recorder.Measures();
            if (with_floor) MeasureFloor(figures);
        }
        if (frame == kSkipStoryFrame) PushKey(Engine::cInputScript::eAction::KeyDown, kEscapeKey);
        if (frame == kSkipStoryFrame + 1) PushKey(Engine::cInputScript::eAction::KeyUp, kEscapeKey);
        bot.Step(dt);
    });
    if (!application.StartUp()) {
        figures.error = application.Error();
        return figures;
    }
    application.Run();
    application.ShutDown();
    return figures;
}

void PassCounters(benchmark::State& state, const Engine::FrameProfile& passes) {
    for (uint32_t pass = 0; pass < Engine::RP_Count; ++pass) {
        const auto& figures = passes.passes[pass].gpu;
        const std::string name = Engine::RenderPassName(static_cast<Engine::eRenderPass>(pass));
        if (figures.finished_milliseconds) state.counters[name + "_ms"] = *figures.finished_milliseconds;
    }
}

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") != nullptr) return true;
    state.SkipWithError("no display: run under Xvfb (xvfb-run -a -s \"-screen 0 1920x1080x24\")");
    return false;
}

void BM_Level0Frame(benchmark::State& state, eGraphicsQuality quality, int scale) {
    if (!HaveDisplay(state)) return;
    const Game::GraphicsChoice choice{quality, scale};
    sFrameFigures figures;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        figures = PlayLevel0(choice, quality == eGraphicsQuality::High && scale == 100);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!figures.error.empty()) {
            state.SkipWithError(figures.error.c_str());
            return;
        }
    }
    state.counters["frames"] = static_cast<double>(figures.frame_ms.size());
    state.counters["median_ms"] = Percentile(figures.frame_ms, 0.5);
    state.counters["p95_ms"] = Percentile(figures.frame_ms, 0.95);
    state.counters["cpu_median_ms"] = Percentile(figures.frame_cpu_ms, 0.5);
    state.counters["main_cpu_median_ms"] = Percentile(figures.frame_main_cpu_ms, 0.5);
    PassCounters(state, figures.passes);
    std::cerr << "\nLevel0 at " << Game::Describe(choice) << ": median " << Percentile(figures.frame_ms, 0.5)
              << " ms, 95th percentile " << Percentile(figures.frame_ms, 0.95) << " ms, processor time "
              << Percentile(figures.frame_cpu_ms, 0.5) << " ms (all threads; "
              << Percentile(figures.frame_main_cpu_ms, 0.5) << " ms the main thread) over " << figures.frame_ms.size()
              << " frames; per pass, the median of " << kProfiledFrames << " frames:\n"
              << Engine::cRenderProfileSummary::Table(figures.passes, figures.measures, true);
    if (figures.floor_ms > 0.0) {
        state.counters["floor_ms"] = figures.floor_ms;
        std::cerr << "The floor: the world shader once over every pixel (" << figures.floor_samples
                  << " samples): " << figures.floor_ms << " ms\n";
    }
}

// The main menu's close-up at 1280 x 800: the frames after the first, timed.
void BM_MainMenuCloseUp(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    std::vector<double> frame_ms;
    for (auto _ : state) {
        const RunFolder folder(R"(width="1280" height="800" GraphicsQuality="high" RenderScale="100")");
        TestSupport::ScopedWorkingDirectory here(folder.Path());
        Game::cLaunchOptions options;
        std::string error;
        if (!options.Parse({"--state", "MainMenu", "--seed", "3", "--fixed-dt", "0.5", "--frames", "6"}, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Game::cApplication application(options, &Game::cGameStateFactory::Create);
        Clock::time_point last = Clock::now();
        frame_ms.clear();
        application.SetFrameDriver([&](float, unsigned frame) {
            const Clock::time_point now = Clock::now();
            if (frame > 2) frame_ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        });
        const Clock::time_point start = Clock::now();
        if (!application.StartUp()) {
            state.SkipWithError(application.Error().c_str());
            return;
        }
        application.Run();
        application.ShutDown();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Percentile(frame_ms, 0.5);
    state.counters["worst_ms"] = Percentile(frame_ms, 1.0);
}

void Register() {
    benchmark::RegisterBenchmark("BM_MainMenuCloseUp", BM_MainMenuCloseUp)
        ->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
    for (eGraphicsQuality quality : {eGraphicsQuality::High, eGraphicsQuality::Medium, eGraphicsQuality::Low}) {
        for (int scale : {100, 75, 50}) {
            // A smoke run plays the best and the cheapest choice, every path once.
            const bool extreme = (quality == eGraphicsQuality::High && scale == 100) ||
                                 (quality == eGraphicsQuality::Low && scale == 50);
            if (Bench::SmokeRun() && !extreme) continue;
            const std::string name = std::string("BM_Level0Frame/") + Game::QualityName(quality) + std::to_string(scale);
            benchmark::RegisterBenchmark(name.c_str(), BM_Level0Frame, quality, scale)
                ->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
