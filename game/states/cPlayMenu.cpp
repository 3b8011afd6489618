/*
 * Drives the pause menu over play. It finds the pause page and its buttons in the loaded layout,
 * wires the buttons of the page and its sub-panels to actions, and keeps the two volume sliders,
 * the controls page and a black screen element. Panels are shown and hidden by name together with
 * their companion texts, and a sub-panel takes the pause page's place while it is open. LowerMusic
 * cuts the music group's volume and RestoreMusic, also run by Forget, raises it again;
 * music_lowered keeps the two paired. Build must follow the layout's loading.
 */
#include "game/states/cPlayMenu.h"

#include "app/OptionActions.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/cLog.h"
#include "engine/platform/cWindow.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/cLevelManager.h"
#include "game/states/GUILooks.h"

namespace Game {

using Engine::cGUIManager;
using Engine::cUIButton;
using Engine::cUIElementBase;

namespace {

// Every panel that can stand in for the pause page; HideSubPanels hides all of them, leaving only
// the pause page.
constexpr const char* kSubPanels[] = {cPlayMenu::kRestartConfirmPanel, cPlayMenu::kQuitConfirmPanel,
                                      cPlayMenu::kHowToPlayPanel,      cPlayMenu::kCreditsPanel,
                                      cPlayMenu::kOptionsPanel,        cPlayMenu::kControlsPanel};
// Each of these returns to the pause page; the two confirm-panel entries make those panels' second
// choices a plain Back.
constexpr const char* kBackButtons[] = {"OptionsPanel_button_3", "CreditsPanel_button_0", "HowToPlayPanel_button_1",
                                        "QuitConfirmPanel_button_2", "RestartConfirmPanel_button_1"};
// The confirm panels' buttons, faded together with their panels by SetConfirmAlpha.
constexpr const char* kConfirmButtons[] = {"QuitConfirmPanel_button_1", "QuitConfirmPanel_button_2",
                                           "RestartConfirmPanel_button_0", "RestartConfirmPanel_button_1"};
constexpr const char* kMuteButton = "OptionsPanel_button_1";
constexpr const char* kFullscreenButton = "OptionsPanel_button_2";
constexpr const char* kSliderLeft = "OptionsPanel_button_7";
constexpr const char* kSliderRight = "OptionsPanel_button_8";
constexpr const char* kKnob = "OptionsPanel_button_9";
constexpr const char* kEffectsSliderLeft = "OptionsPanel_button_15";
constexpr const char* kEffectsSliderRight = "OptionsPanel_button_16";
constexpr const char* kEffectsKnob = "OptionsPanel_button_17";
constexpr const char* kVSyncButton = "OptionsPanel_button_10";
constexpr const char* kQualityButton = "OptionsPanel_button_11";
constexpr const char* kScaleButton = "OptionsPanel_button_12";
constexpr const char* kControlsButton = "OptionsPanel_button_13";
constexpr const char* kDamageButton = "OptionsPanel_button_14";
constexpr const char* kHintsButton = "OptionsPanel_button_18";

// Pause page buttons are named by index: 0 resumes, and 1 to 5 open the panels wired in Build.
std::string PauseButtonName(std::size_t index) { return "PausePanel_button_" + std::to_string(index); }

// Gives null for a missing element or one of another kind, so a layout mismatch leaves a null
// entry instead of a bad cast.
cUIButton* AsButton(cUIElementBase* element) {
    return element != nullptr && element->kind == cUIElementBase::kButton ? static_cast<cUIButton*>(element) : nullptr;
}

}  // namespace

// ---- Building and forgetting ------------------------------------------------

void cPlayMenu::Build() {
    cGUIManager& gui = cGUIManager::Instance();
    cUIElementBase* panel = Lookup(kPausePanel);
    pause_panel = panel != nullptr && panel->kind == cUIElementBase::kPanel ? static_cast<Engine::cUIPanel*>(panel)
                                                                            : nullptr;
    for (std::size_t i = 0; i < pause_buttons.size(); ++i) pause_buttons[i] = AsButton(Lookup(PauseButtonName(i)));
    const auto& elements = gui.Elements();
    // The pause page's text is looked up directly in the element map, so its absence goes
    // unlogged.
    const auto text = elements.find(std::string(kPausePanel) + kCompanionSuffix);
    pause_text = text != elements.end() ? text->second : nullptr;
    slider.Build(kSliderLeft, kSliderRight, kKnob, Engine::eSoundGroup::Music);
    effects_slider.Build(kEffectsSliderLeft, kEffectsSliderRight, kEffectsKnob, Engine::eSoundGroup::Effects);
    mute_button = AsButton(Lookup(kMuteButton));

    Connect(PauseButtonName(0), &cPlayMenu::Resume);
    gui.SetButtonCallback(PauseButtonName(1), [this](auto*) { OpenPanel(kRestartConfirmPanel); });
    gui.SetButtonCallback(PauseButtonName(2), [this](auto*) { OpenPanel(kOptionsPanel); });
    gui.SetButtonCallback(PauseButtonName(3), [this](auto*) { OpenPanel(kCreditsPanel); });
    gui.SetButtonCallback(PauseButtonName(4), [this](auto*) { OpenPanel(kHowToPlayPanel); });
    gui.SetButtonCallback(PauseButtonName(5), [this](auto*) { OpenPanel(kQuitConfirmPanel); });
    for (const char* back : kBackButtons) Connect(back, &cPlayMenu::Back);
    Connect(kMuteButton, &cPlayMenu::ToggleMute);
    gui.SetButtonCallback(kFullscreenButton, [](auto*) { ToggleFullscreen(); });
    gui.SetButtonCallback(kControlsButton, [this](auto*) { SwapPanels(kOptionsPanel, kControlsPanel); });
    // The controls page gets its way back as a callback that swaps back to Options.
    controls.Build([this] { SwapPanels(kControlsPanel, kOptionsPanel); });
    gui.SetButtonCallback(kDamageButton, [](auto*) { CycleDamageTaken(kDamageButton); });
    gui.SetButtonCallback(kHintsButton, [](auto*) { ToggleHints(kHintsButton); });
    gui.PadFocus().SteerByKeys(true);
    gui.SetButtonCallback(kVSyncButton, [](auto*) { ToggleVSync(kVSyncButton); });
    gui.SetButtonCallback(kQualityButton, [](auto*) { CycleGraphicsQuality(kQualityButton, kScaleButton); });
    gui.SetButtonCallback(kScaleButton, [](auto*) { CycleRenderScale(kQualityButton, kScaleButton); });
    for (const Resolution& r : kResolutions) {
        // r is captured by value, so each button keeps its own width and height after the loop
        // ends.
        gui.SetButtonCallback(r.button, [r](auto*) { ChooseResolution(r.width, r.height); });
    }
    Connect("QuitConfirmPanel_button_1", &cPlayMenu::ConfirmQuit);
    Connect("RestartConfirmPanel_button_0", &cPlayMenu::ConfirmRestart);

    // Sub-panels start hidden and the black screen transparent. The option buttons are then
    // labelled from the current settings, so the page opens showing the true state.
    HideSubPanels();
    MakeBlackScreen();
    if (mute_button != nullptr) ShowMuteState(kMuteButton);
    ShowVSyncState(kVSyncButton);
    ShowGraphicsChoice(kQualityButton, kScaleButton);
    ShowDamageTaken(kDamageButton);
    ShowHintsState(kHintsButton);
}

void cPlayMenu::Forget() {
    // Run first, so leaving the state with the menu up does not leave the music at its lowered
    // share.
    RestoreMusic();
    pause_panel = nullptr;
    pause_buttons.fill(nullptr);
    pause_text = nullptr;
    black_screen = nullptr;
    slider.Forget();
    effects_slider.Forget();
    controls.Forget();
    mute_button = nullptr;
    // Only pointers and flags are cleared; no element is destroyed here.
    active = false;
}

// The element of the loaded layout, or null with a log line (the GUI's own).
cUIElementBase* cPlayMenu::Lookup(const std::string& name) const {
    return cGUIManager::Instance().FindElement(name);
}

void cPlayMenu::Connect(const std::string& button, void (cPlayMenu::*action_taken)()) {
    // The callback keeps this, so the menu object must stay alive for as long as these buttons can
    // be pressed.
    cGUIManager::Instance().SetButtonCallback(button, [this, action_taken](auto*) { (this->*action_taken)(); });
}

// The black screen covers the whole picture above the level and below the menu.
void cPlayMenu::MakeBlackScreen() {
    cGUIManager& gui = cGUIManager::Instance();
    black_screen = gui.CreateImage(kCentre, kBlackScreenTexture, kBlackScreen, 1.0f, 1.0f, kBlackScreenLayer);
    // It starts at alpha 0, so building the menu does not darken play.
    SetBlackScreenAlpha(0.0f);
}

// ---- Showing and fading -------------------------------------------------------

void cPlayMenu::ShowElement(const std::string& name, bool shown) {
    const auto& elements = cGUIManager::Instance().Elements();
    const auto found = elements.find(name);
    // Names the layout lacks are skipped here without a log line; ShowPanel does the logging.
    if (found != elements.end()) found->second->SetVisible(shown);
}

void cPlayMenu::ShowPanel(const std::string& panel, bool shown) {
    const auto& elements = cGUIManager::Instance().Elements();
    // For a missing panel the error is logged, and neither the panel nor its texts change.
    if (elements.find(panel) == elements.end()) {
        Engine::LogError("the pause menu has no panel \"" + panel + "\"; it is not " + (shown ? "shown" : "hidden"));
        return;
    }
    ShowElement(panel, shown);
    // Its texts: the top-level elements named after it and "Text", with any suffix.
    const std::string prefix = panel + kCompanionSuffix;
    for (const auto& [name, element] : elements) {
        // Every element whose name begins with the panel's name and the companion suffix follows
        // the panel, so one panel can carry several texts.
        if (name.compare(0, prefix.size(), prefix) == 0) element->SetVisible(shown);
    }
}

void cPlayMenu::HideSubPanels() {
    for (const char* panel : kSubPanels) ShowPanel(panel, false);
}

void cPlayMenu::SetPausePageAlpha(float alpha) {
    SetElementAlpha(pause_panel, alpha);
    for (cUIButton* button : pause_buttons) SetElementAlpha(button, alpha);
    SetElementAlpha(pause_text, alpha);
}

void cPlayMenu::PlacePausePage(bool shown) {
    if (pause_panel == nullptr) return;
    // When not shown, the panel is moved to kOffScreen as well as hidden. Only its text follows
    // it; the pause buttons are not touched here.
    pause_panel->SetPosition(shown ? kCentre : kOffScreen);
    pause_panel->SetVisible(shown);
    if (pause_text != nullptr) pause_text->SetVisible(shown);
}

bool cPlayMenu::PausePageVisible() const { return pause_panel != nullptr && pause_panel->IsVisible(); }

void cPlayMenu::SetBlackScreenAlpha(float alpha) { SetElementAlpha(black_screen, alpha); }

void cPlayMenu::SetConfirmAlpha(float alpha) {
    const auto& elements = cGUIManager::Instance().Elements();
    for (const char* name : {kQuitConfirmPanel, kRestartConfirmPanel}) {
        // Each confirm panel and its one companion text are found by exact name; texts with a
        // further suffix, which ShowPanel would cover, are not faded.
        for (const std::string& part : {std::string(name), std::string(name) + kCompanionSuffix}) {
            const auto found = elements.find(part);
            if (found != elements.end()) SetElementAlpha(found->second, alpha);
        }
    }
    for (const char* button : kConfirmButtons) {
        const auto found = elements.find(button);
        if (found != elements.end()) SetElementAlpha(found->second, alpha);
    }
}

void cPlayMenu::HideConfirmPanels() {
    ShowPanel(kQuitConfirmPanel, false);
    ShowPanel(kRestartConfirmPanel, false);
}

// ---- Music ----------------------------------------------------------------------

void cPlayMenu::LowerMusic() {
    Engine::iSoundManager* sound = Engine::GetSoundManager();
    // music_lowered stops a second call from cutting the volume twice.
    if (sound == nullptr || music_lowered) return;
    const Engine::eSoundGroup music = Engine::eSoundGroup::Music;
    sound->SetGroupVolume(music, sound->GetGroupVolume(music) * kPausedMusicShare);
    music_lowered = true;
}

// Fourfold what the menu left, so that a volume set on the slider while the
// menu was up carries over to play.
void cPlayMenu::RestoreMusic() {
    Engine::iSoundManager* sound = Engine::GetSoundManager();
    if (sound == nullptr || !music_lowered) return;
    // Dividing undoes the cut while keeping any slider change made while lowered. The result is
    // clamped at 1, so a volume raised high during the pause ends at full.
    const float raised = sound->GetGroupVolume(Engine::eSoundGroup::Music) / kPausedMusicShare;
    sound->SetGroupVolume(Engine::eSoundGroup::Music, raised < 1.0f ? raised : 1.0f);
    music_lowered = false;
}

// ---- The volume sliders --------------------------------------------------------

// While the menu is up the music plays at its lowered share; the effects are not lowered.
void cPlayMenu::Update() {
    slider.Update(music_lowered ? kPausedMusicShare : 1.0f);
    effects_slider.Update(1.0f);
    controls.Update();
}

// ---- Button actions -----------------------------------------------------------

void cPlayMenu::Resume() {
    HideSubPanels();
    // The sub-panels are reset, so the next opening starts on the pause page.
    ShowPanel(kPausePanel, true);
    active = false;
    // The system cursor is hidden again for play.
    Engine::cWindow::Instance().ShowSystemCursor(false);
}

void cPlayMenu::Back() {
    HideSubPanels();
    ShowPanel(kPausePanel, true);
}

void cPlayMenu::SwapPanels(const char* from, const char* to) {
    ShowPanel(from, false);
    ShowPanel(to, true);
}

void cPlayMenu::OpenPanel(const char* panel) {
    ShowPanel(panel, true);
    // The sub-panel is shown before the pause page is hidden.
    ShowPanel(kPausePanel, false);
}

void cPlayMenu::ToggleMute() {
    // With no mute button in the layout, the press does nothing.
    if (mute_button != nullptr) Game::ToggleMute(kMuteButton);
}

// The level starts again from its beginning: the checkpoint record goes.
void cPlayMenu::ConfirmRestart() {
    // action records the choice, and active going false ends the menu, in the same way Resume
    // does.
    action = kActionRestart;
    active = false;
    cLevelManager::Instance().checkpoint.Clear();
}

}  // namespace Game
