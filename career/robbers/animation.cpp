#include "career/robbers/animation.hpp"

#include "career/robbers/identity.hpp"
#include "career/robbers/tasks.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"

void EnemyAnimationController::OnEnable() {
    if (Neighbor) Neighbor->OnWayPointReached.Add(this, &EnemyAnimationController::OnStop);
}

void EnemyAnimationController::OnDisable() {
    if (Neighbor) Neighbor->OnWayPointReached.Remove(this, &EnemyAnimationController::OnStop);
}

void EnemyAnimationController::ChangeAnimationState(Enemy_States newState, float animationSpeed,
                                                    Enemy_Face_States faceAnimation,
                                                    Enemy_Hold_Item_WithTwoHands twoHandsState) {
    animator->speed = animationSpeed;
    animator->SetInteger("State", int(newState));
    ChangeFaceAnimation(faceAnimation);
    ChangeHoldItemsTwoHandsStatus(twoHandsState);
}

void EnemyAnimationController::ChangeFaceAnimation(Enemy_Face_States face) {
    animator->SetInteger("FaceState", int(face));
}

void EnemyAnimationController::ChangeHoldItemsTwoHandsStatus(Enemy_Hold_Item_WithTwoHands state) {
    animator->SetInteger("HoldItemTwoHandsState", int(state));
}

// A layer that the robber's controller does not have weighs nothing and takes no weight.
float EnemyAnimationController::GetLayerWeights(AnimationLayerNames layer) {
    return int(layer) < animator->LayerCount() ? animator->LayerWeight(int(layer)) : 0.0f;
}

Routine EnemyAnimationController::ChangeLayerWeights(Ref<EnemyAnimationController> self, AnimationLayerNames layer,
                                                     float weight, float waitTime) {
    co_yield Seconds(waitTime);
    if (self && int(layer) < self->animator->LayerCount()) self->animator->SetLayerWeight(int(layer), weight);
}

void EnemyAnimationController::TurnBodyHome(float seconds) {
    if (Obj) Glide::RotateTo(Obj, {.rotation = kZero, .time = seconds, .islocal = true});
}

void EnemyAnimationController::resetRotations() { TurnBodyHome(1); }

void EnemyAnimationController::OnMoveStart(Enemy_States anim) {
    ChangeAnimationState(anim, 1, Enemy_Face_States::IdleFace, Enemy_Hold_Item_WithTwoHands::OneItem);
    resetRotations();
}

void EnemyAnimationController::OnStop() {
    using CentralVariables::gType;
    if (CentralVariables::GAME_TYPE == gType::none) return;
    const bool single = CentralVariables::GAME_TYPE == gType::single;
    const Enemy_States state =
        single && Neighbor->nextTask ? Neighbor->nextTask->animationOnReachNavigationPoint : Enemy_States::Idle;
    ChangeAnimationState(state, 1, Enemy_Face_States::IdleFace, Enemy_Hold_Item_WithTwoHands::OneItem);
}

void EnemyAnimationController::OnAlert() {
    ChangeAnimationState(Enemy_States::Run, 1, Enemy_Face_States::IdleFace, Enemy_Hold_Item_WithTwoHands::OneItem);
    TurnBodyHome(0.3f);
}

void EnemyAnimationController::ChangeHairColor() { TurnBodyHome(0.3f); }

void EnemyAnimationController::VandalizeEnemyRun() {
    Neighbor->navAgent->speed = 2.5f;
    if (Neighbor->SecondaryCamera) Neighbor->SecondaryCamera->transform->SetLocalEulerAngles({0, 270, 0});
}

COMPONENT(EnemyAnimationController, Component, FIELDS(animator, Neighbor, Obj),
          ACTIONS(ChangeHairColor, VandalizeEnemyRun, OnAlert, resetRotations, ItemThrowLeftEvent, ItemThrowRightEvent,
                  OnPinPinch, OnAnimalTrap, OnShoutAnimation, MouseTrapAnimation, FearShout, OnReached, Redirect));

void AnimationEvents::OnEnable() {
    if (const auto index = GetInParent<NeighborIndexHandler>()) neighbourIndex_ = index->neighborIndex;
}

void AnimationEvents::DisableAllHoldingItems() {
    for (const auto& prop : holdingItemsList)
        if (prop) prop->SetActive(false);
}

void AnimationEvents::Show(int index, bool shown) {
    if (holdingItemsList.HasIndex(index) && holdingItemsList[index]) holdingItemsList[index]->SetActive(shown);
}

COMPONENT(AnimationEvents, Component, FIELDS(holdingItemsList),
          ACTIONS(DisableAllHoldingItems, EnableStarsOnHead, DisableStarsOnHead, EnableCurrentInBody,
                  DisableCurrentInBody, EnableCurrentInBodyDunsk, DisableCurrentInBodyDunsk, EnableStickInParvoHand,
                  DisableStickInParvoHand, EnableSweating, DisableSweating));
