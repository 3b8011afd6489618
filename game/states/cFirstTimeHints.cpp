/*
 * Shows first-time hints one at a time. Meet queues a hint with its done test when Wants accepts
 * it. Update, called each frame, moves the front of the queue into current through ShowNext, which
 * marks it seen at once. It then shows the book's words on the line and lets Drop remove the hint
 * after the least time once its test has passed, or after the most time. The queue, the hint on
 * show, its test and its clock are shared by these methods. Build must run before Update, because
 * Update reads the hint's words from the book.
 */
#include "game/states/cFirstTimeHints.h"

#include "app/cUserSettings.h"
#include "engine/core/cLog.h"
#include "game/data/cHintStore.h"

namespace Game {

void cFirstTimeHints::Build(const std::string& path) {
    // Forget comes first, so a rebuild starts with an empty queue and no hint on show.
    Forget();
    book.Read(path);
    line.Build();
}

void cFirstTimeHints::Forget() {
    line.Forget();
    waiting.clear();
    current.clear();
    current_done = nullptr;
}

bool cFirstTimeHints::SwitchedOn() { return cUserSettings::Instance().Options().hints; }

bool cFirstTimeHints::Wants(const std::string& hint) const {
    // A hint is refused while hints are switched off, when the book has no entry for it, or when
    // the player has already seen it.
    if (!SwitchedOn() || book.Find(hint) == nullptr || cHintStore::Instance().IsSeen(hint)) return false;
    if (hint == current) return false;
    for (const Met& met : waiting) {
        if (met.hint == hint) return false;
    }
    return true;
}

bool cFirstTimeHints::AnyLeft() const {
    if (!SwitchedOn()) return false;
    for (const auto& [hint, pieces] : book.All()) {
        if (!cHintStore::Instance().IsSeen(hint)) return true;
    }
    return false;
}

void cFirstTimeHints::Meet(const std::string& hint, Done test) {
    if (Wants(hint)) waiting.push_back({hint, std::move(test)});
}

void cFirstTimeHints::Update(float dt, bool may_show) {
    if (!SwitchedOn()) {
        waiting.clear();
        if (!current.empty()) Drop();
        return;
    }
    if (!may_show) {
        // Returning here, before shown_for grows, stops the hint's clock while it is hidden.
        line.Hide();
        return;
    }
    if (current.empty()) ShowNext();
    if (current.empty()) return;
    if (!line.Showing()) line.Show(*book.Find(current));
    shown_for += dt;
    // done latches: once the test has passed, a later failure does not undo it. For example, a
    // test that passes at 1 s lets the hint go at 3 s, when kLeastSeconds is reached.
    done = done || (current_done && current_done());
    if ((done && shown_for >= kLeastSeconds) || shown_for >= kMostSeconds) {
        Drop();
        return;
    }
    line.Update();
}

void cFirstTimeHints::ShowNext() {
    if (waiting.empty()) return;
    current = waiting.front().hint;
    current_done = std::move(waiting.front().done);
    waiting.pop_front();
    shown_for = 0.0f;
    done = false;
    // The hint is marked seen when it is taken from the queue, not when it ends, so a hint cut
    // short is not shown again.
    cHintStore::Instance().MarkSeen(current);
    Engine::LogEngine("Hints: shows \"" + current + "\"");
}

void cFirstTimeHints::Drop() {
    Engine::LogEngine("Hints: \"" + current + "\" goes");
    line.Hide();
    current.clear();
    current_done = nullptr;
}

}  // namespace Game
