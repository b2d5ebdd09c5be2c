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

Routine TeaserModeHealth::UpdateHealth() {
    for (;;) {
        co_yield Seconds(1);
        if (health < teacherInitialHealth) health += 1;
    }
}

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
    if (teacherAnimator) teacherAnimator->SetInteger("State", static_cast<int>(state));
}

TeaserModeAnimations TeaserAnimationController::PlayFallSituation() {
    TeaserModeHealth::health = TeaserModeHealth::teacherInitialHealth;
    TeaserModeUIController::isItemApplying = true;
    TeaserModeUIController::ResetValuesLater(5);
    return TeaserModeAnimations::Fall;
}

void TeaserAnimationController::ContinuousHitDialogue() {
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
    PlaySpecificAnimation(reactions[propIndex]);
}

void TeaserAnimationController::BareHit(const std::string& bodyPart) {
    const bool face = bodyPart == Constant::TAG::FACE, body = bodyPart == Constant::TAG::BODY;
    const bool left = bodyPart == Constant::TAG::LEFTLEG;
    const int damage = face ? TeaserModeHealth::faceHitDamage
                            : (body ? TeaserModeHealth::bodyHitDamage : TeaserModeHealth::footHitDamage);
    const auto& reactions =
        face ? faceAnimations : (body ? bodyAnimations : (left ? leftLegAnimations : rightLegAnimations));
    const auto& lines = face ? faceHitDialogues : (body ? bodyHitDialogues : FootSmallHitDialogues);

    TeaserModeHealth::health -= damage;
    if (dragAndTouch) dragAndTouch->countOfHits += 1;
    int legCount = 0;
    if (!face && !body) legCount = left ? ++TeaserModeHealth::leftFootHitCount : ++TeaserModeHealth::rightFootHitCount;

    if (TeaserModeHealth::health <= 0) {
        Speak(lines);
        PlaySpecificAnimation(PlayFallSituation());
        return;
    }
    if (legCount == 5) {
        Speak(FootHighHitDialogues);
        TeaserModeUIController::isItemApplying = true;
        TeaserModeUIController::ResetValuesLater(3);
        (left ? TeaserModeHealth::leftFootHitCount : TeaserModeHealth::rightFootHitCount) = 0;
        PlaySpecificAnimation(left ? TeaserModeAnimations::LeftFootHighHit : TeaserModeAnimations::RightFootHighHit);
        return;
    }
    const TeaserModeAnimations reaction = AnyOf(reactions);
    Speak(lines);
    if (dragAndTouch && dragAndTouch->soundObject) {
        const auto& hitSound =
            face ? dragAndTouch->PunchOnFace : (body ? dragAndTouch->PunchOnBelly : dragAndTouch->FootHitSound);
        dragAndTouch->soundObject->PlaySingle(hitSound, 0.7f);
    }
    ContinuousHitDialogue();
    PlaySpecificAnimation(reaction);
}

COMPONENT(TeaserAnimationController, Component,
          FIELDS(dragAndTouch, teacherAnimator, faceAnimations, bodyAnimations, leftLegAnimations, rightLegAnimations,
                 propOnFaceAnimations, propOnBodyAnimations, faceHitDialogues, slapDialogues, bodyHitDialogues,
                 FootSmallHitDialogues, FootHighHitDialogues, fallDialogues, standUpDialogues),
          ACTIONS(PlayFallDialogue, PlayStandUpDialogue));
