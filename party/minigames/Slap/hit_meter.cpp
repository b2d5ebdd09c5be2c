/*
 * Sweeps the needle and turns the place where it stops into damage and a slap. Each activation
 * starts a new sweep; a touch ends it, lowers the opponent's health, starts the matching slap on
 * SlapGameManager and switches the meter off until the next turn.
 */
#include "party/minigames/Slap/hit_meter.hpp"

#include "party/minigames/Slap/effects.hpp"
#include "party/minigames/Slap/fighters.hpp"

using Power = SlapGameManager::PlayerSlapPower;

namespace {

// Buttons keep their own touches.
bool FingerOnTheStage() {
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return !touch.IsLifted() && !IsOverUi(touch.position); });
}

}  // namespace

// Rounding first closes the gaps between the bands: 44.6 becomes 45 and counts as HIGH.
Power HitMeter::BandOf(float value) {
    const int stop = RoundToInt(value);
    if (stop >= 45 && stop <= 55) return Power::HIGH;
    if ((stop >= 23 && stop <= 44) || (stop >= 56 && stop <= 78)) return Power::MID;
    return Power::LOW;
}

void HitMeter::OnEnable() {
    isTouchingScreen = false;
    StartMeter();
}

void HitMeter::StartMeter() {
    slider->SetValue(slider->min);
    startMeterCorroutine = Run(_StartMeter());
}

Routine HitMeter::_StartMeter() {
    // On the first activation OnStart has yet to set `slapGameManager`, which the next line needs.
    co_yield EndOfFrame();
    slapGameManager->_CameraPanningManager->EnablePlayerCamView(true);
    for (;;) {
        if (FingerOnTheStage()) {
            isTouchingScreen = true;
            SlapPowerCheck(slider->value);
            co_return;
        }
        slider->SetValue(slider->min + PingPong(Time::Now() * moveSpeed, slider->max - slider->min));
        co_yield Seconds(0.01f);
    }
}

void HitMeter::SlapPowerCheck(float value) {
    const float half = slider->max / 2;
    // Folds the far half onto the near one, so 70 of 100 counts as 30. The health must drop before
    // the slap starts, since PlayerSlap tests it for a knockout.
    SlapGameManager::Opponent().MaxHealth -= int(DamageCalulator(value <= half ? value : slider->max - value));
    SlapGameManager& duel = *slapGameManager;
    duel.playerLastSlapPower = BandOf(value);
    switch (duel.playerLastSlapPower) {
        case Power::HIGH: duel.Run(duel._PowerSlap()); break;
        case Power::MID: duel.Run(duel._MidSlap()); break;
        default: duel.Run(duel._NormalSlap()); break;
    }
    SetActive(false);
}

float HitMeter::DamageCalulator(float temp) const {
    // With a maximum of 100 and a power of 40, the edge deals 20 and the middle the full 40.
    return (temp + 50) / slider->max * float(SlapGameManager::Player().MaxPower);
}

COMPONENT(HitMeter, Component, FIELDS(slider, moveSpeed), ACTIONS(StartMeter, StopMeter));
