#pragma once

#include "party/minigame.hpp"

class ParachuteSpawnManager;

class GameManager_SkyDive : public MiniGame::GameManager {
public:
    static inline Ref<GameManager_SkyDive> instance;

    Ref<Transform> wallHeight;  // whoever glides below it outside the arena has lost
    Ref<Transform> parachuteCollectHeight;
    Ref<Slider> altitudeSlider, parachuteDistanceSlider;
    Ref<GameObject> restartButton;
    Ref<Transform> landingArea;
    List<Ref<GameObject>> landingPoints;
    Ref<GameObject> aircraft;
    Ref<ParachuteSpawnManager> parachuteSpawnManager;
    bool moveItems = false;

    void TapToPlay();
    void AircraftOff();
    // One frame's descent of something that hangs in the sky until play starts.
    void Sink(Transform& item, float speed) const;

private:
    void OnCreate() override;
    void OnStart() override;
};
