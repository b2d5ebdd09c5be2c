#include "career/level/hud/level_screens.hpp"

void ReviveScreen::Revive() {}

COMPONENT(LevelBasedUI, Component);
COMPONENT(PauseScreen, Component);
COMPONENT(ReviveScreen, Component, ACTIONS(Revive));
