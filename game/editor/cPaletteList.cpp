/*
 * Holds labels with a current index counted from 1. Wrapped folds any integer into 1..Count; Step
 * and Window go through it, and Label and Select check that same range.
 */
#include "game/editor/cPaletteList.h"

namespace Game {

namespace {

const std::string kNone;

}  // namespace

int cPaletteList::Wrapped(int i) const {
    const int count = Count();
    // The double modulo handles negatives: with 34 entries, 0 wraps to 34 and 35 wraps to 1. The
    // list must not be empty, since Count 0 would divide by zero.
    return ((i - 1) % count + count) % count + 1;
}

void cPaletteList::Step(int steps) {
    if (!labels.empty()) index = Wrapped(index + steps);
}

bool cPaletteList::Select(int new_index) {
    if (new_index < 1 || new_index > Count()) return false;
    index = new_index;
    return true;
}

const std::string& cPaletteList::Current() const { return Label(Index()); }

const std::string& cPaletteList::Label(int i) const {
    return i >= 1 && i <= Count() ? labels[static_cast<std::size_t>(i - 1)] : kNone;
}

std::array<std::string, cPaletteList::kWindow> cPaletteList::Window() const {
    std::array<std::string, kWindow> window;
    if (labels.empty()) return window;
    const int half = kWindow / 2;
    for (int offset = -half; offset <= half; ++offset) {
        // A short list shows each entry once, around the current one.
        if (Count() < kWindow && (offset < -(Count() - 1) / 2 || offset > Count() / 2)) continue;
        window[static_cast<std::size_t>(offset + half)] = Label(Wrapped(index + offset));
    }
    return window;
}

}  // namespace Game
