/*
 * Keeps a watch panel's parts in step with the panel and with the variables they show: the
 * background sprite, the title, the read-only text rows, the editable text boxes and the close
 * button. Update commits a pending edit on Enter, rewrites every row from its variable, and then
 * destroys the panel through the manager if a close was requested. PlaceParts runs after each
 * position change, refresh and added row. It numbers rows from 1 below the top edge, read-only
 * rows first. Release gives the boxes and the close button back to the manager and sets the
 * owner's pointer to null.
 */
#include "engine/ui/cUIDebugPanel.h"

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/render/eTextFormat.h"
#include "engine/ui/DebugText.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIButton.h"
#include "engine/ui/cUIEditableTextbox.h"
#include "engine/ui/cUITextbox.h"

namespace Engine {

namespace {

constexpr int kReadOnlyDigits = 3;
constexpr int kEditableDecimals = 3;
constexpr uint32_t kEditableFormat = TF_Left | TF_VCenter;

std::string ReadOnlyValue(const cUIDebugPanel::Watched& value) {
    if (value.integer != nullptr) return std::to_string(*value.integer);
    return SignificantText(*value.real, kReadOnlyDigits);
}

std::string EditableValue(const cUIDebugPanel::Watched& value) {
    if (value.integer != nullptr) return std::to_string(*value.integer);
    return FixedText(*value.real, kEditableDecimals);
}

// What follows the text's last space: the number typed after the label.
std::string TypedNumber(const std::string& text) {
    // For "  speed: 2.5" the last space comes before "2.5", so "2.5" is returned. A text with no
    // space is returned whole, so a bare typed number still parses.
    const std::size_t space = text.rfind(' ');
    return space == std::string::npos ? text : text.substr(space + 1);
}

}  // namespace

// The owner slot is cleared and the console forgets the panel before the parts are torn down. The
// base Release runs last, after the panel's own fields are back to their defaults.
void cUIDebugPanel::Release() {
    if (owner != nullptr) *owner = nullptr;
    owner = nullptr;
    if (cDebugConsole::Exists()) cDebugConsole::Instance().ForgetPanel(this);
    // gui is null only for a panel never initialised, and such a panel has no boxes and no close
    // button from the manager.
    if (gui != nullptr) {
        for (const Row& row : editableWatches) gui->DestroyElement(row.box);
        gui->DestroyElement(closeButton);
    }
    for (Row& row : watches) row.text->Reset();
    watches.clear();
    editableWatches.clear();
    closeButton = nullptr;
    gui = nullptr;
    editing = -1;
    editableCount = 0;
    hovered = false;
    closeRequested = false;
    sprite.Reset();
    title.Reset();
    cUIInteractiveElement::Release();
}

// Each part holds its own visibility, but IsVisible reads only the background sprite's.
void cUIDebugPanel::SetVisible(bool visible) {
    sprite.visible = visible;
    title.visible = visible;
    for (Row& row : watches) row.text->visible = visible;
    for (Row& row : editableWatches) row.box->SetVisible(visible);
    if (closeButton != nullptr) closeButton->SetVisible(visible);
}

void cUIDebugPanel::Update(float) {
    if (kind == kReleased) return;
    // editing was set by the previous frame's ShowRows. Committing before ShowRows lets Commit
    // drop the focus, so this same pass shows the stored value in the box.
    if (editing >= 0 && cKeyboardState::Instance().WasPressed(kVK_RETURN)) {
        Commit(editableWatches[static_cast<std::size_t>(editing)]);
        editing = -1;
    }
    ShowRows();
    if (!closeRequested) return;
    // The manager takes the panel out of its tables and gives it back to its pool.
    cGUIManager* manager = gui;
    manager->DestroyElement(this);
}

void cUIDebugPanel::ShowRows() {
    for (Row& row : watches) row.text->text = row.label + ": " + ReadOnlyValue(row.value);
    for (std::size_t i = 0; i < editableWatches.size(); ++i) {
        Row& row = editableWatches[i];
        // A focused box marks its row as the one being edited. editing stays set until Enter, even
        // if the focus leaves some other way.
        if (gui->Focused() == row.box) {
            editing = static_cast<int32_t>(i);
            continue;  // the user's typing stays
        }
        row.box->SetText("  " + row.label + ": " + EditableValue(row.value));
    }
}

void cUIDebugPanel::Commit(const Row& row) {
    // A label may contain spaces, but only the last word is parsed. A failed parse gives an empty
    // optional and leaves the variable unchanged.
    const std::string typed = TypedNumber(row.box->Text());
    if (row.value.integer != nullptr) {
        if (const std::optional<int32_t> number = ReadInteger(typed)) *row.value.integer = *number;
    } else if (const std::optional<float> number = ReadFloat(typed)) {
        *row.value.real = *number;
    }
    // Without the focus, the next ShowRows overwrites the typed text with the stored value.
    if (gui->Focused() == row.box) gui->SetFocus(nullptr);
}

void cUIDebugPanel::SetPosition(const UIVector2& position) {
    // The base moves first, so the parts are laid out from the new screen position.
    cUIInteractiveElement::SetPosition(position);
    PlaceParts();
}

void cUIDebugPanel::Refresh() {
    // The sprite and the parts derive from the pixel size, so both follow the base refresh.
    cUIInteractiveElement::Refresh();
    sprite.SetSize(PixelWidth(), PixelHeight());
    PlaceParts();
}

void cUIDebugPanel::InitDebugPanel(const std::string& new_name, cGUIManager* manager, cUIButton* close_button) {
    InitFromSprite(new_name, kDebugPanel, sprite);
    // The sprite shares the panel's transform, so it moves with the panel.
    sprite.transform = &transform;
    gui = manager;
    closeButton = close_button;
    // The callback only sets the flag. The panel goes in its own next Update, not inside the
    // button's click handling.
    if (closeButton != nullptr) closeButton->onClick = [this](cUIInteractiveElement*) { RequestClose(); };
}

void cUIDebugPanel::AddWatch(const std::string& label, Watched value) {
    Row row{label, value, std::make_unique<cFontGfxCmp>(), nullptr};
    // Without a manager the text gets no sprite layers.
    row.text->SetLayers(gui != nullptr ? gui->SpriteLayers() : nullptr);
    row.text->Initialise(label, Vector4{}, cUITextbox::kCentred, kLayer);
    row.text->visible = IsVisible();
    watches.push_back(std::move(row));
    PlaceParts();
}

void cUIDebugPanel::AddEditableWatch(Watched value, const std::string& label) {
    if (gui == nullptr) return;
    // editableCount only grows until Release, so each box name differs, e.g.
    // "Stats_EditableWatch_0", then "Stats_EditableWatch_1".
    const std::string box_name = name + kEditableInfix + std::to_string(editableCount++);
    cUIEditableTextbox* box =
        gui->CreateEditableTextbox({}, box_name, (PixelWidth() - kMargin) / ViewportWidth(),
                                   kRowHeight / ViewportHeight(), static_cast<uint8_t>(kLayer + 1));
    box->Font().font = cFontGfxCmp::kDefaultFont;
    box->Font().format = kEditableFormat;
    box->SetVisible(IsVisible());
    editableWatches.push_back(Row{label, value, nullptr, box});
    PlaceParts();
}

bool cUIDebugPanel::SetEditableWatch(std::size_t row, const std::string& label, Watched value) {
    // Rows count from 1, so 0 and anything past the count are refused. The box stays and shows the
    // new binding at the next ShowRows unless it has the focus.
    if (row == 0 || row > editableWatches.size()) return false;
    Row& bound = editableWatches[row - 1];
    bound.label = label;
    bound.value = value;
    return true;
}

float cUIDebugPanel::RowCentre(std::size_t k) const {
    // The screen position is the centre, and y falls going down. For centre 300 and height 200 the
    // top is 400; row 1 is at 400 - 10 - 15 = 375, and row 2 at 360.
    const float top = GetScreenPosition().y + PixelHeight() / 2.0f;
    return top - kMargin - static_cast<float>(k) * kRowHeight;
}

void cUIDebugPanel::PlaceParts() {
    if (kind == kReleased) return;
    const UIVector2 centre = GetScreenPosition();
    // Centred on the panel but 40 pixels shorter, 20 off each end.
    hitRect = UIRect::Centred(centre, PixelWidth(), PixelHeight() - kHitHeightCut);
    title.rectangle = WindowRectangle(PixelRect());
    // One counter across both loops, so with 2 read-only rows the first editable row is row 3.
    std::size_t k = 1;
    for (Row& row : watches) PlaceReadOnlyRow(row, k++);
    for (Row& row : editableWatches) PlaceEditableRow(row, k++);
    if (closeButton != nullptr) {
        // Offset from posX, posY by 0.4 of the panel's width and height, toward the upper right.
        closeButton->SetPosition({posX + width * kCloseOffset, posY + height * kCloseOffset});
    }
}

void cUIDebugPanel::PlaceReadOnlyRow(Row& row, std::size_t k) {
    // The text rectangle is a full panel width, centred kMargin to the right of the panel's
    // centre.
    const UIVector2 centre{GetScreenPosition().x + kMargin, RowCentre(k)};
    row.text->rectangle = WindowRectangle(UIRect::Centred(centre, PixelWidth(), kRowHeight));
}

void cUIDebugPanel::PlaceEditableRow(Row& row, std::size_t k) {
    // Size is set before Refresh so the box recomputes its pixels. The box then takes RowCentre,
    // turned back into a share of the viewport.
    row.box->width = (PixelWidth() - kMargin) / ViewportWidth();
    row.box->height = kRowHeight / ViewportHeight();
    row.box->Refresh();
    row.box->SetPosition({posX, RowCentre(k) / ViewportHeight()});
}

Vector4 cUIDebugPanel::WindowRectangle(const UIRect& rect) const {
    // Without a viewport, GUI pixels pass through unchanged. The result is left, bottom, right,
    // top, each shifted by the viewport's corner.
    const float left = viewport != nullptr ? viewport->left : 0.0f;
    const float top = viewport != nullptr ? viewport->top : 0.0f;
    return Vector4{rect.left + left, rect.bottom + top, rect.right + left, rect.top + top};
}

}  // namespace Engine
