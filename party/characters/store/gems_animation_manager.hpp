#pragma once

#include "party/shell/currency/counter_animation.hpp"

// The gem counter's flight; "Shell/GemCounter" is a chip that has it.
class GemsAnimationManager : public CounterAnimation {
public:
    // Raised once the stored balance has changed, with the amount and where the gems come from or go to.
    static inline Event<int, Vec3> AnimateGems;
    static inline Event<int, Ref<Transform>> DeductGemAnimation;

    Ref<Text> gemsUIText;

private:
    void OnEnable() override;
    void OnDisable() override;
    int Balance() const override;
    Ref<Text> Counter() const override { return gemsUIText; }

    void AnimateGem(int amount, Vec3 from) { Gain(amount, from, 1); }
    void DeductionGemsAnimation(int amount, Ref<Transform> to) { Spend(amount, to); }
};
