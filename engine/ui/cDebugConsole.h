#pragma once
// cDebugConsole: the developer console, one per process.
//
// It is created on first use by whichever user comes first and lives until
// process exit, so its section timers exist before anything starts them. The
// timers measure the stages of a gameplay frame for the profiler overlay:
// game logic, physics and animation in the gameplay state's update, render in
// its render, and idle in the main loop, which starts and stops it back to
// back so that it holds the cost of two counter readings. spare_timer is
// never run. Outside gameplay the four stage timers keep the values of the
// last gameplay frame, 0 before the first one.
//
// The console proper: the main loop calls BeginRun before every run of a
// state (the console's panel and, in developer mode, its keyboard listener
// are made anew), Update every frame and EndRun when the run ends. Tab opens
// the console's panel with the keyboard focus in its input box; Enter runs
// what was typed: the first word, in any case, names a command registered
// with RegisterCommand, and the rest of the text is its argument (the whole
// text when there is no space). An unknown command leaves "Invalid cmd" in
// the box. Up and Down walk back and forth through the commands typed so far
// in this process; "help" lists the commands known. While open, the panel
// shows the frame rate, each stage's share of the profiled time, the number
// of models the scene renderer drew, and the lines added with SetOverlayLine
// (another subsystem's figures, asked for afresh whenever the overlay is written).
//
// It also keeps the watch panels (cUIDebugPanel): OpenPanel places each new
// panel down a column on the right of the screen, then in the next column to
// the left; in single-panel mode a new panel closes the newest one; Ctrl+D
// shows or hides them all; a hovered panel follows the mouse while the left
// button is held (when dragging is on), keeping the point where it was
// grabbed. Every state that opens panels calls ClearPanels when it ends.
// Whether the console is open and whether panels show are kept from run to
// run; panels show by default.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/platform/cSectionTimer.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/cConsolePanel.h"

namespace Engine {

class cDebugKeyboardListener;
class cUIDebugPanel;

class cDebugConsole : public Singleton<cDebugConsole> {
    friend class Singleton<cDebugConsole>;

public:
    using CommandHandler = std::function<void(const std::string& argument)>;
    // One line of the overlay, asked for its text whenever the overlay is written.
    using OverlayLine = std::function<std::string()>;

    static constexpr const char* kInvalidCommand = "Invalid cmd";
    static constexpr const char* kHelpCommand = "help";
    // Automatic placement of watch panels.
    static constexpr UIVector2 kFirstPanelPosition{0.9f, 0.7f};
    static constexpr float kPanelStepY = 0.15f;
    static constexpr float kPanelStepX = 0.13f;
    static constexpr float kLowestPanelY = 0.2f;
    static constexpr float kLeftmostPanelX = 0.2f;
    static constexpr float kColumnTop = 0.85f;
    static constexpr float kPanelWidth = 0.13f;
    static constexpr float kPanelHeight = 0.15f;
    static constexpr const char* kPanelTextureSet = "panelTS";

    ~cDebugConsole();

    cSectionTimer render_timer;
    cSectionTimer animation_timer;
    cSectionTimer physics_timer;
    cSectionTimer game_logic_timer;
    cSectionTimer idle_timer;
    cSectionTimer spare_timer;

    // A run's start: placement, single-panel mode and dragging to their
    // defaults, the console's panel made (open if the console was), and the
    // keys listened to when listen_to_keys is set (developer mode).
    void BeginRun(bool listen_to_keys);
    // A run's end: the console's panel and its keyboard listener go.
    void EndRun();
    // Closes every watch panel and sets placement, single-panel mode and the
    // frame rate back to their defaults.
    void ClearPanels();
    // Writes the overlay while the console is open and, while panels show,
    // drags the held panel and updates every panel.
    void Update(float dt);

    // Stores the handler under the name in lower case; a name already known keeps its first handler.
    void RegisterCommand(const std::string& name, CommandHandler handler);
    bool HasCommand(const std::string& name) const;
    // Runs the text of the input box (see the banner).
    void ExecuteCommand();
    // A command's answer on the console's reply line (and in the log).
    void Reply(const std::string& text);

    // A watch panel at position, or at the next automatic place when position
    // is (0, 0), shown when panels show; owner (if any) is set to null when it goes.
    cUIDebugPanel* OpenPanel(const UIVector2& position, const std::string& name, const std::string& title,
                             cUIDebugPanel** owner = nullptr);
    // Shows or hides every watch panel, now and those opened later.
    void SetPanelsVisible(bool visible);
    // Takes a panel the GUI manager just made; in single-panel mode the newest one is asked to close.
    void AdoptPanel(cUIDebugPanel* panel);
    // Drops a panel that goes (its entry becomes null until the next update).
    void ForgetPanel(const cUIDebugPanel* panel);

    // The console keys.
    // Tab: opens the console with the focus in its input box, or closes it emptied.
    void ToggleConsole();
    // Enter: runs the command typed into the open console's input box; the
    // focus stays there for the next one. Anywhere else Enter only takes the
    // focus away (which commits an edited watch).
    void Enter();
    // Up (-1) and Down (+1): the previous or next command typed, into the open console's input box.
    void RecallHistory(int step);

    // Adds a line to the overlay (under the models drawn, one line each, in
    // the order added), or replaces the line of that name; an empty function
    // takes the line away.
    void SetOverlayLine(const std::string& name, OverlayLine line);

    bool PanelsVisible() const { return panelsVisible; }
    bool ConsoleOpen() const { return consoleOpen; }
    void SetSinglePanel(bool on) { singlePanel = on; }
    bool SinglePanel() const { return singlePanel; }
    void SetDragEnabled(bool on) { dragEnabled = on; }
    bool DragEnabled() const { return dragEnabled; }
    // 1 / the dt of the last update while the console was open; 0 for a dt of 0.
    double Fps() const { return fps; }
    UIVector2 NextPanelPosition() const { return nextPanelPos; }
    const std::vector<cUIDebugPanel*>& Panels() const { return panels; }
    const cConsolePanel& Panel() const { return consolePanel; }
    const std::vector<std::string>& History() const { return history; }
    bool ListensToKeys() const { return keyboardListener != nullptr; }

private:
    cDebugConsole();

    void ResetPlacement();
    void AdvancePlacement();
    void WriteOverlay(float dt);
    std::string ProfileLines() const;
    std::string AddedLines() const;
    void UpdatePanels(float dt);
    void DragPanel();
    void Remember(const std::string& command);
    void ListCommands(const std::string& argument);

    std::vector<cUIDebugPanel*> panels;
    bool panelsVisible = true;
    bool consoleOpen = false;
    bool singlePanel = false;
    bool dragEnabled = true;
    cConsolePanel consolePanel;
    std::map<std::string, CommandHandler> commands;
    UIVector2 nextPanelPos = kFirstPanelPosition;
    std::unique_ptr<cDebugKeyboardListener> keyboardListener;
    double fps = 0.0;
    std::vector<std::pair<std::string, OverlayLine>> overlayLines;
    std::vector<std::string> history;
    std::size_t historyAt = 0;
    // The panel being dragged and where it was grabbed, from its centre to the pointer.
    cUIDebugPanel* dragged = nullptr;
    UIVector2 grab;
};

}  // namespace Engine
