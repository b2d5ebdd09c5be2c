#pragma once

#include "engine/game.hpp"

// The power-up features; their names are also analytics names.
ENUM(FeatureEnum, Glue, Antigravity, Chicken, Plunger, SeeThroughGlass);

// The level's power-up boxes and their automatic offer.
class PowerUpsHandler : public Component {
public:
    // In episode 1 while power-up boxes are off, stops the offer's timer.
    void StopPowerupUTimerRoutine();
};

// The power-up features in a level and the HUD's stack of their buttons.
class SurpriseOfferManager : public Component {
public:
    static inline Ref<SurpriseOfferManager> instance;

    Ref<GameObject> collisionPowerups;
    // The HUD's feature buttons, most recent last; -1 stands for the booster's.
    List<int> FeatureStackButtons;
    List<Ref<Button>> featureButtons;

    void FeatureButtonInteractableOff();
    void FeatureButtonInteractableOn();

private:
    void OnCreate() override;
};
