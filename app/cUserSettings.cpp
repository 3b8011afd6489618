/*
 * Keeps the player's options: Load resets every value to its default, reads the shipped file's
 * switches, then reads the player's file over them. The player's window and sound values wait in
 * choices until start-up asks through ReadWindowOver and ApplySound; everything else lands in
 * options, cGameData or cControls at once. Each Remember method stores one value and calls Save,
 * which edits the player's Settings element in place, or writes a new Config document, through
 * WriteOptions.
 */
#include "app/cUserSettings.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <locale>
#include <sstream>
#include <system_error>

#include "app/Settings.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/XdgFolders.h"
#include "engine/core/cLog.h"
#include "engine/core/cXmlFile.h"
#include "game/data/cControls.h"
#include "game/data/cGameData.h"

namespace Game {

namespace {

// Shared by reading and writing, so a saved percent is read back under the same name.
constexpr const char* kDamageTaken = "DamageTaken";
constexpr const char* kPointerSpeed = "PointerSpeed";

// ---- Reading one value ------------------------------------------------------------
// Each reader gives nothing for an absent attribute, and nothing with a log
// line for one whose text makes no sense.

void LogLeftOut(const std::string& file, const char* name, const char* text, const char* expected) {
    Engine::LogError(file + ": " + name + "=\"" + text + "\" is not " + expected + "; it is left out");
}

// Only the exact lower-case words count: "True" or "1" is logged and left out.
std::optional<bool> BoolAttribute(const tinyxml2::XMLElement& element, const char* name, const std::string& file) {
    const char* text = element.Attribute(name);
    if (text == nullptr) return std::nullopt;
    const std::string word(text);
    if (word == "true" || word == "false") return word == "true";
    LogLeftOut(file, name, text, "true or false");
    return std::nullopt;
}

std::optional<unsigned> SideAttribute(const tinyxml2::XMLElement& element, const char* name, const std::string& file) {
    const char* text = element.Attribute(name);
    if (text == nullptr) return std::nullopt;
    // The side is read as a long long so that "-1" or a huge number is refused by the range check
    // instead of wrapping into an unsigned.
    std::istringstream stream(text);
    // The classic locale keeps the parse independent of the player's locale, so digit grouping or
    // a comma decimal point cannot change the number.
    stream.imbue(std::locale::classic());
    long long side = 0;
    if (stream >> side && side >= 0 && side <= kMaxWindowSide && IsSaneSide(static_cast<unsigned>(side))) {
        return static_cast<unsigned>(side);
    }
    LogLeftOut(file, name, text, "a window side of 1 to 16384 pixels");
    return std::nullopt;
}

// Four digits are finer than any slider; more would write 0.3 as 0.30000001.
std::string VolumeText(float volume) {
    char text[16];
    // The volume 0.3f is stored as 0.30000001192...; with four significant digits it prints as
    // "0.3", and 1 prints as "1". Values from 0 to 1 fit the buffer.
    std::snprintf(text, sizeof text, "%.4g", static_cast<double>(volume));
    return text;
}

std::optional<float> VolumeAttribute(const tinyxml2::XMLElement& element, const char* name, const std::string& file) {
    const char* text = element.Attribute(name);
    if (text == nullptr) return std::nullopt;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    float volume = 0.0f;
    // isfinite turns away "nan" and "inf", which would pass no range test of their own.
    if (stream >> volume && std::isfinite(volume) && volume >= 0.0f && volume <= 1.0f) return volume;
    LogLeftOut(file, name, text, "a volume from 0 to 1");
    return std::nullopt;
}

std::optional<eGraphicsQuality> QualityAttribute(const tinyxml2::XMLElement& element, const char* name,
                                                 const std::string& file) {
    const char* text = element.Attribute(name);
    if (text == nullptr) return std::nullopt;
    if (const std::optional<eGraphicsQuality> quality = QualityNamed(text)) return quality;
    LogLeftOut(file, name, text, "low, medium or high");
    return std::nullopt;
}

std::optional<int> ScaleAttribute(const tinyxml2::XMLElement& element, const char* name, const std::string& file) {
    const char* text = element.Attribute(name);
    if (text == nullptr) return std::nullopt;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    int percent = 0;
    // eof() refuses trailing text such as "75%". A value survives only when clamping leaves it as
    // it is: a percent below the range is raised by the clamp, differs from what was read, and is
    // refused.
    if (stream >> percent && stream.eof() && percent == ClampRenderScale(percent)) return percent;
    LogLeftOut(file, name, text, "a render scale of 50 to 100 per cent");
    return std::nullopt;
}

// One of the steps an options button cycles through, in per cent.
template <std::size_t N>
std::optional<int> StepAttribute(const tinyxml2::XMLElement& element, const char* name, const std::string& file,
                                 const int (&steps)[N], const char* expected) {
    const char* text = element.Attribute(name);
    if (text == nullptr) return std::nullopt;
    // The text must equal a step's decimal form exactly: "75" matches the 75 step, "075" or " 75"
    // matches none.
    for (const int step : steps) {
        if (std::to_string(step) == text) return step;
    }
    LogLeftOut(file, name, text, expected);
    return std::nullopt;
}

template <typename T>
void Take(const std::optional<T>& value, T& into) {
    // An absent value leaves the target untouched; this is how the player's file overrides only
    // what it names.
    if (value) into = *value;
}

bool FileExists(const std::string& path) {
    // The error_code form never throws; a path that cannot be checked counts as absent.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

// ---- Loading ------------------------------------------------------------------------

std::string cUserSettings::DefaultPath() {
    const std::string config = Engine::XdgConfigHome();
    // With no config home the path is empty: ReadPlayerFile skips the player's file and Save
    // returns false without a log line.
    return config.empty() ? std::string() : config + "/brambleby/settings.xml";
}

void cUserSettings::Load(const std::string& shipped_path, const std::string& new_player_path) {
    // Everything is reset before reading, so a second Load keeps nothing from the first, and a
    // file without an attribute leaves that value at its default.
    options = PlayerOptions{};
    choices = PlayerChoices{};
    cControls::Instance().Reset();
    cGameData::Instance().damage_taken_percent = 100;
    cGameData::Instance().pointer_speed_percent = 100;
    player_path = new_player_path;
    Engine::cXmlFile shipped(shipped_path);
    // An unreadable shipped file leaves the defaults without a log line here.
    if (tinyxml2::XMLElement* settings = shipped.IsOpen() ? FindSettingsElement(shipped) : nullptr) {
        ReadSwitches(*settings, shipped_path);
    }
    ReadPlayerFile();
}

void cUserSettings::ReadSwitches(const tinyxml2::XMLElement& settings, const std::string& file) {
    Take(BoolAttribute(settings, "VSync", file), options.vsync);
    Take(BoolAttribute(settings, "PauseOnFocusLoss", file), options.pause_on_focus_loss);
    Take(BoolAttribute(settings, "MuteOnFocusLoss", file), options.mute_on_focus_loss);
    Take(BoolAttribute(settings, "Hints", file), options.hints);
}

void cUserSettings::ReadPlayerFile() {
    // A missing player's file is the ordinary first run and is not logged; only a present but
    // unreadable one is.
    if (player_path.empty() || !FileExists(player_path)) return;
    Engine::cXmlFile file(player_path);
    tinyxml2::XMLElement* settings = file.IsOpen() ? FindSettingsElement(file) : nullptr;
    if (settings == nullptr) {
        Engine::LogError("the player's settings " + player_path +
                         " cannot be read (not XML with a Settings element); the shipped settings are used");
        return;
    }
    ReadSwitches(*settings, player_path);
    // Assigned, not taken: an attribute the file lacks leaves the choice empty, and start-up then
    // keeps its own value.
    choices.width = SideAttribute(*settings, "width", player_path);
    choices.height = SideAttribute(*settings, "height", player_path);
    choices.fullscreen = BoolAttribute(*settings, "fullscreen", player_path);
    choices.muted = BoolAttribute(*settings, "Mute", player_path);
    choices.music_volume = VolumeAttribute(*settings, "MusicVolume", player_path);
    choices.effects_volume = VolumeAttribute(*settings, "EffectsVolume", player_path);
    ReadGraphics(*settings);
    if (const std::optional<int> percent = StepAttribute(*settings, kDamageTaken, player_path,
                                                         cGameData::kDamageTakenSteps, "100, 75 or 50 per cent")) {
        cGameData::Instance().damage_taken_percent = *percent;
        Engine::LogEngine("The damage assist: the kid takes " + std::to_string(*percent) + "% of every hit");
    }
    if (const std::optional<int> percent = StepAttribute(*settings, kPointerSpeed, player_path,
                                                         cGameData::kPointerSpeedSteps, "50, 75, 100, 150 or 200 per cent")) {
        cGameData::Instance().pointer_speed_percent = *percent;
    }
    // The controls are read only when the file holds their element; otherwise cControls keeps the
    // reset from Load.
    if (const tinyxml2::XMLElement* controls = settings->FirstChildElement(cControls::kElement)) {
        cControls::Instance().Read(*controls, player_path);
        const std::string changes = cControls::Instance().Changes();
        if (!changes.empty()) Engine::LogEngine("The player's controls: " + changes);
    }
    Engine::LogEngine("The player's settings are read from " + player_path);
}

// Either half of a choice alone is a choice: the other keeps the best picture's value.
void cUserSettings::ReadGraphics(const tinyxml2::XMLElement& settings) {
    const std::optional<eGraphicsQuality> quality = QualityAttribute(settings, "GraphicsQuality", player_path);
    const std::optional<int> scale = ScaleAttribute(settings, "RenderScale", player_path);
    // With neither half present options.graphics stays empty, which is what leaves the choice to
    // the measurement.
    if (!quality && !scale) return;
    // The default-constructed choice supplies the half the file lacks.
    GraphicsChoice choice;
    Take(quality, choice.quality);
    Take(scale, choice.render_scale);
    options.graphics = choice;
}

bool cUserSettings::ReadWindowOver(unsigned& width, unsigned& height, bool& fullscreen) const {
    // Full screen is taken even when the size is not, so a file holding only fullscreen still sets
    // the mode.
    Take(choices.fullscreen, fullscreen);
    // A size is a pair: half of one would make a window nobody chose.
    if (!choices.width || !choices.height) return false;
    width = *choices.width;
    height = *choices.height;
    return true;
}

void cUserSettings::ApplySound() {
    Engine::iSoundManager* sound = Engine::GetSoundManager();
    // Without a sound manager nothing is applied and options keep their defaults.
    if (sound == nullptr) return;
    if (choices.muted) sound->SetMute(*choices.muted);
    if (choices.music_volume) sound->SetGroupVolume(Engine::eSoundGroup::Music, *choices.music_volume);
    if (choices.effects_volume) sound->SetGroupVolume(Engine::eSoundGroup::Effects, *choices.effects_volume);
    // Read back from the sound manager, so options describe the sound actually in effect,
    // including values start-up set that the file did not name.
    options.muted = sound->IsMuted();
    options.music_volume = sound->GetGroupVolume(Engine::eSoundGroup::Music);
    options.effects_volume = sound->GetGroupVolume(Engine::eSoundGroup::Effects);
    if (choices.muted || choices.music_volume || choices.effects_volume) {
        Engine::LogEngine(std::string("Sound as the player left it: ") + (options.muted ? "muted" : "on") +
                          ", music volume " + std::to_string(options.music_volume) + ", effects volume " +
                          std::to_string(options.effects_volume));
    }
}

// ---- Remembering and saving ----------------------------------------------------------

void cUserSettings::StartedWith(unsigned width, unsigned height, bool fullscreen) {
    // Only remembered, not saved: the file is written when the player changes something.
    options.width = width;
    options.height = height;
    options.fullscreen = fullscreen;
}

void cUserSettings::RememberWindowSize(unsigned width, unsigned height) {
    options.width = width;
    options.height = height;
    // A chosen window size is for a window, so full screen is switched off in the same save.
    options.fullscreen = false;
    Save();
}

void cUserSettings::RememberFullscreen(bool on) {
    options.fullscreen = on;
    Save();
}

void cUserSettings::RememberMute(bool muted) {
    options.muted = muted;
    Save();
}

void cUserSettings::RememberMusicVolume(float volume) {
    options.music_volume = volume;
    Save();
}

void cUserSettings::RememberEffectsVolume(float volume) {
    options.effects_volume = volume;
    Save();
}

void cUserSettings::RememberVSync(bool on) {
    options.vsync = on;
    Save();
}

void cUserSettings::RememberHints(bool on) {
    options.hints = on;
    Save();
}

void cUserSettings::RememberGraphics(const GraphicsChoice& choice) {
    options.graphics = choice;
    Save();
}

// The bindings live in cControls; Save writes them from there.
void cUserSettings::RememberControls() { Save(); }

void cUserSettings::RememberDamageTaken(int percent) {
    cGameData::Instance().damage_taken_percent = percent;
    Save();
}

void cUserSettings::RememberPointerSpeed(int percent) {
    cGameData::Instance().pointer_speed_percent = percent;
    Save();
}

bool cUserSettings::Save() const {
    // No path means there is nowhere to write; the false is not logged.
    if (player_path.empty()) return false;
    std::error_code error;
    // Creating the folder first lets the first save succeed on a fresh system where brambleby's
    // config folder does not exist yet.
    std::filesystem::create_directories(std::filesystem::path(player_path).parent_path(), error);
    if (error) {
        Engine::LogError("cannot make the folder of the player's settings " + player_path + ": " + error.message());
        return false;
    }
    // The player's own file, when it reads, keeps what else it holds.
    Engine::cXmlFile existing(player_path);
    // When the player's file parses, only its Settings attributes and Controls element are
    // touched, so anything else it holds survives.
    if (tinyxml2::XMLElement* settings = existing.IsOpen() ? FindSettingsElement(existing) : nullptr) {
        WriteOptions(*settings);
        return existing.Save();
    }
    // A missing or unparsable player's file is replaced whole by a new document: the declaration,
    // a Config root and one Settings child.
    Engine::cXmlFile fresh = Engine::cXmlFile::CreateEmpty(player_path);
    tinyxml2::XMLDocument& document = fresh.Document();
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("Config");
    document.InsertEndChild(root);
    WriteOptions(*root->InsertNewChildElement("Settings"));
    return fresh.Save();
}

void cUserSettings::WriteOptions(tinyxml2::XMLElement& settings) const {
    // The size is written only as a pair of nonzero sides; a run that never learnt its window
    // would otherwise save 0, which the next load would log and leave out.
    if (options.width != 0 && options.height != 0) {
        settings.SetAttribute("width", options.width);
        settings.SetAttribute("height", options.height);
    }
    settings.SetAttribute("fullscreen", options.fullscreen);
    settings.SetAttribute("VSync", options.vsync);
    settings.SetAttribute("Hints", options.hints);
    settings.SetAttribute("Mute", options.muted);
    settings.SetAttribute("MusicVolume", VolumeText(options.music_volume).c_str());
    settings.SetAttribute("EffectsVolume", VolumeText(options.effects_volume).c_str());
    // No graphics attributes are written until a choice exists, so the next start still measures.
    if (options.graphics) {
        settings.SetAttribute("GraphicsQuality", QualityName(options.graphics->quality));
        settings.SetAttribute("RenderScale", options.graphics->render_scale);
    }
    settings.SetAttribute(kDamageTaken, cGameData::Instance().damage_taken_percent);
    settings.SetAttribute(kPointerSpeed, cGameData::Instance().pointer_speed_percent);
    // An existing Controls element is reused, so repeated saves never add a second one.
    tinyxml2::XMLElement* controls = settings.FirstChildElement(cControls::kElement);
    if (controls == nullptr) controls = settings.InsertNewChildElement(cControls::kElement);
    cControls::Instance().Write(*controls);
}

}  // namespace Game
