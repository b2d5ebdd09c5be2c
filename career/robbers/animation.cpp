/*
 * Plays a robber's animations by setting integer parameters on the animator, and moves his body
 * between its place above his feet and a seat. A seat set by SitAt lasts until
 * ChangeAnimationState enters a state that IsSeated rejects. SitAt with a duration replays the
 * current state, so the seated state has to be set first. OnUpdate eases the body toward the seat,
 * or back once the seat is cleared.
 */
#include "career/robbers/animation.hpp"

#include <cmath>

#include "career/robbers/identity.hpp"
#include "career/robbers/tasks.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"

// A state left out of this list drops the seat when it is entered, so a new sitting animation has
// to be added here. Going from Sit to SitAndWatchTV keeps the seat.
bool IsSeated(Enemy_States state) {
    using enum Enemy_States;
    switch (state) {
        case Sit:
        case SitInLoop:
        case SitAndWatchTV:
        case SitAndReadBook:
        case ReadingBookSitting:
        case SitAndSleepOnChair:
        case SitAndEatLegPiece:
        case WatchingTVGeneric:
        case RelaxingOnPoolChair:
        case TakingBath:
        case TakingBathLoop: return true;
        default: return false;
    }
}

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
    if (!IsSeated(newState)) {
        seat_.reset();
        ease_ = kQuickEase;
    }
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
    // The controller may be gone after the wait, so it is tested again before its animator is
    // touched.
    if (self && int(layer) < self->animator->LayerCount()) self->animator->SetLayerWeight(int(layer), weight);
}

void EnemyAnimationController::TurnBodyHome(float seconds) {
    if (Obj) Glide::RotateTo(Obj, {.rotation = kZero, .time = seconds, .islocal = true});
}

void EnemyAnimationController::resetRotations() { TurnBodyHome(1); }

void EnemyAnimationController::SitAt(Vec3 spot, float seconds) {
    seat_ = spot;
    if (seconds <= 0) return;
    // An exponential ease covers about 95% of the way in three times ease_, so 3 seconds gives an
    // ease_ of 1 and a body nearly down as the blend ends.
    ease_ = seconds / 3;
    // The seated state is entered now, and started again with the longer blend from the standing pose.
    animator->Advance(0);
    animator->CrossFade(animator->StateName(), seconds);
}

// The body eases onto the seat while the clip lowers him, and back above his feet as he gets up, most of the way in
// a third of a second unless he sits down slowly; it follows the feet, which may still be settling where the agent
// stops.
void EnemyAnimationController::OnUpdate() {
    if (!Obj) return;
    const auto& body = Obj->transform;
    const auto parent = body->Parent();
    // The seat is a world position, converted anew each frame because the parent may still move.
    // Without a seat the target is the parent's own origin.
    const Vec3 target = seat_ && parent ? parent->InverseTransformPoint(*seat_) : kZero;
    const Vec3 now = body->LocalPosition();
    if (now == target) return;
    constexpr float kClose = 0.001f;
    // The share depends on the frame time, so two frames of 0.05 s close the same gap as one of
    // 0.1 s. The curve never quite arrives, hence the snap within 0.001 that lets the test above
    // return early.
    const Vec3 next = Lerp(now, target, 1 - std::exp(-Time::Delta() / ease_));
    body->SetLocalPosition(Distance(next, target) < kClose ? target : next);
}

void EnemyAnimationController::OnMoveStart(Enemy_States anim) {
    ChangeAnimationState(anim, 1, Enemy_Face_States::IdleFace, Enemy_Hold_Item_WithTwoHands::OneItem);
    resetRotations();
}

void EnemyAnimationController::OnStop() {
    using CentralVariables::gType;
    // Mode none keeps the current animation. In single mode the next task names the arrival
    // animation; without a task, or in another mode, he goes idle.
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

// Despite its name this only turns the body back to its parent's direction, over 0.3 seconds.
void EnemyAnimationController::ChangeHairColor() { TurnBodyHome(0.3f); }

void EnemyAnimationController::VandalizeEnemyRun() {
    // Neighbor and its agent must be set here; only the camera is optional.
    Neighbor->navAgent->speed = 2.5f;
    if (Neighbor->SecondaryCamera) Neighbor->SecondaryCamera->transform->SetLocalEulerAngles({0, 270, 0});
}

COMPONENT(EnemyAnimationController, Component, FIELDS(animator, Neighbor, Obj),
          ACTIONS(ChangeHairColor, VandalizeEnemyRun, OnAlert, resetRotations, ItemThrowLeftEvent, ItemThrowRightEvent,
                  OnPinPinch, OnAnimalTrap, OnShoutAnimation, MouseTrapAnimation, FearShout, OnReached, Redirect));
