#pragma once

#include "career/robbers/animation_states.hpp"

// Drives a robber's animator by its state, face and two-handed hold.
class EnemyAnimationController : public Component {
public:
    Ref<Animator> animator;

    void ChangeAnimationState(Enemy_States newState, float animationSpeed, Enemy_Face_States face,
                              Enemy_Hold_Item_WithTwoHands twoHandsState);
    void OnAlert();
};

// Receives a robber's animation events and holds its props.
class AnimationEvents : public Component {
public:
    void DisableAllHoldingItems();
};
