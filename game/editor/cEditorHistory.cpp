/*
 * Keeps two stacks of level snapshots. Undo and Redo each pop one stack and push the level passed
 * in onto the other under the same step name, so alternating calls walk back and forth.
 */
#include "game/editor/cEditorHistory.h"

namespace Game {

void cEditorHistory::Record(const cEditorLevel& before, const std::string& what) {
    undo.push_back({before, what});
    if (undo.size() > kDepth) undo.pop_front();
    // A fresh edit branches the history, so earlier redo steps no longer apply.
    redo.clear();
}

std::optional<cEditorLevel> cEditorHistory::Undo(const cEditorLevel& now) {
    if (undo.empty()) return std::nullopt;
    Step step = std::move(undo.back());
    undo.pop_back();
    redo.push_back({now, step.what});
    return std::move(step.level);
}

std::optional<cEditorLevel> cEditorHistory::Redo(const cEditorLevel& now) {
    if (redo.empty()) return std::nullopt;
    Step step = std::move(redo.back());
    redo.pop_back();
    undo.push_back({now, step.what});
    return std::move(step.level);
}

void cEditorHistory::Clear() {
    undo.clear();
    redo.clear();
}

}  // namespace Game
