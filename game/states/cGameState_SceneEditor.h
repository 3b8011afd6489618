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
// label shows five entries), 6 decorations and 12 billboards (the wheel and
// the label go through the catalogue's entries the same way), 7 way points, 13
// fences, 14 camera triggers (a left click places at the ground under the
// mouse; with Ctrl held it snaps to the even grid the snap marker shows, and
// with Space held a left drag pulls out a box whose floor plan a fence or a
// camera trigger takes as its size), 10 floor tiles (a left click paints a tile of the kind the wheel
// chose at the height Up and Down set, a right click removes it), 8 save and
// open (the level name box; the open list of the level folder takes Up, Down,
// the wheel, Enter and a click, and Escape closes it changing nothing), 11
// play-test deaths (1 and 2 read and drop the kid's and the enemies' death
// points of the harvested file, at most 1,000 each). Escape goes back to mode 0. Ctrl+Z undoes, Ctrl+Shift+Z redoes, Delete removes the
// selection. The property panel "dbgwatch" shows the selection's position,
// its scale (mode 2) or its own values (mode 4: a time spawner's interval and
// waves, a weather trigger's intensity, the way point the kid starts from,
// 1 for the first, 0 when she stands on none; typing one moves her there) as editable rows; a typed value is
// one undoable step. With a spawner selected, Shift + click on an enemy puts
// it into the spawner (Shift + click again frees it) and Shift + a palette
// placement places straight into it; the spawner draws a line to each enemy
// it holds. In the values mode a selected win point or camera
// trigger is seen through its cinematic shot, the trigger text saying so,
// until Escape, another mode or another selection brings back the free
// camera; scene clicks wait meanwhile, as the mouse ray is the free
// camera's. The status
// line and the window's title show the level name with "*" while changes are
// unsaved. F1 switches the lit materials' shaders off and on, to see the
// level as the fixed pipeline draws it. The system cursor stands in for the
// game's own while the editor is on screen.
//
// "Play-test" saves the level, autosaves it, and asks for the tester (state
// 6), which loads the saved file and comes back here with it reopened. The
// level is also autosaved every few minutes. Opening a level whose autosave
// holds newer work (after a crash) asks first, and the editor takes no other
// input until answered: Yes (Y, Enter or its button) opens the autosave as
// unsaved work, its file kept until the level is saved; No (N, Escape or its
// button) keeps the saved level and sets the autosave aside, never offered
// again.

#include <cstdint>
#include <optional>
#include <string>

#include "game/editor/AxisHandles.h"
#include "game/editor/GroundMarks.h"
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
class cGameCamera;

class cGameState_SceneEditor : public cBasicGameState {
public:
    static constexpr const char* kLayout = "./GameData/XML_Game/EditorGUI.xml";
    static constexpr const char* kLevelFolder = "./GameData/Level/";
    static constexpr const char* kWatchPanel = "dbgwatch";
    static constexpr float kAutosaveSeconds = 180.0f;
    static constexpr std::size_t kMaxCloudPoints = 1000;
    static constexpr int kTileKinds = 9;
    static constexpr std::size_t kPanelRows = 3;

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
    // The catalogue's decorations (mode 6) and billboards (mode 12), the wheel's lists in those modes.
    const cPaletteList& Decorations() const { return decorations; }
    const cPaletteList& Billboards() const { return billboards; }
    const cLevelList& OpenList() const { return open_list; }
    bool OpenListShown() const { return list_shown; }
    std::size_t CloudPoints(int kind) const { return kind == 1 ? kid_cloud : enemy_cloud; }
    bool ShadersOn() const { return shaders_on; }
    bool RecoverPromptShown() const { return recover_shown; }
    // Whether the view is the selection's cinematic shot (values mode, a win point or camera trigger selected).
    bool ViewingShot() const { return viewing_shot; }
    const cGameCamera* ShotCamera() const { return shot_camera; }
    // The handle entity of axis; null before Enter.
    Engine::cEntity* Handle(eAxis axis) const { return handles[static_cast<int>(axis)]; }
    // The snap marker (shown while Ctrl is held) and the drag box (shown while Space drags); null before Enter.
    Engine::cEntity* SnapMarker() const { return snap_marker; }
    Engine::cEntity* DragBox() const { return drag_box; }
    Engine::cEntity* TileCursor() const { return tile_cursor; }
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
    void CreateGroundMarks();
    std::optional<Engine::Vector3> GroundUnderMouse() const;
    void ShowSnapMarker();
    void ShowTileCursor();
    void PlaceOnGround(const Engine::Vector3& ground);
    void ShowDragBox(const sGroundBox& box);
    void OpenLevel(const std::string& name);
    void Keys();
    void Wheel();
    void Mouse(float dt);
    void Click(const sGroundBox& box);
    void PaintTile(const Engine::Vector3& ground, std::uint8_t value);
    void Select(int id);
    bool SpawnerSelected() const;
    void ShowView();
    void PlaceHandles();
    void DragHandle(float dt);
    enum class ePanelRows { Position, Scale, Waves, Intensity, StartWaypoint };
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
    cPaletteList* WheelList();
    void SetShaders(bool on);
    void EditingInput(float dt);
    void ShowRecoverPrompt(bool shown);
    void AnswerRecovery();
    bool OverGUI() const;
    bool OverWatchPanel() const;
    Engine::Ray MouseRay() const;

    cSceneEditor editor;
    cDevCamera* camera = nullptr;
    cGameCamera* shot_camera = nullptr;
    bool viewing_shot = false;
    Engine::cEntity* handles[3] = {nullptr, nullptr, nullptr};
    Engine::cEntity* snap_marker = nullptr;
    Engine::cEntity* drag_box = nullptr;
    Engine::cEntity* tile_cursor = nullptr;
    Engine::Vector3 box_start;
    bool dragging = false;
    Engine::cUIDebugPanel* panel = nullptr;
    cPaletteList palette;
    cPaletteList decorations;
    cPaletteList billboards;
    cLevelList open_list;
    bool list_shown = false;
    std::int32_t mode = kNone;
    std::int32_t pending_mode = -1;
    int selected = -1;
    int grabbed = -1;  // the handle held, or -1
    int tile_height = 1;
    int tile_kind = 1;
    bool play_test = false;
    // The recovery prompt: shown while the autosave of the opened level waits for a yes or a no.
    enum class eAnswer { None, Yes, No };
    bool recover_shown = false;
    eAnswer recover_answer = eAnswer::None;
    bool shaders_on = true;
    // The window's caption before the editor put the level's name in it.
    std::string window_caption;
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
