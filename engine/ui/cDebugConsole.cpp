/*
 * Drives the console from the main loop's run calls and the key listener's callbacks, writing the
 * overlay from the section timers and routing typed text to registered handlers. Watch panels are
 * held as raw pointers that ForgetPanel nulls in place, so each pass over the list skips nulls and
 * UpdatePanels compacts it. The drag target and the history cursor are shared by the frame and key
 * paths. dragged is cleared when its panel is forgotten or the button comes up, and historyAt
 * returns to the history's end on each run, toggle and command.
 */
#include "engine/ui/cDebugConsole.h"

#include <algorithm>

#include "engine/core/cLog.h"
#include "engine/platform/cMouseState.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/ui/DebugText.h"
#include "engine/ui/cDebugKeyboardListener.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIDebugPanel.h"

namespace Engine {

namespace {

constexpr int kFrameRateDigits = 3;
constexpr int kProfileDigits = 5;
constexpr int kLeftButton = 0;

// 1 / seconds, and 0 for no time at all.
double PerSecond(double seconds) { return seconds > 0.0 ? 1.0 / seconds : 0.0; }

// part as a percentage of whole, and 0 of nothing.
double Percent(double part, double whole) { return whole > 0.0 ? 100.0 * part / whole : 0.0; }

}  // namespace

// Registered first, so help is known from construction on, and since RegisterCommand keeps a
// name's first handler no later registration can replace it.
cDebugConsole::cDebugConsole() {
    RegisterCommand(kHelpCommand, [this](const std::string& argument) { ListCommands(argument); });
}

cDebugConsole::~cDebugConsole() = default;

// ---- Runs ----------------------------------------------------------------------

void cDebugConsole::BeginRun(bool listen_to_keys) {
    ResetPlacement();
    singlePanel = false;
    dragEnabled = true;
    cGUIManager& gui = cGUIManager::Instance();
    // The previous run's panel, if still ours, is destroyed before the new one is built, so the
    // console holds one panel at a time.
    consolePanel.Destroy(gui);
    consolePanel.Build(gui, consoleOpen);
    if (consoleOpen) gui.SetFocus(consolePanel.InputBox());
    // The history cursor sits one past the newest entry, so the first Up recalls the newest
    // command.
    historyAt = history.size();
    // The old listener is destroyed, unregistering itself, before a new one registers, so keys are
    // never heard twice.
    keyboardListener.reset();
    if (listen_to_keys) keyboardListener = std::make_unique<cDebugKeyboardListener>(*this);
}

void cDebugConsole::EndRun() {
    keyboardListener.reset();
    consolePanel.Destroy(cGUIManager::Instance());
}

void cDebugConsole::ClearPanels() {
    ResetPlacement();
    singlePanel = false;
    fps = 0.0;
    std::vector<cUIDebugPanel*> closing;
    // Swapped out first, so panels is already empty and dragged null if destroying a panel calls
    // back into ForgetPanel.
    closing.swap(panels);
    dragged = nullptr;
    if (!cGUIManager::Exists()) return;
    for (cUIDebugPanel* panel : closing) {
        if (panel != nullptr) cGUIManager::Instance().DestroyElement(panel);
    }
}

void cDebugConsole::ResetPlacement() { nextPanelPos = kFirstPanelPosition; }

// Down the column; below the lowest row, the top of the next column to the
// left, and back to the right edge past the leftmost column.
void cDebugConsole::AdvancePlacement() {
    // Starting at (0.9, 0.7), panels go to y 0.7, 0.55, 0.4, 0.25 and 0.1; the next advance sees
    // 0.1 below 0.2 and moves to (0.77, 0.7). Columns step 0.9, 0.77, 0.64, 0.51, 0.38, 0.25, then
    // 0.12 wraps to 0.9.
    if (nextPanelPos.y < kLowestPanelY) {
        nextPanelPos.x -= kPanelStepX;
        if (nextPanelPos.x < kLeftmostPanelX) nextPanelPos.x = kFirstPanelPosition.x;
        nextPanelPos.y = kColumnTop;
    }
    nextPanelPos.y -= kPanelStepY;
}

// ---- Per frame -----------------------------------------------------------------

void cDebugConsole::Update(float dt) {
    if (consoleOpen) WriteOverlay(dt);
    if (panelsVisible) UpdatePanels(dt);
}

void cDebugConsole::WriteOverlay(float dt) {
    // fps is set before the panel check, so Fps() follows dt even when the panel is gone; a dt of
    // 0.0167 shows as 59.9.
    fps = PerSecond(dt);
    if (!consolePanel.IsBuilt()) return;
    // Idle time is left out, so the profiled rate is 1 over the four stages' sum: a sum of 0.01
    // shows 100.
    const double total = game_logic_timer.Elapsed() + physics_timer.Elapsed() + animation_timer.Elapsed() +
                         render_timer.Elapsed();
    consolePanel.FrameRateText()->SetText("Framerate: " + SignificantText(fps, kFrameRateDigits) +
                                          "(Actual profiled: " + SignificantText(PerSecond(total), kFrameRateDigits) +
                                          ")");
    const cSceneRenderer* scene = GetSceneRenderer();
    consolePanel.ObjectsText()->SetText("Objects Rendered: " + std::to_string(scene ? scene->Rendered() : 0u));
    consolePanel.ProfileText()->SetText(ProfileLines());
    consolePanel.AddedLinesText()->SetText(AddedLines());
}

std::string cDebugConsole::ProfileLines() const {
    const double logic = game_logic_timer.Elapsed();
    const double physics = physics_timer.Elapsed();
    const double animation = animation_timer.Elapsed();
    const double render = render_timer.Elapsed();
    const double total = logic + physics + animation + render;
    std::string lines;
    const auto add = [&lines](const char* label, const std::string& value, const char* unit) {
        if (!lines.empty()) lines += '\n';
        lines.append(label).append(value).append(unit);
    };
    // Each stage's share of the summed time: 0.004 of 0.016 shows 25, and a zero sum shows 0 for
    // every stage.
    add("Gamelogic : ", SignificantText(Percent(logic, total), kProfileDigits), " % of the time");
    add("Physics      : ", SignificantText(Percent(physics, total), kProfileDigits), " % of the time");
    add("Animation   : ", SignificantText(Percent(animation, total), kProfileDigits), " % of the time");
    add("Renderer   : ", SignificantText(Percent(render, total), kProfileDigits), " % of the time");
    add("Total time  : ", SignificantText(total, kProfileDigits), "");
    add("Total IDLE time  : ", SignificantText(idle_timer.Elapsed(), kProfileDigits), "");
    return lines;
}

std::string cDebugConsole::AddedLines() const {
    std::string lines;
    // Lines come out in the order they were added, each callback called anew on every write.
    for (const auto& [name, line] : overlayLines) {
        if (!lines.empty()) lines += '\n';
        lines += line();
    }
    return lines;
}

void cDebugConsole::UpdatePanels(float dt) {
    std::erase(panels, nullptr);
    DragPanel();
    // By index: a panel that goes leaves a null entry behind, and the others still update.
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i] != nullptr) panels[i]->Update(dt);
    }
    // Compacts again to drop the entries nulled by panels that went during this loop.
    std::erase(panels, nullptr);
}

void cDebugConsole::DragPanel() {
    const cMouseState& mouse = cMouseState::Instance();
    // Releasing the button, turning dragging off or losing the GUI ends any drag, so the next
    // press picks a panel afresh.
    if (!dragEnabled || !mouse.IsButtonDown(kLeftButton) || !cGUIManager::Exists()) {
        dragged = nullptr;
        return;
    }
    const cGUIManager& gui = cGUIManager::Instance();
    const ScreenRect& viewport = gui.Viewport();
    const UIVector2 pixels = gui.ToGUIPixels(mouse.X(), mouse.Y());
    // The pointer becomes a fraction of the viewport, as panel positions are: pixel x 640 in a
    // 1280-wide viewport is 0.5.
    const UIVector2 pointer{pixels.x / (viewport.right - viewport.left), pixels.y / (viewport.bottom - viewport.top)};
    if (dragged == nullptr) {
        const auto held = std::find_if(panels.begin(), panels.end(), [](const cUIDebugPanel* panel) {
            return panel != nullptr && panel->Hovered();
        });
        if (held == panels.end()) return;
        dragged = *held;
        // The offset is taken once per grab: a panel at x 0.9 grabbed at 0.85 keeps 0.05, so a
        // pointer at 0.6 puts it at 0.65.
        grab = {dragged->posX - pointer.x, dragged->posY - pointer.y};
    }
    dragged->SetPosition({pointer.x + grab.x, pointer.y + grab.y});
}

// ---- Panels ----------------------------------------------------------------------

cUIDebugPanel* cDebugConsole::OpenPanel(const UIVector2& position, const std::string& name, const std::string& title,
                                        cUIDebugPanel** owner) {
    // Placement advances even for an explicit position, so every opened panel uses up one
    // automatic slot.
    const UIVector2 at = position == UIVector2{} ? nextPanelPos : position;
    AdvancePlacement();
    cUIDebugPanel* panel = cGUIManager::Instance().CreateDebugPanel(title, at, name, kPanelWidth, kPanelHeight,
                                                                    kPanelTextureSet);
    panel->SetVisible(panelsVisible);
    panel->SetOwner(owner);
    if (owner != nullptr) *owner = panel;
    return panel;
}

void cDebugConsole::SetPanelsVisible(bool visible) {
    panelsVisible = visible;
    for (cUIDebugPanel* panel : panels) {
        if (panel != nullptr) panel->SetVisible(visible);
    }
}

void cDebugConsole::AdoptPanel(cUIDebugPanel* panel) {
    if (singlePanel) {
        // The newest entry still present, nulls skipped; it is asked to close rather than
        // destroyed here, and the new panel is pushed afterwards so it is never the one closed.
        const auto newest = std::find_if(panels.rbegin(), panels.rend(), [](const cUIDebugPanel* p) { return p; });
        if (newest != panels.rend()) (*newest)->RequestClose();
    }
    panels.push_back(panel);
}

void cDebugConsole::ForgetPanel(const cUIDebugPanel* panel) {
    for (cUIDebugPanel*& entry : panels) {
        // Entries are nulled in place, not erased, so the index loop in UpdatePanels keeps its
        // positions.
        if (entry == panel) entry = nullptr;
    }
    if (dragged == panel) dragged = nullptr;
}

// ---- Commands ----------------------------------------------------------------------

void cDebugConsole::RegisterCommand(const std::string& name, CommandHandler handler) {
    // emplace leaves an existing key alone, and lower-casing the key makes lookup ignore case.
    commands.emplace(LowerAsciiLetters(name), std::move(handler));
}

bool cDebugConsole::HasCommand(const std::string& name) const {
    return commands.count(LowerAsciiLetters(name)) != 0;
}

void cDebugConsole::ExecuteCommand() {
    if (!consolePanel.IsBuilt()) return;
    cUIEditableTextbox* box = consolePanel.InputBox();
    // Held as a copy, so emptying the box before the handler runs leaves the argument intact.
    const std::string text = box->Text();
    // Remembered before the lookup, so invalid commands can be recalled too.
    Remember(text);
    consolePanel.ReplyText()->SetText("");
    const std::size_t space = text.find(' ');
    // substr up to npos takes the whole text: "Spawn 3 x" looks up "spawn" with argument "3 x",
    // and "help" passes "help" itself.
    const auto found = commands.find(LowerAsciiLetters(text.substr(0, space)));
    if (found == commands.end()) {
        LogEngine("Console: " + std::string(kInvalidCommand) + " \"" + text + "\"");
        box->SetText(kInvalidCommand);
        return;
    }
    LogEngine("Console: " + text);
    box->SetText("");
    found->second(space == std::string::npos ? text : text.substr(space + 1));
}

void cDebugConsole::ListCommands(const std::string&) {
    std::string list = "Commands:";
    for (const auto& [name, handler] : commands) list += " " + name;
    Reply(list);
}

void cDebugConsole::Reply(const std::string& text) {
    if (consolePanel.IsBuilt()) consolePanel.ReplyText()->SetText(text);
    LogEngine("Console: " + text);
}

void cDebugConsole::Remember(const std::string& command) {
    // Empty texts and a repeat of the newest entry are not stored: typing a, a, b keeps a, b.
    if (!command.empty() && (history.empty() || history.back() != command)) history.push_back(command);
    historyAt = history.size();
}

// ---- Keys ------------------------------------------------------------------------

void cDebugConsole::ToggleConsole() {
    if (!consolePanel.IsBuilt()) return;
    consoleOpen = !consoleOpen;
    consolePanel.SetVisible(consoleOpen);
    cGUIManager& gui = cGUIManager::Instance();
    historyAt = history.size();
    if (consoleOpen) {
        gui.SetFocus(consolePanel.InputBox());
        return;
    }
    // Closing empties the box and takes the focus away, so typing no longer reaches the hidden
    // box.
    consolePanel.InputBox()->SetText("");
    gui.SetFocus(nullptr);
}

void cDebugConsole::Enter() {
    cGUIManager& gui = cGUIManager::Instance();
    const bool typed_here = consolePanel.IsBuilt() && gui.Focused() == consolePanel.InputBox();
    if (!consoleOpen || !typed_here) {
        gui.SetFocus(nullptr);
        return;
    }
    ExecuteCommand();
    // The panel is checked again since a handler may have destroyed or rebuilt it.
    gui.SetFocus(consolePanel.IsBuilt() ? consolePanel.InputBox() : nullptr);
}

void cDebugConsole::RecallHistory(int step) {
    if (!consoleOpen || !consolePanel.IsBuilt() || history.empty()) return;
    const auto last = static_cast<std::ptrdiff_t>(history.size());
    // Clamped to 0 to size: with three entries, Up from 3 gives 2, Up at 0 stays 0, and Down back
    // to 3 empties the box.
    const std::ptrdiff_t at = std::clamp(static_cast<std::ptrdiff_t>(historyAt) + step, std::ptrdiff_t{0}, last);
    historyAt = static_cast<std::size_t>(at);
    consolePanel.InputBox()->SetText(at < last ? history[historyAt] : "");
    cGUIManager::Instance().SetFocus(consolePanel.InputBox());
}

// ---- Overlay ---------------------------------------------------------------------

void cDebugConsole::SetOverlayLine(const std::string& name, OverlayLine line) {
    const auto found = std::find_if(overlayLines.begin(), overlayLines.end(),
                                    [&name](const auto& entry) { return entry.first == name; });
    if (!line) {
        if (found != overlayLines.end()) overlayLines.erase(found);
        return;
    }
    if (found != overlayLines.end()) {
        found->second = std::move(line);
        return;
    }
    overlayLines.emplace_back(name, std::move(line));
}

}  // namespace Engine
