/*
 * Builds the how-to-play lines for keyboard-and-mouse and for the pad from the current bindings
 * and hold/toggle modes in cControls, and puts such a line into the credits in place of their
 * second paragraph. Key and Pad turn an action into its bound key name or pad caption, and
 * SlashWords and GrabWords wrap that name in wording that fits the current mode.
 */
#include "game/states/HowToPlayWords.h"

#include <string_view>

#include "game/data/cControls.h"

namespace Game {

namespace {

// The name comes from the action's key binding, so a rebound key or mouse button shows up here as
// soon as cControls holds it.
std::string Key(ePlayerAction action) { return cControls::KeyName(cControls::Instance().Binding(action).key); }

std::string Pad(ePlayerAction action) { return cControls::PadCaption(cControls::Instance().Binding(action).pad); }

// "Hold X and sweep" or, in toggle mode, "Press X to start and again to stop".
std::string SlashWords(const std::string& input) {
    return cControls::Instance().slash_toggles ? "Press " + input + " to start slashing, again to stop; sweep"
                                               : "Hold " + input + " and sweep";
}

std::string GrabWords(const std::string& input) {
    return input + (cControls::Instance().grab_toggles ? " starts and stops a grab" : " grabs them");
}

}  // namespace

std::string KeysHowToPlay() {
    return Key(ePlayerAction::WalkUp) + " " + Key(ePlayerAction::WalkLeft) + " " + Key(ePlayerAction::WalkDown) + " " +
           Key(ePlayerAction::WalkRight) + " walk the kid; the mouse guides the fairy.\n" +
           SlashWords(Key(ePlayerAction::Slash)) + " to slash ghosts; " + GrabWords(Key(ePlayerAction::Grab)) + ". " +
           Key(ePlayerAction::Pause) + " pauses.";
}

std::string PadHowToPlay() {
    return "The left stick walks the kid; the right stick guides the fairy.\n" + SlashWords(Pad(ePlayerAction::Slash)) +
           " to slash ghosts; " + GrabWords(Pad(ePlayerAction::Grab)) + ". " + Pad(ePlayerAction::Pause) + " pauses.";
}

std::string CreditsWithControls(const std::string& credits, const std::string& controls) {
    static constexpr std::string_view kParagraphBreak = "\n\n";
    // Example: credits "A\n\nB\n\nC" give start 1, from 3 and end 4, so the result is "A\n\n" +
    // controls + "\n\nC", and both breaks are kept.
    const std::size_t start = credits.find(kParagraphBreak);
    if (start == std::string::npos) return credits;
    const std::size_t from = start + kParagraphBreak.size();
    const std::size_t end = credits.find(kParagraphBreak, from);
    // A second paragraph needs a break after it, so with only one break the last paragraph is not
    // replaced and the credits return unchanged.
    if (end == std::string::npos) return credits;
    return credits.substr(0, from) + controls + credits.substr(end);
}

}  // namespace Game
