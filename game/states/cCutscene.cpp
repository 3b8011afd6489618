/*
 * Reads a picture story from one XML element, builds its three screen pictures and an optional
 * caption, and plays them through a five-state machine: fade-in, hold, move, fade-out and done.
 * Read turns each Section into a framing and a mended caption, then hands them to Build, which
 * creates the pictures, wires the triggers and starts the machine in fade-in. Update poses the
 * breathing frame overlay, then steps the machine. The phase callbacks share the timers,
 * sectionIndex and the from framing, which HoldExit captures so that MoveUpdate can interpolate
 * toward sections[sectionIndex]. Destroy must run while the GUI still exists: it stops the machine
 * without exit callbacks and gives every picture back.
 */
#include "game/states/cCutscene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/XmlAttributes.h"
#include "engine/core/cLog.h"
#include "engine/core/cXmlFile.h"
#include "engine/platform/cMouseState.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/ui/cGUIManager.h"
#include "game/entities/scenery/cDecorationBatches.h"
#include "game/states/ScreenPictures.h"

namespace Game {

using Engine::cGUIManager;
using Engine::cUIImage;
using Engine::UIVector2;

namespace {

constexpr const char* kSectionElement = "Section";
constexpr const char* kTextureAttribute = "texture";
constexpr const char* kCaptionAttribute = "caption";
constexpr const char* kWho = "cutscene";
constexpr UIVector2 kScreenCentre{0.5f, 0.5f};
constexpr UIVector2 kFullScreen{1.0f, 1.0f};
constexpr int kLeftButton = 0;

// One framing value; a text that is no number is logged and read as the default.
float ReadFramingValue(const tinyxml2::XMLElement& section, const char* attribute, const std::string& story) {
    // A missing attribute is not an error: it yields the default without a log line.
    const char* text = section.Attribute(attribute);
    if (text == nullptr) return cCutscene::kDefaultFramingValue;
    // A reading that fails gives the NaN default, which no number text reads as.
    const float value = Engine::ReadFloat(&section, attribute, std::numeric_limits<float>::quiet_NaN());
    if (!std::isnan(value)) return value;
    Engine::LogError("cutscene " + story + ": " + kSectionElement + " " + attribute + "=\"" + text +
                     "\" is no number; it reads as 1");
    return cCutscene::kDefaultFramingValue;
}

// Each of the four values falls back on its own, so a section with only posX keeps the other three
// at 1.
cCutscene::Framing ReadFraming(const tinyxml2::XMLElement& section, const std::string& story) {
    return {{ReadFramingValue(section, "posX", story), ReadFramingValue(section, "posY", story)},
            {ReadFramingValue(section, "scaleX", story), ReadFramingValue(section, "scaleY", story)}};
}

// True for UTF-8 continuation bytes (10xxxxxx), which never begin a character.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first `letters` characters of a UTF-8 text, cut after its last whole word when there is one.
std::string CutAfterWholeWord(const std::string& text, std::size_t letters) {
    // end walks bytes and seen counts the character-starting bytes passed, so the loop stops on
    // the start byte of character number letters+1 and text[0, end) holds exactly letters
    // characters; e.g. letters 2 on "héllo" stops at byte 3, because 'é' takes two bytes.
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (!IsContinuation(text[end]) && seen++ == letters) break;
    }
    // rfind also finds a space sitting at end, just after the cut, which keeps the whole last
    // word; e.g. "ab cd ef" with 5 letters keeps "ab cd", with 4 letters only "ab". No space, or
    // one only at index 0, gives a hard cut at end, mid-word.
    const std::size_t space = text.rfind(' ', end);
    return text.substr(0, space != std::string::npos && space > 0 ? space : end);
}

std::string Trimmed(const std::string& text) {
    // Strips ASCII spaces only; an empty or all-space text gives "".
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The section's line of story, "" without one. Control characters would draw
// as unknown glyphs or break the line, and a caption longer than the band
// would run out of the frame: both are logged and mended.
std::string ReadCaption(const tinyxml2::XMLElement& section, const std::string& story, std::size_t number) {
    const char* text = section.Attribute(kCaptionAttribute);
    if (text == nullptr) return "";
    // Prefix for both log lines; number is the section's 1-based position.
    const std::string where = "cutscene " + story + ": " + kSectionElement + " " + std::to_string(number) + " " +
                              kCaptionAttribute;
    std::string words = text;
    // Control characters become spaces before trimming, so a caption ending in a newline loses it
    // entirely rather than keeping a trailing space.
    if (std::any_of(words.begin(), words.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); })) {
        Engine::LogError(where + " holds control characters; they read as spaces");
        std::replace_if(words.begin(), words.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); },
                        ' ');
    }
    words = Trimmed(words);
    // Counts UTF-8 characters, not bytes, so an accented letter counts once against the limit.
    const std::size_t letters = cCutsceneCaption::Letters(words);
    if (letters > cCutscene::kMaxCaptionLetters) {
        Engine::LogError(where + " is " + std::to_string(letters) + " characters long, more than the " +
                         std::to_string(cCutscene::kMaxCaptionLetters) +
                         " a line holds; it is cut after its last whole word");
        // Trimmed again because a run of spaces before the cut would otherwise stay at the end;
        // e.g. a 95-character caption is logged and cut to at most 90 characters, ending after a
        // whole word.
        words = Trimmed(CutAfterWholeWord(words, cCutscene::kMaxCaptionLetters));
    }
    return words;
}

// At t = 1 the from term drops out and the result is exactly to, so the last frame of a move lands
// on the framing.
float Lerp(float from, float to, float t) { return t * to + (1.0f - t) * from; }

}  // namespace

// ---- Reading and building ---------------------------------------------------------

std::unique_ptr<cCutscene> cCutscene::Read(const std::string& path, const std::string& element_name) {
    // The file's first element is the root; a file that fails to open and one with no element get
    // the same log line and the same null result.
    Engine::cXmlFile file(path);
    const tinyxml2::XMLElement* root = file.IsOpen() ? file.First().element : nullptr;
    if (root == nullptr) {
        Engine::LogError("the cutscene file \"" + path + "\" could not be read; there is no cutscene " +
                         element_name);
        return nullptr;
    }
    // Only the first child element with this name is read.
    const tinyxml2::XMLElement* story = root->FirstChildElement(element_name.c_str());
    const std::string texture = Engine::ReadString(story, kTextureAttribute, "");
    // An empty or missing texture attribute gives null here, without a log line.
    if (texture.empty()) return nullptr;
    const tinyxml2::XMLElement* section = story->FirstChildElement(kSectionElement);
    if (section == nullptr) {
        Engine::LogError("cutscene " + element_name + " names the picture \"" + texture +
                         "\" but has no Section to show it in; there is no cutscene");
        return nullptr;
    }
    // The first Section becomes the starting framing and only later ones go into next, so sections
    // ends up one shorter than captions, which holds one entry per Section.
    const Framing first = ReadFraming(*section, element_name);
    std::vector<std::string> captions{ReadCaption(*section, element_name, 1)};
    std::vector<Framing> next;
    for (section = section->NextSiblingElement(kSectionElement); section != nullptr;
         section = section->NextSiblingElement(kSectionElement)) {
        next.push_back(ReadFraming(*section, element_name));
        // captions.size() + 1 is this section's 1-based number, since the first caption is already
        // in.
        captions.push_back(ReadCaption(*section, element_name, captions.size() + 1));
    }
    return Build(texture, first, std::move(next), std::move(captions));
}

std::unique_ptr<cCutscene> cCutscene::Build(const std::string& texture, const Framing& first,
                                            std::vector<Framing> next, std::vector<std::string> captions) {
    // new rather than make_unique because the constructor is private.
    std::unique_ptr<cCutscene> cutscene(new cCutscene());
    cutscene->CreatePictures(texture, first);
    cutscene->sections = std::move(next);
    // A story without words keeps exactly its three pictures.
    if (std::any_of(captions.begin(), captions.end(), [](const std::string& words) { return !words.empty(); })) {
        // Without a caption object ShowCaption returns at once and Caption() reports null.
        cutscene->caption = std::make_unique<cCutsceneCaption>();
    }
    cutscene->captions = std::move(captions);
    cutscene->BuildMachine();
    // The machine starts in fade-in here, so Phase reports FadeIn before the owner's first Update.
    cutscene->machine->Start(cutscene->fadeInState);
    return cutscene;
}

// The picture's quad is the first framing's size and its element scale the
// framing's, so every later framing's scale multiplies that first size.
void cCutscene::CreatePictures(const std::string& texture, const Framing& first) {
    // The three layer constants stack the black overlay under the picture and the picture under
    // the frame.
    blackOverlay = CreateScreenPicture(kWho, kBlackOverlayTexture, "", kScreenCentre, kFullScreen, kBlackOverlayLayer);
    picture = CreateScreenPicture(kWho, texture, "", first.position, first.scale, kPictureLayer);
    // The size argument already makes the quad first.scale of the screen, and SetScale applies it
    // again, so e.g. a first scale of 0.8 shows at 0.64.
    if (picture != nullptr) picture->SetScale(first.scale);
    frameOverlay = CreateScreenPicture(kWho, kFrameOverlayTexture, "", kScreenCentre, kFullScreen, kFrameOverlayLayer);
    // The frame overlay's alpha is set only here and stays fixed.
    if (frameOverlay != nullptr) frameOverlay->Sprite().emissive.a = kFrameOverlayAlpha;
    // Seeds the pose for the first move; HoldExit overwrites it with the picture's actual pose
    // before every move.
    from = first;
}

void cCutscene::BuildMachine() {
    machine = std::make_unique<Machine>(this);
    using T = cCutscene;
    auto* fade_in = machine->AddState(&T::Nothing, &T::FadeInEnter, &T::FadeInUpdate, &T::Nothing, &T::Nothing);
    auto* hold = machine->AddState(&T::Nothing, &T::HoldEnter, &T::HoldUpdate, &T::HoldExit, &T::Nothing);
    auto* move = machine->AddState(&T::Nothing, &T::MoveEnter, &T::MoveUpdate, &T::MoveExit, &T::Nothing);
    auto* fade_out =
        machine->AddState(&T::Nothing, &T::FadeOutEnter, &T::FadeOutUpdate, &T::FadeOutExit, &T::Nothing);
    // Done only idles, so after the story ends Update still breathes the frame while the story
    // itself stands still.
    auto* done = machine->AddState(&T::Nothing, &T::Nothing, &T::Idle, &T::Nothing, &T::Nothing);
    // The state pointers are kept so Phase can map the machine's current state back to an ePhase.
    fadeInState = fade_in;
    holdState = hold;
    moveState = move;
    fadeOutState = fade_out;
    doneState = done;

    // The order matters: a rest asked both to end the story and to move on ends it.
    fade_in->AddTrigger(&T::FadedIn, hold);
    hold->AddTrigger(&T::LastSectionAsked, fade_out);
    // A move always returns to a rest; by then MoveExit has advanced sectionIndex to the framing
    // just reached.
    move->AddTrigger(&T::MoveDone, hold);
    // Added after LastSectionAsked, so advance leads to a move only while lastSection is still
    // false.
    hold->AddTrigger(&T::AdvanceAsked, move);
    fade_out->AddTrigger(&T::FadedOut, done);
}

// ---- The frame and its owner -----------------------------------------------------

cCutscene::~cCutscene() {
    // Destroy runs only while the GUI manager still exists, because it hands the pictures back to
    // it.
    if (cGUIManager::Exists()) Destroy();
}

void cCutscene::Update(float dt) {
    // The frame is posed before the pulse advances, so the first frame shows kFrameScaleAtRest.
    PoseFrameOverlay();
    if (machine) machine->Update(dt);
    // At 30 radians a second, one breath lasts 2π/30, about 0.21 s.
    pulsePhase += kPulseRate * dt;
}

void cCutscene::Skip() {
    skipAsked = true;
    // lastSection ends a rest in progress at its next check; skipAsked outlives the reset of
    // lastSection in HoldEnter, so a skip during a fade-in or a move ends the story at the next
    // rest.
    lastSection = true;
}

// The machine goes without the exit of its phase: a story cut short must not
// pose pictures it is giving back.
void cCutscene::Destroy() {
    if (machine) machine->Start(nullptr);
    machine.reset();
    // Restores only batches this story hid; after a normal end FadeOutExit has already shown them
    // and cleared the flag.
    if (batchesHidden) ShowDecorationBatches(true);
    cGUIManager& gui = cGUIManager::Instance();
    // Nulling each pointer once it is destroyed keeps the accessors and ShowPictures from reaching
    // freed elements.
    for (cUIImage** image : {&picture, &frameOverlay, &blackOverlay}) {
        gui.DestroyElement(*image);
        *image = nullptr;
    }
    if (caption) caption->Destroy();
    caption.reset();
    // Captions are kept; only the framings are dropped.
    sections.clear();
}

cCutscene::ePhase cCutscene::Phase() const {
    // After Destroy the machine is gone and the phase reads None.
    if (!machine) return ePhase::None;
    const Engine::iState* current = machine->GetCurrent();
    const std::pair<const Engine::iState*, ePhase> table[] = {{fadeInState, ePhase::FadeIn},
                                                              {holdState, ePhase::Hold},
                                                              {moveState, ePhase::Move},
                                                              {fadeOutState, ePhase::FadeOut},
                                                              {doneState, ePhase::Done}};
    for (const auto& [state, phase] : table) {
        if (state == current) return phase;
    }
    return ePhase::None;
}

// The frame breathes from kFrameScaleAtRest at phase 0 to kFrameScaleDrawnIn at pi and back.
void cCutscene::PoseFrameOverlay() {
    if (frameOverlay == nullptr) return;
    // s runs from 1 at phase 0 to 0 at pi; e.g. at pi/2 s is 0.5 and the frame's scale is 1.11.
    const float s = (std::cos(pulsePhase) + 1.0f) * 0.5f;
    const float v = kFrameScaleAtRest * s + kFrameScaleDrawnIn * (1.0f - s);
    frameOverlay->SetScale({v, v});
}

void cCutscene::SetPictureAlpha(float alpha) {
    // Only the picture fades; the black overlay and the frame keep their alpha throughout.
    if (picture != nullptr) picture->Sprite().emissive.a = alpha;
}

void cCutscene::ShowPictures(bool shown) {
    for (cUIImage* image : {picture, frameOverlay, blackOverlay}) {
        if (image != nullptr) image->SetVisible(shown);
    }
    // Showing never brings the caption back by itself; the words appear only through ShowCaption
    // in the phase updates.
    if (caption && !shown) caption->Hide();
}

void cCutscene::ShowCaption(std::size_t framing, float alpha) {
    if (!caption) return;
    // An index past the captions, as when Build was given fewer captions than framings, shows no
    // words.
    caption->Show(framing < captions.size() ? captions[framing] : std::string(), alpha);
}

// The level behind the story stays drawn under the black overlay; its large
// baked scenery is hidden so that it costs nothing meanwhile.
void cCutscene::ShowDecorationBatches(bool shown) {
    for (Engine::cModelGfxCmp* model : cDecorationBatches::Instance().Models()) {
        if (model != nullptr) model->visible = shown;
    }
    // The flag lets Destroy undo the hiding when a story ends early.
    batchesHidden = !shown;
}

// ---- Phases ----------------------------------------------------------------------

void cCutscene::FadeInEnter() {
    ShowPictures(true);
    // The picture starts transparent, so the first frame shows only the black overlay and the
    // frame.
    SetPictureAlpha(0.0f);
    // Reset because fade-out uses the same duration and timer.
    fadeDuration = kFadeDuration;
    fadeTimer = 0.0f;
    ShowDecorationBatches(false);
}

// A square law: a quarter of the way in at half time.
void cCutscene::FadeInUpdate(float dt) {
    fadeTimer += dt;
    // Clamped so a last step that overshoots still gives alpha 1; the unclamped timer is what
    // FadedIn tests.
    const float share = std::min(1.0f, fadeTimer / fadeDuration);
    SetPictureAlpha(share * share);
    // The first framing's words fade in together with the picture.
    ShowCaption(sectionIndex, share * share);
}

void cCutscene::HoldEnter() {
    advance = false;
    // Starting from skipAsked means an earlier skip ends the story at the first check of this
    // rest, before any input.
    lastSection = skipAsked;
    holdTimer = 0.0f;
}

void cCutscene::HoldUpdate(float dt) {
    // A held button counts on every frame it is down. holdTimer grows only after the check, so the
    // timeout fires on the update after it reaches 5 s.
    if (Engine::cMouseState::Instance().IsButtonDown(kLeftButton) || holdDuration <= holdTimer) {
        // sections leaves out the first framing, so sectionIndex equals its size at the last
        // framing; e.g. with three Sections, sections has two entries and the rest at index 2 is
        // the last.
        if (sectionIndex == sections.size()) {
            lastSection = true;
        } else {
            advance = true;
        }
    }
    ShowCaption(sectionIndex, 1.0f);
    holdTimer += dt;
}

void cCutscene::HoldExit() {
    if (picture == nullptr) return;
    // The next move starts from the pose the picture really has, not from a remembered target.
    from.position = {picture->posX, picture->posY};
    from.scale = {picture->scaleX, picture->scaleY};
}

void cCutscene::MoveEnter() {
    moveDuration = kMoveDuration;
    moveTimer = 0.0f;
}

void cCutscene::MoveUpdate(float dt) {
    moveTimer += dt;
    // Clamped so the last frame lands on the framing even when the timer overshoots.
    const float t = std::min(1.0f, moveTimer / moveDuration);
    // The words of the framing left fade out over the first half, the next framing's fade in over the second.
    if (t < 0.5f) {
        // E.g. at t = 0.25 the leaving words show at 0.5, at t = 0.75 the arriving words at 0.5;
        // at exactly t = 0.5 the next framing's words start at 0.
        ShowCaption(sectionIndex, 1.0f - 2.0f * t);
    } else {
        ShowCaption(sectionIndex + 1, 2.0f * t - 1.0f);
    }
    // The words still cross-fade without a picture; the guard only stops the pose.
    if (picture == nullptr || sectionIndex >= sections.size()) return;
    // Because sections leaves out the first framing, this entry is the framing after the one being
    // left.
    const Framing& target = sections[sectionIndex];
    picture->SetPosition({Lerp(from.position.x, target.position.x, t), Lerp(from.position.y, target.position.y, t)});
    picture->SetScale({Lerp(from.scale.x, target.scale.x, t), Lerp(from.scale.y, target.scale.y, t)});
}

// Incremented on exit, not on entry, so during the move sectionIndex still names the framing being
// left.
void cCutscene::MoveExit() { ++sectionIndex; }

void cCutscene::FadeOutEnter() {
    // The fade clock runs down from full, mirroring the fade-in.
    fadeTimer = kFadeDuration;
    fadeDuration = kFadeDuration;
}

void cCutscene::FadeOutUpdate(float dt) {
    fadeTimer -= dt;
    const float share = std::max(0.0f, fadeTimer / fadeDuration);
    SetPictureAlpha(share * share);
    // The last framing's words fade out together with the picture.
    ShowCaption(sectionIndex, share * share);
}

void cCutscene::FadeOutExit() {
    // finished is set only here, so a story destroyed midway never reports Finished.
    finished = true;
    ShowDecorationBatches(true);
    ShowPictures(false);
}

// ---- Transitions -----------------------------------------------------------------

bool cCutscene::FadedIn() { return fadeDuration <= fadeTimer; }
bool cCutscene::LastSectionAsked() { return lastSection; }
// By the time this is true, the clamped update has already posed the framing exactly.
bool cCutscene::MoveDone() { return moveDuration <= moveTimer; }
bool cCutscene::AdvanceAsked() { return advance; }
bool cCutscene::FadedOut() { return fadeTimer <= 0.0f; }

}  // namespace Game
