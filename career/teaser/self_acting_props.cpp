/*
 * Runs the props that need no throw: enabling one starts its whole show. Each OnEnable first calls
 * Begin, which quiets the idle watcher, sets the input block and charges the stock, then starts
 * lines, a teacher reaction and a timed end, partly through delayed calls or coroutines. The end
 * goes through DestroyObject, which has the controller remove the placed object; the boom box and
 * the face paint first undo their changes to camera and face there. The revolving chair alone
 * waits for the player, with checkForSwipeInput deciding between a spin and a timeout.
 */
#include "career/teaser/animation_events.hpp"
#include "career/teaser/mode_shell.hpp"
#include "career/teaser/prop_stock.hpp"
#include "career/teaser/props.hpp"
#include "career/teaser/teacher.hpp"
#include "career/teaser/touch_input.hpp"
#include "services/prefs/preference_manager.hpp"

// The props that act on the teacher by themselves from the moment the tray places them, holding the input block until
// they put themselves away.

namespace {

void Say(const Ref<AudioClip>& line, bool loop = false) { TeaserDialoguePlayer::Instance()->PlayDialogue(line, loop); }

Ref<AudioClip> FirstOf(const List<Ref<AudioClip>>& lines) { return lines.empty() ? nullptr : lines[0]; }

// Moves along local z only; x and y are held at their values when the call is made.
void MoveCameraTo(float z) {
    if (const auto camera = Camera::Main()) {
        const Vec3 at = camera->transform->LocalPosition();
        Tween::LocalPosition(camera->transform, {at.x, at.y, z}, 0.5f);
    }
}

}  // namespace

// Common start and end of these props. Taps are ignored because ApplyObject does nothing. A
// subclass that overrides DestroyObject has to do its own clean-up first and call this one last,
// as it destroys the object.
class SelfActingProp : public PropGenericReaction {
public:
    void ApplyObject(const RayHit&) override {}
    void DestroyObject() override {
        if (const auto controller = TeaserModeUIController::Current()) controller->RemovePlacedObject();
        Destroy(object);
    }

protected:
    // The slot is the place in the stock and differs from the number given to BodyReaction: the
    // bomb has slot 2 and reaction 4. An idleSeconds of -30 means the idle count needs 30 seconds
    // just to get back to 0, so it should cover the whole show.
    void Begin(int idleSeconds, int slot) {
        TeaserModeUIController::timeForCheckNoInput = idleSeconds;
        TeaserModeUIController::isItemApplying = true;
        TeaserInventoryManager::UseOne(slot);
    }
    void BodyLine() { TeaserAnimationController::Speak(propHitOnBodyDialogue); }
    static void BodyReaction(int slot) {
        if (const auto teacher = Find<TeaserAnimationController>()) teacher->PlayRelatedAnimations("Body", slot);
    }
    // Switches off only the renderer, so the child object and whatever hangs under it stay active;
    // HideChildren turns whole children off.
    void HideFirstMesh() {
        if (transform->ChildCount() > 0)
            if (const auto renderer = transform->Child(0)->object->Get<Renderer>()) renderer->SetEnabled(false);
    }
    void HideChildren(int count) {
        for (int i = 0; i < count && i < transform->ChildCount(); ++i) transform->Child(i)->object->SetActive(false);
    }
    // The pointer names the base method, but the call is virtual, so the overrides in the boom box
    // and the face paint run too.
    void EndAfter(float seconds) { Invoke(&PropGenericReaction::DestroyObject, seconds); }
};
COMPONENT(SelfActingProp, PropGenericReaction);

class BombAction : public SelfActingProp {
    void OnEnable() override {
        Begin(-30, 2);
        BodyLine();
        HideFirstMesh();
        BodyReaction(4);
        EndAfter(destroyTimeForFaceHit);
    }
};
COMPONENT(BombAction, SelfActingProp);

// Reacts 2 seconds in and hides its two children after destroyTimeForBodyHit, counted from the
// start; the end follows 2.5 seconds later. With the default of 2 that makes 4.5 seconds in all.
class DefibrillatorAction : public SelfActingProp {
public:
    Ref<AudioClip> takeAShotNerd;

    void Apply() {
        BodyLine();
        BodyReaction(5);
    }
    void DisableObject() {
        HideChildren(2);
        EndAfter(2.5f);
    }

private:
    void OnEnable() override {
        Begin(-20, 3);
        Say(takeAShotNerd);
        PlayHit();
        Invoke(&DefibrillatorAction::Apply, 2);
        Invoke(&DefibrillatorAction::DisableObject, destroyTimeForBodyHit);
    }
};
COMPONENT(DefibrillatorAction, SelfActingProp, FIELDS(takeAShotNerd), ACTIONS(Apply, DisableObject));

class CockroachAction : public SelfActingProp {
public:
    Ref<AudioClip> thatsNasty;

private:
    void OnEnable() override {
        Begin(-20, 4);
        Say(thatsNasty);
        HideFirstMesh();
        BodyReaction(6);
        EndAfter(destroyTimeForFaceHit);
    }
};
COMPONENT(CockroachAction, SelfActingProp, FIELDS(thatsNasty));

class IceBucketAction : public SelfActingProp {
public:
    Ref<GameObject> WaterParticle, WaterSplatter;

    void ParticleEnable() {
        PlayHit();
        for (const auto& water : {WaterParticle, WaterSplatter})
            if (water) water->SetActive(true);
    }

private:
    void OnEnable() override {
        Begin(-30, 5);
        if (transform->ChildCount() > 0) Tween::LocalRotation(transform->Child(0), {-250, 0, 0}, 1.5f);
        BodyLine();
        BodyReaction(7);
        Invoke(&IceBucketAction::ParticleEnable, 0.3f);
        EndAfter(destroyTimeForFaceHit);
    }
};
COMPONENT(IceBucketAction, SelfActingProp, FIELDS(WaterParticle, WaterSplatter), ACTIONS(ParticleEnable));

class BoomBoxAction : public SelfActingProp {
public:
    static constexpr float kDanceSeconds = 12;
    List<Ref<AudioClip>> DanceMusics;  // by dance, 1 to 3

    // Dances 1 to 3 become reactions 8 to 10. DanceMusics is read by the same number, so entry 0
    // is not drawn and dance 3 needs four entries to have music; without a clip the dance still
    // lasts its 12 seconds.
    void StartDance(int DanceIndex) {
        BodyReaction(7 + DanceIndex);
        EndAfter(kDanceSeconds);
        if (DanceIndex == 3) MoveCameraTo(-3.02f);
        if (hitSource && DanceMusics.HasIndex(DanceIndex)) hitSource->PlayClip(DanceMusics[DanceIndex]);
    }
    void DestroyObject() override {
        MoveCameraTo(-1.62f);
        SelfActingProp::DestroyObject();
    }

private:
    void OnEnable() override {
        Begin(-30, 6);
        StartDance(Random::Range(1, 4));
    }
};
COMPONENT(BoomBoxAction, SelfActingProp, FIELDS(DanceMusics), ACTIONS(StartDance));

class RatsAction : public SelfActingProp {
    void OnEnable() override {
        Begin(-30, 7);
        BodyLine();
        BodyReaction(11);
        PlayHit();
        EndAfter(destroyTimeForFaceHit);
    }
};
COMPONENT(RatsAction, SelfActingProp);

class FacePaintAction : public SelfActingProp {
public:
    void PlayDialogue() { Say(FirstOf(propHitOnFaceDialogue)); }
    void Apply() {
        BodyLine();
        BodyReaction(12);
    }
    // The end is scheduled from here, so the show lasts both lifetimes added together. The body
    // lifetime should exceed 4 seconds for the reaction to begin before the first child is hidden.
    void DisableObject() {
        HideChildren(1);
        EndAfter(destroyTimeForFaceHit);
    }
    void DestroyObject() override {
        const auto face = FindWithTag("NormalFace");
        if (const auto renderer = face ? face->Get<Renderer>() : nullptr) {
            renderer->SetEnabled(true);
            // The paint is a material on this renderer: switching renderers alone would leave it on.
            if (const auto events = Find<TeaserAnimationEvents>(); events && events->FaceNormalMaterial)
                renderer->material = events->FaceNormalMaterial;
        }
        // Which coat was put on is not recorded here, so all three are switched off; a missing one
        // is skipped.
        for (const char* coat : {"FacePaint1", "FacePaint2", "FacePaint3"})
            if (const auto paint = FindWithTag(coat))
                if (const auto renderer = paint->Get<Renderer>()) renderer->SetEnabled(false);
        SelfActingProp::DestroyObject();
    }

private:
    void OnEnable() override {
        Begin(-20, 8);
        PlayHit();
        Invoke(&FacePaintAction::PlayDialogue, 2);
        Invoke(&FacePaintAction::Apply, 4);
        Invoke(&FacePaintAction::DisableObject, destroyTimeForBodyHit);
    }
};
COMPONENT(FacePaintAction, SelfActingProp, ACTIONS(PlayDialogue, Apply, DisableObject));

class PunchBoxAction : public SelfActingProp {
    void OnEnable() override {
        Begin(-30, 9);
        BodyLine();
        BodyReaction(13);
        EndAfter(destroyTimeForFaceHit);
    }
};
COMPONENT(PunchBoxAction, SelfActingProp);

class HoneyBeeAction : public SelfActingProp {
public:
    Ref<GameObject> RightHand, LeftHand;
    Vec3 rightHandAngle, leftHandAngle;

private:
    void OnEnable() override {
        Begin(-30, 10);
        Say(FirstOf(propHitOnFaceDialogue));
        Run(OpenBox());
        EndAfter(destroyTimeForFaceHit);
    }
    // Reaction at 2.5 seconds, sound and hands at 3.5, hands fully turned at 4. The lifetime
    // started in OnEnable runs alongside, so it has to be longer than 4 seconds for the opening to
    // be seen through.
    Routine OpenBox() {
        co_yield Seconds(2.5f);
        BodyReaction(14);
        BodyLine();
        co_yield Seconds(1);
        PlayHit();
        if (RightHand) Tween::LocalRotation(RightHand->transform, rightHandAngle, 0.5f);
        if (LeftHand) Tween::LocalRotation(LeftHand->transform, leftHandAngle, 0.5f);
    }
};
COMPONENT(HoneyBeeAction, SelfActingProp, FIELDS(RightHand, rightHandAngle, LeftHand, leftHandAngle));

// Shows the chair, then from 3 seconds on waits 10 seconds for a swipe. A swipe hands over to
// ManagerChairRotation; without one she stands at 13 seconds and the prop ends at 14.
class RevolvingChairAction : public SelfActingProp {
public:
    float touchStartAxisX = 0;  // the swipe is measured from rest
    bool checkForSwipeInput = false;
    Ref<TeaserAnimationEvents> teaserAnimationEvents;
    Ref<GameObject> chairSpinTutorial;
    Ref<AudioClip> ScreamSound, sleepOnRevolvingChair, screamOnRotatingChair, headSpinningAfterChairSpin,
        sitToStandOnRotatingChair;

private:
    static constexpr char kTutorial[] = "RevolvingChairTutorial";

    void OnEnable() override {
        Begin(-100, 12);
        teaserAnimationEvents = Find<TeaserAnimationEvents>();
        if (teaserAnimationEvents && teaserAnimationEvents->chair) teaserAnimationEvents->chair->SetActive(true);
        PlayHit();
        Say(FirstOf(propHitOnBodyDialogue));
        Run(CheckUserInputStatus());
    }
    Ref<Animator> Teacher() const { return teaserAnimationEvents ? teaserAnimationEvents->teacherAnimator : nullptr; }
    void Fire(const char* trigger) {
        if (const auto animator = Teacher()) animator->SetTrigger(trigger);
    }
    void OnFixedUpdate() override {
        if (!checkForSwipeInput || !Input::PointerHeld()) return;
        // Beyond 2 either way counts as a swipe: 2.4 turns right, -2.4 left, while 2 or -1.5
        // leaves the gate open for another try.
        const float motion = Input::Axis("Mouse X") - touchStartAxisX;
        if (motion > 2)
            Fire("RotateRight");
        else if (motion < -2)
            Fire("RotateLeft");
        else
            return;
        // Closed at the first swipe: otherwise a later physics step could start a second spin, and
        // the timeout in CheckUserInputStatus would take the swipe as missed.
        checkForSwipeInput = false;
        Run(ManagerChairRotation());
        if (hitSource) hitSource->PlayClip(ScreamSound);
    }
    Routine CheckUserInputStatus() {
        co_yield Seconds(1.5f);
        BodyReaction(16);
        co_yield Seconds(1.5f);
        Say(sleepOnRevolvingChair, true);
        checkForSwipeInput = true;
        if (!PreferenceManager::IsFunctionPerfomed(kTutorial)) {
            if (chairSpinTutorial) chairSpinTutorial->SetActive(true);
            // Marked right after showing, so later uses of the chair go without the hint.
            PreferenceManager::SetFunctionPerformed(kTutorial, 1);
        }
        co_yield Seconds(10);
        if (!checkForSwipeInput) co_return;
        checkForSwipeInput = false;
        Say(sitToStandOnRotatingChair);
        Fire("Stand");
        EndAfter(1);
    }
    Routine ManagerChairRotation() {
        Say(screamOnRotatingChair, true);
        if (chairSpinTutorial) chairSpinTutorial->SetActive(false);
        const auto animator = Teacher();
        if (!animator) co_return;
        // From speed 1 the steps are 1.3, 1.6 and so on to 3.1, seven steps in 0.7 seconds, then
        // about as many back down.
        while (animator->speed < 3) {
            animator->speed += 0.3f;
            co_yield Seconds(0.1f);
        }
        while (animator->speed > 1) {
            animator->speed -= 0.3f;
            co_yield Seconds(0.1f);
        }
        // Adding and taking off 0.3 can leave the speed slightly off 1, which would then carry
        // over into the clips that follow.
        animator->speed = 1;
        Fire("Dizzy");
        Say(headSpinningAfterChairSpin, true);
        co_yield Seconds(5);
        Say(sitToStandOnRotatingChair);
        Fire("Stand");
        EndAfter(destroyTimeForBodyHit);
    }
};
COMPONENT(RevolvingChairAction, SelfActingProp,
          FIELDS(checkForSwipeInput, chairSpinTutorial, ScreamSound, sleepOnRevolvingChair, screamOnRotatingChair,
                 headSpinningAfterChairSpin, sitToStandOnRotatingChair));
