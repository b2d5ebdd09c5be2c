#pragma once

#include "career/robbers/robber_vocabulary.hpp"

class WayPointMovement;

// The one place where robber code drives a robber's animator: body, face and two-hand states as the integers "State",
// "FaceState" and "HoldItemTwoHandsState", the playback speed, four overlay layers and four face reactions.
class EnemyAnimationController : public Component {
public:
    struct Triggers {
        static inline const std::string Angry = "Angry", Pain = "Pain", Fear = "Fear", Shock = "Shock";
    };

    Ref<Animator> animator;
    Ref<WayPointMovement> Neighbor;
    Ref<GameObject> Obj;  // the body that the rotation tweens turn

    void ChangeAnimationState(Enemy_States newState, float animationSpeed, Enemy_Face_States faceAnimation,
                              Enemy_Hold_Item_WithTwoHands twoHandsState);
    void ChangeFaceAnimation(Enemy_Face_States face);
    void ChangeHoldItemsTwoHandsStatus(Enemy_Hold_Item_WithTwoHands state);
    float GetLayerWeights(AnimationLayerNames layer);
    // Sets the weight at once after the wait; run it on a component of the caller's own.
    static Routine ChangeLayerWeights(Ref<EnemyAnimationController> self, AnimationLayerNames layer, float weight,
                                      float waitTime);
    void resetRotations();
    void OnMoveStart(Enemy_States anim);
    void OnStop();
    void OnAlert();
    void ChangeHairColor();
    void VandalizeEnemyRun();

    // Receivers that clips may name and that do nothing.
    void ItemThrowLeftEvent() {}
    void ItemThrowRightEvent() {}
    void OnPinPinch() {}
    void OnAnimalTrap() {}
    void OnShoutAnimation() {}
    void MouseTrapAnimation() {}
    void FearShout() {}
    void OnReached() {}
    void Redirect() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void TurnBodyHome(float seconds);
};
