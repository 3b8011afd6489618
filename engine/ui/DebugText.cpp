/*
 * Formats doubles for the developer tools and reads typed numbers back, each call through a fresh
 * string stream so no precision or notation flag carries over from one call to the next.
 */
#include "engine/ui/DebugText.h"

#include <iomanip>
#include <sstream>

namespace Engine {

namespace {

template <typename Number>
std::optional<Number> ReadNumber(const std::string& text) {
    std::istringstream stream(text);
    Number value{};
    // Extraction fails, and nothing is returned, on a text with no leading number or with one out
    // of range for Number.
    if (!(stream >> value)) return std::nullopt;
    return value;
}

}  // namespace

std::string SignificantText(double value, int digits) {
    std::ostringstream text;
    text << std::setprecision(digits) << value;
    return text.str();
}

std::string FixedText(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::optional<int32_t> ReadInteger(const std::string& text) { return ReadNumber<int32_t>(text); }

std::optional<float> ReadFloat(const std::string& text) { return ReadNumber<float>(text); }

std::string LowerAsciiLetters(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace Engine
