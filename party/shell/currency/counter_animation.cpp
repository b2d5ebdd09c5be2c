/*
 * Lets a counter catch up with a balance that is already stored. Gain and Spend send off
 * particles, then CountLater moves the shown number in equal steps, and a final ShowBalance
 * settles it on the stored amount. The coin counter drives this from two static events while it is
 * enabled.
 */
#include "party/shell/currency/counter_animation.hpp"

#include "party/shell/sound/sound_manager.hpp"
#include "services/prefs/preference_handler.hpp"

void CounterAnimation::ShowBalance() {
    shown_ = Balance();
    Counter()->text = std::to_string(shown_);
}

void CounterAnimation::Gain(int amount, Vec3 from, float soundDelay) {
    particleImage->attractor = target;
    particleImage->transform->SetPosition(from);
    PlayParticles(particleImage);
    Tween::After(this, 0.3f, [] { MiniGame::SoundManager::InvokeStopSound("Coins"); });
    Tween::After(this, soundDelay, [] { MiniGame::SoundManager::InvokePlaySound("Coins"); });
    CountLater(amount, 1.3f);
}

void CounterAnimation::Spend(int amount, Ref<Transform> to) {
    DeductionparticleImage->attractor = to;
    DeductionparticleImage->transform->SetPosition(target->Position());
    PlayParticles(DeductionparticleImage);
    Tween::After(this, 0.3f, [] { MiniGame::SoundManager::InvokePlaySound("Coins"); });
    Tween::After(this, 1, [] { MiniGame::SoundManager::InvokeStopSound("ButtonClick"); });
    CountLater(-amount, 0.5f);
}

void CounterAnimation::CountLater(int amount, float delay) {
    // Whole division drops the remainder: 50 over 20 steps gives 2 a step, 40 in all, and
    // ShowBalance adds the last 10. An amount below maxCoins gives 0, so the number jumps at the
    // end.
    const int unit = maxCoins > 0 ? amount / maxCoins : 0;
    Tween::After(this, delay, [this, unit] { Run(Count(unit)); });
}

Routine CounterAnimation::Count(int unit) {
    // Stops at the balance, which an overlapping count may already have reached.
    for (int step = 0; step < maxCoins && shown_ != Balance(); ++step) {
        shown_ += unit;
        Counter()->text = std::to_string(shown_);
        co_yield Seconds(0.001f);
    }
    ShowBalance();
}

COMPONENT(CounterAnimation, AnimationManager, FIELDS(target, maxCoins, particleImage, DeductionparticleImage));

void CoinsAnimationManger::OnEnable() {
    // Picks up changes made while the counter was disabled and not listening.
    ShowBalance();
    AnimateCoins.Add(this, &CoinsAnimationManger::AnimateCoin);
    DeductCoinsAnimation.Add(this, &CoinsAnimationManger::DeductionCoin);
}

void CoinsAnimationManger::OnDisable() {
    // The events are static and outlive this counter, so it must leave them.
    AnimateCoins.RemoveAll(this);
    DeductCoinsAnimation.RemoveAll(this);
}

int CoinsAnimationManger::Balance() const { return PreferenceHandler::Currency.Get(); }

COMPONENT(CoinsAnimationManger, CounterAnimation, FIELDS(coinUIText));
