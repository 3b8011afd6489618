/*
 * Parses the test and tool options in one left-to-right pass. Each option consumes its values by
 * advancing the index, and the first unknown option or bad value fails with a message for the
 * user. Flags are set directly; options that take one value are first checked against a list, then
 * parsed by kind. ResolveFilesFrom rewrites the relative file names that Parse stored into
 * absolute ones, so it has an effect only after Parse.
 */
#include "app/cLaunchOptions.h"

#include <cmath>
#include <filesystem>
#include <locale>
#include <sstream>

namespace Game {
namespace {

// Reads the whole of text as a T in the classic locale; false on any leftover.
template <typename T>
bool ParseWhole(const std::string& text, T& value) {
    // A leading minus is refused for every type, so no negative seconds, seed or count gets
    // through. Empty text has no value.
    if (text.empty() || text[0] == '-') return false;
    std::istringstream stream(text);
    // The classic locale keeps the decimal point a dot whatever the user's locale, so "0.016"
    // parses the same everywhere.
    stream.imbue(std::locale::classic());
    stream >> value;
    // The next character must be the end of the text, so "60x" or "1.5 " fail; only the whole text
    // read as one number passes.
    return !stream.fail() && stream.peek() == std::char_traits<char>::eof();
}

}  // namespace

bool cLaunchOptions::Parse(const std::vector<std::string>& arguments, std::string& error) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--headless") {
            headless = true;
            continue;
        }
        if (option == "--crash-test") {
            crash_test = true;
            continue;
        }
        if (option == "--screenshot") {
            unsigned frame = 0;
            // Two more arguments are needed, so i + 2 must be a valid index. Frame 0 is refused
            // because frames count from 1.
            if (i + 2 >= arguments.size() || !ParseWhole(arguments[i + 1], frame) || frame == 0) {
                error = "option --screenshot needs a frame number from 1 and a file name";
                return false;
            }
            screenshots.push_back({frame, arguments[i + 2]});
            // Skips the two consumed values; the loop's ++i then moves past the last one.
            i += 2;
            continue;
        }
        if (option == "--level-preview") {
            if (i + 2 >= arguments.size() || arguments[i + 1].empty() || arguments[i + 2].empty()) {
                error = "option --level-preview needs a level name and a file name";
                return false;
            }
            preview_level = arguments[i + 1];
            preview_picture = arguments[i + 2];
            // The preview also schedules its picture at kPreviewFrame and limits the run to that
            // frame, so the run quits after writing it. A --frames given later on the line
            // overrides this limit.
            screenshots.push_back({kPreviewFrame, arguments[i + 2]});
            frames = kPreviewFrame;
            i += 2;
            continue;
        }
        // Every option past this point takes exactly one value. This list must match the branches
        // below, or a new option is refused as unknown.
        if (option != "--fixed-dt" && option != "--seed" && option != "--frames" && option != "--input" &&
            option != "--record" && option != "--state" && option != "--render-profile") {
            error = "unknown option '" + option + "'";
            return false;
        }
        if (i + 1 >= arguments.size()) {
            error = "option " + option + " needs a value";
            return false;
        }
        // ++i consumes the value, so it is not read as an option in the next round.
        const std::string& value = arguments[++i];
        bool ok = true;
        if (option == "--fixed-dt") {
            float seconds = 0.0f;
            ok = ParseWhole(value, seconds) && std::isfinite(seconds) && seconds > 0.0f;
            if (ok) fixed_dt = seconds;
        } else if (option == "--seed") {
            unsigned number = 0;
            ok = ParseWhole(value, number);
            if (ok) seed = number;
        } else if (option == "--frames") {
            // A count of 0 is refused here; frames keeps 0, meaning no limit, only when the option
            // is absent.
            ok = ParseWhole(value, frames) && frames > 0;
        } else if (option == "--state") {
            state_name = value;
        } else if (option == "--record") {
            record_path = value;
        } else if (option == "--render-profile") {
            // An empty profile path is refused, unlike --record, where empty means nothing is
            // recorded.
            ok = !value.empty();
            render_profile_path = value;
        } else {
            // The only name from the list left for this branch is --input.
            input_path = value;
        }
        if (!ok) {
            error = "bad value '" + value + "' for option " + option;
            return false;
        }
    }
    return true;
}

void cLaunchOptions::ResolveFilesFrom(const std::string& working_directory) {
    const auto resolve = [&](std::string& file) {
        // Names starting with '/' are already absolute and are kept. Empty names mean none and
        // stay empty. Otherwise "out.png" with working directory "/work" becomes "/work/out.png".
        if (!file.empty() && file[0] != '/') file = (std::filesystem::path(working_directory) / file).string();
    };
    resolve(input_path);
    resolve(record_path);
    resolve(render_profile_path);
    for (Screenshot& screenshot : screenshots) resolve(screenshot.path);
}

const char* cLaunchOptions::Usage() {
    return "usage: brambleby [--headless] [--fixed-dt SECONDS] [--seed N] [--frames N] [--input FILE] [--record FILE]"
           " [--crash-test]"
           " [--screenshot N FILE] [--state NAME] [--render-profile FILE] [--level-preview LEVEL FILE]\n";
}

}  // namespace Game
