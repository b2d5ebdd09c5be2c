#pragma once

#include "tools/driver/driver.hpp"

// Opens the elimination show as if that round had just been played, with the player through or out.
void OpenRoundResult(Driver& game, int round, bool playerPasses, int lives = 3);
