#pragma once

#include "career/robbers/animation_states.hpp"

class WayPointMovement;

// Whether a body state has the robber seated or lying on a piece of furniture.
bool IsSeated(Enemy_States state);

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
    // Moves the body onto a seat at `spot` as he sits; the next state that is not seated moves it back above his feet.
    void SitAt(Vec3 spot);
    bool IsOnSeat() const { return seat_.has_value(); }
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
    void OnUpdate() override;
    void TurnBodyHome(float seconds);

    std::optional<Vec3> seat_;
};

// Receives the events of a robber's clips: props shown and hidden in his hands and on his body.
class AnimationEvents : public Component {
public:
    List<Ref<GameObject>> holdingItemsList;  // indexed by the robber's prop names

    void DisableAllHoldingItems();
    void EnableStarsOnHead() { Show(8, true); }
    void DisableStarsOnHead() { Show(8, false); }
    void EnableCurrentInBody() { Show(9, true); }
    void DisableCurrentInBody() { Show(9, false); }
    void EnableCurrentInBodyDunsk() { Show(8, true); }
    void DisableCurrentInBodyDunsk() { Show(8, false); }
    void EnableStickInParvoHand() { Show(13, true); }
    void DisableStickInParvoHand() { Show(13, false); }
    void EnableSweating() { Show(int(EnemyHoldingItems_Parvo::Sweating), true); }
    void DisableSweating() { Show(int(EnemyHoldingItems_Parvo::Sweating), false); }
    void EnableWarewolfRemote() { Show(15, true); }
    void DisableWarewolfRemote() { Show(15, false); }
    // A feeling flashed over the face, whatever the face state.
    void AngryFace() { Flash(EnemyAnimationController::Triggers::Angry); }
    void PainOnFace() { Flash(EnemyAnimationController::Triggers::Pain); }
    void FearOnFace() { Flash(EnemyAnimationController::Triggers::Fear); }
    void ShockedFace() { Flash(EnemyAnimationController::Triggers::Shock); }
    void ResetFaceLayer();
    int NeighbourIndex() const { return neighbourIndex_; }

private:
    void OnEnable() override;
    // A position that the robber's list does not have is passed over.
    void Show(int index, bool shown);
    void Flash(const std::string& trigger);

    int neighbourIndex_ = 0;
};
