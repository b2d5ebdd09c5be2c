#pragma once

#include "engine/game.hpp"
#include "services/helpers/singletons.hpp"

class DragAndTouch;
class LipSync;

// The teacher's reactions, written into her animator's integer "State". 0, which no member has, asks for none.
ENUM(TeaserModeAnimations, IDLE = 1, SlapFromLeft, SlapFromRight, PunchOnFace, PunchOnBelly, LeftFootLowHit,
     LeftFootHighHit, RightFootLowHit, RightFootHighHit, ChalkOnFace, ChalkOnBody, PaperOnFace, PaperOnBody, EggOnFace,
     EggOnBody, CakeOnFace, CakeOnBody, BombReaction, DefibrillatorReaction, CockroachReaction, Fall, YourTimeIsOver,
     SeeingNails, Yawn, IceBucketReaction, Dance1, Dance2, Dance3, RatReaction, FacePaintReaction, GiftBoxRection,
     HoneyBeeReaction, SlingShotReactionOnFace, RevolvingChairReaction, SlingShotReactionOnBody, Knock);

// The teacher's health, shared by the whole scene and kept for the life of the game: full at every visit, 1 back
// every second, and the legs' hits counted in fixed two-second windows.
class TeaserModeHealth : public Component {
public:
    static inline int teacherInitialHealth = 40;
    static inline int health = 40;
    static inline int leftFootHitCount = 0;
    static inline int rightFootHitCount = 0;
    static inline int faceHitDamage = 5;
    static inline int bodyHitDamage = 3;
    static inline int footHitDamage = 1;

private:
    void OnStart() override;
    Routine UpdateHealth();
    Routine ResetFootHitCount();
};

// The one voice of the teacher: a new line cuts off the one being spoken, and her mouth moves with it.
class TeaserDialoguePlayer : public SingeltonBase<TeaserDialoguePlayer> {
public:
    Ref<LipSync> lipSync;

    void PlayDialogue(Ref<AudioClip> dialogue, bool isLoop);
};

// Chooses the teacher's reaction to a contact: a bare hit by body part, or the reaction a prop asks for.
class TeaserAnimationController : public Component {
public:
    Ref<DragAndTouch> dragAndTouch;
    Ref<Animator> teacherAnimator;
    List<TeaserModeAnimations> faceAnimations, bodyAnimations, leftLegAnimations, rightLegAnimations;
    List<TeaserModeAnimations> propOnFaceAnimations, propOnBodyAnimations;  // by a prop's reaction slot
    List<Ref<AudioClip>> faceHitDialogues, slapDialogues, bodyHitDialogues, FootSmallHitDialogues, FootHighHitDialogues,
        fallDialogues, standUpDialogues;

    // `propIndex` is -1 for a bare hit, else the prop's reaction slot.
    void PlayRelatedAnimations(std::string bodyPart, int propIndex);
    void PlaySpecificAnimation(TeaserModeAnimations state);
    TeaserModeAnimations PlayFallSituation();
    void ContinuousHitDialogue();
    void PlayFallDialogue() { Speak(fallDialogues); }
    void PlayStandUpDialogue() { Speak(standUpDialogues); }
    static void Speak(const List<Ref<AudioClip>>& lines);

private:
    struct BodyPart;
    BodyPart PartOf(const std::string& bodyPart) const;
    void BareHit(const std::string& bodyPart);
};

// A random entry, or none from an empty list.
template <class T>
T AnyOf(const List<T>& items) {
    return items.empty() ? T{} : items[Random::Range(0, items.Count())];
}
