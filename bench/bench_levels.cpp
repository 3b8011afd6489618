// Every shipped level played by the playthrough bot, headless, through the
// app's real start-up, main loop and input path, with the level's own plan.
// Each level is one benchmark, registered for every "Level<n>.xml" of the
// shipped GameData, so the list grows with the game.
//
// A run starts in play on Level0 in developer mode and presses F5 until the
// level is loaded, as the playthrough tests do; an intro story is skipped
// with Escape as a player who has seen it would. Reported per level: the
// gameplay step of every frame of play (the sum of its stages as the
// gameplay state samples them for the profiler), mean, 99th percentile and
// worst (on a busy machine the worst is often a frame the system took the
// core away from, the percentile is not); the whole frame, by the wall clock
// and by the main thread's CPU time (the bot's own work left out, and the
// frames that restarted the level after a death, whose load is a load); the
// level's load as the gameplay state times it; whether the bot won. Goals: the step under 1 ms mean and 2 ms worst, every load under
// 100 ms. A level the run never reaches is an error.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/cApplication.h"
#include "app/cLaunchOptions.h"
#include "bench/BenchSmoke.h"
#include "bench/PlayFigures.h"
#include "engine/platform/VirtualKeys.h"
#include "game/data/ContentNames.h"
#include "game/data/cLevelManager.h"
#include "game/states/cGameStateFactory.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/GameFolder.h"
#include "tests/support/LevelPlans.h"
#include "tests/support/PlaythroughBot.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bench::PushKey;
using Action = Engine::cInputScript::eAction;

// Play's usual step.
constexpr const char* kFixedStep = "0.033";
// Frames for the whole run, the levels before this one included.
constexpr unsigned kFrameLimit = 12000;
// Frames between two presses of F5: the restart loads the next level in between.
constexpr unsigned kFramesPerPress = 6;
// Frames after the level is loaded: an intro story is skipped after its fade-in.
constexpr unsigned kSkipStoryFrames = 40;
// Frames of play before the figures count: the kid's intro and the first pass of the camera.
constexpr unsigned kWarmFrames = 40;
// A smoke run's frames of play: enough to run every path once.
constexpr unsigned kSmokeFrames = 200;

bool HasStory(const std::string& level) {
    return std::find(std::begin(Game::Content::kShippedStories), std::end(Game::Content::kShippedStories), level) !=
           std::end(Game::Content::kShippedStories);
}

// The frame driver of one level's run: F5 until the level is in, the story
// skipped, then the bot, with the figures taken frame by frame.
class LevelRun {
public:
    explicit LevelRun(int number) : name("Level" + std::to_string(number)) {
        bot.SetPlan(TestSupport::LevelPlan(number));
    }

    void Drive(float dt, unsigned frame) {
        const Clock::time_point now = Clock::now();
        const double cpu_now = Bench::ThreadCpuSeconds();
        const double step_total = Bench::StepTotal();
        const double load_total = Bench::ProfileTotal(Bench::kLoadProfile);
        if (Game::cLevelManager::Instance().level_name != name) {
            PressF5(frame);
        } else {
            if (frames_in_level++ == 0) figures.load_seconds = load_total - last_load_total;
            if (frames_in_level == kSkipStoryFrames && HasStory(name)) PressEscape();
            Measure(now, step_total, cpu_now - last_cpu, load_total != last_load_total);
            bot.Step(dt);
            if ((bot.KidHasWon() || play_frames >= play_frame_limit) && !closing) Close();
        }
        last_frame = now;
        last_step_total = step_total;
        last_load_total = load_total;
        last_cpu = Bench::ThreadCpuSeconds();
    }

    void LimitPlayFrames(unsigned limit) { play_frame_limit = limit; }
    bool Reached() const { return frames_in_level > 0; }
    Bench::sRunFigures Figures() {
        figures.won = bot.KidHasWon();
        return figures;
    }

private:
    void PressF5(unsigned frame) {
        const unsigned step = frame % kFramesPerPress;
        if (step == 1 || step == 2) PushKey(step == 1 ? Action::KeyDown : Action::KeyUp, Engine::kVK_F5);
    }

    void PressEscape() {
        PushKey(Action::KeyDown, Bench::kEscapeKey);
        PushKey(Action::KeyUp, Bench::kEscapeKey);
    }

    // A frame counts once the gameplay step ran in it and the warm frames are past.
    void Measure(Clock::time_point now, double step_total, double cpu_seconds, bool loaded) {
        if (step_total <= last_step_total || ++play_frames <= kWarmFrames) return;
        figures.frame_seconds.push_back(std::chrono::duration<double>(now - last_frame).count());
        figures.step_seconds.push_back(step_total - last_step_total);
        if (!loaded) figures.cpu_seconds.push_back(cpu_seconds);
    }

    void Close() {
        closing = true;
        Engine::cInputScript::Event close;
        close.action = Action::Close;
        Engine::cInputScript::Push(close);
    }

    std::string name;
    TestSupport::PlaythroughBot bot;
    Bench::sRunFigures figures;
    Clock::time_point last_frame;
    double last_step_total = 0.0;
    double last_load_total = 0.0;
    double last_cpu = 0.0;
    unsigned frames_in_level = 0;
    unsigned play_frames = 0;
    unsigned play_frame_limit = kFrameLimit;
    bool closing = false;
};

// One run of the level; error says why it could not be played.
Bench::sRunFigures PlayLevel(int number, std::string& error) {
    TestSupport::GameFolder game;
    game.UseDeveloperMode();
    TestSupport::ScopedWorkingDirectory here(game.dir.Path());
    const std::vector<std::string> arguments = {"--headless", "--state",  "Prototype1",
                                                "--fixed-dt", kFixedStep, "--seed",
                                                "11",         "--frames", std::to_string(kFrameLimit)};
    Game::cLaunchOptions options;
    if (!options.Parse(arguments, error)) return {};
    Game::cApplication application(options, &Game::cGameStateFactory::Create);
    LevelRun run(number);
    if (Bench::SmokeRun()) run.LimitPlayFrames(kWarmFrames + kSmokeFrames);
    application.SetFrameDriver([&run](float dt, unsigned frame) { run.Drive(dt, frame); });
    if (!application.StartUp()) {
        error = application.Error();
        return {};
    }
    application.Run();
    application.ShutDown();
    if (!run.Reached()) error = "Level" + std::to_string(number) + " was never loaded";
    return run.Figures();
}

void BM_Level(benchmark::State& state, int number) {
    Bench::sRunFigures figures;
    for (auto _ : state) {
        std::string error;
        const Clock::time_point start = Clock::now();
        figures = PlayLevel(number, error);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    Bench::Report(state, figures);
}

// Level0, Level1, ... for as long as the shipped files go on.
void RegisterShippedLevels() {
    const std::filesystem::path folder = std::filesystem::path(TestSupport::SourceDir()) / "GameData" / "Level";
    for (int number = 0; std::filesystem::exists(folder / ("Level" + std::to_string(number) + ".xml")); ++number) {
        benchmark::RegisterBenchmark(("BM_Level/Level" + std::to_string(number)).c_str(), BM_Level, number)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RegisterShippedLevels();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
