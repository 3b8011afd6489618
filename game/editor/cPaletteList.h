#pragma once
// cPaletteList: one list the scene editor's wheel walks through (the 34
// entity kinds, the decorations, the floor tiles, the billboards), with its
// current entry numbered from 1. The wheel steps one entry at a time and wraps
// from the last to the first and back. The palette label shows five entries
// centred on the current one, wrapping the same way; a list shorter than five
// shows the entries it has once and leaves the rest of the window blank.

#include <array>
#include <string>
#include <vector>

namespace Game {

class cPaletteList {
public:
    static constexpr int kWindow = 5;

    cPaletteList() = default;
    explicit cPaletteList(std::vector<std::string> entry_labels) : labels(std::move(entry_labels)) {}

    // Moves by steps (positive forward), wrapping; nothing for an empty list.
    void Step(int steps);
    // Makes index current when it is in the list; false, changing nothing, when it is not.
    bool Select(int index);

    // The current index from 1; 0 for an empty list.
    int Index() const { return labels.empty() ? 0 : index; }
    int Count() const { return static_cast<int>(labels.size()); }
    bool Empty() const { return labels.empty(); }
    // The current entry's label; empty for an empty list.
    const std::string& Current() const;
    // The label of entry i (from 1); empty outside the list.
    const std::string& Label(int i) const;
    // Index - 2 to index + 2, wrapped; the middle one is the current entry.
    std::array<std::string, kWindow> Window() const;

private:
    // i wrapped into 1 .. Count().
    int Wrapped(int i) const;

    std::vector<std::string> labels;
    int index = 1;
};

}  // namespace Game
