#include "career/core/player/body.hpp"

COMPONENT(PlayerModelController, Component);
