#pragma once

#include "party/minigame.hpp"

// The booleans of a member's animator. Each state clears its own as it is left.
ENUM(AnimatorParameters, Pull, PulledLow, PulledHard, Struggling, Fall, Win);

// One of those on the rope.
class TugOfWarModel : public Component, public IContestant {
public:
    bool alive = true;
    float fallYPos = -5;
    float waterLevel = 0;
    Ref<Transform> hold;  // carries the hands' targets
    Actions fell;

    void PlayAnim(AnimatorParameters name) { animator->SetBool(EnumName(name), true); }
    void FallFromThePlatform();
    void FallOnThePlatform();
    void Celebrate();
    void ResetModel();
    // Lying on the platform does not count: from there it can still be dragged in.
    bool HasFallenOff() const { return fallenOff_; }
    bool IsStillInGame() const override { return alive; }

private:
    void OnStart() override;
    void EnableAnimator() { animator->SetEnabled(true); }
    void TakeSide();
    void Splash();
    void ShowFigure(bool shown) { Get<TournamentCharactersData>()->WornModel()->SetActive(shown); }

    Ref<Animator> animator;
    Tween fallSequence;
    bool fallenOff_ = false;
};

// Keeps a member's hands on the rope until the match is decided.
class TugOfWarAnimatorIK : public Component {
public:
    float rightShoulderPositionWeight = 1, rightShoulderRotationWeight = 0;  // for both hands
    Ref<Transform> rightShoulderObj, leftShoulderObj;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void SetIkPosition();
    void DisableIk(bool) { SetEnabled(false); }
    bool IsTargertCharacter(std::string_view targetName) const { return bool(transform->FindDescendant(targetName)); }

    Ref<Animator> animator;
    Ref<TugOfWarModel> member_;
};
