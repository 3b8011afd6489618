#pragma once
// cUIValueEditor: a small developer widget that steps an integer variable up
// and down. A background sprite holds the label and the value ("Value: 3") in
// its left half and two buttons, "up" and "down", one above the other in its
// right half; each click adds or takes 1 and shows the new value. The text
// follows the variable every update too, so a change made elsewhere shows.
// The editor, its buttons and its text are shown and hidden together.
//
// Editors are made by the GUI manager (CreateValueEditor), which also makes
// the two buttons, named after the editor with "UpBtn" and "DownBtn".

#include <cstdint>
#include <string>

#include "engine/render/scene/cFontGfxCmp.h"
#include "engine/render/scene/cSpriteGfxCmp.h"
#include "engine/ui/cUIInteractiveElement.h"

namespace Engine {

class cGUIManager;
class cUIButton;

class cUIValueEditor : public cUIInteractiveElement {
public:
    static constexpr const char* kUpSuffix = "UpBtn";
    static constexpr const char* kDownSuffix = "DownBtn";
    static constexpr const char* kUpText = "up";
    static constexpr const char* kDownText = "down";
    static constexpr uint32_t kButtonFrameWidth = 512;
    static constexpr uint32_t kButtonFrameHeight = 256;
    static constexpr uint8_t kLayer = 5;

    void Release() override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override { return sprite.visible; }
    // Shows the variable's value.
    void Update(float dt) override;
    void SetPosition(const UIVector2& position) override;
    void Refresh() override;

    // Init as an editor of the variable over the initialised sprite and text,
    // with the two buttons the manager made.
    void InitValueEditor(const std::string& new_name, const std::string& new_label, int32_t* new_value,
                         cGUIManager* manager, cUIButton* up, cUIButton* down);
    // Adds step to the variable and shows it.
    void Step(int32_t step);

    // Where the buttons stand for an editor of the size at position: a quarter
    // of the size right of the centre, a quarter above (up) or below (down).
    static UIVector2 UpButtonPosition(const UIVector2& position, float editor_width, float editor_height);
    static UIVector2 DownButtonPosition(const UIVector2& position, float editor_width, float editor_height);

    const std::string& Text() const { return valueFont.text; }
    cSpriteGfxCmp& Sprite() { return sprite; }
    cFontGfxCmp& ValueFont() { return valueFont; }
    cUIButton* UpButton() const { return upButton; }
    cUIButton* DownButton() const { return downButton; }

private:
    void ShowValue();
    void PlaceParts();

    cFontGfxCmp valueFont;
    cSpriteGfxCmp sprite;
    cUIButton* upButton = nullptr;
    cUIButton* downButton = nullptr;
    int32_t* value = nullptr;
    std::string label;
    cGUIManager* gui = nullptr;
};

}  // namespace Engine
