#pragma once

#include "engine/game.hpp"

// How well a bot plays.
ENUM(AiType, strong, weak);
