#pragma once

#include "tests/players/hands.hpp"

// The career as a scripted player plays it: from the start-up through the career menu to a level, and the moves
// that a level's solution is made of. All of them act only through touches and keys.
namespace career {

// Plays the start-up with the career's first-run tutorials marked done, picks the career, and opens that level from
// the career menu through its objective screen and Continue.
void OpenLevel(Driver& game, int episode, int level);
// Marks the first-run story and tutorials of the career as seen.
void MarkFirstRunDone();

// Whether a career level is being played, and how it ended: at its level-complete or level-fail screen.
bool InLevel();
bool AtLevelComplete();
bool AtLevelFail();

}  // namespace career
