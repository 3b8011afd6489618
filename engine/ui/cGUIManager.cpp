/*
 * Builds and runs the game's GUI from pooled elements, either one call at a time or from a layout
 * file read with tinyxml2. Every Create method takes an element from its kind's pool, gives it a
 * pointer to the shared viewport, prepares its sprite and text at pixel sizes, then registers it
 * by name. Panels, value editors and debug panels build their own buttons through the same Create
 * methods. Update, focus, the cursor and display-mode changes all work on the maps and pools
 * filled here. DestroyElement and Clear give elements back to their pools and drop every pointer
 * the manager still holds to them.
 */
#include "engine/ui/cGUIManager.h"

#include <tinyxml2.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/XmlAttributes.h"
#include "engine/core/cLog.h"
#include "engine/core/cXmlFile.h"
#include "engine/platform/cMouseState.h"
#include "engine/platform/cWindow.h"
#include "engine/render/cDeviceResetOrder.h"
#include "engine/render/cFontManagerBase.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/iFontManager.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIKeyboardListener.h"
#include "engine/ui/cGUIMouseListener.h"

namespace Engine {

namespace {

// The default "TSname" of an element; TextureOrNone turns it into an empty texture set.
constexpr const char* kNoTexture = "nomat";
// The default "TSname" of "GUIBackground"; only a different value sets a background.
constexpr const char* kNoBackground = "invalidmat";
// The default "name"; Named treats it like an empty name, so such elements are never built.
constexpr const char* kInvalidName = "invalid";
// The background's normalised width and height: a little over the whole viewport (1.001 of it) in
// each direction.
constexpr float kBackgroundSize = 1.001f;

// Both lists end in nullptr, which is where LogUnknownElements stops scanning.
constexpr const char* kTopLevelKinds[] = {"GUIBackground", "UIImage", "UIInteractiveImage", "UITextbox",
                                          "UIEditableTextbox", "UIButton", "UIPanel", nullptr};
// Panel children: no nested panels and no background, so those are logged as unknown and never
// built.
constexpr const char* kPanelChildKinds[] = {"UITextbox", "UIEditableTextbox", "UIInteractiveImage", "UIButton",
                                            "UIImage", nullptr};

// The attributes every element of a layout may give.
struct ElementAttributes {
    std::string name;
    std::string textureSet;
    std::string text;
    UIVector2 position;
    float width = 0.0f;
    float height = 0.0f;
    // A missing "layer" attribute gives this same default, with no log.
    uint8_t layer = cGUIManager::kDefaultLayer;
    bool visible = true;
    // 0 when "framewidth" or "frameheight" is absent; only buttons use them.
    uint32_t frameWidth = 0;
    uint32_t frameHeight = 0;
};

// A layer outside 0 to 10 is logged and drawn in the default layer.
uint8_t ReadLayer(const tinyxml2::XMLElement& element, const std::string& name) {
    // For example, layer="-1" fails the range check, is logged with the element's name, and
    // becomes kDefaultLayer (5).
    const int layer = ReadInt(&element, "layer", cGUIManager::kDefaultLayer);
    if (layer >= 0 && layer < iSpriteLayers::kLayerCount) return static_cast<uint8_t>(layer);
    LogError("GUI element \"" + name + "\" has layer " + std::to_string(layer) + " outside 0 to 10; it uses layer " +
             std::to_string(cGUIManager::kDefaultLayer));
    return cGUIManager::kDefaultLayer;
}

// Every attribute is read whatever the element's kind, and each absent one takes its default, so
// each creator picks only the fields it needs.
ElementAttributes ReadAttributes(const tinyxml2::XMLElement& element) {
    ElementAttributes a;
    a.name = ReadString(&element, "name", kInvalidName);
    a.textureSet = ReadString(&element, "TSname", kNoTexture);
    a.text = ReadString(&element, "text", "");
    a.position = {ReadFloat(&element, "normPosX", 0.0f), ReadFloat(&element, "normPosY", 0.0f)};
    a.width = ReadFloat(&element, "normwidth", 0.0f);
    a.height = ReadFloat(&element, "normheight", 0.0f);
    // The name is read before the layer so that ReadLayer's log line can name the element.
    a.layer = ReadLayer(element, a.name);
    // Any non-zero integer counts as visible; only "0" hides the element.
    a.visible = ReadInt(&element, "visible", 1) != 0;
    a.frameWidth = ReadUnsigned(&element, "framewidth", 0);
    a.frameHeight = ReadUnsigned(&element, "frameheight", 0);
    return a;
}

// Top-level elements and panels failing this are skipped silently; panel children never pass
// through this check.
bool Named(const ElementAttributes& a) { return !a.name.empty() && a.name != kInvalidName; }

// The texture set a sprite asks for: "nomat" means none.
std::string TextureOrNone(const std::string& texture_set) { return texture_set == kNoTexture ? "" : texture_set; }

// Calls visit on every child element of parent named kind, in document order.
template <typename Visit>
void ForEachNamed(const tinyxml2::XMLElement& parent, const char* kind, Visit visit) {
    // The kind filters both calls, so other kinds between matches are stepped over.
    for (const tinyxml2::XMLElement* e = parent.FirstChildElement(kind); e; e = e->NextSiblingElement(kind)) {
        visit(*e);
    }
}

}  // namespace

// Without a scene renderer, layers stays null, so sprites register nowhere, and the viewport keeps
// its default rectangle.
cGUIManager::cGUIManager() {
    if (cSceneRenderer* scene = GetSceneRenderer()) {
        layers = scene;
        viewport = scene->Viewports().viewport;
    }
    // Both listeners keep a reference to this manager, so they are made once it is constructed
    // enough to be used.
    mouseListener = std::make_unique<cGUIMouseListener>(*this);
    keyboardListener = std::make_unique<cGUIKeyboardListener>(*this);
    // Made after the scene renderer, so its viewports are already new when this hears of a change.
    cDeviceResetOrder::Instance().AddDisplayModeListener(this);
}

// The window may be gone at shut-down, so the cursor goes without touching it.
cGUIManager::~cGUIManager() {
    // Checked with Exists first, so the destructor never calls Instance on a reset order that is
    // already gone.
    if (cDeviceResetOrder::Exists()) cDeviceResetOrder::Instance().RemoveDisplayModeListener(this);
    // The elements go back to their pools before the cursor is released.
    Clear();
    if (cursor) cursor->Release();
}

bool cGUIManager::LoadLayout(const std::string& path) {
    cXmlFile file(path);
    // A file that opens but has no root element is treated exactly like one that cannot be read.
    const tinyxml2::XMLElement* root = file.IsOpen() ? file.First().element : nullptr;
    if (root == nullptr) {
        LogError("GUI layout \"" + path + "\" could not be read; nothing was built from it");
        return false;
    }
    // Unknown kinds are only logged; loading carries on with the known ones.
    LogUnknownElements(*root, kTopLevelKinds, path.c_str());
    LoadTopLevel(*root);
    // Panels come after every other top-level kind, so a panel whose name is already taken stays
    // out of the tables.
    ForEachNamed(*root, "UIPanel", [this](const tinyxml2::XMLElement& e) { LoadPanel(e); });
    return true;
}

void cGUIManager::LoadTopLevel(const tinyxml2::XMLElement& root) {
    // Only the first "GUIBackground" is used; any later one is neither built nor logged.
    if (const tinyxml2::XMLElement* e = root.FirstChildElement("GUIBackground")) {
        const std::string texture_set = ReadString(e, "TSname", kNoBackground);
        if (texture_set != kNoBackground) SetBackground(texture_set);
    }
    // Each creator returns the new element so that the file's "visible" flag can be applied right
    // after it is built.
    auto each = [&root](const char* kind, auto create) {
        ForEachNamed(root, kind, [&create](const tinyxml2::XMLElement& e) {
            const ElementAttributes a = ReadAttributes(e);
            if (Named(a)) create(a)->SetVisible(a.visible);
        });
    };
    // Kinds are built in this fixed order, not in file order, so a name that appears twice
    // resolves to the kind that comes first here.
    each("UIImage", [this](const ElementAttributes& a) {
        return CreateImage(a.position, a.textureSet, a.name, a.width, a.height, a.layer);
    });
    each("UIInteractiveImage", [this](const ElementAttributes& a) {
        return CreateInteractiveImage(a.position, a.textureSet, a.name, a.width, a.height, a.layer);
    });
    // A text box ignores "TSname"; an editable box below ignores both "TSname" and "text".
    each("UITextbox", [this](const ElementAttributes& a) {
        return CreateTextbox(a.text, a.position, a.name, a.width, a.height, a.layer);
    });
    each("UIEditableTextbox", [this](const ElementAttributes& a) {
        return CreateEditableTextbox(a.position, a.name, a.width, a.height, a.layer);
    });
    each("UIButton", [this](const ElementAttributes& a) {
        return CreateButton(a.position, a.textureSet, a.name, a.text, a.width, a.height, a.frameWidth,
                            a.frameHeight, a.layer);
    });
}

// An unnamed panel skips its whole subtree, children and unknown-child log included.
void cGUIManager::LoadPanel(const tinyxml2::XMLElement& element) {
    const ElementAttributes a = ReadAttributes(element);
    if (!Named(a)) return;
    cUIPanel* panel = CreatePanel(a.position, a.textureSet, a.name, a.width, a.height, a.layer);
    panel->SetVisible(a.visible);
    // The log names the panel rather than the file.
    LogUnknownElements(element, kPanelChildKinds, a.name.c_str());
    // Children are passed only geometry, text and textures: their "name", "layer" and "visible"
    // attributes are read but not used here.
    ForEachNamed(element, "UITextbox", [panel](const tinyxml2::XMLElement& e) {
        const ElementAttributes c = ReadAttributes(e);
        panel->AddTextbox(c.text, c.width, c.height, c.position);
    });
    ForEachNamed(element, "UIEditableTextbox", [panel](const tinyxml2::XMLElement& e) {
        const ElementAttributes c = ReadAttributes(e);
        panel->AddEditableTextbox(c.position, c.width, c.height);
    });
    ForEachNamed(element, "UIInteractiveImage", [panel](const tinyxml2::XMLElement& e) {
        const ElementAttributes c = ReadAttributes(e);
        panel->AddInteractiveImage(c.position, c.width, c.height, c.textureSet);
    });
    ForEachNamed(element, "UIButton", [panel](const tinyxml2::XMLElement& e) {
        const ElementAttributes c = ReadAttributes(e);
        panel->AddButton(c.textureSet, c.text, c.width, c.height, c.position, c.frameWidth, c.frameHeight);
    });
    ForEachNamed(element, "UIImage", [panel](const tinyxml2::XMLElement& e) {
        const ElementAttributes c = ReadAttributes(e);
        panel->AddImage(c.position, c.width, c.height, c.textureSet);
    });
}

// For example, a "UIPanel" inside a panel matches nothing in kPanelChildKinds, so it is logged as
// skipped.
void cGUIManager::LogUnknownElements(const tinyxml2::XMLElement& parent, const char* const* known,
                                     const char* where) {
    for (const tinyxml2::XMLElement* e = parent.FirstChildElement(); e; e = e->NextSiblingElement()) {
        bool found = false;
        // The loop stops at the first match or at the list's nullptr.
        for (const char* const* k = known; *k && !found; ++k) found = std::strcmp(e->Name(), *k) == 0;
        if (!found) LogError(std::string("unknown GUI element \"") + e->Name() + "\" in " + where + " skipped");
    }
}

// Every miss is logged, including lookups of names that are only optional.
cUIElementBase* cGUIManager::FindElement(const std::string& name) {
    auto found = elements.find(name);
    if (found != elements.end()) return found->second;
    LogError("no GUI element is named \"" + name + "\"");
    return nullptr;
}

cUIButton* cGUIManager::FindButton(const std::string& name) {
    cUIElementBase* element = FindElement(name);
    // The kind is checked before the cast; a name belonging to a text box gives null with no extra
    // log line.
    return element != nullptr && element->kind == cUIElementBase::kButton ? static_cast<cUIButton*>(element) : nullptr;
}

cUIButton* cGUIManager::SetButtonCallback(const std::string& name, UICallback callback) {
    cUIButton* button = FindButton(name);
    // The callback is moved in and replaces any earlier one.
    if (button != nullptr) button->onClick = std::move(callback);
    return button;
}

cUIButton* cGUIManager::SetButtonHoverCallback(const std::string& name, UICallback callback) {
    cUIButton* button = FindButton(name);
    if (button != nullptr) button->onHover = std::move(callback);
    return button;
}

cUIButton* cGUIManager::SetButtonAdjustCallback(const std::string& name, UIAdjustCallback callback) {
    cUIButton* button = FindButton(name);
    if (button != nullptr) button->onAdjust = std::move(callback);
    return button;
}

// Images, panels and any other kind log and return false, leaving their state untouched.
bool cGUIManager::SetElementText(const std::string& name, const std::string& text) {
    cUIElementBase* element = FindElement(name);
    if (element == nullptr) return false;
    switch (element->kind) {
        case cUIElementBase::kTextbox: static_cast<cUITextbox*>(element)->SetText(text); return true;
        case cUIElementBase::kButton: static_cast<cUIButton*>(element)->SetText(text); return true;
        case cUIElementBase::kEditableTextbox: static_cast<cUIEditableTextbox*>(element)->SetText(text); return true;
        default: LogError("GUI element \"" + name + "\" shows no text"); return false;
    }
}

// Collects the sprite of each listed kind; text boxes and any kind not listed here log and return
// false.
bool cGUIManager::SetElementTexture(const std::string& name, const std::string& texture_set) {
    cUIElementBase* element = FindElement(name);
    if (element == nullptr) return false;
    cSpriteGfxCmp* sprite = nullptr;
    switch (element->kind) {
        case cUIElementBase::kImage: sprite = &static_cast<cUIImage*>(element)->Sprite(); break;
        case cUIElementBase::kButton: sprite = &static_cast<cUIButton*>(element)->Sprite(); break;
        case cUIElementBase::kPanel: sprite = &static_cast<cUIPanel*>(element)->Sprite(); break;
        case cUIElementBase::kInteractiveImage: sprite = &static_cast<cUIInteractiveImage*>(element)->Sprite(); break;
        case cUIElementBase::kEditableTextbox: sprite = &static_cast<cUIEditableTextbox*>(element)->Sprite(); break;
        default: LogError("GUI element \"" + name + "\" has no picture"); return false;
    }
    sprite->SetTextureSet(texture_set);
    return true;
}

// Normalised size times viewport pixels: width 0.25 in a viewport 1024 pixels across gives a
// 256-pixel quad.
void cGUIManager::PrepareSprite(cSpriteGfxCmp& sprite, float width, float height, const std::string& texture_set,
                                uint8_t layer) {
    const float pixel_width = width * (viewport.right - viewport.left);
    const float pixel_height = height * (viewport.bottom - viewport.top);
    sprite.SetLayers(layers);
    // Each sprite gets a quad of its own: quads are shared by name and resized together.
    sprite.Initialise("GUIQuad" + std::to_string(reinterpret_cast<std::uintptr_t>(&sprite)), pixel_width,
                      pixel_height, TextureOrNone(texture_set), "", layer);
}

// The text rectangle starts as zero; the font is set after Initialise so that it ends up as the
// screen font.
void cGUIManager::PrepareText(cFontGfxCmp& font, const std::string& text, uint8_t layer) {
    font.SetLayers(layers);
    font.Initialise(text, Vector4{}, cUITextbox::kCentred, layer);
    font.font = ScreenFont();
}

// The font index is cached together with the manager that made it.
int32_t cGUIManager::ScreenFont() {
    iFontManager* fonts = cRenderSystem::Instance().FontManager();
    if (fonts == nullptr) return cFontGfxCmp::kDefaultFont;
    // A manager made anew (perhaps where an old one was) lacks the font until it is made again.
    if (fonts != screen_font_maker || screen_font >= fonts->GetFontCount()) {
        screen_font_maker = fonts;
        const int32_t made = fonts->CreateSizedFont(cFontManagerBase::kDefaultFace, true, false, kScreenTextHeight);
        // A failed creation falls back to the default font; the maker is still recorded, so it is
        // tried again only when the manager changes or the fallback index is out of its range.
        screen_font = made >= 0 ? made : cFontGfxCmp::kDefaultFont;
    }
    return screen_font;
}

// ScreenFont is called first so that the font exists before it is measured.
int32_t cGUIManager::ScreenTextWidth(const std::string& text) {
    const int32_t font = ScreenFont();
    const iFontManager* fonts = cRenderSystem::Instance().FontManager();
    return fonts != nullptr ? fonts->TextWidth(text, font) : cFontManagerBase::EstimatedWidth(text, kScreenTextHeight);
}

// std::map::emplace leaves an existing entry in place, so a later duplicate name is not findable.
void cGUIManager::Register(cUIElementBase* element) { elements.emplace(element->name, element); }

// Interactive elements go in both maps; each keeps its first holder of a name independently.
void cGUIManager::RegisterInteractive(cUIInteractiveElement* element) {
    Register(element);
    interactive.emplace(element->name, element);
}

cUIImage* cGUIManager::CreateImage(const UIVector2& position, const std::string& texture_set,
                                   const std::string& name, float width, float height, uint8_t layer) {
    cUIImage* image = images.Take();
    // The pointer is to the manager's own viewport member, so later changes made by
    // OnViewportResize reach the element.
    image->SetViewport(&viewport);
    PrepareSprite(image->Sprite(), width, height, texture_set, layer);
    image->InitFromSprite(name);
    image->width = width;
    image->height = height;
    image->SetPosition(position);
    Register(image);
    return image;
}

cUIButton* cGUIManager::CreateButton(const UIVector2& position, const std::string& texture_set,
                                     const std::string& name, const std::string& text, float width, float height,
                                     uint32_t frame_width, uint32_t frame_height, uint8_t layer) {
    cUIButton* button = buttons.Take();
    button->SetViewport(&viewport);
    PrepareSprite(button->Sprite(), width, height, texture_set, layer);
    PrepareText(button->Font(), text, layer);
    // The frame sizes tell the button how its texture set is cut into looks.
    button->AddLooks(frame_width, frame_height);
    button->InitButton(name);
    button->width = width;
    button->height = height;
    button->SetPosition(position);
    RegisterInteractive(button);
    return button;
}

cUITextbox* cGUIManager::CreateTextbox(const std::string& text, const UIVector2& position, const std::string& name,
                                       float width, float height, uint8_t layer) {
    cUITextbox* textbox = textboxes.Take();
    textbox->SetViewport(&viewport);
    PrepareText(textbox->Font(), text, layer);
    textbox->InitFromFont(name);
    textbox->width = width;
    textbox->height = height;
    textbox->SetPosition(position);
    Register(textbox);
    return textbox;
}

cUIPanel* cGUIManager::CreatePanel(const UIVector2& position, const std::string& texture_set,
                                   const std::string& name, float width, float height, uint8_t layer) {
    cUIPanel* panel = panels.Take();
    panel->SetViewport(&viewport);
    PrepareSprite(panel->Sprite(), width, height, texture_set, layer);
    panel->InitPanel(name, this, layer);
    panel->width = width;
    panel->height = height;
    panel->SetPosition(position);
    Register(panel);
    return panel;
}

cUIInteractiveImage* cGUIManager::CreateInteractiveImage(const UIVector2& position, const std::string& texture_set,
                                                         const std::string& name, float width, float height,
                                                         uint8_t layer) {
    cUIInteractiveImage* image = interactiveImages.Take();
    image->SetViewport(&viewport);
    PrepareSprite(image->Sprite(), width, height, texture_set, layer);
    image->InitImage(name);
    image->width = width;
    image->height = height;
    image->SetPosition(position);
    RegisterInteractive(image);
    return image;
}

cUIEditableTextbox* cGUIManager::CreateEditableTextbox(const UIVector2& position, const std::string& name,
                                                       float width, float height, uint8_t layer) {
    cUIEditableTextbox* box = editableTextboxes.Take();
    box->SetViewport(&viewport);
    // Editable boxes always use their own texture set and start with empty text.
    PrepareSprite(box->Sprite(), width, height, cUIEditableTextbox::kTextureSet, layer);
    PrepareText(box->Font(), "", layer);
    box->InitTextbox(name, this);
    box->width = width;
    box->height = height;
    box->SetPosition(position);
    RegisterInteractive(box);
    return box;
}

cUIDebugPanel* cGUIManager::CreateDebugPanel(const std::string& title, const UIVector2& position,
                                             const std::string& name, float width, float height,
                                             const std::string& texture_set) {
    cUIDebugPanel* panel = debugPanels.Take();
    panel->SetViewport(&viewport);
    // Developer panels draw in their own fixed layer, not in the caller's choice.
    PrepareSprite(panel->Sprite(), width, height, texture_set, cUIDebugPanel::kLayer);
    // The developer tools keep the default font of 15-pixel lines.
    PrepareText(panel->Title(), title, cUIDebugPanel::kLayer);
    panel->Title().format = TF_Center;
    panel->Title().font = cFontGfxCmp::kDefaultFont;
    // The close button sits at a fixed fraction of the panel's size from its position, and scales
    // with it.
    const UIVector2 corner{position.x + width * cUIDebugPanel::kCloseOffset,
                           position.y + height * cUIDebugPanel::kCloseOffset};
    // The close button is made and registered before the panel, because InitDebugPanel takes it;
    // it draws one layer past the panel.
    cUIButton* close = CreateButton(corner, cUIDebugPanel::kCloseTextureSet, name + cUIDebugPanel::kCloseSuffix, "",
                                    width * cUIDebugPanel::kCloseSize, height * cUIDebugPanel::kCloseSize,
                                    cUIDebugPanel::kCloseFrame, cUIDebugPanel::kCloseFrame,
                                    static_cast<uint8_t>(cUIDebugPanel::kLayer + 1));
    panel->width = width;
    panel->height = height;
    panel->InitDebugPanel(name, this, close);
    // Hidden at creation, so the console decides when it is shown.
    panel->SetVisible(false);
    cDebugConsole::Instance().AdoptPanel(panel);
    RegisterInteractive(panel);
    panel->SetPosition(position);
    return panel;
}

cUIValueEditor* cGUIManager::CreateValueEditor(const std::string& label, const UIVector2& position,
                                               const std::string& name, float width, float height,
                                               const std::string& background_set, const std::string& up_set,
                                               const std::string& down_set, int32_t* value) {
    // The value text uses the default font, and each button is half the editor's width and height.
    cUIValueEditor* editor = valueEditors.Take();
    editor->SetViewport(&viewport);
    PrepareSprite(editor->Sprite(), width, height, background_set, cUIValueEditor::kLayer);
    PrepareText(editor->ValueFont(), "", cUIValueEditor::kLayer);
    editor->ValueFont().font = cFontGfxCmp::kDefaultFont;
    const auto button = [&](const UIVector2& at, const std::string& texture_set, const char* suffix, const char* text) {
        return CreateButton(at, texture_set, name + suffix, text, width / 2.0f, height / 2.0f,
                            cUIValueEditor::kButtonFrameWidth, cUIValueEditor::kButtonFrameHeight,
                            static_cast<uint8_t>(cUIValueEditor::kLayer + 1));
    };
    // The buttons are registered under the editor's name plus a suffix, so the editor's name must
    // leave those free.
    cUIButton* up = button(cUIValueEditor::UpButtonPosition(position, width, height), up_set,
                           cUIValueEditor::kUpSuffix, cUIValueEditor::kUpText);
    cUIButton* down = button(cUIValueEditor::DownButtonPosition(position, width, height), down_set,
                             cUIValueEditor::kDownSuffix, cUIValueEditor::kDownText);
    editor->width = width;
    editor->height = height;
    editor->InitValueEditor(name, label, value, this, up, down);
    RegisterInteractive(editor);
    editor->SetPosition(position);
    return editor;
}

void cGUIManager::DestroyElement(cUIElementBase* element) {
    // Destroying an element twice, or destroying null, does nothing.
    if (element == nullptr || element->kind == cUIElementBase::kReleased) return;
    auto named = elements.find(element->name);
    // An entry is erased only when it points to this element, so destroying a twin leaves the real
    // owner of the name findable.
    if (named != elements.end() && named->second == element) elements.erase(named);
    auto active = interactive.find(element->name);
    if (active != interactive.end() && active->second == element) interactive.erase(active);
    // Focus and background are cleared here so they never point at a pooled slot.
    if (element == focused) focused = nullptr;
    if (element == background) background = nullptr;
    switch (element->kind) {
        case cUIElementBase::kImage: images.GiveBack(static_cast<cUIImage*>(element)); break;
        case cUIElementBase::kButton: buttons.GiveBack(static_cast<cUIButton*>(element)); break;
        case cUIElementBase::kTextbox: textboxes.GiveBack(static_cast<cUITextbox*>(element)); break;
        case cUIElementBase::kPanel: panels.GiveBack(static_cast<cUIPanel*>(element)); break;
        case cUIElementBase::kInteractiveImage:
            interactiveImages.GiveBack(static_cast<cUIInteractiveImage*>(element));
            break;
        case cUIElementBase::kEditableTextbox:
            editableTextboxes.GiveBack(static_cast<cUIEditableTextbox*>(element));
            break;
        case cUIElementBase::kValueEditor: valueEditors.GiveBack(static_cast<cUIValueEditor*>(element)); break;
        case cUIElementBase::kDebugPanel: debugPanels.GiveBack(static_cast<cUIDebugPanel*>(element)); break;
        // An element of no pooled kind leaves the tables but is not given back to any pool.
        default: LogError("GUI element \"" + element->name + "\" is of no pooled kind"); break;
    }
}

void cGUIManager::CreateCursor(float width, float height, const std::string& texture_set,
                               const UIVector2& hotspot) {
    // The same cursor object is reused; it is allocated only the first time.
    DestroyCursor();
    if (!cursor) cursor = std::make_unique<cUIMouseCursor>();
    cursor->SetViewport(&viewport);
    cursor->Sprite().SetLayers(layers);
    cursor->InitCursor(texture_set, width, height, hotspot);
    const cMouseState& mouse = cMouseState::Instance();
    // Placed at the pointer right away, in GUI pixels, so it does not start at the origin.
    cursor->MoveTo(ToGUIPixels(mouse.X(), mouse.Y()));
    cWindow::Instance().ShowSystemCursor(false);
}

void cGUIManager::DestroyCursor() {
    // Cursor() is null unless the cursor exists and is ready, so with no usable cursor the system
    // cursor is left as it is.
    if (Cursor() == nullptr) return;
    cursor->Release();
    cWindow::Instance().ShowSystemCursor(true);
}

// Only the GUI cursor's visibility changes when one is ready; otherwise the system cursor is
// hidden instead.
void cGUIManager::HideCursor() {
    if (cUIMouseCursor* shown = Cursor()) {
        shown->SetVisible(false);
    } else {
        cWindow::Instance().ShowSystemCursor(false);
    }
}

void cGUIManager::ShowCursor() {
    if (cUIMouseCursor* shown = Cursor()) {
        shown->SetVisible(true);
    } else {
        cWindow::Instance().ShowSystemCursor(true);
    }
}

// The old background is destroyed first, which frees the "Background" name before the new image is
// registered; it is centred, in layer 0.
void cGUIManager::SetBackground(const std::string& texture_set) {
    DestroyElement(background);
    background = CreateImage({0.5f, 0.5f}, texture_set, kBackgroundName, kBackgroundSize, kBackgroundSize, 0);
}

// Pointers into the pools are dropped before the pools release their elements.
void cGUIManager::Clear() {
    background = nullptr;
    focused = nullptr;
    // The pad's focus is told to forget what it held.
    padFocus.Forget();
    // Owners first: a panel, an editor or a watch panel gives its parts back itself.
    debugPanels.ReleaseAll();
    valueEditors.ReleaseAll();
    panels.ReleaseAll();
    images.ReleaseAll();
    buttons.ReleaseAll();
    textboxes.ReleaseAll();
    interactiveImages.ReleaseAll();
    editableTextboxes.ReleaseAll();
    // The tables are emptied last; the cursor and the listeners stay.
    elements.clear();
    interactive.clear();
}

void cGUIManager::Update(float dt) {
    if (cUIMouseCursor* shown = Cursor()) shown->Update(dt);
    // Works on a copy, so elements may be created or destroyed during their own Update without
    // breaking the loop; ones already released are skipped.
    const std::map<std::string, cUIElementBase*> snapshot = elements;
    for (const auto& [name, element] : snapshot) {
        if (element->kind != cUIElementBase::kReleased) element->Update(dt);
    }
    padFocus.Update(dt);
}

// Giving the box that already has focus only shows its focus again; null removes the focus.
void cGUIManager::SetFocus(cUIEditableTextbox* box) {
    if (focused && focused != box) focused->ShowFocus(false);
    focused = box;
    if (focused) focused->ShowFocus(true);
}

void cGUIManager::OnViewportResize(const ScreenRect& new_viewport) {
    // Assigned first, because elements read this member through their pointer while they refresh.
    viewport = new_viewport;
    if (cUIMouseCursor* shown = Cursor()) shown->Refresh();
    // Every element in use, named or not (a twin of a taken name still draws).
    auto refresh = [](cUIElementBase& element) { element.Refresh(); };
    images.ForEachInUse(refresh);
    buttons.ForEachInUse(refresh);
    textboxes.ForEachInUse(refresh);
    panels.ForEachInUse(refresh);
    interactiveImages.ForEachInUse(refresh);
    editableTextboxes.ForEachInUse(refresh);
    valueEditors.ForEachInUse(refresh);
    debugPanels.ForEachInUse(refresh);
}

// Counts pool use, so twins missing from the name table are counted too.
std::size_t cGUIManager::ElementsInUse() const {
    return images.InUse() + buttons.InUse() + textboxes.InUse() + panels.InUse() + interactiveImages.InUse() +
           editableTextboxes.InUse() + valueEditors.InUse() + debugPanels.InUse();
}

void cGUIManager::OnDisplayModeChanged() {
    // Without a scene renderer the viewport stays as it was.
    if (cSceneRenderer* scene = GetSceneRenderer()) OnViewportResize(scene->Viewports().viewport);
}

// For example, with the viewport's left at 100 and its bottom at 700, window point (150, 200)
// becomes (50, 500).
UIVector2 cGUIManager::ToGUIPixels(int x, int y) const {
    return {static_cast<float>(x) - viewport.left, viewport.bottom - static_cast<float>(y)};
}

}  // namespace Engine
