#pragma once
// cFirstTimeHints: the hints play shows the first time the player meets a
// thing (walking, slashing, a key, a bomb ...), one at a time, in one line
// at the bottom of the screen (cHintLine) with the words of "Hints.xml"
// (cHintBook).
//
// Play tells what the kid meets (Meet, with the test that says the thing is
// done); a hint the player has seen, or one the book lacks, is let go, and
// one met while another shows waits its turn. A hint shown is marked seen
// in the player's data at once (cHintStore, whose save never waits for the
// disk), so each is shown once per player, whether or not it was finished.
// It stays at least kLeastSeconds, long enough to read, and goes as soon as
// its thing is done after that, or after kMostSeconds whatever happens.
// Only play's own frames count: while the caller says the line may not
// show (an intro cutscene, the pause menu, a camera shot, the end of a
// run), it is hidden and its clock stops. With the hints switched off in
// the options nothing is met and a hint on show goes at once.

#include <deque>
#include <functional>
#include <string>

#include "game/states/cHintBook.h"
#include "game/states/cHintLine.h"

namespace Game {

class cFirstTimeHints {
public:
    static constexpr float kLeastSeconds = 3.0f;
    static constexpr float kMostSeconds = 10.0f;
    using Done = std::function<bool()>;

    // Reads the book and makes the line; a book that cannot be read leaves play without hints.
    void Build(const std::string& book = cHintBook::kFile);
    void Forget();

    // Whether meeting the hint's thing now would show it (sooner or later).
    bool Wants(const std::string& hint) const;
    void Meet(const std::string& hint, Done done);
    // Once a frame; may_show is false outside play's own frames.
    void Update(float dt, bool may_show);

    // The hint on show or waiting to show again; "" for none.
    const std::string& Current() const { return current; }
    bool AnyLeft() const;
    const cHintLine& Line() const { return line; }

private:
    struct Met {
        std::string hint;
        Done done;
    };
    static bool SwitchedOn();
    void ShowNext();
    void Drop();

    cHintBook book;
    cHintLine line;
    std::deque<Met> waiting;
    std::string current;
    Done current_done;
    float shown_for = 0.0f;
    bool done = false;
};

}  // namespace Game
