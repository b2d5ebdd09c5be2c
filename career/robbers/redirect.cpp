#include "career/robbers/redirect.hpp"

void AutoDestroyUpdated::DestroyMyself() {}

COMPONENT(RedirectToMe, WayPoint, FIELDS(redirectNeighborIndex, redirectForFinalCinematic, shouldLevelComplete));
COMPONENT(AutoDestroyUpdated, Component, ACTIONS(DestroyMyself));
