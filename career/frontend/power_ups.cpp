#include "career/frontend/power_ups.hpp"

void PowerUpsHandler::StopPowerupUTimerRoutine() {}
void SurpriseOfferManager::OnCreate() { instance = this; }

void SurpriseOfferManager::FeatureButtonInteractableOff() {
    for (const auto& button : featureButtons)
        if (button) button->interactable = false;
}

void SurpriseOfferManager::FeatureButtonInteractableOn() {
    for (const auto& button : featureButtons)
        if (button) button->interactable = true;
}

COMPONENT(PowerUpsHandler, Component);
COMPONENT(SurpriseOfferManager, Component, FIELDS(collisionPowerups, featureButtons));
