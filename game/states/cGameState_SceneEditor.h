#pragma once
// cGameState_SceneEditor: the scene editor (state 5), the level editor built
// into the game. It opens a level into the running scene (the level last
// play-tested when it comes back from the tester, else the numbered level),
// shows it through the free developer camera and edits it through a
// cSceneEditor session.
//
// The modes, chosen with the buttons of "EditorGUI.xml": 1 move, 2 scale,
// 3 rotate, 4 kind values, 9 select (a left click picks by the mouse ray;
// the three axis handles drag the selection; Space in mode 3 turns it a
// quarter), 5 place from the palette of 34 kinds (the wheel walks it, the
// label shows five entries), 6 decorations, 7 way points, 12 billboards, 13
// fences, 14 camera triggers (a left click places at the ground under the
// mouse), 10 floor tiles (a left click paints a tile of the kind the wheel
// chose at the height Up and Down set, a right click removes it), 8 save and
// open (the level name box; the open list of the level folder takes Up, Down,
// the wheel, Enter and a click, and Escape closes it changing nothing), 11
// play-test deaths (1 and 2 read and drop the kid's and the enemies' death
// points of the harvested file, at most 1,000 each). Escape goes back to mode 0. Ctrl+Z undoes, Ctrl+Shift+Z redoes, Delete removes the
// selection. The property panel "dbgwatch" shows the selection's position,
// its scale (mode 2) or its own values (mode 4: a time spawner's interval and
// waves, a weather trigger's intensity) as editable rows; a typed value is
// one undoable step. The status
// line shows the level name with "*" while changes are unsaved.
//
// "Play-test" saves the level, autosaves it, and asks for the tester (state
// 6), which loads the saved file and comes back here with it reopened. The
// level is also autosaved every few minutes; opening a level whose autosave
// holds newer work recovers it, logged.

#include <cstdint>
#include <string>

#include "game/editor/AxisHandles.h"
#include "game/editor/cLevelList.h"
#include "game/editor/cPaletteList.h"
#include "game/editor/cSceneEditor.h"
#include "game/states/cBasicGameState.h"

namespace Engine {
class cEntity;
class cUIDebugPanel;
class cUIElementBase;
}  // namespace Engine

namespace Game {

class cDevCamera;

class cGameState_SceneEditor : public cBasicGameState {
public:
    static constexpr const char* kLayout = "./GameData/XML_Game/EditorGUI.xml";
    static constexpr const char* kLevelFolder = "./GameData/Level/";
    static constexpr const char* kWatchPanel = "dbgwatch";
    static constexpr float kAutosaveSeconds = 180.0f;
    static constexpr std::size_t kMaxCloudPoints = 1000;
    static constexpr int kTileKinds = 9;

    enum eMode : std::int32_t {
        kNone = 0, kMove = 1, kScale = 2, kRotate = 3, kValues = 4, kPalette = 5, kDecoration = 6,
        kWaypoint = 7, kFiles = 8, kSelect = 9, kTiles = 10, kDeaths = 11, kBillboard = 12, kFence = 13,
        kCameraTrigger = 14
    };

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    // What tests look at.
    std::int32_t Mode() const { return mode; }
    void SetMode(std::int32_t new_mode);
    int Selected() const { return selected; }
    int TileHeight() const { return tile_height; }
    const cSceneEditor& Session() const { return editor; }
    cSceneEditor& Session() { return editor; }
    const cPaletteList& Palette() const { return palette; }
    const cLevelList& OpenList() const { return open_list; }
    bool OpenListShown() const { return list_shown; }
    std::size_t CloudPoints(int kind) const { return kind == 1 ? kid_cloud : enemy_cloud; }
    // The handle entity of axis; null before Enter.
    Engine::cEntity* Handle(eAxis axis) const { return handles[static_cast<int>(axis)]; }
    // The level opened in Enter.
    static std::string LevelToOpen();

    // The view and mode a play-test leaves, taken up again on the way back.
    struct sEditorView {
        Engine::Vector3 eye;
        Engine::Vector3 target;
        std::int32_t mode = kNone;
        bool kept = false;
    };
    static sEditorView last_view;

private:
    void InstallButtons();
    void CreateCamera();
    void CreateHandles();
    void OpenLevel(const std::string& name);
    void Keys();
    void Wheel();
    void Mouse(float dt);
    void Click(const Engine::Vector3& ground);
    void PaintTile(const Engine::Vector3& ground, std::uint8_t value);
    void Select(int id);
    void PlaceHandles();
    void DragHandle(float dt);
    enum class ePanelRows { Position, Scale, Waves, Intensity };
    ePanelRows PanelRows() const;
    void BindPanel();
    void CommitPanel();
    void DeathClouds();
    void PlayTest();
    void SaveTyped();
    void OpenTyped();
    void ShowFilesPanel(bool shown);
    void ShowOpenList();
    void OpenListKeys();
    void ShowListLines();
    void ShowStatus();
    bool OverGUI() const;
    Engine::Ray MouseRay() const;

    cSceneEditor editor;
    cDevCamera* camera = nullptr;
    Engine::cEntity* handles[3] = {nullptr, nullptr, nullptr};
    Engine::cUIDebugPanel* panel = nullptr;
    cPaletteList palette;
    cLevelList open_list;
    bool list_shown = false;
    std::int32_t mode = kNone;
    std::int32_t pending_mode = -1;
    int selected = -1;
    int grabbed = -1;  // the handle held, or -1
    int tile_height = 1;
    int tile_kind = 1;
    bool play_test = false;
    bool save_asked = false;
    bool open_asked = false;
    float autosave_clock = 0.0f;
    // The rows of the property panel; a typed value lands here first.
    float panel_values[3] = {0.0f, 0.0f, 0.0f};
    float shown_values[3] = {0.0f, 0.0f, 0.0f};
    std::int32_t panel_count = 0;
    std::int32_t shown_count = 0;
    std::size_t kid_cloud = 0;
    std::size_t enemy_cloud = 0;
};

}  // namespace Game
