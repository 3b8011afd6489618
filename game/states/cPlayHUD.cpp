/*
 * Fills the play screen's health bar and its key and candy counters from the kid each frame, and
 * owns one countdown text box it creates itself. Build must run after the layout is loaded, since
 * it finds the bar and counters by name. Forget destroys only the countdown, because the other
 * elements come from the layout. Update passes over any element Build did not find.
 */
#include "game/states/cPlayHUD.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/cGUIManager.h"
#include "game/entities/kid/cKid.h"

namespace Game {

namespace {

constexpr float kCountdownWidth = 0.2f;
constexpr float kCountdownHeight = 0.08f;
constexpr std::uint8_t kCountdownLayer = 6;
// The countdown in warm amber, the colour of the challenge.
constexpr Engine::ColorRGBA kCountdownColour{1.0f, 0.70f, 0.20f, 1.0f};

}  // namespace

void cPlayHUD::Build() {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    health_bar.Find(kHealthBar);
    key_text = gui.FindElement(kKeyText);
    candy_text = gui.FindElement(kCandyText);
    countdown = gui.CreateTextbox("", {kCountdownX, kCountdownY}, kCountdownName, kCountdownWidth,
                                  kCountdownHeight, kCountdownLayer);
    // A failed creation leaves countdown null, and Update and Forget then skip it.
    if (countdown != nullptr) countdown->Font().emissive = kCountdownColour;
}

void cPlayHUD::Forget() {
    // Only the countdown is destroyed; the bar and the counters are only forgotten.
    if (countdown != nullptr) Engine::cGUIManager::Instance().DestroyElement(countdown);
    countdown = nullptr;
    health_bar.Forget();
    key_text = candy_text = nullptr;
}

void cPlayHUD::Update(const cKid& kid, std::uint32_t candy_total) {
    health_bar.Show(HealthShare(kid.health, kid.damage));
    SetText(key_text, "x " + std::to_string(kid.keys));
    SetText(candy_text, std::to_string(kid.candy) + " / " + std::to_string(candy_total));
    // At zero or fewer seconds the text is emptied, so the box shows nothing while no challenge
    // runs.
    if (countdown != nullptr) countdown->SetText(CountdownText(kid.ChallengeSeconds()));
}

std::string cPlayHUD::CountdownText(std::int32_t seconds) {
    if (seconds <= 0) return "";
    char text[32];
    // Example: 125 seconds gives "2:05"; 3600 gives "60:00", since minutes are not folded into
    // hours.
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

float cPlayHUD::HealthShare(float health, float damage) {
    // NaN damage gives an empty bar. NaN health fails the check below and also gives 0.
    if (std::isnan(damage)) return 0.0f;
    const float full = health > 0.0f ? health : 0.0f;
    const float hurt = damage > 0.0f ? damage : 0.0f;
    if (!(full > 0.0f)) return 0.0f;
    // Example: health 80 and damage 20 give 0.75. Damage above health gives a negative share,
    // clamped to 0; negative damage counts as none.
    const float share = (full - hurt) / full;
    return share < 0.0f ? 0.0f : (share > 1.0f ? 1.0f : share);
}

void cPlayHUD::SetText(Engine::cUIElementBase* element, const std::string& text) {
    if (element == nullptr) return;
    // Elements of other kinds are passed over without a word, so a counter name that points at the
    // wrong kind just shows nothing.
    if (element->kind == Engine::cUIElementBase::kTextbox) static_cast<Engine::cUITextbox*>(element)->SetText(text);
}

}  // namespace Game
