#pragma once

#include "party/minigames/Slap/slap_game_manager.hpp"

// The player's turn: a needle sweeps to and fro over the slider until a finger touches the screen. The nearer the
// middle it stops, the harder the slap.
class HitMeter : public Component {
public:
    Ref<Slider> slider;
    float moveSpeed = 1.2f;  // slider units a second
    bool isTouchingScreen = false;
    RoutineHandle startMeterCorroutine;
    Ref<SlapGameManager> slapGameManager;

    // Every value has a band; a fraction takes the nearest.
    static SlapGameManager::PlayerSlapPower BandOf(float value);

    void StartMeter();
    void StopMeter() { startMeterCorroutine.Stop(); }
    void SlapPowerCheck(float value);
    float DamageCalulator(float temp) const;

private:
    void OnEnable() override;
    void OnStart() override { slapGameManager = SlapGameManager::instance; }

    Routine _StartMeter();
};
