/*
 * Ties an integer variable to a background sprite, a text and two buttons made by the manager.
 * InitValueEditor sizes the element from the sprite, hooks the buttons' clicks to Step(1) and
 * Step(-1), and writes the first text. Step changes the variable through the stored pointer and
 * rewrites the text. Update rewrites the text every frame too. Moves and refreshes run the base
 * placement first, then PlaceParts positions the text and buttons.
 */
#include "engine/ui/cUIValueEditor.h"

#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIButton.h"
#include "engine/ui/cUITextbox.h"

namespace Engine {

void cUIValueEditor::Release() {
    // The buttons are destroyed only through a manager; without one, the pointers are simply
    // dropped.
    if (gui != nullptr) {
        gui->DestroyElement(upButton);
        gui->DestroyElement(downButton);
    }
    upButton = downButton = nullptr;
    value = nullptr;
    label.clear();
    gui = nullptr;
    sprite.Reset();
    valueFont.Reset();
    cUIInteractiveElement::Release();
}

void cUIValueEditor::SetVisible(bool visible) {
    sprite.visible = visible;
    valueFont.visible = visible;
    if (upButton != nullptr) upButton->SetVisible(visible);
    if (downButton != nullptr) downButton->SetVisible(visible);
}

void cUIValueEditor::Update(float) { ShowValue(); }

void cUIValueEditor::SetPosition(const UIVector2& position) {
    cUIInteractiveElement::SetPosition(position);
    PlaceParts();
}

void cUIValueEditor::Refresh() {
    cUIInteractiveElement::Refresh();
    // The sprite takes the element's new pixel size before the parts are placed against it.
    sprite.SetSize(PixelWidth(), PixelHeight());
    PlaceParts();
}

void cUIValueEditor::InitValueEditor(const std::string& new_name, const std::string& new_label, int32_t* new_value,
                                     cGUIManager* manager, cUIButton* up, cUIButton* down) {
    // InitFromSprite reads the sprite's size, so the sprite must already be initialised.
    InitFromSprite(new_name, kValueEditor, sprite);
    sprite.transform = &transform;
    label = new_label;
    value = new_value;
    gui = manager;
    upButton = up;
    downButton = down;
    // These lambdas hold this editor's address, which is why Release destroys the buttons.
    if (upButton != nullptr) upButton->onClick = [this](cUIInteractiveElement*) { Step(1); };
    if (downButton != nullptr) downButton->onClick = [this](cUIInteractiveElement*) { Step(-1); };
    ShowValue();
}

void cUIValueEditor::Step(int32_t step) {
    // With no variable, only the label and a space are shown.
    if (value != nullptr) *value += step;
    ShowValue();
}

UIVector2 cUIValueEditor::UpButtonPosition(const UIVector2& position, float editor_width, float editor_height) {
    // An editor at (100, 200) of size 80 x 40 gets its up button at (120, 210) and its down button
    // at (120, 190).
    return {position.x + editor_width / 4.0f, position.y + editor_height / 4.0f};
}

UIVector2 cUIValueEditor::DownButtonPosition(const UIVector2& position, float editor_width, float editor_height) {
    return {position.x + editor_width / 4.0f, position.y - editor_height / 4.0f};
}

void cUIValueEditor::ShowValue() {
    valueFont.text = label + " " + (value != nullptr ? std::to_string(*value) : std::string());
}

// The text fills the left half; the buttons keep their places in the right one.
void cUIValueEditor::PlaceParts() {
    if (kind == kReleased) return;
    const UIRect r = WindowRect();
    // The right edge is the midpoint, so a window rectangle spanning 0 to 200 gives text from 0 to
    // 100.
    valueFont.rectangle = Vector4{r.left, r.bottom, (r.left + r.right) / 2.0f, r.top};
    const UIVector2 at{posX, posY};
    if (upButton != nullptr) upButton->SetPosition(UpButtonPosition(at, width, height));
    if (downButton != nullptr) downButton->SetPosition(DownButtonPosition(at, width, height));
}

}  // namespace Engine
