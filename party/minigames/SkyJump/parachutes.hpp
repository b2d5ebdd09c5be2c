#pragma once

#include "engine/game.hpp"

class DiverParachute : public Component {
public:
    Ref<GameObject> parachuteBag, parachute;
    bool parachuteOpen = false;

    void OpenCloseParachute(bool open);

protected:
    // Once, and only in free fall.
    void Open();
};

class PlayerParachute : public DiverParachute {
public:
    Ref<GameObject> parachuteButton;

    void ParachuteButton() { parachuteButton->SetActive(true); }
    void OpenPlayerParachute();
};

class AiParachute : public DiverParachute {
public:
    void OpenAIParachute() { Open(); }
};

// The parent of the pick-ups, which sink together.
class ParachuteSpawnManager : public Component {
public:
    float spawnLimitX = 0, spawnLimitZ = 0;
    List<Ref<GameObject>> parachutes;  // those still in play
    float parachuteSpeed = 5;

    Ref<GameObject> ReturnAvailableParachute() const;
    // Scatters a copy of each pick-up within the limits.
    void SpawnParachute();
    void RemoveFromList(Ref<GameObject> pickUp) { parachutes.Remove(pickUp); }

private:
    void OnUpdate() override;
};
