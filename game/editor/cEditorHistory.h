#pragma once
// cEditorHistory: the scene editor's undo and redo. Each step keeps the level
// as it was before the step and its name ("Move Fence"); undoing hands back
// the level before the last step and keeps the present one for redo, redoing
// the reverse. A new step forgets what could be redone. The history keeps the
// last kDepth steps; the oldest go first. Undo or redo with nothing to undo
// or redo hands back nothing, so the caller changes nothing.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "game/editor/cEditorLevel.h"

namespace Game {

class cEditorHistory {
public:
    static constexpr std::size_t kDepth = 100;

    // Records a step whose level before was before.
    void Record(const cEditorLevel& before, const std::string& what);
    // The level to go back to from now; nothing when no step is left.
    std::optional<cEditorLevel> Undo(const cEditorLevel& now);
    // The level to go forward to from now; nothing when nothing was undone.
    std::optional<cEditorLevel> Redo(const cEditorLevel& now);
    void Clear();

    std::size_t UndoCount() const { return undo.size(); }
    std::size_t RedoCount() const { return redo.size(); }
    // The name of the step Undo would take back; empty when none.
    std::string NextUndo() const { return undo.empty() ? std::string() : undo.back().what; }

private:
    struct Step {
        cEditorLevel level;
        std::string what;
    };
    std::deque<Step> undo;
    std::deque<Step> redo;
};

}  // namespace Game
