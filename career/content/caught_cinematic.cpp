#include "career/content/caught_cinematic.hpp"

void RobbersCatchPlayerCinematic::ReviveGamePlay() {}
void RobbersCatchPlayerCinematic::UpdateEnemiesMesh(bool) {}
void FootstepsDisable::OnCreate() { instance = this; }
void FootstepsDisable::FootstepTutDisable() {}

COMPONENT(RobbersCatchPlayerCinematic, Component,
          FIELDS(robberFailCinematicIndex, parvoCaughtDialogues, dunskCaughtDialogues, parvoLaugh, dunskLaugh,
                 parvoAgent, dunskAgent),
          ACTIONS(ReviveGamePlay));
COMPONENT(RobberRevivePositionHandler, Component, FIELDS(revivePosition));
COMPONENT(FootstepsDisable, Component);
