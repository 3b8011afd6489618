#pragma once
// cHintBook: the words of the first-time hints of play, read from
// "Hints.xml" in the game's XML folder:
//
//   <Hints>
//     <Hint name="Walk" text="{Walk} walk the kid"/>
//     <Hint name="Slash" text="Hold {Slash} and sweep the fairy through a ghost"/>
//   </Hints>
//
// name is the hint's name in play and in the player's record of hints seen;
// text its words with the placeholders of HintText. A missing or broken file
// is one log line and an empty book: play then shows no hints. A hint without
// a name or words, a name given twice or an unknown placeholder is logged and
// the line left out (the first of two names stays).

#include <map>
#include <string>
#include <vector>

#include "game/states/HintText.h"

namespace Game {

class cHintBook {
public:
    static constexpr const char* kFile = "GameData/XML_Game/Hints.xml";

    // Reads the file over whatever the book held; false (logged) when it cannot be read.
    bool Read(const std::string& path = kFile);

    // The hint's words, or null when the book has no such hint.
    const std::vector<HintPiece>* Find(const std::string& name) const;
    std::size_t Size() const { return hints.size(); }
    const std::map<std::string, std::vector<HintPiece>>& All() const { return hints; }

private:
    bool ReadHint(const char* name, const char* text, const std::string& path);

    std::map<std::string, std::vector<HintPiece>> hints;
};

}  // namespace Game
