#include "career/frontend/power_ups.hpp"

void PowerUpsHandler::StopPowerupUTimerRoutine() {}
void SurpriseOfferManager::OnCreate() { instance = this; }

COMPONENT(PowerUpsHandler, Component);
COMPONENT(SurpriseOfferManager, Component, FIELDS(collisionPowerups));
