/*
 * Builds the console strip through the GUI manager and keeps plain pointers to the panel and its
 * six children. The pool behind the GUI keeps those pointers valid after release, so IsBuilt, not
 * a null check, decides whether they may be used. Forget drops all of them at once after Destroy.
 */
#include "engine/ui/cConsolePanel.h"

#include <string>

#include "engine/render/eTextFormat.h"
#include "engine/ui/cGUIManager.h"

namespace Engine {

namespace {

constexpr uint8_t kLayer = 5;
constexpr uint32_t kLine = TF_Left | TF_VCenter;
constexpr uint32_t kBlockFromTop = TF_Left | TF_Top;
// The two columns and the rows, relative to the panel; sizes relative to the screen.
constexpr float kLeftColumn = 0.28f;
constexpr float kRightColumn = 0.72f;
constexpr float kColumnWidth = 0.45f;
constexpr float kTopRow = 0.93f;
constexpr float kLineHeight = 0.025f;
constexpr float kBlockRow = 0.5625f;
constexpr float kBlockHeight = 0.125f;  // six lines of 15 pixels on a 720-pixel picture
constexpr float kBottomRow = 0.17f;

template <typename Element>
void UseDeveloperText(Element* element, uint32_t format) {
    element->Font().font = cFontGfxCmp::kDefaultFont;
    element->Font().format = format;
}

}  // namespace

void cConsolePanel::Build(cGUIManager& gui, bool visible) {
    panel = gui.CreatePanel(kPosition, kTextureSet, kName, kWidth, kHeight, kLayer);
    // The order of these calls fixes each child's numbered name, so reordering them renames the
    // children.
    frameRateText = AddText({kLeftColumn, kTopRow}, kColumnWidth, kLineHeight, kLine);
    profileText = AddText({kLeftColumn, kBlockRow}, kColumnWidth, kBlockHeight, kLine);
    objectsText = AddText({kRightColumn, kTopRow}, kColumnWidth, kLineHeight, kLine);
    // The input box is added directly because it is the one editable child; it still gets the
    // developer font.
    inputBox = panel->AddEditableTextbox({0.36f, kBottomRow}, 0.6f, 0.022f);
    UseDeveloperText(inputBox, kLine);
    replyText = AddText({0.79f, kBottomRow}, 0.3f, 0.022f, kLine);
    addedLinesText = AddText({kRightColumn, kBlockRow}, kColumnWidth, kBlockHeight, kBlockFromTop);
    SetVisible(visible);
}

cUITextbox* cConsolePanel::AddText(const UIVector2& relative, float width, float height, uint32_t format) {
    cUITextbox* text = panel->AddTextbox("", width, height, relative);
    UseDeveloperText(text, format);
    return text;
}

void cConsolePanel::Destroy(cGUIManager& gui) {
    // Destroy is skipped when the panel was released or reused elsewhere, yet the pointers are
    // still forgotten.
    if (IsBuilt()) gui.DestroyElement(panel);
    Forget();
}

bool cConsolePanel::IsBuilt() const {
    // A released panel keeps its address with kind kReleased, and a reused one may be another
    // panel with a different name, so both checks are needed.
    return panel != nullptr && panel->kind == cUIElementBase::kPanel && panel->name == kName;
}

void cConsolePanel::SetVisible(bool visible) {
    if (IsBuilt()) panel->SetVisible(visible);
}

void cConsolePanel::Forget() {
    panel = nullptr;
    frameRateText = profileText = objectsText = replyText = addedLinesText = nullptr;
    inputBox = nullptr;
}

}  // namespace Engine
