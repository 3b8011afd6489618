#pragma once
// cUIDebugPanel: a developer's watch panel, a small window over the game that
// shows program variables by their address and lets some of them be typed in.
//
// A panel is a background sprite with its title along its top edge and a
// close button in its upper right corner. Its rows are stacked from the top,
// rowHeight pixels apart, starting margin pixels below the top edge: first
// the read-only rows ("label: value"), then the editable rows, each a text
// box ("  label: value") the user clicks into. A row watches a 32-bit integer
// or a float; read-only floats show three significant digits, editable ones
// three decimals. While a row's box has the keyboard focus the row keeps what
// the user typed; Enter commits it: the number after the text's last space is
// stored into the variable, and the focus goes, so the row shows the stored
// value again. A text that is no number leaves the variable as it was.
//
// Panels are made by the GUI manager (CreateDebugPanel) and kept by the debug
// console, which shows, hides, drags and updates them. The close button, or
// RequestClose, takes the panel away at its next update: out of the console's
// list and the GUI's tables, back to its pool. Whoever keeps a pointer to the
// panel may give its address as the owner: it is set to null when the panel
// goes, however it goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/scene/cFontGfxCmp.h"
#include "engine/render/scene/cSpriteGfxCmp.h"
#include "engine/ui/cUIInteractiveElement.h"

namespace Engine {

class cGUIManager;
class cUIButton;
class cUIEditableTextbox;

class cUIDebugPanel : public cUIInteractiveElement {
public:
    static constexpr float kRowHeight = 15.0f;
    static constexpr float kMargin = 10.0f;
    // The hit rectangle is this many pixels lower than the panel.
    static constexpr float kHitHeightCut = 40.0f;
    static constexpr uint8_t kLayer = 5;
    static constexpr const char* kCloseTextureSet = "closebuttonTS";
    static constexpr const char* kCloseSuffix = "closeBtn";
    static constexpr const char* kEditableInfix = "_EditableWatch_";
    // The close button's centre and size as shares of the panel's size.
    static constexpr float kCloseOffset = 0.4f;
    static constexpr float kCloseSize = 0.1f;
    static constexpr uint32_t kCloseFrame = 32;

    // The address of a watched variable and how to read it.
    struct Watched {
        Watched(int32_t* value) : integer(value) {}
        Watched(float* value) : real(value) {}
        int32_t* integer = nullptr;
        float* real = nullptr;
    };

    void Release() override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override { return sprite.visible; }
    // Commits an edit on Enter, shows every row's value and goes when asked to.
    void Update(float dt) override;
    void SetPosition(const UIVector2& position) override;
    void Refresh() override;
    void OnMouseOver() override { hovered = true; }
    void OnMouseOut() override { hovered = false; }

    // Init as a panel over the initialised sprite and title; the manager
    // makes the rows' boxes, and the close button it made closes the panel.
    void InitDebugPanel(const std::string& new_name, cGUIManager* manager, cUIButton* close_button);

    // Appends a read-only row.
    void AddWatch(const std::string& label, Watched value);
    // Appends an editable row, its box named name + "_EditableWatch_" + the running count.
    void AddEditableWatch(Watched value, const std::string& label);
    // Binds editable row number row (from 1) to another label and variable;
    // false, changing nothing, when there is no such row.
    bool SetEditableWatch(std::size_t row, const std::string& label, Watched value);

    // The panel goes at its next update.
    void RequestClose() { closeRequested = true; }
    bool CloseRequested() const { return closeRequested; }
    // The pointer set to null when the panel goes (null: none).
    void SetOwner(cUIDebugPanel** owner_slot) { owner = owner_slot; }
    bool Hovered() const { return hovered; }

    cSpriteGfxCmp& Sprite() { return sprite; }
    cFontGfxCmp& Title() { return title; }
    const cFontGfxCmp& Title() const { return title; }
    cUIButton* CloseButton() const { return closeButton; }
    std::size_t WatchCount() const { return watches.size(); }
    std::size_t EditableWatchCount() const { return editableWatches.size(); }
    // What a read-only row shows (from 0), and where.
    const std::string& WatchText(std::size_t index) const { return watches[index].text->text; }
    const cFontGfxCmp& WatchFont(std::size_t index) const { return *watches[index].text; }
    // The text box of an editable row (from 0).
    cUIEditableTextbox* EditableBox(std::size_t index) const { return editableWatches[index].box; }

private:
    struct Row {
        std::string label;
        Watched value;
        std::unique_ptr<cFontGfxCmp> text;  // read-only rows
        cUIEditableTextbox* box = nullptr;  // editable rows
    };

    // The vertical centre of row number k (from 1), in GUI pixels.
    float RowCentre(std::size_t k) const;
    // Places the title, the rows, the close button and the hit rectangle.
    void PlaceParts();
    void PlaceReadOnlyRow(Row& row, std::size_t k);
    void PlaceEditableRow(Row& row, std::size_t k);
    // A rectangle of GUI pixels as a text rectangle in window pixels.
    Vector4 WindowRectangle(const UIRect& rect) const;
    void ShowRows();
    // Stores the number the user typed into the row's variable.
    void Commit(const Row& row);

    cSpriteGfxCmp sprite;
    cFontGfxCmp title;
    std::vector<Row> watches;
    std::vector<Row> editableWatches;
    cUIButton* closeButton = nullptr;
    cGUIManager* gui = nullptr;
    cUIDebugPanel** owner = nullptr;
    // The editable row being typed into (its index), or -1.
    int32_t editing = -1;
    uint32_t editableCount = 0;
    bool hovered = false;
    bool closeRequested = false;
};

}  // namespace Engine
