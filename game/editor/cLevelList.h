#pragma once
// cLevelList: the editor's open list, the level files of the level folder
// shown a window of lines at a time. One name is current (marked "> "); the
// Up and Down keys and the wheel move it a line, and the window scrolls to
// keep it in view. A click picks the line under the mouse. An empty folder
// shows "(no level files)" and one that cannot be read shows why; neither
// has a current name, so nothing can be opened from them.

#include <optional>
#include <string>
#include <vector>

#include "game/editor/LevelFiles.h"

namespace Game {

class cLevelList {
public:
    static constexpr int kLines = 10;

    // Lists the folder afresh; the first name is current.
    void Fill(const sLevelFolderListing& listing);
    // Moves the current name by steps, stopping at either end.
    void Step(int steps);
    // Makes the name on window line line (from 0) current; false for a line without a name.
    bool PickLine(int line);
    // The current name; nothing for an empty or unreadable folder.
    std::optional<std::string> Current() const;
    // The lines of the window, one name a line, the current one marked.
    std::string Text() const;
    // Line line (from 0) of the window: its name marked when current, or the
    // folder's state on the first line; empty past the end.
    std::string Line(int line) const;
    int CurrentIndex() const { return current; }
    int FirstShown() const { return first; }

private:
    std::vector<std::string> names;
    std::string error;
    int current = 0;
    int first = 0;
};

}  // namespace Game
