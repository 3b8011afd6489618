// A level built in the scene editor from nothing, through the app's real
// start-up, main loop and input path: the kid from the palette, two way
// points, the win point (the wheel walks the palette to it), then the
// play-test button. The tester plays the saved file and the playthrough bot
// walks the kid along the way points to the win point.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "app/cGameStateManager.h"
#include "engine/platform/cInputScript.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cCameraGfxCmp.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/cLevelManager.h"
#include "game/states/cGameState_SceneEditor.h"
#include "tests/app/playthrough/InProcessRun.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/PlaythroughBot.h"
#include "tests/support/TempDir.h"

namespace {

using eAction = Engine::cInputScript::eAction;

constexpr float kGround = -0.9f;
constexpr unsigned kFrameLimit = 3000;
// Frames between two steps of the session, so that each lands on a frame of its own.
constexpr int kStepGap = 3;

void Push(eAction action, int first = 0, int second = 0) {
    Engine::cInputScript::Event event;
    event.action = action;
    event.first = first;
    event.second = second;
    Engine::cInputScript::Push(event);
}

// The window pixel of a GUI element's centre.
std::pair<int, int> ElementPixel(const std::string& name) {
    const Engine::cUIElementBase* element = Engine::cGUIManager::Instance().FindElement(name);
    if (element == nullptr) return {0, 0};
    const Engine::ScreenRect& viewport = Engine::cGUIManager::Instance().Viewport();
    const Engine::UIVector2 at = element->GetScreenPosition();
    return {static_cast<int>(at.x + viewport.left), static_cast<int>(viewport.bottom - at.y)};
}

// The window pixel where the editor's camera sees a ground point.
std::pair<int, int> GroundPixel(const Engine::Vector3& point) {
    const Engine::cCameraGfxCmp* camera = Engine::GetSceneRenderer()->ActiveCamera();
    const Engine::Vector3 at = camera->ProjectToScreen(point);
    return {static_cast<int>(at.x), static_cast<int>(at.y)};
}

class EditorSessionTest : public ::testing::Test {
protected:
    EditorSessionTest() {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(TestSupport::SourceDir()) / "GameData";
        fs::create_directory(dir.Path() / "GameData");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() == "Level") continue;
            fs::create_directory_symlink(entry.path(), dir.Path() / "GameData" / entry.path().filename());
        }
        // A level folder of the test's own: the editor starts with no Level0 and saves its own.
        fs::create_directory(dir.Path() / "GameData" / "Level");
    }

    // A click of the left button at a window pixel: move, press, let go.
    void ClickAt(std::function<std::pair<int, int>()> pixel) {
        Then([pixel] {
            const auto [x, y] = pixel();
            Push(eAction::Move, x, y);
        });
        Then([] { Push(eAction::ButtonDown, 0); });
        Then([] { Push(eAction::ButtonUp, 0); });
    }
    void ClickElement(const std::string& name) { ClickAt([name] { return ElementPixel(name); }); }
    void ClickGround(const Engine::Vector3& point) { ClickAt([point] { return GroundPixel(point); }); }
    void Then(std::function<void()> step) { script.push_back(std::move(step)); }

    // The session a designer would go through, step by step.
    void WriteSession() {
        ClickElement("LeftPanel_button_6");  // the palette: its first kind is the kid
        ClickGround({0, kGround, 0});
        ClickElement("LeftPanel_button_9");  // way points
        ClickGround({0, kGround, -4});
        ClickGround({-4, kGround, -8});
        ClickElement("LeftPanel_button_6");
        for (int i = 1; i < 20; ++i) Then([] { Push(eAction::Wheel, 120); });  // up to "Win Point"
        ClickGround({-4, kGround, -9});
        ClickElement("LeftPanel_button_11");  // play-test
    }

    void Drive(float dt, unsigned frame) {
        Game::cGameStateManager& states = Game::cGameStateManager::Instance();
        if (states.current_id == Game::StateSceneEditor) {
            if (!session_written && frame > 5) {
                WriteSession();
                session_written = true;
            }
            if (!script.empty() && frame % kStepGap == 0) {
                script.front()();
                script.pop_front();
            }
            return;
        }
        if (states.current_id != Game::StateTester) return;
        tested = true;
        bot.Step(dt);
        if (bot.KidHasWon() && ++frames_after_win == 30) PlaythroughTests::PushClose();
    }

    TestSupport::TempDir dir;
    TestSupport::PlaythroughBot bot;
    std::deque<std::function<void()>> script;
    bool session_written = false;
    bool tested = false;
    unsigned frames_after_win = 0;
};

TEST_F(EditorSessionTest, ALevelBuiltInTheEditorFromNothingIsPlayTestedAndTheBotWinsIt) {
    const std::vector<std::string> arguments = {"--headless", "--state", "SceneEditor", "--fixed-dt", "0.033",
                                                "--seed",     "3",       "--frames",   std::to_string(kFrameLimit)};
    ASSERT_EQ(PlaythroughTests::RunInProcess(dir, arguments, [this](float dt, unsigned frame) { Drive(dt, frame); }),
              "");
    const std::string log = TestSupport::ReadFile(dir.File("Engine.log"));
    EXPECT_TRUE(script.empty()) << "the session went through\n" << log;
    ASSERT_TRUE(tested) << "the play-test began\n" << log;
    const std::string level = TestSupport::ReadFile(dir.File("GameData/Level/Level0.xml"));
    EXPECT_NE(level.find("<Kid "), std::string::npos) << level;
    EXPECT_NE(level.find("<waypoint "), std::string::npos) << level;
    EXPECT_NE(level.find("<WinPoint "), std::string::npos) << level;
    EXPECT_EQ(bot.WaypointCount(), 2u);
    EXPECT_TRUE(bot.KidHasWon()) << level << log;
}

}  // namespace
