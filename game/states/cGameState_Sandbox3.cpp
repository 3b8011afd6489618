/*
 * Lays the GUI gallery over the render test scene. Enter runs the base scene first, then loads the
 * gallery and banner layouts, wires the buttons and the banner picture, and builds two value
 * editors and a watch panel that all point at the two ints in values. Update steps the scene, then
 * the GUI, then the banners. Exit writes the typed text and the two values to the log before
 * clearing the GUI, and only then tears down the scene beneath.
 */
#include "game/states/cGameState_Sandbox3.h"

#include "engine/core/cLog.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/cAchievementStore.h"

namespace Game {

namespace {

constexpr const char* kLayoutFolder = "GameData/XML_Game/";
// The gallery's buttons: the panel's children after its three text boxes, its
// editable box and its interactive image.
constexpr const char* kButtonNames[] = {"GalleryPanel_button_5", "GalleryPanel_button_6", "GalleryPanel_button_7"};

// The developer widgets, right of the gallery's panel.
constexpr const char* kEditorNames[] = {"testEditor", "testEditor2"};
constexpr Engine::UIVector2 kEditorPositions[] = {{0.6f, 0.82f}, {0.6f, 0.6f}};
constexpr float kEditorSize = 0.2f;
constexpr Engine::UIVector2 kDebugPanelPosition{0.86f, 0.75f};
constexpr const char* kWatchLabels[] = {"int 1", "int 2"};

}  // namespace

void cGameState_Sandbox3::Enter() {
    cGameState_Sandbox2::Enter();
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    // Without the layout none of the gallery's buttons or widgets exist, so the state stays the
    // bare render test scene with no cursor shown and next_banner left as it was.
    if (!gui.LoadLayout(kLayoutFolder + std::string(kLayout))) return;
    cAchievementStore::Instance().LoadBannerLayout(kLayoutFolder);
    ConnectButtons();
    CreateDeveloperWidgets();
    gui.ShowCursor();
    next_banner = 0;
}

void cGameState_Sandbox3::CreateDeveloperWidgets() {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    // Each editor and each watch row gets the address of values[i], so the widgets step and show
    // this object's own fields. The editor names, positions and watch labels are indexed by the
    // same i and hold one entry per value.
    for (std::size_t i = 0; i < std::size(values); ++i) {
        values[i] = 0;
        gui.CreateValueEditor("Value:", kEditorPositions[i], kEditorNames[i], kEditorSize, kEditorSize, "panelTS",
                              "buttonTS", "buttonTS", &values[i]);
    }
    Engine::cUIDebugPanel* panel =
        Engine::cDebugConsole::Instance().OpenPanel(kDebugPanelPosition, kDebugPanelName, "Title here");
    for (std::size_t i = 0; i < std::size(values); ++i) panel->AddWatch(kWatchLabels[i], &values[i]);
}

void cGameState_Sandbox3::Update(float dt) {
    cGameState_Sandbox2::Update(dt);
    Engine::cGUIManager::Instance().Update(dt);
    cAchievementStore::Instance().UpdateBanners(dt);
}

void cGameState_Sandbox3::Exit() {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    // The text box is read before gui.Clear below takes the elements away. The static_cast takes
    // the named element to be an editable text box.
    const auto& elements = gui.Elements();
    const auto box = elements.find(kTextBoxName);
    if (box != elements.end()) {
        const auto* typed = static_cast<const Engine::cUIEditableTextbox*>(box->second);
        Engine::LogEngine("GUI gallery: the text box holds \"" + typed->Text() + "\"");
    }
    Engine::LogEngine("GUI gallery: the values are " + std::to_string(values[0]) + " and " +
                      std::to_string(values[1]));
    Engine::cDebugConsole::Instance().ClearPanels();
    gui.Clear();
    // The base scene goes last, after the GUI that sat over it is gone.
    cGameState_Sandbox2::Exit();
}

void cGameState_Sandbox3::ConnectButtons() {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    for (const char* name : kButtonNames) {
        // Each callback captures this, so it refers to the state only while it lives; the GUI
        // holding them is cleared in Exit.
        gui.SetButtonCallback(name, [this](Engine::cUIInteractiveElement* element) { OnButtonClicked(element); });
    }
    const auto& interactive = gui.Interactive();
    const auto picture = interactive.find(kBannerPictureName);
    if (picture == interactive.end()) {
        Engine::LogError("GUI gallery: the layout has no \"" + std::string(kBannerPictureName) + "\"");
        return;
    }
    picture->second->onClick = [this](Engine::cUIInteractiveElement*) { OnBannerPictureClicked(); };
}

void cGameState_Sandbox3::OnButtonClicked(Engine::cUIInteractiveElement* element) {
    ShowStatus("Clicked: " + static_cast<const Engine::cUIButton*>(element)->Text());
}

// The picture takes a press as a click, and the release over it clicks it
// again: one banner is queued per press, not per call.
void cGameState_Sandbox3::OnBannerPictureClicked() {
    cAchievementStore& store = cAchievementStore::Instance();
    if (store.QueuedBanners() > 0) return;
    store.QueueBanner(next_banner);
    ShowStatus("Banner " + std::to_string(next_banner) + " on its way");
    // Cycles through the banners: after kBannerCount - 1 the next one is 0 again.
    next_banner = (next_banner + 1) % cAchievementStore::kBannerCount;
}

void cGameState_Sandbox3::ShowStatus(const std::string& text) {
    Engine::LogEngine("GUI gallery: " + text);
    Engine::cGUIManager::Instance().SetElementText(kStatusName, text);
}

}  // namespace Game
