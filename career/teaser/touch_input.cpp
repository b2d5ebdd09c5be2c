/*
 * Polls the pointer in the fixed update and turns it into hits, prop uses and slaps. A press casts
 * a ray and acts at once on a body zone, while on a slap zone it merely arms a flag that a later
 * hold may turn into a slap. Bare hits go to TeaserAnimationController, but slaps take their
 * health and choose the fall here. The static isItemApplying, set by falls and prop uses, keeps
 * new presses out.
 */
#include "career/teaser/touch_input.hpp"

#include "career/teaser/mode_shell.hpp"
#include "career/teaser/props.hpp"
#include "career/teaser/teacher.hpp"
#include "services/constants/constant.hpp"
#include "services/sound/career_sound_manager.hpp"

namespace {

bool Shown(const Ref<GameObject>& target) { return target && target->IsActive(); }

bool IsBodyZone(const Collider& collider) {
    return collider.HasTag(Constant::TAG::BODY) || collider.HasTag(Constant::TAG::FACE) ||
           collider.HasTag(Constant::TAG::LEFTLEG) || collider.HasTag(Constant::TAG::RIGHTLEG);
}

}  // namespace

bool DragAndTouch::IsPointerOverUI() {
    const auto& touches = Input::Touches();
    // Looks at the first touch alone and just in its Began phase, so a mouse, which brings no
    // touch, is never reported as being over the UI.
    return !touches.empty() && touches.front().phase == TouchPhase::Began && IsOverUi(touches.front().position);
}

// Empty both without a main camera and when the ray meets nothing, so callers must test the result
// before using its collider.
std::optional<RayHit> DragAndTouch::TouchedAt(Vec2 pointer) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    return Physics::Raycast(camera->ScreenToRay(pointer));
}

void DragAndTouch::OnStart() {
    if (!soundObject) soundObject = SoundManager::instance;
}

// Press runs before Hold in the same step. A slap armed there cannot fire at once, because the
// axis still equals the value just stored as its start.
void DragAndTouch::OnFixedUpdate() {
    if (Input::PointerPressed() && !TeaserModeUIController::isItemApplying) {
        if (IsPointerOverUI()) return;
        Press();
    }
    // An enabled prop rules out slaps, so a swipe cannot hit her while one is in hand.
    if (Input::PointerHeld() && !(mUIController && mUIController->IsAnyObjectEnabled)) {
        if (IsPointerOverUI() || (mUIController && Shown(mUIController->Tutorial))) return;
        Hold();
    }
    if (Input::PointerReleased() && !IsPointerOverUI() && !(mUIController && Shown(mUIController->Tutorial))) {
        checkForLeftSlap = false;
        checkForRightSlap = false;
    }
}

void DragAndTouch::Press() {
    // The axis reading at the press is the base that Hold measures the swipe against.
    touchStartAxisX = Input::Axis("Mouse X");
    const auto hit = TouchedAt(Input::PointerPosition());
    if (!hit) return;
    const Collider& zone = *hit->collider;
    if (IsBodyZone(zone)) {
        TeaserModeUIController::timeForCheckNoInput = 0;
        const std::string tag = zone.object->tag;
        if (mUIController && mUIController->IsAnyObjectEnabled) {
            const Ref<PropGenericReaction> prop =
                mUIController->enabledObject ? mUIController->enabledObject->Get<PropGenericReaction>() : nullptr;
            TeaserModeUIController::isItemApplying = true;
            if (!prop) return;
            prop->ApplyObject(*hit);
            if (tag == Constant::TAG::FACE)
                mUIController->RemovePlacedObjectLater(prop->destroyTimeForFaceHit);
            else if (tag == Constant::TAG::BODY)
                mUIController->RemovePlacedObjectLater(prop->destroyTimeForBodyHit);
        } else if (teaserAnimationController) {
            // -1 marks a bare hit; a prop's contact goes through ApplyObject above instead.
            teaserAnimationController->PlayRelatedAnimations(tag, -1);
        }
        return;
    }
    if (zone.HasTag(Constant::TAG::LEFTSLAP)) checkForLeftSlap = true;
    if (zone.HasTag(Constant::TAG::RIGHTSLAP)) checkForRightSlap = true;
}

void DragAndTouch::Hold() {
    const float axis = Input::Axis("Mouse X");
    // With a start of 0.5 and a threshold of 2, a reading of 2.6 slaps and 2.5 does not, as the
    // difference must exceed the threshold. The right side mirrors this with a falling axis.
    if (checkForLeftSlap && axis > touchStartAxisX && axis - touchStartAxisX > swipeCheckForSlap) {
        // Disarmed before the slap, so one press gives at most one from this side however long the
        // swipe lasts.
        checkForLeftSlap = false;
        SlapHer(static_cast<int>(TeaserModeAnimations::SlapFromLeft));
    }
    if (checkForRightSlap && axis < touchStartAxisX && touchStartAxisX - axis > swipeCheckForSlap) {
        checkForRightSlap = false;
        SlapHer(static_cast<int>(TeaserModeAnimations::SlapFromRight));
    }
}

// `reaction` is the number of a TeaserModeAnimations member, 2 for a slap from the left and 3 from
// the right. A slap costs as much as a body hit but does not raise countOfHits.
void DragAndTouch::SlapHer(int reaction) {
    TeaserModeUIController::timeForCheckNoInput = 0;
    TeaserModeHealth::health -= TeaserModeHealth::bodyHitDamage;
    if (!teaserAnimationController) return;
    // A slap at health 3 brings it to 0: she falls, health returns to 40, and neither the slap's
    // sound nor a line is played.
    if (TeaserModeHealth::health <= 0) {
        TeaserModeHealth::health = TeaserModeHealth::teacherInitialHealth;
        TeaserModeUIController::isItemApplying = true;
        TeaserModeUIController::ResetValuesLater(5);
        teaserAnimationController->PlaySpecificAnimation(TeaserModeAnimations::Fall);
        return;
    }
    if (soundObject) soundObject->PlaySingle(Slap, 1);
    teaserAnimationController->PlaySpecificAnimation(static_cast<TeaserModeAnimations>(reaction));
    TeaserAnimationController::Speak(teaserAnimationController->slapDialogues);
}

COMPONENT(DragAndTouch, Component,
          FIELDS(soundObject, mUIController, teaserAnimationController, Slap, PunchOnFace, PunchOnBelly, FootHitSound,
                 DialogueOnContinuousHits, swipeCheckForSlap, countOfHits));
