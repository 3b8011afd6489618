#include "engine/ui/cConsolePanel.h"

#include <string>

#include "engine/render/eTextFormat.h"
#include "engine/ui/cGUIManager.h"

namespace Engine {

namespace {

constexpr uint8_t kLayer = 5;
constexpr uint32_t kTextFormat = TF_Left | TF_VCenter;

template <typename Element>
void UseDeveloperText(Element* element) {
    element->Font().font = cFontGfxCmp::kDefaultFont;
    element->Font().format = kTextFormat;
}

}  // namespace

void cConsolePanel::Build(cGUIManager& gui, bool visible) {
    panel = gui.CreatePanel(kPosition, kTextureSet, kName, kWidth, kHeight, kLayer);
    frameRateText = AddText({0.5f, 0.95f}, 0.9f, 0.1f);
    profileText = AddText({0.5f, 0.6f}, 0.9f, 0.2f);
    objectsText = AddText({0.75f, 0.95f}, 0.5f, 0.1f);
    inputBox = panel->AddEditableTextbox({0.5f, 0.2f}, 0.9f, 0.02f);
    UseDeveloperText(inputBox);
    replyText = AddText({0.5f, 0.07f}, 0.9f, 0.02f);
    SetVisible(visible);
}

cUITextbox* cConsolePanel::AddText(const UIVector2& relative, float width, float height) {
    cUITextbox* text = panel->AddTextbox("", width, height, relative);
    UseDeveloperText(text);
    return text;
}

void cConsolePanel::Destroy(cGUIManager& gui) {
    if (IsBuilt()) gui.DestroyElement(panel);
    Forget();
}

bool cConsolePanel::IsBuilt() const {
    return panel != nullptr && panel->kind == cUIElementBase::kPanel && panel->name == kName;
}

void cConsolePanel::SetVisible(bool visible) {
    if (IsBuilt()) panel->SetVisible(visible);
}

void cConsolePanel::Forget() {
    panel = nullptr;
    frameRateText = profileText = objectsText = replyText = nullptr;
    inputBox = nullptr;
}

}  // namespace Engine
