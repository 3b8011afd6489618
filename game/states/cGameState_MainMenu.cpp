/*
 * Runs the main menu. Enter loads the layout, wires each button to its action, shows the kid's
 * garden from one of two camera views, looks up the elements it drives and parks the level buttons
 * not yet earned. Each frame, Update steps the GUI, the backdrop and the curtains, and cross-fades
 * between the main group and the open panel through panelBlend. Choosing a level closes the
 * curtains, and once they report done the play state is requested. The element pointers found in
 * Enter are shared by every method and may be null; Exit drops them before clearing the GUI and
 * the other systems.
 */
#include "game/states/cGameState_MainMenu.h"

#include <algorithm>
#include <cmath>

#include "app/OptionActions.h"
#include "app/cGameStateManager.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/cEngineSettings.h"
#include "engine/core/cLog.h"
#include "engine/particles/cParticleManager.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/cAchievementStore.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/data/cLevelManager.h"
#include "game/data/cPlayerResults.h"
#include "game/entities/cameras/cDevCamera.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/kid/cKid.h"
#include "game/states/GUILooks.h"
#include "game/states/HowToPlayWords.h"

namespace Game {

using Engine::cGUIManager;
using Engine::cUIElementBase;
using Engine::Vector3;

namespace {

// mainGroup is filled from these names in this order, then the title and its glow; they fade out
// together when a panel opens.
constexpr const char* kMainButtons[] = {"StartButton",     "OptionButton", "CreditsButton",
                                        "HowToPlayButton", "ExitButton",   "AchievementButton"};
constexpr const char* kTitle = "MainMenuBG";
constexpr const char* kTitleGlow = "MainMenuBGWhite";
constexpr const char* kAlphaBlender = "MenuAlphaBlender";
constexpr const char* kLoadingScreen = "LoadingScreen";
constexpr const char* kLeftCurtain = "LeftCurtain";
constexpr const char* kRightCurtain = "RightCurtain";
constexpr const char* kCompanionSuffix = "Text";
// Option buttons are named by panel and index, and each name is passed to its action so the action
// can relabel that same button.
constexpr const char* kMuteButton = "OptionsPanel_button_0";
constexpr const char* kVSyncButton = "OptionsPanel_button_9";
constexpr const char* kQualityButton = "OptionsPanel_button_10";
constexpr const char* kScaleButton = "OptionsPanel_button_11";
constexpr const char* kControlsButton = "OptionsPanel_button_12";
constexpr const char* kDamageButton = "OptionsPanel_button_13";
constexpr const char* kHintsButton = "OptionsPanel_button_17";
constexpr const char* kHowToPlayText = "HowToPlayPanel_textbox_0";
// Each of these buttons calls Back, which lets the cross-fade return to the main group.
constexpr const char* kBackButtons[] = {"CreditsPanel_button_0", "AchievementPanel_button_0", "HowToPlayPanel_button_1",
                                        "QuitConfirmPanel_button_1", "OptionsPanel_button_2",
                                        "SelectLevelPanel_button_0"};
struct sResolutionButton {
    const char* button;
    std::int32_t width;
    std::int32_t height;
};
// Each button passes its own width and height to ChooseResolution.
constexpr sResolutionButton kResolutionButtons[] = {
    {"OptionsPanel_button_3", 1280, 960}, {"OptionsPanel_button_4", 1024, 768}, {"OptionsPanel_button_5", 1440, 1080}};

// The two views of the kid the menu chooses between, each from its offset
// to the kid and its orbit angles; the second first moves and turns her.
constexpr Vector3 kFirstEyeOffset{4.0f, 0.0f, 0.0f};
constexpr float kFirstLatitude = 35.0f;
constexpr float kFirstAzimuth = 305.0f;
constexpr float kSecondKidX = -4.8f;
constexpr float kSecondKidZ = 1.0f;
constexpr float kSecondKidTurn = 30.0f;
constexpr Vector3 kSecondEyeOffset{4.6f, 0.0f, 0.0f};
constexpr float kSecondLatitude = 53.0f;
constexpr float kSecondAzimuth = 278.0f;

// With the sine term, the glow's alpha swings between 0.3 and 0.5 before it is scaled by the main
// group's alpha.
constexpr float kTitleGlowAlpha = 0.4f;
// The backdrop blender's alpha when a panel is fully open.
constexpr float kBlenderAlpha = 0.85f;
// Enter switches these materials to use their shaders, when the material manager has them.
constexpr const char* kShaderMaterials[] = {"StandardMat", "ShadowMat"};

// Elements are found by these names plus an index; for example LevelButton(3) gives
// "SelectLevelPanel_button_3".
std::string LevelButton(int n) { return "SelectLevelPanel_button_" + std::to_string(n); }
std::string LevelImage(int n) { return "SelectLevelPanel_image_" + std::to_string(n); }
std::string AchievementImage(int n) { return "AchievementPanel_image_" + std::to_string(n); }

// The quadratic ease-in-out from 0 to 1 over a duration of 1.
float EaseInOut(float x) { return x < 0.5f ? 2.0f * x * x : -0.5f * ((2.0f * x - 1.0f) * (2.0f * x - 3.0f) - 1.0f); }

}  // namespace

// ---- Enter ----------------------------------------------------------------------

void cGameState_MainMenu::Enter() {
    // Checked before ShowAchievementPictures, so an unlock made here is already reflected in the
    // pictures.
    UnlockCompletionAchievement();
    LoadScreen();
    // The callbacks hold references to the sPanel members rather than to elements, so they see
    // what LookUpElements fills in further down.
    InstallCallbacks();
    cGUIManager::Instance().ShowCursor();
    cGUIManager::Instance().PadFocus().SteerByKeys(true);
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->Play(kMusic, true, 1.0f);
    cGlobalEffects::Instance().Create();
    ShowBackdrop();
    // With panelOpen false and panelBlend set to 0 below, the menu starts on the main group.
    panelOpen = false;
    // Needs the layout from LoadScreen, because every element is found by name in the loaded GUI.
    LookUpElements();
    // Reads the level buttons that LookUpElements has just found, so it must come after it.
    LockLevels();
    slider.Build("OptionsPanel_button_6", "OptionsPanel_button_7", "OptionsPanel_button_8", Engine::eSoundGroup::Music);
    slider.Update(1.0f);
    effects_slider.Build("OptionsPanel_button_14", "OptionsPanel_button_15", "OptionsPanel_button_16",
                         Engine::eSoundGroup::Effects);
    effects_slider.Update(1.0f);
    // The controls panel's own back action returns to the options panel instead of the main group.
    controls.Build([this] { SwapPanels(controlsPanel, optionsPanel); });
    ShowDamageTaken(kDamageButton);
    ShowHintsState(kHintsButton);
    hints.Build({kChooseHint, kBackHint});
    hints.SwapText(kHowToPlayText, Content::kHowToPlayPadText);
    hints.Reword(kHowToPlayText, KeysHowToPlay, PadHowToPlay);
    ShowAchievementPictures();
    // Cleared so that a developer unlock does not carry over into a later visit.
    levelsUnlocked = false;
    SwitchShadersOn();
    cAchievementStore::Instance().LoadBannerLayout(kLayoutFolder);
    curtains.Start(Find(kLeftCurtain), Find(kRightCurtain));
    panelBlend = 0.0f;
    glowTime = 0.0f;
    // CrossFade(0) applies the state for panelBlend 0 at once: the main group is visible at full
    // alpha, and every panel is hidden and transparent before the first frame.
    CrossFade(0.0f);
}

// Every one of the first ten levels won with C or better.
void cGameState_MainMenu::UnlockCompletionAchievement() {
    const cPlayerResults& results = cPlayerResults::Instance();
    for (int level = 0; level < kOfferedLevels; ++level) {
        // Any result of zero or below ends the check, so the unlock needs results above zero on
        // every one of kOfferedLevels levels.
        if (results.Result(level) <= 0) return;
    }
    cAchievementStore::Instance().Unlock(9);
}

void cGameState_MainMenu::LoadScreen() {
    // Texts are rewritten only when the layout has loaded; particles start and stats load either
    // way.
    if (cGUIManager::Instance().LoadLayout(kLayoutFolder + std::string(kLayout))) {
        WriteTextsInMoonlight();
    } else {
        Engine::LogError("the main menu has no layout: " + std::string(kLayout) + " could not be read");
    }
    Engine::cParticleManager::Instance().Start();
    cEnemyStatsTable::Instance().Load(kStatsFolder, kStatsFile);
}

void cGameState_MainMenu::InstallCallbacks() {
    cGUIManager& gui = cGUIManager::Instance();
    // The main buttons act only while the curtains stand open; how to play always does.
    auto panel_button = [this, &gui](const char* button, sPanel& panel) {
        gui.SetButtonCallback(button, [this, &panel](auto*) {
            if (curtains.IsOpen()) OpenPanel(panel);
        });
    };
    gui.SetButtonCallback("StartButton", [this](auto*) {
        if (curtains.IsOpen()) OpenLevelPanel();
    });
    panel_button("OptionButton", optionsPanel);
    panel_button("CreditsButton", creditsPanel);
    panel_button("ExitButton", quitPanel);
    panel_button("AchievementButton", achievementPanel);
    gui.SetButtonCallback("HowToPlayButton", [this](auto*) { OpenPanel(howToPlayPanel); });
    for (const char* back : kBackButtons) gui.SetButtonCallback(back, [this](auto*) { Back(); });
    // Confirming the quit goes through Request, which ignores the same request made again.
    gui.SetButtonCallback("QuitConfirmPanel_button_0", [](auto*) { Request(StateQuit); });
    // Level buttons count from 1, and n is copied into each callback so every button keeps its own
    // number.
    for (int n = 1; n <= kLevelButtons; ++n) {
        gui.SetButtonCallback(LevelButton(n), [this, n](auto*) { ChooseLevel(n); });
        gui.SetButtonHoverCallback(LevelButton(n), [this, n](auto*) { HoverLevel(n); });
    }
    gui.SetButtonCallback(kMuteButton, [](auto*) { ToggleMute(kMuteButton); });
    gui.SetButtonCallback("OptionsPanel_button_1", [](auto*) { ToggleFullscreen(); });
    gui.SetButtonCallback(kControlsButton, [this](auto*) { SwapPanels(optionsPanel, controlsPanel); });
    gui.SetButtonCallback(kDamageButton, [](auto*) { CycleDamageTaken(kDamageButton); });
    gui.SetButtonCallback(kHintsButton, [](auto*) { ToggleHints(kHintsButton); });
    gui.SetButtonCallback(kVSyncButton, [](auto*) { ToggleVSync(kVSyncButton); });
    // Quality and scale each receive both button names, so either action can relabel both buttons.
    gui.SetButtonCallback(kQualityButton, [](auto*) { CycleGraphicsQuality(kQualityButton, kScaleButton); });
    gui.SetButtonCallback(kScaleButton, [](auto*) { CycleRenderScale(kQualityButton, kScaleButton); });
    for (const sResolutionButton& r : kResolutionButtons) {
        gui.SetButtonCallback(r.button, [r](auto*) { ChooseResolution(r.width, r.height); });
    }
    // The buttons show the current settings as soon as the menu opens.
    ShowMuteState(kMuteButton);
    ShowVSyncState(kVSyncButton);
    ShowGraphicsChoice(kQualityButton, kScaleButton);
}

// The kid in her garden, seen up close from one of two sides.
void cGameState_MainMenu::ShowBackdrop() {
    // When the backdrop cannot be shown, neither the kid nor the camera is set up.
    if (!backdrop.Show(kBackdrop)) return;
    backdrop.Kid()->intro_light_done = true;
    PlaceCamera();
}

// The second view moves the kid across her garden; she keeps the height
// of her ground, so she stands on it whatever the level's floor.
void cGameState_MainMenu::PlaceCamera() {
    cKid& kid = *backdrop.Kid();
    cDevCamera* camera = backdrop.Camera();
    if (camera == nullptr) return;
    // The lowest bit of one random number picks the view.
    const bool first_view = (Engine::Rand() & 1) == 0;
    if (!first_view) {
        kid.position = {kSecondKidX, kid.position.y, kSecondKidZ};
        // Turns her kSecondKidTurn degrees about the vertical axis, converted to radians (30 ×
        // 0.017453292 ≈ 0.524), then normalises the product to keep it a unit quaternion.
        kid.rotation =
            (kid.rotation * Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, kSecondKidTurn * 0.017453292f))
                .Normalised();
    }
    // The eye is the kid's position after any move plus the view's offset; in the second view,
    // (-4.8, y, 1.0) plus (4.6, 0, 0) gives (-0.2, y, 1.0).
    camera->SetEye(kid.position + (first_view ? kFirstEyeOffset : kSecondEyeOffset));
    camera->SetTarget(kid.position);
    camera->SetOrbitLatitude(first_view ? kFirstLatitude : kSecondLatitude);
    camera->SetOrbitAzimuth(first_view ? kFirstAzimuth : kSecondAzimuth);
}

void cGameState_MainMenu::LookUpElements() {
    // Cleared first so that entering again does not add the elements twice.
    mainGroup.clear();
    for (const char* name : kMainButtons) mainGroup.push_back(Find(name));
    // The glow stays in the group so it is shown and hidden with it, but SetMainGroupAlpha skips
    // it because Glow sets its alpha.
    mainGroup.push_back(Find(kTitle));
    glowImage = Find(kTitleGlow);
    mainGroup.push_back(glowImage);
    alphaBlender = Find(kAlphaBlender);
    loadingScreen = Find(kLoadingScreen);
    // Hidden until the curtains finish closing, when Update shows it.
    if (loadingScreen != nullptr) loadingScreen->SetVisible(false);

    const std::pair<sPanel*, const char*> panels[] = {
        {&levelPanel, "SelectLevelPanel"}, {&optionsPanel, "OptionsPanel"},     {&creditsPanel, "CreditsPanel"},
        {&quitPanel, "QuitConfirmPanel"},  {&howToPlayPanel, "HowToPlayPanel"}, {&achievementPanel, "AchievementPanel"},
        {&controlsPanel, cControlsPanel::kPanel}};
    for (const auto& [panel, name] : panels) {
        panel->name = name;
        cUIElementBase* element = Find(name);
        // Only an element of panel kind is cast; any other element under that name leaves the
        // pointer null, and ShowPanel then drives only the companions.
        panel->panel = element != nullptr && element->kind == cUIElementBase::kPanel
                           ? static_cast<Engine::cUIPanel*>(element)
                           : nullptr;
        panel->companions.clear();
        // Companions are the elements whose names begin with the panel's name followed by "Text",
        // for example a name starting "OptionsPanelText".
        const std::string prefix = std::string(name) + kCompanionSuffix;
        for (const auto& [element_name, companion] : cGUIManager::Instance().Elements()) {
            if (element_name.compare(0, prefix.size(), prefix) == 0) panel->companions.push_back(companion);
        }
    }
    // Button n is kept at index n - 1, which every later lookup relies on.
    for (int i = 0; i < kLevelButtons; ++i) levelButtons[i] = Find(LevelButton(i + 1));
    for (std::size_t i = 0; i < previews.size(); ++i) previews[i] = Find(LevelImage(12 + static_cast<int>(i)));
    for (int r = 0; r < kRankBadges; ++r) badges[r] = Find(LevelImage(24 + r));
    for (int i = 0; i < kOfferedLevels; ++i) lockPlates[i] = Find(LevelImage(30 + i));
}

// Level 1 is always offered; each further level once every level before it
// has a result. The eleventh button is never offered.
void cGameState_MainMenu::LockLevels() {
    const cPlayerResults& results = cPlayerResults::Instance();
    // When every offered level has a result, all kOfferedLevels stay offered. With results for
    // levels 0 and 1 but none (below 0) for level 2, the loop stops at i = 3, so buttons 4 onward
    // are parked.
    int offered = kOfferedLevels;
    for (int i = 1; i <= kOfferedLevels; ++i) {
        if (results.Result(i - 1) < 0) {
            offered = i;
            break;
        }
    }
    for (int n = offered + 1; n <= kLevelButtons; ++n) {
        // A parked button keeps its x and moves to kParkedY; LevelOffered reads this height back,
        // so the position is the only record of which levels are offered.
        if (cUIElementBase* button = levelButtons[n - 1]) button->SetPosition({button->posX, kParkedY});
    }
    if (cUIElementBase* last = levelButtons[kLevelButtons - 1]) last->SetPosition({kParkedY, kParkedY});
    Engine::LogEngine("Main menu: levels 1 to " + std::to_string(offered) + " are offered");
}

bool cGameState_MainMenu::LevelOffered(int n) const {
    if (n < 1 || n > kLevelButtons) return false;
    const cUIElementBase* button = levelButtons[n - 1];
    // A missing button, or one whose posY is not above kParkedY, counts as not offered.
    return button != nullptr && button->posY > kParkedY;
}

// The picture of each achievement's state stays; the other goes far away.
void cGameState_MainMenu::ShowAchievementPictures() {
    const cAchievementStore& store = cAchievementStore::Instance();
    for (int i = 0; i < kAchievements; ++i) {
        // Each achievement has two pictures, 1+i and 11+i, and the one not matching its state is
        // sent to kAwayXY. Achievement 2 unlocked moves picture 3 away and keeps 13; locked, it
        // moves 13 and keeps 3.
        const int away = store.IsUnlocked(i) ? 1 + i : 11 + i;
        if (cUIElementBase* picture = Find(AchievementImage(away))) picture->SetPosition({kAwayXY, kAwayXY});
    }
}

void cGameState_MainMenu::SwitchShadersOn() {
    Engine::cMaterialManager* materials = Engine::cResourceSystem::Instance().MaterialManager();
    // Without a material manager no shader is switched on.
    if (materials == nullptr) return;
    for (const char* name : kShaderMaterials) {
        if (Engine::cMaterial* material = materials->Find(name)) material->SetUseShader(true);
    }
}

// ---- Button actions -------------------------------------------------------------

void cGameState_MainMenu::OpenPanel(sPanel& panel) {
    ShowPanel(panel, true);
    // From now on CrossFade moves panelBlend up over the following frames.
    panelOpen = true;
}

void cGameState_MainMenu::OpenLevelPanel() {
    OpenPanel(levelPanel);
    // Previews and badges stay hidden until a level button is hovered.
    HidePreviewsAndBadges();
    for (int i = 0; i < kOfferedLevels; ++i) {
        // A lock plate shows over each level that is not offered, as read from its button's
        // position.
        if (lockPlates[i] != nullptr) lockPlates[i]->SetVisible(!LevelOffered(i + 1));
    }
}

// The panel itself goes with the cross-fade.
void cGameState_MainMenu::Back() {
    for (int r = 0; r < kRankBadges - 1; ++r) {
        if (badges[r] != nullptr) badges[r]->SetVisible(false);
    }
    panelOpen = false;
}

void cGameState_MainMenu::ChooseLevel(int button) {
    // When Close returns false the choice is ignored and the level manager is left untouched.
    if (!curtains.Close()) return;
    cLevelManager& levels = cLevelManager::Instance();
    // Buttons count from 1, level numbers from 0.
    levels.current_number = button - 1;
    // Another level than the last one loaded, so the checkpoint record starts afresh.
    levels.loaded_number = static_cast<std::uint32_t>(-1);
    cGUIManager::Instance().HideCursor();
}

void cGameState_MainMenu::HoverLevel(int button) {
    HidePreviewsAndBadges();
    if (cUIElementBase* preview = previews[button - 1]) preview->SetVisible(true);
    const int rank = cPlayerResults::Instance().Result(button - 1);
    // The result doubles as the badge index, so a negative or out-of-range result shows no badge.
    if (rank >= 0 && rank < kRankBadges && badges[rank] != nullptr) badges[rank]->SetVisible(true);
}

void cGameState_MainMenu::HidePreviewsAndBadges() {
    for (cUIElementBase* preview : previews) {
        if (preview != nullptr) preview->SetVisible(false);
    }
    for (cUIElementBase* badge : badges) {
        if (badge != nullptr) badge->SetVisible(false);
    }
}

// ---- Per frame ------------------------------------------------------------------

void cGameState_MainMenu::Update(float dt) {
    cGUIManager::Instance().Update(dt);
    backdrop.Update(dt);
    // Once the curtains report done, the loading screen shows and the play state is requested;
    // Request ignores the same request on later frames.
    if (curtains.Update(dt)) {
        if (loadingScreen != nullptr) loadingScreen->SetVisible(true);
        Request(StatePrototype1);
    }
    CrossFade(dt);
    Glow(dt);
    slider.Update(1.0f);
    effects_slider.Update(1.0f);
    controls.Update();
    hints.Update();
    if (Engine::cEngineSettings::Instance().developer_mode) DeveloperKeys();
    cAchievementStore::Instance().UpdateBanners(dt);
}

// The main group fades out over the first half of the blend, the open
// panel in over the second; the way back is the reverse.
void cGameState_MainMenu::CrossFade(float dt) {
    // Each frame panelBlend moves by dt / kFadeSeconds toward 1 while a panel is open and toward 0
    // otherwise, clamped to [0, 1].
    panelBlend = std::clamp(panelBlend + (panelOpen ? dt : -dt) / kFadeSeconds, 0.0f, 1.0f);
    if (panelBlend >= 0.5f) {
        ShowMainGroup(false);
    } else {
        ShowMainGroup(true);
        // Panels are hidden only on the way back, below half; while opening, the panel shown by
        // OpenPanel stays visible at alpha 0.
        if (!panelOpen) {
            for (sPanel* panel : Panels()) ShowPanel(*panel, false);
        }
    }
    // At panelBlend 0.25 the main group has alpha 0.5 and the panels 0; at 0.75 the main group is
    // hidden and the panels have alpha 0.5.
    SetMainGroupAlpha(1.0f - 2.0f * std::min(panelBlend, 0.5f));
    const float panel_alpha = 2.0f * std::max(panelBlend - 0.5f, 0.0f);
    // Every panel gets the same alpha; closed panels are hidden anyway.
    for (const sPanel* panel : Panels()) SetPanelAlpha(*panel, panel_alpha);
}

// The title's glow breathes; the backdrop darkens under an open panel.
void cGameState_MainMenu::Glow(float dt) {
    glowTime += dt;
    const float main_alpha = 1.0f - 2.0f * std::min(panelBlend, 0.5f);
    // At glowTime π/2 the glow reaches (0.4 + 0.1) × main_alpha, which is 0.5 while the main group
    // is fully shown.
    SetElementAlpha(glowImage, (kTitleGlowAlpha + std::sin(glowTime) / 10.0f) * main_alpha);
    // EaseInOut maps 0 to 0, 0.5 to 0.5 and 1 to 1, so the blender reaches kBlenderAlpha only with
    // a panel fully open.
    SetElementAlpha(alphaBlender, kBlenderAlpha * EaseInOut(panelBlend));
}

void cGameState_MainMenu::DeveloperKeys() {
    const Engine::cKeyboardState& keys = Engine::cKeyboardState::Instance();
    if (keys.WasPressed(Engine::kVK_F11)) {
        cAchievementStore::Instance().QueueBanner(nextBanner);
        // F11 queues one banner per press, in turn, wrapping back to 0 after the last achievement.
        nextBanner = (nextBanner + 1) % kAchievements;
    }
    if (keys.WasPressed(Engine::kVK_F12)) UnlockAllLevels();
}

void cGameState_MainMenu::UnlockAllLevels() {
    levelsUnlocked = true;
    const cUIElementBase* first = levelButtons[0];
    if (first == nullptr) return;
    // Every button moves to the first button's height, which LevelOffered then reads as offered.
    for (cUIElementBase* button : levelButtons) {
        if (button != nullptr) button->SetPosition({button->posX, first->posY});
    }
    for (cUIElementBase* plate : lockPlates) {
        if (plate != nullptr) plate->SetVisible(false);
    }
}

// ---- Elements -------------------------------------------------------------------

// The element, or null with the GUI's log line; the menu skips it from then on.
cUIElementBase* cGameState_MainMenu::Find(const std::string& name) const {
    return cGUIManager::Instance().FindElement(name);
}

void cGameState_MainMenu::ShowPanel(sPanel& panel, bool shown) {
    if (panel.panel != nullptr) panel.panel->SetVisible(shown);
    // Companions are shown and hidden with the panel, even when the panel itself was not found.
    for (cUIElementBase* companion : panel.companions) companion->SetVisible(shown);
}

// One open panel gives way to another at once, as the options to the controls.
void cGameState_MainMenu::SwapPanels(sPanel& from, sPanel& to) {
    ShowPanel(from, false);
    ShowPanel(to, true);
}

// The same seven panels in a fixed order, for the loops that treat them alike.
std::array<cGameState_MainMenu::sPanel*, 7> cGameState_MainMenu::Panels() {
    return {&levelPanel, &optionsPanel, &creditsPanel, &quitPanel, &howToPlayPanel, &achievementPanel, &controlsPanel};
}

void cGameState_MainMenu::SetPanelAlpha(const sPanel& panel, float alpha) {
    if (panel.panel != nullptr) {
        SetElementAlpha(panel.panel, alpha);
        // Each child of the panel gets the same alpha as the panel.
        for (const auto& [child, offset] : panel.panel->Children()) SetElementAlpha(child, alpha);
    }
    for (cUIElementBase* companion : panel.companions) SetElementAlpha(companion, alpha);
}

void cGameState_MainMenu::SetMainGroupAlpha(float alpha) {
    for (cUIElementBase* element : mainGroup) {
        // The glow is skipped here because Glow sets its alpha itself.
        if (element != glowImage) SetElementAlpha(element, alpha);
    }
}

void cGameState_MainMenu::ShowMainGroup(bool shown) {
    for (cUIElementBase* element : mainGroup) {
        if (element != nullptr) element->SetVisible(shown);
    }
}

void cGameState_MainMenu::Request(std::int32_t state) {
    // Asking again for the state already pending changes nothing and logs nothing.
    if (cGameStateManager::Instance().next_id == state) return;
    cGameStateManager::Instance().next_id = state;
    Engine::LogEngine("Main menu: asks for state " + std::to_string(state));
}

// ---- Exit -----------------------------------------------------------------------

void cGameState_MainMenu::Exit() {
    cGUIManager& gui = cGUIManager::Instance();
    gui.HideCursor();
    slider.Forget();
    effects_slider.Forget();
    hints.Forget();
    // Null curtains make the curtains let go of their elements before the GUI is cleared.
    curtains.Start(nullptr, nullptr);
    mainGroup.clear();
    glowImage = alphaBlender = loadingScreen = nullptr;
    // Resetting each panel drops its element pointer and its companion list, which would otherwise
    // point into the cleared GUI.
    for (sPanel* panel : Panels()) *panel = sPanel{};
    controls.Forget();
    levelButtons.fill(nullptr);
    previews.fill(nullptr);
    lockPlates.fill(nullptr);
    badges.fill(nullptr);
    // Cleared only after every member pointer into it has been dropped above.
    gui.Clear();
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->StopAll();
    Engine::cParticleManager::Instance().Clear();
    cGlobalEffects::Instance().Forget();
    backdrop.Clear();
    Engine::cPhysicsWorld::Instance().ClearObjects();
    // Physics objects are cleared before the collision groups, including those the backdrop's
    // level may have made.
    Engine::cCollisionManager::Instance().Clear();
}

}  // namespace Game
