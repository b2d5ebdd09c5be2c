#pragma once

#include "engine/game.hpp"

// The state that a bot wants to be in; the transitions of its state machine compare against it.
ENUM(NpcStates, Static, Patrolling, Running, Falling, Win, Lose, Chase, Scouting, Attacking);
