#pragma once
// DebugText: how the developer tools write numbers and read them back.
//
// The console's overlay and the watch panels show numbers either to a number
// of significant digits (the stream's general notation: 59.9, 0.0167,
// 1.23e+03) or with a fixed number of decimals. Typed numbers are read the
// way the game reads every number, by stream extraction of the text's start
// ("12abc" reads 12); a text that does not begin with a number is no number.

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// value in general notation with at most digits significant digits.
std::string SignificantText(double value, int digits);
// value in fixed notation with decimals digits after the point.
std::string FixedText(double value, int decimals);

// The integer or float at the start of text (after blanks), or nothing.
std::optional<int32_t> ReadInteger(const std::string& text);
std::optional<float> ReadFloat(const std::string& text);

// text with A to Z turned into a to z and every other character kept.
std::string LowerAsciiLetters(std::string text);

}  // namespace Engine
