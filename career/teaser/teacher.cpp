/*
 * Turns a contact with the teacher into damage, a spoken line, a sound and a numbered animator
 * state. A contact enters through PlayRelatedAnimations, which plays a prop's reaction directly
 * and hands a bare hit to BareHit; that one looks up the part's costs and lists, then decides
 * between a fall, a strong leg reaction and an ordinary one. Health and the leg counts are static,
 * so the timed routines of TeaserModeHealth and the hit code work on the same numbers. Speech
 * passes through TeaserDialoguePlayer, where the last line asked for wins.
 */
#include "career/teaser/teacher.hpp"

#include "career/robbers/lip_sync.hpp"
#include "career/teaser/mode_shell.hpp"
#include "career/teaser/touch_input.hpp"
#include "services/constants/constant.hpp"
#include "services/sound/career_sound_manager.hpp"

void TeaserModeHealth::OnStart() {
    health = teacherInitialHealth;
    Run(UpdateHealth());
    Run(ResetFootHitCount());
}

// Waits before it heals, so the first point comes back a second after the start. A face hit from
// 40 leaves 35 and takes five ticks to heal; the test stops the climb at the initial value.
Routine TeaserModeHealth::UpdateHealth() {
    for (;;) {
        co_yield Seconds(1);
        if (health < teacherInitialHealth) health += 1;
    }
}

// The windows run on their own clock and do not start at a hit. Four kicks just before a reset and
// one just after leave a count of 1, not 5.
Routine TeaserModeHealth::ResetFootHitCount() {
    for (;;) {
        co_yield Seconds(2);
        leftFootHitCount = 0;
        rightFootHitCount = 0;
    }
}

COMPONENT(TeaserModeHealth, Component);

void TeaserDialoguePlayer::PlayDialogue(Ref<AudioClip> dialogue, bool isLoop) {
    if (!lipSync) lipSync = Find<LipSync>();
    // A null clip returns before the audio source is touched, so the line being spoken goes on.
    // Speak relies on this when its list is empty.
    if (!lipSync || !lipSync->audioSource || !dialogue) return;
    lipSync->audioSource->loop = isLoop;
    lipSync->LoadAudioClip(dialogue);
    lipSync->Play();
}

COMPONENT(TeaserDialoguePlayer, Component, FIELDS(lipSync));

void TeaserAnimationController::Speak(const List<Ref<AudioClip>>& lines) {
    TeaserDialoguePlayer::Instance()->PlayDialogue(AnyOf(lines), false);
}

void TeaserAnimationController::PlaySpecificAnimation(TeaserModeAnimations state) {
    if (!teacherAnimator) return;
    // State is written before the trigger, so that the reaction React asks for is already the new
    // one.
    teacherAnimator->SetInteger("State", static_cast<int>(state));
    // The ask itself: a new contact cuts in on whatever reaction plays, so that none is lost.
    teacherAnimator->SetTrigger("React");
}

// Refills health at once, so the next hit does not bring another fall. It returns the state
// without playing it: the caller must pass it to PlaySpecificAnimation, as BareHit does. While
// isItemApplying is set, DragAndTouch takes no new press.
TeaserModeAnimations TeaserAnimationController::PlayFallSituation() {
    TeaserModeHealth::health = TeaserModeHealth::teacherInitialHealth;
    TeaserModeUIController::isItemApplying = true;
    TeaserModeUIController::ResetValuesLater(5);
    return TeaserModeAnimations::Fall;
}

void TeaserAnimationController::ContinuousHitDialogue() {
    // BareHit raises the count before calling this, so the line comes on hits 5, 10 and so on. It
    // must follow the part's own line, which it cuts off. A fifth hit that ends in a fall or a
    // strong leg reaction returns earlier and skips it.
    if (dragAndTouch && dragAndTouch->countOfHits % 5 == 0)
        TeaserDialoguePlayer::Instance()->PlayDialogue(dragAndTouch->DialogueOnContinuousHits, false);
}

void TeaserAnimationController::PlayRelatedAnimations(std::string bodyPart, int propIndex) {
    const bool knownPart = bodyPart == Constant::TAG::FACE || bodyPart == Constant::TAG::BODY ||
                           bodyPart == Constant::TAG::LEFTLEG || bodyPart == Constant::TAG::RIGHTLEG;
    if (!knownPart) {
        PlaySpecificAnimation(TeaserModeAnimations::IDLE);
        return;
    }
    if (propIndex < 0) {
        BareHit(bodyPart);
        return;
    }
    // A prop's reaction costs no health, counts no hit and leaves the line to the prop.
    const auto& reactions = bodyPart == Constant::TAG::FACE ? propOnFaceAnimations : propOnBodyAnimations;
    // The legs share the body's list. The slot must lie within the list chosen here.
    PlaySpecificAnimation(reactions[propIndex]);
}

// What a bare hit on one part of her costs and brings: the four parts differ only in these.
struct TeaserAnimationController::BodyPart {
    int damage;
    // Both lists are references into the controller, so a BodyPart must not outlive it; BareHit
    // keeps one just for the call.
    const List<TeaserModeAnimations>& reactions;
    const List<Ref<AudioClip>>& lines;
    Ref<AudioClip> sound;
    int* legHits;  // the leg's count in the current window; none for the face and the body
    // Read when legHits reaches 5, which the face and the body never do, so their IDLE is a mere
    // filler.
    TeaserModeAnimations highHit;
};

TeaserAnimationController::BodyPart TeaserAnimationController::PartOf(const std::string& bodyPart) const {
    const Ref<AudioClip> none;
    if (bodyPart == Constant::TAG::FACE)
        return {TeaserModeHealth::faceHitDamage,
                faceAnimations,
                faceHitDialogues,
                dragAndTouch ? dragAndTouch->PunchOnFace : none,
                nullptr,
                TeaserModeAnimations::IDLE};
    if (bodyPart == Constant::TAG::BODY)
        return {TeaserModeHealth::bodyHitDamage,
                bodyAnimations,
                bodyHitDialogues,
                dragAndTouch ? dragAndTouch->PunchOnBelly : none,
                nullptr,
                TeaserModeAnimations::IDLE};
    const Ref<AudioClip> foot = dragAndTouch ? dragAndTouch->FootHitSound : none;
    if (bodyPart == Constant::TAG::LEFTLEG)
        return {TeaserModeHealth::footHitDamage,
                leftLegAnimations,
                FootSmallHitDialogues,
                foot,
                &TeaserModeHealth::leftFootHitCount,
                TeaserModeAnimations::LeftFootHighHit};
    // What is left must be the right leg, since PlayRelatedAnimations has already turned unknown
    // tags away.
    return {TeaserModeHealth::footHitDamage,
            rightLegAnimations,
            FootSmallHitDialogues,
            foot,
            &TeaserModeHealth::rightFootHitCount,
            TeaserModeAnimations::RightFootHighHit};
}

void TeaserAnimationController::BareHit(const std::string& bodyPart) {
    const BodyPart part = PartOf(bodyPart);
    TeaserModeHealth::health -= part.damage;
    if (dragAndTouch) dragAndTouch->countOfHits += 1;
    // Raises the shared static counter through the pointer and keeps the new value; 0 for the face
    // and the body can never match the test for 5.
    const int legHits = part.legHits ? ++*part.legHits : 0;

    // The fall comes first, also on a fifth leg hit.
    if (TeaserModeHealth::health <= 0) {
        Speak(part.lines);
        PlaySpecificAnimation(PlayFallSituation());
        return;
    }
    if (legHits == 5) {
        Speak(FootHighHitDialogues);
        TeaserModeUIController::isItemApplying = true;
        TeaserModeUIController::ResetValuesLater(3);
        *part.legHits = 0;
        PlaySpecificAnimation(part.highHit);
        return;
    }
    // An empty list gives 0 here, a state number that no reaction has.
    const TeaserModeAnimations reaction = AnyOf(part.reactions);
    Speak(part.lines);
    if (dragAndTouch && dragAndTouch->soundObject) dragAndTouch->soundObject->PlaySingle(part.sound, 0.7f);
    ContinuousHitDialogue();
    PlaySpecificAnimation(reaction);
}

COMPONENT(TeaserAnimationController, Component,
          FIELDS(dragAndTouch, teacherAnimator, faceAnimations, bodyAnimations, leftLegAnimations, rightLegAnimations,
                 propOnFaceAnimations, propOnBodyAnimations, faceHitDialogues, slapDialogues, bodyHitDialogues,
                 FootSmallHitDialogues, FootHighHitDialogues, fallDialogues, standUpDialogues),
          ACTIONS(PlayFallDialogue, PlayStandUpDialogue));
