/*
 * Leads a new player through a chain of steps in which finishing one schedules or shows the hint
 * for the next. The punches and the chalk arrive as actions, while the slap is detected in
 * OnUpdate as long as its hint is active. Reactions are played straight through
 * TeaserAnimationController, past BareHit and SlapHer, so the teacher loses no health and cannot
 * fall. The chalk made in one step is kept in chalkObj, thrown in the next and destroyed shortly
 * after. Both teaserAnimationController and dragTouch must be set before a punch or a slap.
 */
#include "career/frontend/fortune_wheel.hpp"
#include "career/teaser/mode_shell.hpp"
#include "career/teaser/props.hpp"
#include "career/teaser/teacher.hpp"
#include "career/teaser/touch_input.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"

// The first visit's five steps, each a hint with its control: punch the belly, punch the face, slap with a swipe, pick
// the chalk and throw it at her face. At the end a new player's visit gets its time limit.
class TeaserModeTutorial : public Component {
public:
    // Seconds between finishing one step and showing the next hint, passed to Invoke; the other
    // two delays work the same way.
    float DelayToStartHitOnFace = 1;
    Ref<GameObject> HitOnFaceTutorial;
    float DelayToStartSlapOnFace = 1;
    Ref<GameObject> SlapOnFaceTutorial;
    float DelayToStartHitOnChalk = 1;
    Ref<GameObject> HitOnChalkTutorial, HitChalkOnFace;
    Ref<TeaserAnimationController> teaserAnimationController;
    Ref<DragAndTouch> dragTouch;
    // Separate from the threshold in DragAndTouch, so changing one does not change the other.
    float swipeCheckForSlap = 2;
    float touchStartAxisX = 0;
    bool checkForTutorialLeftSlap = false, checkForTutorialRightSlap = false;
    // The tutorial's own copy of the chalk, null until HitOnChalkButton makes it.
    Ref<GameObject> chalkObj;

    void HitOnBelly() {
        Step(TeaserModeAnimations::PunchOnBelly, Animations().bodyHitDialogues, Touch().PunchOnBelly);
        Constant::LogDesignEvent("TeaserMode:Tutorial:HitOnBelly:Complete");
        // The next hint waits for the delay, which leaves time for the reaction to be seen.
        Invoke(&TeaserModeTutorial::EnableHitOnFaceTutorial, DelayToStartHitOnFace);
    }
    void EnableHitOnFaceTutorial() {
        Constant::LogDesignEvent("TeaserMode:Tutorial:HitOnFace:Start");
        Show(HitOnFaceTutorial, true);
    }
    void HitOnFace() {
        Step(TeaserModeAnimations::PunchOnFace, Animations().faceHitDialogues, Touch().PunchOnFace);
        Constant::LogDesignEvent("TeaserMode:Tutorial:HitOnFace:Complete");
        Invoke(&TeaserModeTutorial::EnableSlapOnFaceTutorial, DelayToStartSlapOnFace);
    }
    void EnableSlapOnFaceTutorial() {
        Constant::LogDesignEvent("TeaserMode:Tutorial:SlapOnFace:Start");
        Show(SlapOnFaceTutorial, true);
    }
    void EnableHitOnChalkTutorial() {
        Constant::LogDesignEvent("TeaserMode:Tutorial:SelectChalk:Start");
        Show(HitOnChalkTutorial, true);
    }
    // Makes the chalk and shows the throwing hint. With no controller or an empty list it returns
    // before either.
    void HitOnChalkButton() {
        TeaserModeUIController::timeForCheckNoInput = 0;
        const auto controller = Controller();
        if (!controller || controller->ObjectsToTease.empty()) return;
        // The chalk is taken by position, so it has to stay first in ObjectsToTease, and its sound
        // first in objectSelectSounds.
        const Ref<GameObject>& chalk = controller->ObjectsToTease[0];
        const Vec3 at =
            controller->PositionOfObjectToEnable ? controller->PositionOfObjectToEnable->Position() : Vec3{};
        // Keeps the rotation of the object it copies; just the position comes from the scene, or
        // the origin when no position object is set.
        chalkObj = Instantiate(chalk, at, chalk->transform->Rotation());
        if (controller->soundManager && !controller->objectSelectSounds.empty())
            controller->soundManager->PlaySingle(controller->objectSelectSounds[0], 1);
        Constant::LogDesignEvent("TeaserMode:Tutorial:SelectChalk:Complete");
        Constant::LogDesignEvent("TeaserMode:Tutorial:HitChalkOnFace:Start");
        Show(HitChalkOnFace, true);
    }
    // Throws the chalk and closes the tutorial. A missing chalk skips the throw alone: the event,
    // the fortune wheel check and the time limit still follow.
    void HitChalkOnFaceButton() {
        TeaserModeUIController::timeForCheckNoInput = 0;
        if (chalkObj) {
            if (const auto bob = chalkObj->Get<FloatingEffect>()) bob->SetEnabled(false);
            if (const auto chalk = chalkObj->Get<ChalkAction>(); chalk && chalk->soundManager)
                chalk->soundManager->PlaySingle(chalk->throwItemClip, 1);
            const auto face = FindWithTag(Constant::TAG::FACE);
            // The vector is not normalised, so the force grows with distance: a face 2 units away
            // gives 600, one 3 units away 900.
            if (const auto body = chalkObj->Get<Rigidbody>(); body && face)
                body->AddForce((face->transform->Position() - chalkObj->transform->Position()) * 300.0f);
            // Scheduled whether or not a face or a Rigidbody was found, so the chalk does not stay
            // in the scene.
            Invoke(&TeaserModeTutorial::DestroyObject, 1);
            if (const auto push = chalkObj->Get<ConstantForce>()) push->SetEnabled(true);
        }
        Constant::LogDesignEvent("TeaserMode:Tutorial:HitChalkOnFace:Complete");
        if (const auto controller = Controller(); controller && controller->fortuneWheel)
            controller->fortuneWheel->CheckFortuneWheelInTeaserMode();
        // All three values must be 2 or lower; a single 3 makes the player count as no longer new,
        // and no time limit is started from here.
        const bool newToCareer = PreferenceManager::getLevelLockingIndexEP(1) <= 2 &&
                                 PreferenceManager::getLevelLockingIndexEP(2) <= 2 &&
                                 PreferenceManager::getLevelLockingIndexEP(3) <= 2;
        if (newToCareer)
            if (const auto controller = Controller()) controller->StartTimeOutRoutine();
    }
    void DestroyObject() {
        // The test lets the action be called before a chalk has been made.
        if (chalkObj) Destroy(chalkObj);
    }

private:
    void OnStart() override { Constant::LogDesignEvent("TeaserMode:Tutorial:HitOnBelly:Start"); }

    // Works while the slap hint is active and is idle otherwise. A press on a slap zone arms its
    // side, and a held pointer that moves far enough towards the other side completes the step.
    void OnUpdate() override {
        if (!SlapOnFaceTutorial || !SlapOnFaceTutorial->IsActive()) return;
        if (Input::PointerPressed()) {
            // In the frame of the press the axis equals this start, so the difference is 0 and the
            // swipe needs a later reading.
            touchStartAxisX = Input::Axis("Mouse X");
            if (const auto hit = DragAndTouch::TouchedAt(Input::PointerPosition())) {
                if (hit->collider->HasTag(Constant::TAG::LEFTSLAP)) checkForTutorialLeftSlap = true;
                if (hit->collider->HasTag(Constant::TAG::RIGHTSLAP)) checkForTutorialRightSlap = true;
            }
        }
        if (!Input::PointerHeld()) return;
        // Runs in each frame the pointer is held, so a slow attempt at the swipe does not count as
        // a lack of input.
        TeaserModeUIController::timeForCheckNoInput = 0;
        const float axis = Input::Axis("Mouse X");
        // With a threshold of 2, a start of 0.5 needs a reading above 2.5 for the left side or
        // below -1.5 for the right.
        if (checkForTutorialLeftSlap && axis - touchStartAxisX > swipeCheckForSlap) {
            checkForTutorialLeftSlap = false;
            Slapped(TeaserModeAnimations::SlapFromLeft);
        } else if (checkForTutorialRightSlap && touchStartAxisX - axis > swipeCheckForSlap) {
            checkForTutorialRightSlap = false;
            Slapped(TeaserModeAnimations::SlapFromRight);
        }
    }

    // Finishes the slap step. Unlike DragAndTouch::SlapHer it leaves health alone.
    void Slapped(TeaserModeAnimations reaction) {
        if (Touch().soundObject) Touch().soundObject->PlaySingle(Touch().Slap, 1);
        Animations().PlaySpecificAnimation(reaction);
        TeaserAnimationController::Speak(Animations().slapDialogues);
        Invoke(&TeaserModeTutorial::EnableHitOnChalkTutorial, DelayToStartHitOnChalk);
        Constant::LogDesignEvent("TeaserMode:Tutorial:SlapOnFace:Complete");
        // Hiding the hint also stops OnUpdate at its first test, so a further swipe cannot
        // complete the step twice or schedule the chalk hint again.
        Show(SlapOnFaceTutorial, false);
    }

    // A step's punch: her reaction, a line and the hit's sound, with no loss of health.
    void Step(TeaserModeAnimations reaction, const List<Ref<AudioClip>>& lines, const Ref<AudioClip>& sound) {
        TeaserModeUIController::timeForCheckNoInput = 0;
        Animations().PlaySpecificAnimation(reaction);
        TeaserAnimationController::Speak(lines);
        if (Touch().soundObject) Touch().soundObject->PlaySingle(sound, 0.7f);
    }

    // Dereferenced without a test, as is dragTouch below, so both fields must be assigned;
    // Controller() alone copes with a missing dragTouch.
    TeaserAnimationController& Animations() { return *teaserAnimationController; }
    DragAndTouch& Touch() { return *dragTouch; }
    Ref<TeaserModeUIController> Controller() const { return dragTouch ? dragTouch->mUIController : nullptr; }
    // A hint that was not assigned is passed over, and the chain of steps goes on without it.
    static void Show(const Ref<GameObject>& target, bool shown) {
        if (target) target->SetActive(shown);
    }
};
COMPONENT(TeaserModeTutorial, Component,
          FIELDS(DelayToStartHitOnFace, HitOnFaceTutorial, DelayToStartSlapOnFace, SlapOnFaceTutorial,
                 DelayToStartHitOnChalk, HitOnChalkTutorial, HitChalkOnFace, teaserAnimationController, dragTouch,
                 swipeCheckForSlap),
          ACTIONS(HitOnBelly, EnableHitOnFaceTutorial, HitOnFace, EnableSlapOnFaceTutorial, EnableHitOnChalkTutorial,
                  HitOnChalkButton, HitChalkOnFaceButton, DestroyObject));
