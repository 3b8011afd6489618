/*
 * Runs the level editor as a game state. Enter opens a level through the editor object and builds
 * a free developer camera, a shot camera, three axis handles, ground marks and a property panel
 * whose rows are bound to panel_values and panel_count. GUI buttons only set flags or a pending
 * mode, which Update acts on after the frame's input. Each frame either answers the
 * autosave-recovery prompt or reads keys, wheel and mouse to select, drag, place, paint tiles and
 * commit typed panel values. Play-testing saves, keeps the view in the static last_view and hands
 * over to the tester state, whose return restores the mode and camera.
 */
#include "game/states/cGameState_SceneEditor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/cGameStateManager.h"
#include "engine/core/cLog.h"
#include "engine/entity/cEntity.h"
#include "engine/entity/cSceneManager.h"
#include "engine/particles/cParticleManager.h"
#include "engine/particles/cParticleSystem.h"
#include "engine/physics/GeometricQueries.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cMouseState.h"
#include "engine/platform/cWindow.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIDebugPanel.h"
#include "engine/ui/cUIEditableTextbox.h"
#include "game/data/PlayTestEvents.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/data/cLevelManager.h"
#include "game/data/cModelCatalogue.h"
#include "game/editor/HarvestedEvents.h"
#include "game/editor/LevelFiles.h"
#include "game/editor/PaletteKinds.h"
#include "game/entities/WireModels.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/cameras/cDevCamera.h"
#include "game/entities/cameras/cGameCamera.h"
#include "game/entities/effects/cEmitterPTPlayer.h"
#include "game/states/StillScene.h"
#include "game/states/cPlayHUD.h"

namespace Game {

namespace {

using Engine::cKeyboardState;
using Engine::cMouseState;
namespace Types = GAME_ENT_TYPES;

// The free camera's start view, used on Enter and again by Ctrl + T: twelve units up and twelve
// back, looking at the origin.
constexpr Engine::Vector3 kStartEye{0.0f, 12.0f, -12.0f};
// Bright enough to see every object whatever light the level keeps for play.
constexpr Engine::ColorRGBA kEditingAmbient{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Engine::Vector3 kStartTarget{0.0f, 0.0f, 0.0f};
constexpr float kFarPlane = 1000.0f;
// Clicks place on the ground as play has it: the top of the ground slab, where
// the shipped levels stand their objects.
constexpr float kGroundHeight = -0.9f;
// The GUI's panels: the left column and the top row, as shares of the window.
constexpr float kLeftPanelShare = 0.12f;
constexpr float kTopPanelShare = 0.08f;
// Indexed by an axis's value, as are kHandleColours, so both must follow the X, Y, Z order of
// kAxes.
constexpr const char* kHandleMeshes[] = {"XAxisRedSphere", "YAxisGreenSphere", "ZAxisBlueSphere"};
constexpr Engine::ColorRGBA kHandleColours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
constexpr eAxis kAxes[] = {eAxis::X, eAxis::Y, eAxis::Z};
// The lit materials whose shaders F1 switches.
constexpr const char* kShadedMaterials[] = {"StandardMat", "ShadowMat"};
constexpr float kSnapMarkerRadius = 0.35f;
constexpr Engine::ColorRGBA kSnapMarkerColour{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Engine::ColorRGBA kTileCursorColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Engine::ColorRGBA kDragBoxColour{0.0f, 1.0f, 1.0f, 1.0f};
// The drag box's height: a flat box would not show from above at a slant.
constexpr float kDragBoxHeight = 1.0f;
// Fences and camera triggers stand this tall when pulled out with the drag box.
constexpr float kAreaHeight = 2.0f;

// Thin helpers over the shared keyboard state: down now, pressed this frame, released this frame.
bool Held(int key) { return cKeyboardState::Instance().IsDown(key); }
bool Pressed(int key) { return cKeyboardState::Instance().WasPressed(key); }
bool Released(int key) { return cKeyboardState::Instance().WasReleased(key); }

Engine::cGUIManager& GUI() { return Engine::cGUIManager::Instance(); }

// Does nothing when the layout lacks the element, so a missing widget only goes unseen.
void Show(const char* name, bool shown) {
    if (Engine::cUIElementBase* element = GUI().FindElement(name)) element->SetVisible(shown);
}

// The buttons of the modes, by mode.
struct ModeButton {
    const char* name;
    std::int32_t mode;
};
// LeftPanel_button_11 and LeftPanel_button_15 are not here: InstallButtons gives them their own
// callbacks, for the play test and the main menu. SetMode moves the highlight over the button
// whose mode matches.
constexpr ModeButton kModeButtons[] = {
    {"TopPanel_button_0", cGameState_SceneEditor::kMove},      {"TopPanel_button_1", cGameState_SceneEditor::kScale},
    {"TopPanel_button_2", cGameState_SceneEditor::kRotate},    {"TopPanel_button_3", cGameState_SceneEditor::kValues},
    {"TopPanel_button_4", cGameState_SceneEditor::kSelect},    {"LeftPanel_button_5", cGameState_SceneEditor::kTiles},
    {"LeftPanel_button_6", cGameState_SceneEditor::kPalette},  {"LeftPanel_button_7", cGameState_SceneEditor::kDecoration},
    {"LeftPanel_button_8", cGameState_SceneEditor::kBillboard}, {"LeftPanel_button_9", cGameState_SceneEditor::kWaypoint},
    {"LeftPanel_button_10", cGameState_SceneEditor::kFiles},   {"LeftPanel_button_12", cGameState_SceneEditor::kDeaths},
    {"LeftPanel_button_13", cGameState_SceneEditor::kFence},   {"LeftPanel_button_14", cGameState_SceneEditor::kCameraTrigger},
};

// One label for each palette entry, numbered 1 to kPaletteSize.
std::vector<std::string> PaletteLabels() {
    std::vector<std::string> labels;
    for (int i = 1; i <= kPaletteSize; ++i) labels.emplace_back(PaletteLabel(i));
    return labels;
}

// The names of a catalogue's entries, in its (name) order.
template <typename Entries>
std::vector<std::string> EntryNames(const Entries& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    return names;
}

}  // namespace

// Static, so the view outlives the editor state between the Exit before a play test and the next
// Enter; kept marks it as worth restoring.
cGameState_SceneEditor::sEditorView cGameState_SceneEditor::last_view;

// A return from a play test reopens the level being edited, by name. Otherwise the level play is
// on opens, e.g. current_number 3 gives Level3.
std::string cGameState_SceneEditor::LevelToOpen() {
    const cLevelManager& levels = cLevelManager::Instance();
    if (levels.resume_editor_level && !levels.editor_name.empty()) return levels.editor_name;
    return "Level" + std::to_string(levels.current_number);
}

// ---- Enter and exit ------------------------------------------------------------------

void cGameState_SceneEditor::Enter() {
    // Shaders are switched on at both Enter and Exit, so an F1 toggle made in the editor never
    // carries into other states.
    SetShaders(true);
    GUI().HideCursor();
    Engine::cWindow::Instance().ShowSystemCursor(true);
    // Kept so ShowStatus can append the level's title to it and Exit can put it back.
    window_caption = Engine::cWindow::Instance().Caption();
    Engine::cParticleManager::Instance().Clear();
    Engine::cParticleManager::Instance().Start();
    // The particle clear above removed any death cloud, so both point counts start at zero.
    kid_cloud = enemy_cloud = 0;
    if (!GUI().LoadLayout(kLayout)) Engine::LogError("Editor: without EditorGUI.xml the editor has no buttons");
    InstallButtons();
    palette = cPaletteList(PaletteLabels());
    decorations = cPaletteList(EntryNames(cModelCatalogue::Instance().Decorations()));
    billboards = cPaletteList(EntryNames(cModelCatalogue::Instance().Billboards()));
    CreateCamera();
    CreateHandles();
    CreateGroundMarks();
    Engine::cLightManager::Instance().SetAmbient(kEditingAmbient);
    // The enemies' set-up reads their tuning, which no play state may have loaded before the editor.
    cEnemyStatsTable::Instance().Load(cEnemyStatsTable::kDirectory, cEnemyStatsTable::kFileName);
    editor.SetFolder(kLevelFolder);
    // OpenLevel runs before the resume flag is cleared below, because LevelToOpen reads it.
    OpenLevel(LevelToOpen());
    cLevelManager& levels = cLevelManager::Instance();
    // Only a return from a play test with a remembered view restores the mode and camera.
    const bool back_from_test = levels.resume_editor_level && last_view.kept;
    levels.resume_editor_level = false;
    levels.editor_play_test = false;
    Engine::cDebugConsole& console = Engine::cDebugConsole::Instance();
    console.ClearPanels();
    console.SetPanelsVisible(true);
    console.SetSinglePanel(true);
    // The rows start pointed at panel_values; BindPanel later relabels them per mode and fills
    // them from the selection.
    panel = console.OpenPanel({0.93f, 0.92f}, kWatchPanel, "no entity selected", &panel);
    if (panel != nullptr) {
        const char* labels[] = {"posX", "posY", "posZ"};
        for (std::size_t row = 0; row < kPanelRows; ++row) panel->AddEditableWatch(&panel_values[row], labels[row]);
    }
    SetMode(back_from_test ? last_view.mode : kNone);
    if (back_from_test && camera != nullptr) {
        camera->SetEye(last_view.eye);
        camera->SetTarget(last_view.target);
    }
    // Cleared after use, so a later Enter that is not a return from testing opens with the default
    // view.
    last_view.kept = false;
    ShowFilesPanel(false);
    Show("TriggerText", false);
}

void cGameState_SceneEditor::InstallButtons() {
    for (const ModeButton& button : kModeButtons) {
        const std::int32_t button_mode = button.mode;
        // Clicks only set pending_mode. EditingInput applies it on its next pass, and
        // AnswerRecovery drops it while the prompt is up.
        GUI().SetButtonCallback(button.name, [this, button_mode](Engine::cUIInteractiveElement*) {
            pending_mode = button_mode;
        });
    }
    // Play test, save and open are also deferred as flags and carried out late in Update.
    GUI().SetButtonCallback("LeftPanel_button_11", [this](Engine::cUIInteractiveElement*) { play_test = true; });
    GUI().SetButtonCallback("LeftPanel_button_15", [](Engine::cUIInteractiveElement*) {
        cGameStateManager::Instance().next_id = StateMainMenu;
    });
    GUI().SetButtonCallback("MiddlePanel_button_2", [this](Engine::cUIInteractiveElement*) { save_asked = true; });
    GUI().SetButtonCallback("MiddlePanel_button_3", [this](Engine::cUIInteractiveElement*) { open_asked = true; });
    GUI().SetButtonCallback("MiddlePanel_button_4", [this](Engine::cUIInteractiveElement*) { ShowOpenList(); });
    GUI().SetButtonCallback("RecoverPanel_button_yes",
                            [this](Engine::cUIInteractiveElement*) { recover_answer = eAnswer::Yes; });
    GUI().SetButtonCallback("RecoverPanel_button_no",
                            [this](Engine::cUIInteractiveElement*) { recover_answer = eAnswer::No; });
}

void cGameState_SceneEditor::CreateCamera() {
    // Without the developer camera nothing can be picked or placed: MouseRay returns an empty ray
    // and Update skips the camera step.
    camera = cGameFactory::Instance().CreateTyped<cDevCamera>(GAME_ENT_TYPES::DEV_CAMERA);
    if (camera == nullptr) {
        Engine::LogError("Editor: there is no developer camera to look through");
        return;
    }
    camera->Setup();
    camera->SetEye(kStartEye);
    camera->SetTarget(kStartTarget);
    camera->far = kFarPlane;
    LookThrough(*camera);
    viewing_shot = false;
    // The shot camera only shows the cinematic shot of a selected win point or camera trigger in
    // the values mode; ShowView switches between the two cameras.
    shot_camera = cGameFactory::Instance().CreateTyped<cGameCamera>(GAME_ENT_TYPES::GAME_CAMERA);
    if (shot_camera != nullptr) {
        shot_camera->Setup();
        shot_camera->far = kFarPlane;
    }
}

void cGameState_SceneEditor::CreateHandles() {
    for (const eAxis axis : kAxes) {
        // The axis's value indexes the handles, the mesh names and the colours; Mouse stores the
        // same value in grabbed.
        const int i = static_cast<int>(axis);
        auto* handle = dynamic_cast<Engine::cEntity*>(cGameFactory::Instance().Create(GAME_ENT_TYPES::SAMPLE_ENTITY));
        handles[i] = handle;
        if (handle == nullptr) continue;
        handle->Init(kHandleMeshes[i]);
        AttachWireSphere(*handle, kHandleMeshes[i], kHandleRadius, kHandleColours[i]);
        // Handles stay hidden until PlaceHandles finds a selection.
        handle->SetActive(false);
    }
}

void cGameState_SceneEditor::CreateGroundMarks() {
    auto make = [](const char* name) {
        auto* mark = dynamic_cast<Engine::cEntity*>(cGameFactory::Instance().Create(GAME_ENT_TYPES::SAMPLE_ENTITY));
        if (mark != nullptr) mark->Init(name);
        return mark;
    };
    snap_marker = make("EditorSnapMarker");
    if (snap_marker != nullptr) {
        AttachWireSphere(*snap_marker, "EditorSnapMarker", kSnapMarkerRadius, kSnapMarkerColour);
        snap_marker->SetActive(false);
    }
    drag_box = make("EditorDragBox");
    if (drag_box != nullptr) {
        AttachWireBox(*drag_box, "EditorDragBox", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}, kDragBoxColour);
        drag_box->SetActive(false);
    }
    tile_cursor = make("EditorTileCursor");
    if (tile_cursor != nullptr) {
        AttachWireBox(*tile_cursor, "EditorTileCursor", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}, kTileCursorColour);
        tile_cursor->SetActive(false);
    }
    // No box is being pulled out yet; one starts only with a press while Space is held.
    dragging = false;
}

void cGameState_SceneEditor::OpenLevel(const std::string& name) {
    // Deselects first, so no handle or panel row refers to a record of the level being replaced.
    Select(-1);
    editor.Open(name);
    // The prompt is raised only when the autosave is worth recovering; until it is answered,
    // Update skips all editing input.
    ShowRecoverPrompt(AutosaveWorthRecovering(kLevelFolder, name));
    cLevelManager& levels = cLevelManager::Instance();
    levels.editor_name = editor.Name();
    PlayTestEvents().SetLevel(static_cast<std::uint8_t>(levels.current_number));
    if (auto* box = dynamic_cast<Engine::cUIEditableTextbox*>(GUI().FindElement("MiddlePanel_editabletextbox_1"))) {
        box->SetText(editor.Name());
    }
}

void cGameState_SceneEditor::Exit() {
    SetShaders(true);
    Engine::cWindow::Instance().ShowSystemCursor(false);
    GUI().ShowCursor();
    Engine::cWindow::Instance().SetCaption(window_caption);
    // The editor releases its own entities before ReleaseAll returns every factory entity. The
    // pointers below are then reset because they named entities just released.
    editor.ReleaseEntities();
    Engine::cParticleManager::Instance().Clear();
    cGameFactory::Instance().ReleaseAll();
    camera = nullptr;
    shot_camera = nullptr;
    viewing_shot = false;
    for (Engine::cEntity*& handle : handles) handle = nullptr;
    snap_marker = drag_box = tile_cursor = nullptr;
    Engine::cPhysicsWorld::Instance().ClearObjects();
    Engine::cCollisionManager::Instance().Clear();
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) scene->SetCamera(nullptr);
    Engine::cDebugConsole::Instance().SetSinglePanel(false);
    Engine::cDebugConsole::Instance().ClearPanels();
    GUI().Clear();
}

// ---- Per frame -----------------------------------------------------------------------

void cGameState_SceneEditor::Update(float dt) {
    // The scene flush and the editor's update come before input, so picks see the current level.
    // The deferred save, open and play test run after this frame's input.
    Engine::cSceneManager::Instance().Flush();
    editor.EditorUpdate();
    if (recover_shown) {
        AnswerRecovery();
    } else {
        EditingInput(dt);
    }
    if (camera != nullptr) camera->Update(dt);
    cGameFactory::Instance().FlushDeletions();
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) scene->UpdateAnimations(dt);
    Engine::cDebugConsole::Instance().Update(dt);
    Engine::cParticleManager::Instance().Update(dt);
    if (save_asked) SaveTyped();
    if (open_asked) OpenTyped();
    // The clock runs every frame, but a write happens only when there are unsaved changes. E.g. if
    // kAutosaveSeconds were 60, a level changed at 10 s is autosaved at the 60 s mark, and an
    // untouched one is not written.
    autosave_clock += dt;
    if (autosave_clock >= kAutosaveSeconds) {
        autosave_clock = 0.0f;
        if (editor.Unsaved()) editor.Autosave();
    }
    // Play test goes last: it saves and asks the state manager for the tester state after
    // everything this frame has changed.
    if (play_test) PlayTest();
    ShowStatus();
}

void cGameState_SceneEditor::EditingInput(float dt) {
    // A mode chosen by a button is applied here; -1 means no request.
    if (pending_mode >= 0) {
        SetMode(pending_mode);
        pending_mode = -1;
    }
    Keys();
    if (mode == kDeaths) DeathClouds();
    if (list_shown) OpenListKeys();
    Wheel();
    ShowSnapMarker();
    // Both marks are refreshed every frame and hide themselves whenever their condition is off.
    ShowTileCursor();
    Mouse(dt);
    // Commit comes after Mouse, so a drag's BindPanel this frame has already refreshed the shown
    // values and the drag is not taken for typing.
    CommitPanel();
}

void cGameState_SceneEditor::ShowRecoverPrompt(bool shown) {
    recover_shown = shown;
    recover_answer = eAnswer::None;
    for (const char* name : {"RecoverPanel", "RecoverText", "RecoverPanel_button_yes", "RecoverPanel_button_no"}) {
        Show(name, shown);
    }
    if (shown) {
        cPlayHUD::SetText(GUI().FindElement("RecoverText"),
                          "The autosave of " + editor.Name() + " holds newer work than its saved file.\nRecover it?");
    }
}

// Only the prompt's answer counts while it is shown: the clicks and keys meant
// for it must not place, select or leave.
void cGameState_SceneEditor::AnswerRecovery() {
    // Y or Enter accept, N or Escape decline. A click on the prompt's buttons sets recover_answer
    // through the callbacks from InstallButtons.
    if (Pressed(Engine::kVK_Y) || Pressed(Engine::kVK_RETURN)) recover_answer = eAnswer::Yes;
    if (Pressed(Engine::kVK_N) || Pressed(Engine::kVK_ESCAPE)) recover_answer = eAnswer::No;
    pending_mode = -1;
    play_test = save_asked = open_asked = false;
    if (recover_answer == eAnswer::None) return;
    const std::string name = editor.Name();
    if (recover_answer == eAnswer::Yes) {
        // A failed recovery reopens the saved file, so the saved level is what stays open.
        if (!editor.Recover(name)) {
            Engine::LogError("Editor: the autosave of " + name + " could not be read; the saved level stays");
            editor.Open(name);
        }
    } else if (SetAutosaveAside(kLevelFolder, name)) {
        // Declining moves the autosave aside; the note is logged only when that worked, and the
        // prompt closes either way.
        Engine::LogEngine("Editor: the autosave of " + name + " was set aside; the saved level stays");
    }
    ShowRecoverPrompt(false);
}

void cGameState_SceneEditor::SetMode(std::int32_t new_mode) {
    mode = new_mode;
    // The toggle for death data shows only in the deaths mode, and the palette label only where
    // the wheel walks a list.
    Show("ToggleDataPanel", mode == kDeaths);
    Show("ToggleDataText", mode == kDeaths);
    Show("PaletteBack", WheelList() != nullptr);
    Show("PaletteLabel", WheelList() != nullptr);
    if (mode == kFiles) {
        ShowFilesPanel(true);
        if (auto* box = dynamic_cast<Engine::cUIEditableTextbox*>(GUI().FindElement("MiddlePanel_editabletextbox_1"))) {
            box->SetText(editor.Name());
        }
    }
    // Moves HighLight onto the mode's button. The button's screen position is in pixels and is
    // turned into shares of the GUI viewport, e.g. a button at (120, 40) in a 1200 by 800 viewport
    // puts the highlight at (0.1, 0.05).
    for (const ModeButton& button : kModeButtons) {
        if (button.mode != mode) continue;
        Engine::cUIElementBase* source = GUI().FindElement(button.name);
        Engine::cUIElementBase* light = GUI().FindElement("HighLight");
        if (source != nullptr && light != nullptr) {
            const Engine::ScreenRect& viewport = GUI().Viewport();
            const Engine::UIVector2 at = source->GetScreenPosition();
            light->SetPosition({at.x / static_cast<float>(viewport.right - viewport.left),
                                at.y / static_cast<float>(viewport.bottom - viewport.top)});
            light->SetVisible(true);
        }
    }
    // kNone has no button, so the highlight is hidden instead.
    if (mode == kNone) Show("HighLight", false);
    // Panel rows and the shot both depend on the mode, so they are refreshed with it.
    BindPanel();
    ShowView();
}

// The selection's shot in the values mode, for the kinds that have one; the free camera otherwise.
void cGameState_SceneEditor::ShowView() {
    // The free camera is looked through again only when the last call showed a shot, so an
    // ordinary selection change leaves the camera alone.
    const sEditorRecord* record = editor.Record(selected);
    const bool shot = mode == kValues && record != nullptr && shot_camera != nullptr &&
                      (record->type == Types::WIN_POINT || record->type == Types::CAMERA_TRIGGER) &&
                      record->values.cinematic.has_value();
    if (shot) {
        shot_camera->ShowShot(*record->values.cinematic);
        LookThrough(*shot_camera);
    } else if (viewing_shot && camera != nullptr) {
        LookThrough(*camera);
    }
    viewing_shot = shot;
    Show("TriggerText", shot);
}

void cGameState_SceneEditor::ShowFilesPanel(bool shown) {
    for (const char* name : {"MiddlePanel", "MiddlePanel_title", "MiddlePanel_editabletextbox_1",
                             "MiddlePanel_button_2", "MiddlePanel_button_3", "MiddlePanel_button_4"}) {
        Show(name, shown);
    }
    // Hiding the files panel also hides the open list.
    if (!shown) {
        list_shown = false;
        ShowListLines();
    }
}

void cGameState_SceneEditor::ShowOpenList() {
    // The list is refilled from the level folder each time it opens, so levels saved since then
    // appear.
    open_list.Fill(ListLevelFiles(kLevelFolder));
    list_shown = true;
    ShowListLines();
}

void cGameState_SceneEditor::ShowListLines() {
    for (int line = 0; line < cLevelList::kLines; ++line) {
        const std::string name = "MiddlePanel_list_" + std::to_string(line);
        cPlayHUD::SetText(GUI().FindElement(name), open_list.Line(line));
        Show(name.c_str(), list_shown);
    }
}

// The open list takes Up, Down and the wheel, Enter and a click on a line;
// Escape closes it (see Keys) and changes nothing.
void cGameState_SceneEditor::OpenListKeys() {
    const cMouseState& mouse = cMouseState::Instance();
    const int before = open_list.CurrentIndex();
    if (Pressed(Engine::kVK_UP) || mouse.WheelUp()) open_list.Step(-1);
    if (Pressed(Engine::kVK_DOWN) || mouse.WheelDown()) open_list.Step(1);
    bool chosen = Pressed(Engine::kVK_RETURN);
    if (mouse.WasButtonPressed(0)) {
        const Engine::ScreenRect& viewport = GUI().Viewport();
        // y is flipped to count up from the viewport's bottom, the frame in which each line's
        // PixelRect has top above bottom.
        const Engine::UIVector2 at{static_cast<float>(mouse.X() - viewport.left),
                                   static_cast<float>(viewport.bottom - mouse.Y())};
        for (int line = 0; line < cLevelList::kLines; ++line) {
            const Engine::cUIElementBase* box = GUI().FindElement("MiddlePanel_list_" + std::to_string(line));
            if (box == nullptr) continue;
            const Engine::UIRect rect = box->PixelRect();
            if (at.x >= rect.left && at.x <= rect.right && at.y >= rect.bottom && at.y <= rect.top) {
                // chosen takes PickLine's answer for the clicked line, which overrides an Enter
                // pressed in the same frame.
                chosen = open_list.PickLine(line);
            }
        }
    }
    // Lines are redrawn only when the current entry moved.
    if (open_list.CurrentIndex() != before) ShowListLines();
    const std::optional<std::string> name = open_list.Current();
    if (!chosen || !name) return;
    OpenLevel(*name);
    ShowFilesPanel(false);
    SetMode(kNone);
}

void cGameState_SceneEditor::Keys() {
    const bool ctrl = Held(Engine::kVK_CONTROL);
    // Ctrl + F1 is the developer switch to play.
    if (!ctrl && Pressed(Engine::kVK_F1)) SetShaders(!shaders_on);
    if (ctrl && Pressed(Engine::kVK_Z)) {
        // Shift turns Ctrl + Z into redo. After either one, the selection is kept only if its
        // record still exists.
        const bool done = Held(Engine::kVK_SHIFT) ? editor.Redo() : editor.Undo();
        if (done) Select(editor.Record(selected) != nullptr ? selected : -1);
    } else if (ctrl && Pressed(Engine::kVK_T)) {
        if (camera != nullptr) {
            camera->SetEye(kStartEye);
            camera->SetTarget(kStartTarget);
        }
    } else if (Pressed(Engine::kVK_ESCAPE) && list_shown) {
        // Escape first closes an open list; only a second Escape leaves the mode and the files
        // panel.
        list_shown = false;
        ShowListLines();
    } else if (Pressed(Engine::kVK_ESCAPE)) {
        SetMode(kNone);
        ShowFilesPanel(false);
    }
    if (Pressed(Engine::kVK_DELETE) && selected >= 0) {
        // Deselected before the delete, so the handles and the panel let go of the record first.
        const int doomed = selected;
        Select(-1);
        editor.Delete(doomed);
    }
    if (mode == kTiles && Pressed(Engine::kVK_UP)) ++tile_height;
    // Tile height counts layers up from 0 and never goes below it.
    if (mode == kTiles && Pressed(Engine::kVK_DOWN)) tile_height = std::max(0, tile_height - 1);
    if (mode == kRotate && Pressed(Engine::kVK_SPACE) && selected >= 0) {
        editor.TurnQuarter(selected);
        // A quarter turn changes where the handles belong, so they are placed again.
        PlaceHandles();
    }
}

void cGameState_SceneEditor::Wheel() {
    const cMouseState& mouse = cMouseState::Instance();
    // With Alt held, the wheel changes neither the list nor the tile kind.
    if (Held(Engine::kVK_MENU)) return;
    // steps is +1, -1 or 0; turning both ways in one frame cancels out. Below, tile_kind wraps
    // within 1 to kTileKinds. E.g. with nine kinds, one step up from 9 gives (8 + 1 + 9) % 9 + 1 =
    // 1, and one step down from 1 gives (0 - 1 + 9) % 9 + 1 = 9.
    const int steps = (mouse.WheelUp() ? 1 : 0) - (mouse.WheelDown() ? 1 : 0);
    if (cPaletteList* list = WheelList()) list->Step(steps);
    // Tile kinds are the digits 1 to 9 a layer can hold.
    if (mode == kTiles) tile_kind = (tile_kind - 1 + steps + kTileKinds) % kTileKinds + 1;
}

Engine::Ray cGameState_SceneEditor::MouseRay() const {
    const cMouseState& mouse = cMouseState::Instance();
    // Without a camera the default ray is returned.
    if (camera == nullptr) return {};
    // Coordinates left of or above the window are clamped to 0 before the unsigned conversion.
    return camera->MouseRay(static_cast<std::uint32_t>(std::max(0, mouse.X())),
                            static_cast<std::uint32_t>(std::max(0, mouse.Y())));
}

bool cGameState_SceneEditor::OverGUI() const {
    const Engine::ScreenRect& viewport = GUI().Viewport();
    const float width = static_cast<float>(viewport.right - viewport.left);
    const float height = static_cast<float>(viewport.bottom - viewport.top);
    const float x = static_cast<float>(cMouseState::Instance().X() - viewport.left);
    const float y = static_cast<float>(cMouseState::Instance().Y() - viewport.top);
    // The left column and the top row are fixed shares, e.g. in a 1000 by 800 viewport, x under
    // 120 or y under 64 counts as GUI. The files mode takes every click for its panel.
    return x < width * kLeftPanelShare || y < height * kTopPanelShare || mode == kFiles || OverWatchPanel();
}

// A click into the property panel's rows is for the panel, not a pick in the scene behind it.
bool cGameState_SceneEditor::OverWatchPanel() const {
    if (panel == nullptr) return false;
    if (panel->Hovered()) return true;
    const Engine::ScreenRect& viewport = GUI().Viewport();
    // y is counted up from the viewport's bottom, as in OpenListKeys.
    const Engine::UIVector2 at{static_cast<float>(cMouseState::Instance().X() - viewport.left),
                               static_cast<float>(viewport.bottom - cMouseState::Instance().Y())};
    for (std::size_t row = 0; row < kPanelRows; ++row) {
        const Engine::cUIEditableTextbox* box = panel->EditableBox(row);
        if (box != nullptr && box->Hit(at)) return true;
    }
    return false;
}

void cGameState_SceneEditor::Mouse(float dt) {
    const cMouseState& mouse = cMouseState::Instance();
    // A grabbed handle keeps the mouse until the button is up, over the GUI or not. The release
    // closes the drag begun with BeginDrag.
    if (grabbed >= 0) {
        if (mouse.IsButtonDown(0)) {
            DragHandle(dt);
        } else {
            grabbed = -1;
            editor.EndDrag();
        }
        return;
    }
    // Over the GUI clicks are ignored, except that a box already being pulled out carries on so
    // its release still places. While a shot is shown nothing is picked.
    if ((OverGUI() && !dragging) || viewing_shot) return;
    const Engine::Ray ray = MouseRay();
    // These modes pick and drag what already exists; the others place on the ground.
    const bool selecting = mode == kMove || mode == kScale || mode == kRotate || mode == kValues || mode == kSelect;
    if (selecting && mouse.WasButtonPressed(0)) {
        for (const eAxis axis : kAxes) {
            Engine::cEntity* handle = Handle(axis);
            if (selected < 0 || handle == nullptr) continue;
            // Handles are tried before objects, so a handle wins a click it shares with an object.
            if (Engine::RayHitsSphere({handle->position, kHandleRadius}, ray)) {
                grabbed = static_cast<int>(axis);
                editor.BeginDrag(selected);
                return;
            }
        }
        const int picked = editor.Pick(ray);
        // Shift + click with a spawner selected puts what is clicked into it, or frees it again.
        if (Held(Engine::kVK_SHIFT) && SpawnerSelected() && picked >= 0 && picked != selected) {
            // Toggles the picked object in or out of the selected spawner; the spawner stays
            // selected.
            editor.ToggleHeld(picked, selected);
            PlaceHandles();
            return;
        }
        // An id with no record, such as a miss, becomes -1 in Select and clears the selection.
        Select(picked);
        return;
    }
    const std::optional<Engine::Vector3> ground = GroundUnderMouse();
    if (selecting || !ground) return;
    // Ctrl snaps the point to the even grid, where ShowSnapMarker shows the marker.
    PlaceOnGround(Held(Engine::kVK_CONTROL) ? SnappedToEvenGrid(*ground) : *ground);
}

// The left button places on release: at the point, or with Space held at the
// press, in the box pulled out from there.
void cGameState_SceneEditor::PlaceOnGround(const Engine::Vector3& ground) {
    const cMouseState& mouse = cMouseState::Instance();
    // Space must be held at the press to pull out a box; later frames stretch it from box_start to
    // the mouse.
    if (mouse.WasButtonPressed(0) && Held(Engine::kVK_SPACE)) {
        box_start = ground;
        dragging = true;
    }
    // Without a box the span is the single point under the mouse, so a click places where the
    // button is released, not where it was pressed.
    const sGroundBox box = dragging ? SpanBetween(box_start, ground) : SpanBetween(ground, ground);
    if (dragging) ShowDragBox(box);
    if (mouse.WasButtonReleased(0)) {
        dragging = false;
        if (drag_box != nullptr) drag_box->SetActive(false);
        Click(box);
    }
    // A right-button release in the tiles mode paints value 0, clearing the cell.
    if (mode == kTiles && mouse.WasButtonReleased(1)) PaintTile(ground, 0);
}

std::optional<Engine::Vector3> cGameState_SceneEditor::GroundUnderMouse() const {
    const Engine::Ray ray = MouseRay();
    float distance = 0.0f;
    // The plane y = -0.9, given as normal (0, 1, 0) and offset 0.9. There is no point when
    // RayPlaneDistance reports no hit.
    if (!Engine::RayPlaneDistance({0.0f, 1.0f, 0.0f, -kGroundHeight}, ray, distance)) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

// While Ctrl is held the marker stands where a click would place.
void cGameState_SceneEditor::ShowSnapMarker() {
    if (snap_marker == nullptr) return;
    const std::optional<Engine::Vector3> ground = Held(Engine::kVK_CONTROL) ? GroundUnderMouse() : std::nullopt;
    snap_marker->SetActive(ground.has_value());
    if (ground) snap_marker->SetPosition(SnappedToEvenGrid(*ground));
}

// In tile painting the cursor stands on the cell a click paints, one tile in size.
void cGameState_SceneEditor::ShowTileCursor() {
    if (tile_cursor == nullptr) return;
    // A catalogue tile size of 0 hides the cursor.
    const float size = static_cast<float>(cModelCatalogue::Instance().TileSize());
    const std::optional<Engine::Vector3> ground =
        mode == kTiles && size > 0.0f ? GroundUnderMouse() : std::optional<Engine::Vector3>();
    tile_cursor->SetActive(ground.has_value());
    if (!ground) return;
    // The cursor's unit box is scaled to one tile, e.g. size 2 gives a 2 by 2 by 2 box.
    tile_cursor->scale = {size, size, size};
    tile_cursor->SetPosition(TileCursorAt(*ground, tile_height, size));
    tile_cursor->RebuildWorld();
}

void cGameState_SceneEditor::ShowDragBox(const sGroundBox& box) {
    if (drag_box == nullptr) return;
    drag_box->SetActive(true);
    // The box is a unit cube, so its sizes are twice the half extents: half x 1.5 and half z 0.5
    // give a box 3 wide, kDragBoxHeight tall and 1 deep.
    drag_box->scale = {box.half.x * 2.0f, kDragBoxHeight, box.half.z * 2.0f};
    drag_box->SetPosition(box.centre);
    drag_box->RebuildWorld();
}

// A tile of the present kind at the present height, or none for value 0.
void cGameState_SceneEditor::PaintTile(const Engine::Vector3& ground, std::uint8_t value) {
    const float size = static_cast<float>(cModelCatalogue::Instance().TileSize());
    // The height passed is the middle of the layer: with size 2, layer 1 gives 1 * 2 - 1 = 1 and
    // layer 0 gives -1.
    editor.PaintTile(ground, static_cast<float>(tile_height) * size - size / 2.0f, value, size);
}

// What the mode places at the box's centre; a fence spans the box (its scale
// is its size) and so does a camera trigger (its scale is its half size).
void cGameState_SceneEditor::Click(const sGroundBox& box) {
    const Engine::Vector3& ground = box.centre;
    // CoversArea decides whether the box counts as an area. If it does not, fences and triggers
    // are placed without a size.
    const bool area = CoversArea(box);
    switch (mode) {
        case kPalette:
            if (const std::optional<sPaletteKind> kind = PaletteKind(palette.Index())) {
                // Shift with a spawner selected puts the palette kind into the spawner instead of
                // onto the ground.
                if (Held(Engine::kVK_SHIFT) && SpawnerSelected()) {
                    editor.PlaceInto(selected, kind->type, ground);
                } else {
                    editor.Place(kind->type, ground);
                }
            }
            break;
        case kWaypoint: editor.AddWaypoint(ground); break;
        case kTiles: PaintTile(ground, static_cast<std::uint8_t>(tile_kind)); break;
        case kFence:
            if (area) {
                // For a box 4 wide and 2 deep (half 2 and 1), a fence gets scale (4, 2, 2) and a
                // camera trigger gets (2, 2, 1).
                editor.Place(Types::FENCE, ground, {box.half.x * 2.0f, kAreaHeight, box.half.z * 2.0f});
            } else {
                editor.Place(Types::FENCE, ground);
            }
            break;
        case kCameraTrigger:
            if (area) {
                editor.Place(Types::CAMERA_TRIGGER, ground, {box.half.x, kAreaHeight, box.half.z});
            } else {
                editor.Place(Types::CAMERA_TRIGGER, ground);
            }
            break;
        case kDecoration:
        case kBillboard: {
            const cPaletteList& list = mode == kDecoration ? decorations : billboards;
            const std::int32_t type = mode == kDecoration ? Types::DECORATION : Types::BILLBOARD_OBJ;
            // An empty catalogue list is logged instead of placing anything.
            if (list.Empty()) {
                Engine::LogError(std::string("Editor: the catalogue lists no ") +
                                 (mode == kDecoration ? "decorations" : "billboards") + " to place");
                break;
            }
            editor.PlaceCatalogued(type, list.Current(), ground);
            break;
        }
        default: break;
    }
}

void cGameState_SceneEditor::Select(int id) {
    // Ids without a record fall back to -1; the handles, the panel and the view all follow the new
    // selection.
    selected = editor.Record(id) != nullptr ? id : -1;
    PlaceHandles();
    BindPanel();
    ShowView();
}

bool cGameState_SceneEditor::SpawnerSelected() const {
    const sEditorRecord* record = editor.Record(selected);
    // Only the two enemy spawner kinds count; Shift + click and Shift + place work only when this
    // holds.
    return record != nullptr && (record->type == Types::SPAWN_ENEMY || record->type == Types::TIME_SPAWN_ENEMY);
}

void cGameState_SceneEditor::PlaceHandles() {
    const sEditorRecord* record = editor.Record(selected);
    for (const eAxis axis : kAxes) {
        Engine::cEntity* handle = Handle(axis);
        if (handle == nullptr) continue;
        // Handles show only while something is selected.
        handle->SetActive(record != nullptr);
        if (record == nullptr) continue;
        handle->SetPosition(HandlePosition(record->values.position, record->values.scale, axis));
    }
}

void cGameState_SceneEditor::DragHandle(float dt) {
    const sEditorRecord* record = editor.Record(selected);
    if (record == nullptr) return;
    const cMouseState& mouse = cMouseState::Instance();
    // Horizontal mouse movement since the last frame drives scaling and turning; moving instead
    // follows the mouse ray along the axis.
    const float dx = static_cast<float>(mouse.X() - mouse.PreviousX());
    // grabbed holds the axis value set in Mouse, so it indexes kAxes back to the same axis.
    const eAxis axis = kAxes[grabbed];
    Engine::Vector3 position = record->values.position;
    Engine::Vector3 scale = record->values.scale;
    float degrees = record->values.rotation_degrees;
    if (mode == kMove) position = DraggedPosition(position, axis, MouseRay());
    if (mode == kScale) scale = DraggedScale(scale, axis, dx, dt);
    if (mode == kRotate) degrees = DraggedYaw(degrees, dx, dt);
    // Drag writes the record each frame between the BeginDrag and EndDrag calls in Mouse.
    editor.Drag(selected, position, scale, degrees);
    PlaceHandles();
    // BindPanel resets the shown values, so CommitPanel does not take the drag for typing.
    BindPanel();
}

namespace {

// The way point the kid stands on, counted from 1; 0 when she stands on none.
std::int32_t StartWaypointOf(const LevelObjectValues& kid) {
    // This is an exact float comparison, so the kid counts as starting on a way point only if her
    // position equals it. E.g. a position equal to waypoints[2] gives 3.
    const auto at = std::find(kid.waypoints.begin(), kid.waypoints.end(), kid.position);
    return at == kid.waypoints.end() ? 0 : static_cast<std::int32_t>(at - kid.waypoints.begin()) + 1;
}

}  // namespace

// The rows of the property panel by mode: the position (move and select),
// the scale (scale), or the selection's own values (values mode: a time
// spawner's interval and waves, a weather trigger's intensity).
cGameState_SceneEditor::ePanelRows cGameState_SceneEditor::PanelRows() const {
    const sEditorRecord* record = editor.Record(selected);
    // The scale mode shows scale rows even with nothing selected; only the values mode looks at
    // the record's type.
    if (mode == kScale) return ePanelRows::Scale;
    if (mode != kValues || record == nullptr) return ePanelRows::Position;
    if (record->type == Types::TIME_SPAWN_ENEMY) return ePanelRows::Waves;
    if (record->type == Types::KID) return ePanelRows::StartWaypoint;
    if (record->type == Types::FOG_TRIGGER_ON || record->type == Types::RAIN_TRIGGER_ON) return ePanelRows::Intensity;
    return ePanelRows::Position;
}

void cGameState_SceneEditor::BindPanel() {
    const sEditorRecord* record = editor.Record(selected);
    const ePanelRows rows = PanelRows();
    if (panel != nullptr) {
        // The title is the catalogue id when the record has one, and its name otherwise.
        panel->Title().text = record == nullptr                    ? std::string("No entity selected")
                              : record->values.catalogue_id.empty() ? record->values.name
                                                                    : record->values.catalogue_id;
        switch (rows) {
            case ePanelRows::Position:
                panel->SetEditableWatch(1, "posX", &panel_values[0]);
                panel->SetEditableWatch(2, "posY", &panel_values[1]);
                panel->SetEditableWatch(3, "posZ", &panel_values[2]);
                break;
            case ePanelRows::Scale:
                panel->SetEditableWatch(1, "ScaleX", &panel_values[0]);
                panel->SetEditableWatch(2, "ScaleY", &panel_values[1]);
                panel->SetEditableWatch(3, "ScaleZ", &panel_values[2]);
                break;
            case ePanelRows::Waves:
                panel->SetEditableWatch(1, "TimeInterval", &panel_values[0]);
                panel->SetEditableWatch(2, "No_Of_Waves", &panel_count);
                panel->SetEditableWatch(3, "-", &panel_values[2]);
                break;
            case ePanelRows::Intensity:
                panel->SetEditableWatch(1, "Intensity", &panel_values[0]);
                panel->SetEditableWatch(2, "-", &panel_values[1]);
                panel->SetEditableWatch(3, "-", &panel_values[2]);
                break;
            case ePanelRows::StartWaypoint:
                panel->SetEditableWatch(1, "start_from_wp", &panel_count);
                panel->SetEditableWatch(2, "-", &panel_values[1]);
                panel->SetEditableWatch(3, "-", &panel_values[2]);
                break;
        }
    }
    if (record == nullptr) return;
    const LevelObjectValues& values = record->values;
    // All three values come from the position or the scale first, and the values-mode rows then
    // overwrite the first one. The rows marked "-" still hold the position's y and z.
    const Engine::Vector3& v = rows == ePanelRows::Scale ? values.scale : values.position;
    panel_values[0] = v.x;
    panel_values[1] = v.y;
    panel_values[2] = v.z;
    if (rows == ePanelRows::Waves) panel_values[0] = values.time_interval;
    if (rows == ePanelRows::Intensity) panel_values[0] = values.intensity;
    panel_count = rows == ePanelRows::StartWaypoint ? StartWaypointOf(values)
                                                    : static_cast<std::int32_t>(values.no_of_waves);
    // shown_values and shown_count remember what was bound, so CommitPanel treats any difference
    // as typed input.
    std::copy(std::begin(panel_values), std::end(panel_values), std::begin(shown_values));
    shown_count = panel_count;
}

// A value typed into the panel becomes one step of the history.
void cGameState_SceneEditor::CommitPanel() {
    const sEditorRecord* record = editor.Record(selected);
    // Any row that differs from what BindPanel set counts as typed.
    const bool typed = !std::equal(std::begin(panel_values), std::end(panel_values), std::begin(shown_values)) ||
                       panel_count != shown_count;
    if (record == nullptr || !typed) return;
    LevelObjectValues values = record->values;
    const Engine::Vector3 typed_vector{panel_values[0], panel_values[1], panel_values[2]};
    std::string what = "Move ";
    switch (PanelRows()) {
        case ePanelRows::Position: values.position = typed_vector; break;
        case ePanelRows::Scale:
            values.scale = typed_vector;
            what = "Scale ";
            break;
        case ePanelRows::Waves:
            values.time_interval = panel_values[0];
            // The wave count is clamped, e.g. typing 0 stores 1, and a count above MAX_WAVES
            // stores MAX_WAVES.
            values.no_of_waves = static_cast<std::uint32_t>(std::clamp<std::int32_t>(
                panel_count, 1, static_cast<std::int32_t>(cLevelManager::MAX_WAVES)));
            what = "Waves of ";
            break;
        case ePanelRows::Intensity:
            values.intensity = panel_values[0];
            what = "Intensity of ";
            break;
        case ePanelRows::StartWaypoint:
            // An out-of-range way point is refused and the panel is rebound to the record.
            // Otherwise the same difference would be seen and logged again every frame.
            if (panel_count < 1 || panel_count > static_cast<std::int32_t>(values.waypoints.size())) {
                Engine::LogError("Editor: the kid has no way point " + std::to_string(panel_count) + " to start from");
                BindPanel();
                return;
            }
            values.position = values.waypoints[static_cast<std::size_t>(panel_count - 1)];
            what = "Start of ";
            break;
    }
    // The label joins the kind of change to the record's name, e.g. "Scale Crate" for a record
    // named Crate.
    editor.Change(selected, values, what + values.name);
    PlaceHandles();
    // Rebinding makes the committed values the shown ones, so each typed change is committed once.
    BindPanel();
}

namespace {

// Shows the cloud of one kind of death from the harvested file, or takes it
// away when it is shown; the points it shows (0 once taken away).
template <typename Emitter>
std::size_t ToggleCloud(const char* effect, std::uint8_t kind, std::size_t shown) {
    Engine::cParticleManager& particles = Engine::cParticleManager::Instance();
    // A non-zero count means the cloud is shown, so this call removes it and returns 0.
    if (shown > 0) {
        particles.Remove(effect);
        return 0;
    }
    const auto level = static_cast<std::uint8_t>(cLevelManager::Instance().current_number);
    // At most kMaxCloudPoints points of this level and kind are read.
    const std::vector<Engine::Vector3> points =
        ReadHarvestedEvents(kHarvestedEventsFile, level, kind, cGameState_SceneEditor::kMaxCloudPoints);
    if (points.empty()) {
        Engine::LogEngine(std::string("Editor: no ") + effect + " records for this level in " + kHarvestedEventsFile);
        return 0;
    }
    // The system is sized to the number of points read.
    Engine::cParticleSystem* system = particles.GetSystem(effect, static_cast<std::uint32_t>(points.size()),
                                                          Engine::cParticleSystem::kAlphaBlend);
    Emitter* emitter = particles.AddEmitter(system, std::make_unique<Emitter>());
    if (emitter == nullptr) return 0;
    // Raised a little, so that a point on the ground is not hidden in it.
    for (const Engine::Vector3& point : points) emitter->Place(point + Engine::Vector3{0.0f, 0.1f, 0.0f});
    return points.size();
}

}  // namespace

// Released 1 shows or hides the kid's deaths, released 2 the enemies'.
void cGameState_SceneEditor::DeathClouds() {
    // Only one cloud toggles per frame. Each count is kept, so the next release of the same key
    // takes that cloud away.
    if (Released(Engine::kVK_1)) {
        kid_cloud = ToggleCloud<cEmitterPTPlayer>("PlayTestPlayer", kKidDeathEvent, kid_cloud);
    } else if (Released(Engine::kVK_2)) {
        enemy_cloud = ToggleCloud<cEmitterPTEnemy>("PlayTestEnemy", kEnemyDeathEvent, enemy_cloud);
    }
}

void cGameState_SceneEditor::SaveTyped() {
    save_asked = false;
    const auto* box = dynamic_cast<const Engine::cUIEditableTextbox*>(GUI().FindElement("MiddlePanel_editabletextbox_1"));
    // The level manager's name changes only when the save succeeded; the panel closes either way.
    if (box != nullptr && editor.Save(box->Text())) cLevelManager::Instance().editor_name = editor.Name();
    ShowFilesPanel(false);
    SetMode(kNone);
}

void cGameState_SceneEditor::OpenTyped() {
    open_asked = false;
    const auto* box = dynamic_cast<const Engine::cUIEditableTextbox*>(GUI().FindElement("MiddlePanel_editabletextbox_1"));
    // The typed text is sanitised and must name an existing file in the level folder; otherwise
    // the open level stays.
    const std::optional<std::string> name = box != nullptr ? SanitiseLevelName(box->Text()) : std::nullopt;
    if (name && std::filesystem::exists(LevelFilePath(kLevelFolder, *name))) {
        OpenLevel(*name);
    } else {
        Engine::LogError("Editor: no level file for \"" + (box != nullptr ? box->Text() : std::string()) +
                         "\"; the open level stays");
    }
    ShowFilesPanel(false);
    SetMode(kNone);
}

void cGameState_SceneEditor::PlayTest() {
    play_test = false;
    // An unnamed level is saved as untitled before testing.
    const std::string name = editor.Name().empty() ? "untitled" : editor.Name();
    // A failed save stops the play test, and the editor stays open.
    if (!editor.Save(name)) return;
    editor.Autosave();
    cLevelManager& levels = cLevelManager::Instance();
    levels.editor_name = editor.Name();
    levels.editor_play_test = true;
    // The view is stored with kept set, so Enter restores the mode and camera when the test
    // returns.
    if (camera != nullptr) last_view = {camera->eye, camera->target, mode, true};
    cGameStateManager::Instance().next_id = StateTester;
    Engine::LogEngine("Editor: play-testing " + editor.Name());
}

// The list the wheel walks and the label shows in the present mode; null in the others.
cPaletteList* cGameState_SceneEditor::WheelList() {
    switch (mode) {
        case kPalette: return &palette;
        case kDecoration: return &decorations;
        case kBillboard: return &billboards;
        default: return nullptr;
    }
}

void cGameState_SceneEditor::SetShaders(bool on) {
    // Only the materials named in kShadedMaterials change; without a material manager, only the
    // flag is recorded.
    shaders_on = on;
    Engine::cMaterialManager* materials = Engine::cResourceSystem::Instance().MaterialManager();
    if (materials == nullptr) return;
    for (const char* name : kShadedMaterials) {
        if (Engine::cMaterial* material = materials->Find(name)) material->SetUseShader(on);
    }
}

void cGameState_SceneEditor::ShowStatus() {
    const std::string caption = window_caption + " - " + editor.Title();
    // The caption is set only when it differs from the current one.
    if (Engine::cWindow::Instance().Caption() != caption) Engine::cWindow::Instance().SetCaption(caption);
    std::string status = editor.Title();
    if (mode == kTiles) {
        status += "  tile " + std::to_string(tile_kind) + " at " + std::to_string(tile_height);
    }
    if (const cPaletteList* list = WheelList()) {
        std::string lines;
        // The label shows the list's window of entries, one per line.
        for (const std::string& label : list->Window()) lines += label + "\n";
        cPlayHUD::SetText(GUI().FindElement("PaletteLabel"), lines);
    }
    cPlayHUD::SetText(GUI().FindElement("StatusLine"), status);
}

}  // namespace Game
