/*
 * Carries a thrown prop from the tap to its end, and the sling from the tap to its shot.
 * ApplyObject refuses legs, pushes the prop with a force and schedules DestroyObject;
 * OnTriggerEnter then finds whether face or body was touched, starts the teacher's reaction and
 * sets IsObjectHit so that later contacts are ignored. The end is timed from the tap, so a prop
 * that misses goes away too. The sling has no contact step: it takes reaction and target from the
 * tapped zone.
 */
#include "career/teaser/props.hpp"

#include "career/teaser/animation_events.hpp"
#include "career/teaser/mode_shell.hpp"
#include "career/teaser/prop_stock.hpp"
#include "career/teaser/teacher.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "services/ui_widgets/movers.hpp"

namespace {

constexpr int kEggSlot = 0, kCakeSlot = 1, kSlingSlot = 11;
// Reactions count chalk and paper first, so egg slot 0 is reaction 2 and cake slot 1 is reaction
// 3. The boom box, slot 6, takes reactions 8 to 10 for its three dances, which moves later props
// up by two more: sling slot 11 gives 11 + 4 = 15.
constexpr int kChalkReaction = 0, kPaperReaction = 1, kEggReaction = 2, kCakeReaction = 3, kBerryReaction = 15;
constexpr float kPaperSeconds = 6;

bool IsFace(const Collider& other) { return other.HasTag(Constant::TAG::FACE); }
bool IsBody(const Collider& other) { return other.HasTag(Constant::TAG::BODY); }

std::string TagOf(const Collider& other) { return IsFace(other) ? Constant::TAG::FACE : Constant::TAG::BODY; }

// The scene is searched only when no controller runs; a controller whose teacher is unset gives
// null, and React then does nothing.
Ref<TeaserAnimationController> Teacher() {
    const auto controller = TeaserModeUIController::Current();
    return controller ? controller->teaserAnimationController : Find<TeaserAnimationController>();
}

void React(const std::string& tag, int slot) {
    if (const auto teacher = Teacher()) teacher->PlayRelatedAnimations(tag, slot);
}

template <class T>
void SwitchOff(Component& prop) {
    if (const auto found = prop.Get<T>()) found->SetEnabled(false);
}

template <class T>
void SwitchOn(Component& prop) {
    if (const auto found = prop.Get<T>()) found->SetEnabled(true);
}

}  // namespace

void PropGenericReaction::OnCreate() {
    if (!soundManager) soundManager = SoundManager::instance;
}

void PropGenericReaction::ApplyObject(const RayHit&) {
    SwitchOff<Rotate>(*this);
    Logger::Log("Parent Apply Call");
}

// Has to run before the throw and before the stock is charged, so a tap on a leg costs nothing.
// Chalk, paper, egg and cake test IsObjectHit first, so a leg tap after the hit leaves the block
// alone until DestroyObject.
bool PropGenericReaction::RefusedOn(const std::string& tag) {
    if (tag != Constant::TAG::LEFTLEG && tag != Constant::TAG::RIGHTLEG) return false;
    TeaserModeUIController::isItemApplying = false;
    return true;
}

// The offset is not normalised, so it sets both direction and strength: a target 3 units away with
// a multiplier of 200 gets a force of 600, one at 1 unit only 200.
void PropGenericReaction::Throw(Vec3 target, float multiplier) {
    if (const auto body = Get<Rigidbody>()) body->AddForce((target - transform->Position()) * multiplier);
}

void PropGenericReaction::PlayThrowSound() {
    if (soundManager) soundManager->PlaySingle(throwItemClip, 1);
}

void PropGenericReaction::PlayHit() {
    if (hitSource) hitSource->Play();
}

void PropGenericReaction::ShowMesh(bool shown) {
    if (transform->ChildCount() > 0) transform->Child(0)->object->SetActive(shown);
}

// Ends the flight. The collider turns solid; a kinematic prop loses its speed and stays where it
// hit, any other drops under gravity.
void PropGenericReaction::Land(bool kinematic) {
    if (const auto collider = Get<Collider>()) collider->trigger = false;
    if (const auto body = Get<Rigidbody>()) {
        body->kinematic = kinematic;
        if (kinematic) body->Stop();
        body->useGravity = !kinematic;
    }
}

Ref<TeaserAnimationEvents> PropGenericReaction::TeacherEvents() { return Find<TeaserAnimationEvents>(); }

void PropGenericReaction::DestroyObject() {
    TeaserModeUIController::isItemApplying = false;
    Destroy(object);
}

void PropGenericReaction::ThrowAtFaceOrAnchor(const RayHit& hit, AnchorLookup nearestOnBody) {
    Vec3 target = hit.point;
    if (hit.collider->HasTag(Constant::TAG::FACE)) {
        // Aims at the collider's own position, not the tapped point, so a tap near the edge of the
        // face flies to the same spot.
        target = hit.collider->transform->Position();
        Invoke(&PropGenericReaction::DestroyObject, destroyTimeForFaceHit);
    } else {
        if (const auto events = TeacherEvents()) target = (events.Pointer()->*nearestOnBody)(hit.point);
        Invoke(&PropGenericReaction::DestroyObject, destroyTimeForBodyHit);
    }
    PlayThrowSound();
    Throw(target, forceToHit);
}

COMPONENT(PropGenericReaction, Component,
          FIELDS(hitSource, throwItemClip, propHitOnFaceDialogue, propHitOnBodyDialogue, IsObjectHit, forceToHit,
                 destroyTimeForFaceHit, destroyTimeForBodyHit, soundManager),
          ACTIONS(DestroyObject));

void FloatingEffect::OnUpdate() {
    // About the stored start, so the bob neither drifts nor depends on the frame rate.
    const Vec3 at = transform->Position();
    // Only y follows the stored start; x and z are kept as they are now. With the defaults y stays
    // within 0.15 of tempPos.y, and a full bob takes 2π / 0.3, about 21, on the clock.
    transform->SetPosition({at.x, tempPos.y + height * std::sin(speed * Time::Now()), at.z});
}

COMPONENT(FloatingEffect, Component, FIELDS(speed, height));

void ChalkAction::ApplyObject(const RayHit& hit) {
    if (IsObjectHit || RefusedOn(hit.collider->object->tag)) return;
    // The bob writes y on each update and would work against the throw, so it has to stop first.
    SwitchOff<FloatingEffect>(*this);
    PlayThrowSound();
    Throw(hit.point, forceToHit);
    Invoke(&PropGenericReaction::DestroyObject, destroyTimeForBodyHit);
    SwitchOn<ConstantForce>(*this);
}

void ChalkAction::OnTriggerEnter(Collider& other) {
    if (IsObjectHit) return;
    // Other colliders only make a sound: the chalk stays a trigger, flies on and can still reach
    // her.
    if (!IsFace(other) && !IsBody(other)) {
        PlayHit();
        return;
    }
    Land(false);
    TeaserAnimationController::Speak(IsFace(other) ? propHitOnFaceDialogue : propHitOnBodyDialogue);
    React(TagOf(other), kChalkReaction);
    IsObjectHit = true;
    SwitchOff<ConstantForce>(*this);
    PlayHit();
}

COMPONENT(ChalkAction, PropGenericReaction);

void PaperAction::ApplyObject(const RayHit& hit) {
    if (IsObjectHit || RefusedOn(hit.collider->object->tag)) return;
    SwitchOff<Rotate>(*this);
    PlayThrowSound();
    Throw(hit.point, forceToHit);
    Invoke(&PropGenericReaction::DestroyObject, kPaperSeconds);
    SwitchOn<ConstantForce>(*this);
    PlayHit();
}

void PaperAction::OnTriggerEnter(Collider& other) {
    if (IsObjectHit || (!IsFace(other) && !IsBody(other))) return;
    Land(false);
    TeaserAnimationController::Speak(IsFace(other) ? propHitOnFaceDialogue : propHitOnBodyDialogue);
    React(TagOf(other), kPaperReaction);
    IsObjectHit = true;
    SwitchOff<ConstantForce>(*this);
}

COMPONENT(PaperAction, PropGenericReaction);

void PaperBallAction::ApplyObject(const RayHit& hit) {
    if (RefusedOn(hit.collider->object->tag)) return;
    Logger::Log("Child Apply Call");
    SwitchOn<ConstantForce>(*this);
    Throw(hit.point, 200);
    Invoke(&PropGenericReaction::DestroyObject, destroyTimeForBodyHit);
}

void PaperBallAction::OnTriggerEnter(Collider& other) {
    if (IsObjectHit) return;
    Logger::Log("Triggered");
    if (!IsFace(other) && !IsBody(other)) return;
    Land(false);
    React(TagOf(other), kPaperReaction);
    IsObjectHit = true;
}

COMPONENT(PaperBallAction, PropGenericReaction);

void EggAction::ApplyObject(const RayHit& hit) {
    const std::string tag = hit.collider->object->tag;
    if (IsObjectHit || RefusedOn(tag)) return;
    SwitchOff<FloatingEffect>(*this);
    // Charged at the throw, after the refusals, so an egg that misses is used up but one refused
    // on a leg is not.
    TeaserInventoryManager::UseOne(kEggSlot);
    ThrowAtFaceOrAnchor(hit, &TeaserAnimationEvents::GetEggOnBodyPosition);
}

void EggAction::OnTriggerEnter(Collider& other) {
    if (IsObjectHit) return;
    PlayHit();
    if (IsFace(other)) {
        Land(true);
        // Only the visible child is hidden. The object has to live on, since the delayed line and
        // the end scheduled by the throw both run on it.
        ShowMesh(false);
        Invoke(&EggAction::PropHitDialogue, 0.5f);
    } else if (IsBody(other)) {
        Land(false);
        ShowMesh(false);
        Invoke(&EggAction::PropHitDialogueForBody, 0.5f);
    } else {
        // Returns without setting IsObjectHit, so an egg that brushes something else can still
        // break on her.
        return;
    }
    React(TagOf(other), kEggReaction);
    IsObjectHit = true;
}

void EggAction::PropHitDialogue() { TeaserAnimationController::Speak(propHitOnFaceDialogue); }
void EggAction::PropHitDialogueForBody() { TeaserAnimationController::Speak(propHitOnBodyDialogue); }

COMPONENT(EggAction, PropGenericReaction, ACTIONS(PropHitDialogue, PropHitDialogueForBody));

void CakeAction::ApplyObject(const RayHit& hit) {
    const std::string tag = hit.collider->object->tag;
    if (IsObjectHit || RefusedOn(tag)) return;
    if (transform->ChildCount() > 0) Tween::LocalRotation(transform->Child(0), {90, 0, 0}, 0.1f);
    SwitchOff<Rotate>(*this);
    TeaserInventoryManager::UseOne(kCakeSlot);
    ThrowAtFaceOrAnchor(hit, &TeaserAnimationEvents::GetCakeOnBodyPosition);
}

void CakeAction::OnTriggerEnter(Collider& other) {
    if (IsObjectHit) return;
    if (!IsFace(other) && !IsBody(other)) {
        PlayHit();
        return;
    }
    Invoke(&CakeAction::DisableMesh, 0.2f);
    Land(false);
    TeaserAnimationController::Speak(IsFace(other) ? propHitOnFaceDialogue : propHitOnBodyDialogue);
    React(TagOf(other), kCakeReaction);
    IsObjectHit = true;
    PlayHit();
}

COMPONENT(CakeAction, PropGenericReaction, ACTIONS(DisableMesh));

// Relies on the pouch having drawn itemIndex in its OnEnable. With no berries EnableBerry stays
// null and the shot runs without one.
void SlingShotAction::OnStart() {
    if (throwItemFromSlingObj && throwItemFromSlingObj->items.HasIndex(throwItemFromSlingObj->itemIndex))
        EnableBerry = throwItemFromSlingObj->items[throwItemFromSlingObj->itemIndex];
}

void SlingShotAction::ApplyObject(const RayHit& hit) {
    const std::string tag = hit.collider->object->tag;
    if (RefusedOn(tag)) return;
    TeaserModeUIController::timeForCheckNoInput = -20;
    TeaserInventoryManager::UseOne(kSlingSlot);
    PlayHit();
    TeaserModeUIController::isItemApplying = true;
    const int kind = throwItemFromSlingObj ? throwItemFromSlingObj->itemIndex : 0;
    const auto events = TeacherEvents();
    if (tag == Constant::TAG::FACE) {
        TeaserAnimationController::Speak(propHitOnFaceDialogue);
        pointToThrow = events ? events->GetBerryOnFacePosition(hit.point, kind) : hit.point;
        Invoke(&SlingShotAction::DisableObject, DisableTimeForFace);
    } else {
        TeaserAnimationController::Speak(propHitOnBodyDialogue);
        pointToThrow = events ? events->GetBerryOnBodyPosition(hit.point, kind) : hit.point;
        Invoke(&SlingShotAction::DisableObject, DisableTimeForBody);
    }
    // pointToThrow must be set before this trigger, because ThrowItemToTeacher reads it when the
    // clip lets the berry go.
    if (slingAnimator) slingAnimator->SetTrigger("Shoot");
    Run(PlayAnimationForBerry(tag));
    IsObjectHit = true;
}

// Reacts at 0.2 seconds and removes the berry at 0.7. A berry that was let go has left the sling's
// hierarchy, so it would not vanish with the sling. The zone is taken by value because the
// coroutine outlives the call that started it.
Routine SlingShotAction::PlayAnimationForBerry(std::string bodyPart) {
    co_yield Seconds(0.2f);
    React(bodyPart == Constant::TAG::FACE ? Constant::TAG::FACE : Constant::TAG::BODY, kBerryReaction);
    co_yield Seconds(0.5f);
    if (EnableBerry) Destroy(EnableBerry);
}

// First half of the end: with the defaults the mesh vanishes 3 seconds after the tap and the sling
// is destroyed 2 seconds later, at 5. The face lifetime serves both zones here.
void SlingShotAction::DisableObject() {
    ShowMesh(false);
    Invoke(&SlingShotAction::DestroyObject, destroyTimeForFaceHit);
}

void SlingShotAction::DestroyObject() {
    if (const auto controller = TeaserModeUIController::Current()) controller->RemovePlacedObject();
    Destroy(object);
}

COMPONENT(SlingShotAction, PropGenericReaction,
          FIELDS(throwItemFromSlingObj, slingAnimator, DisableTimeForFace, DisableTimeForBody), ACTIONS(DisableObject));

void ThrowItemFromSling::OnEnable() {
    if (items.empty()) return;
    itemIndex = Random::Range(0, items.Count());
    for (int i = 0; i < items.Count(); ++i)
        if (items[i]) items[i]->SetActive(i == itemIndex);
}

void ThrowItemFromSling::ThrowItemToTeacher() {
    if (!slingShotAction || !slingShotAction->EnableBerry) return;
    const Ref<GameObject>& berry = slingShotAction->EnableBerry;
    // Detached first so the berry no longer moves with the sling, and made non-kinematic before
    // the push, since a kinematic body ignores forces.
    berry->transform->SetParent(nullptr);
    if (const auto body = berry->Get<Rigidbody>()) {
        body->kinematic = false;
        body->useGravity = true;
        body->AddForce((slingShotAction->pointToThrow - berry->transform->Position()) * slingShotAction->forceToHit);
    }
}

COMPONENT(ThrowItemFromSling, Component, FIELDS(items, slingShotAction, itemIndex), ACTIONS(ThrowItemToTeacher));
