/*
 * Keeps a copy of the folder's names, a current index and the index of the first name in a window
 * of kLines rows. Step moves the current index and drags the window along. Line and Text render
 * rows relative to first.
 */
#include "game/editor/cLevelList.h"

#include <algorithm>

namespace Game {

void cLevelList::Fill(const sLevelFolderListing& listing) {
    names = listing.names;
    error = listing.error;
    current = 0;
    first = 0;
}

void cLevelList::Step(int steps) {
    if (names.empty()) return;
    // The index is clamped, not wrapped: from index 3 of 5 names, Step(10) lands on 4 and
    // Step(-10) on 0.
    current = std::clamp(current + steps, 0, static_cast<int>(names.size()) - 1);
    if (current < first) first = current;
    // This keeps the current name inside the window. With kLines 10 and current 12, first becomes
    // 3, so indices 3 to 12 are shown.
    if (current >= first + kLines) first = current - kLines + 1;
}

bool cLevelList::PickLine(int line) {
    const int index = first + line;
    if (line < 0 || line >= kLines || index >= static_cast<int>(names.size())) return false;
    current = index;
    return true;
}

std::optional<std::string> cLevelList::Current() const {
    if (names.empty()) return std::nullopt;
    return names[static_cast<std::size_t>(current)];
}

std::string cLevelList::Text() const {
    if (!error.empty() || names.empty()) return Line(0);
    std::string text;
    for (int line = 0; line < kLines && !Line(line).empty(); ++line) text += Line(line) + "\n";
    return text;
}

std::string cLevelList::Line(int line) const {
    if (line == 0 && !error.empty()) return error;
    if (line == 0 && names.empty()) return "(no level files)";
    const int index = first + line;
    if (line < 0 || line >= kLines || index >= static_cast<int>(names.size())) return "";
    return (index == current ? "> " : "  ") + names[static_cast<std::size_t>(index)];
}

}  // namespace Game
