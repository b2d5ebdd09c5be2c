#pragma once

#include "services/ui_widgets/animation_manager.hpp"

// Flies a currency to or from its counter, and runs the counter's number to the new balance.
class CounterAnimation : public AnimationManager {
public:
    Ref<Transform> target;  // the counter's icon
    int maxCoins = 20;      // counting steps
    Ref<Particles> particleImage;
    Ref<Particles> DeductionparticleImage;

protected:
    virtual int Balance() const = 0;
    virtual Ref<Text> Counter() const = 0;

    void ShowBalance();
    void Gain(int amount, Vec3 from, float soundDelay);
    void Spend(int amount, Ref<Transform> to);

private:
    void CountLater(int amount, float delay);
    Routine Count(int unit);

    int shown_ = 0;
};

// The coin counter's flight; "Shell/CoinCounter" is a chip that has it.
class CoinsAnimationManger : public CounterAnimation {
public:
    // Raised once the stored balance has changed, with the amount and where the coins come from or go to.
    static inline Event<int, Vec3> AnimateCoins;
    static inline Event<int, Ref<Transform>> DeductCoinsAnimation;

    Ref<Text> coinUIText;

private:
    void OnEnable() override;
    void OnDisable() override;
    int Balance() const override;
    Ref<Text> Counter() const override { return coinUIText; }

    void AnimateCoin(int amount, Vec3 coinsSpawnPoint) { Gain(amount, coinsSpawnPoint, 0.7f); }
    void DeductionCoin(int amount, Ref<Transform> endPoint) { Spend(amount, endPoint); }
};
