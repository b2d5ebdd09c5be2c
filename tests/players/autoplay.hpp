#pragma once

#include "tests/players/game_player.hpp"

ENUM(Style, Win, Idle, Monkey);
ENUM(Outcome, None, Win, Lose);

struct Played {
    Outcome outcome = Outcome::None;
    double seconds = 0;
    List<GameName> games;
};

// Each of these boots the game if need be, with the first-run tutorials marked as done.
void OpenMenu(Driver& game);
void OpenPractice(Driver& game, GameName name);
// The same, with revives on and that many lives when `lives` is more than 0, and off otherwise.
void OpenPractice(Driver& game, GameName name, int lives);
// Presses the menu's tournament button. Three games fix the draw.
void EnterTournament(Driver& game, const List<GameName>& draw = {});
// Opens one round of a tournament as if the player had won those before it.
void OpenRound(Driver& game, int round, GameName name);

// Plays until the practice game or the single round is decided, or the tournament's reward panel is up. The monkey
// plays on to the limit. `stop` ends any of them sooner.
Played Autoplay(Driver& game, Style style, float limit = 600, const std::function<bool()>& stop = {});
