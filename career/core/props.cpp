/*
 * Makes the level's props respond to the player. Several go through
 * EnvironmentProp::OnInteraction, which settles the collider, plays the sound and hands over to
 * Act, where the prop moves by a Glide in local space. Props that need other steps, such as the
 * television, clock, piano and radio, replace OnInteraction instead. On/off props keep a flag that
 * each use flips. DependencyBasedEnvironmentInteractable looks at the item in the player's hand to
 * choose between the normal effect and a player state, and can take its settings from a level
 * object it touches.
 */
#include "career/core/props.hpp"

#include "career/core/hands.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"

using namespace Vantrel_5;

namespace {

// A missing entry means no delay, so the delay lists may be shorter than the object lists: three
// objects with delays 1 and 2 give the third 0.
float DelayAt(const List<float>& delays, int index) { return delays.HasIndex(index) ? delays[index] : 0; }

}  // namespace

void EnvironmentProp::OnInteraction() {
    InteractableItem::OnInteraction();
    // Set after the base call, so that isIterative decides here whether the collider stays on for
    // another use.
    if (objectCollider) objectCollider->SetEnabled(isIterative);
    if (Sound) Sound->Play();
    Act();
}

void DoorBellRang::OnStart() {
    EnvironmentProp::OnStart();
    if (BellButton) restRotation_ = BellButton->transform->LocalEulerAngles();
}

void DoorBellRang::Act() {
    if (!BellButton) return;
    // The turn takes half a second and the way back starts a second after the press, so the button
    // is at rest again after 1.5 s.
    Glide::RotateTo(BellButton, {.rotation = BellRotationValue, .time = 0.5f, .islocal = true});
    // Each press brings the button back on its own, a second after it.
    Invoke([this] { BackToOrignalRotation(); }, 1);
}

void DoorBellRang::BackToOrignalRotation() {
    if (BellButton) Glide::RotateTo(BellButton, {.rotation = restRotation_, .time = 0.5f, .islocal = true});
}

void DoorMatInteraction::Act() {
    if (isMattMoved)
        BackToOrignalPosition();
    else
        MoveMatt();
    // The flag flips as soon as the slide starts, so a use during its 1.5 s already asks for the
    // other direction.
    isMattMoved = !isMattMoved;
}

void DoorMatInteraction::MoveMatt() {
    Glide::MoveTo(object, {.position = MattMovementValue, .time = 1.5f, .islocal = true});
}

// Unlike the toy car, which records its place at start, the mat returns to a position held in its
// fields, which has to be set to where it lies.
void DoorMatInteraction::BackToOrignalPosition() {
    Glide::MoveTo(object, {.position = PreviousPositionOfMatt, .time = 1.5f, .islocal = true});
}

void DriveToyCar::OnStart() {
    EnvironmentProp::OnStart();
    restPosition_ = transform->LocalPosition();
}

void DriveToyCar::Act() {
    if (isCarMoved)
        BackToOrignalPosition();
    else
        MoveCar();
    isCarMoved = !isCarMoved;
}

void DriveToyCar::MoveCar() { Glide::MoveTo(object, {.position = CarMovementValue, .time = 1.5f, .islocal = true}); }

void DriveToyCar::BackToOrignalPosition() {
    Glide::MoveTo(object, {.position = restPosition_, .time = 1.5f, .islocal = true});
}

void GongStrike::ShakeGong() {
    if (transform->ChildCount() == 0) return;
    Glide::ShakeRotation(transform->Child(0)->object, {.amount = Vec3(2.5f), .time = 1.5f});
}

void InteractWithPictures::OnStart() {
    EnvironmentProp::OnStart();
    restRotation_ = transform->LocalEulerAngles();
}

void InteractWithPictures::MovePicture() {
    Glide::RotateTo(object,
                    {.rotation = isPictureTilt ? restRotation_ : PictureRotationValue, .time = 1, .islocal = true});
    isPictureTilt = !isPictureTilt;
}

void InteractWithTV::OnInteraction() {
    // Goes past EnvironmentProp's version, which would play the sound on every use; StartTV plays
    // it only when switching on.
    InteractableItem::OnInteraction();
    if (objectCollider) objectCollider->SetEnabled(isIterative);
    StartTV();
}

void InteractWithTV::StartTV() {
    isTVEnabled = !isTVEnabled;
    if (isTVEnabled) {
        if (EnabledObject) EnabledObject->SetActive(true);
        if (Sound) Sound->Play();
    } else if (EnabledObject) {
        EnabledObject->SetActive(false);
    }
}

void PendulumMovement::OnInteraction() {
    InteractableItem::OnInteraction();
    if (objectCollider) objectCollider->SetEnabled(true);  // the clock is always offered again
    if (Sound) Sound->Play();
    StartClock();
}

void PendulumMovement::StartClock() {
    isClockStarted = !isClockStarted;
    if (!Pendulum) return;
    // The swing repeats to pendulumMoveValue and back, a second each way, until the next use stops
    // it.
    if (isClockStarted)
        Glide::RotateTo(Pendulum, {.rotation = pendulumMoveValue,
                                   .time = 1,
                                   .easetype = Ease::Linear,
                                   .looptype = LoopType::PingPong,
                                   .islocal = true});
    else
        Glide::Stop(Pendulum);
}

void PianoPlay::OnInteraction() {
    if (_audioSource && !PianoSounds.empty()) {
        // The last timer may have switched the source off, so it has to be on again before Play.
        _audioSource->SetEnabled(true);
        const bool looping = audioType == AudioPlayType::LOOP_SOUND;
        _audioSource->clip = Random::Pick(PianoSounds);
        _audioSource->loop = looping;
        // A new press gets its full time: with a limit of 5 s and a second press at 4 s, the sound
        // lasts until 9 s, whereas the old timer would end it at 5.
        CancelInvoke(&PianoPlay::DisableSoundRangeCollider);
        Invoke(&PianoPlay::DisableSoundRangeCollider, looping ? LoopDisableSoundRange : TimeToDisableSoundRange);
        _audioSource->Play();
    }
    if (objectCollider) objectCollider->SetEnabled(isIterative);
}

void PianoPlay::DisableSoundRangeCollider() {
    if (_audioSource) _audioSource->SetEnabled(false);
}

void RadioOperator::OnInteraction() {
    InteractableItem::OnInteraction();
    if (objectCollider) objectCollider->SetEnabled(isIterative);
    StartRadio();
}

void RadioOperator::StartRadio() {
    // Switching off cancels the clip's timer, so that it cannot later mark a silent radio as playing.
    CancelInvoke(&RadioOperator::StopAudioSource);
    if (isRadioOn) {
        if (Sound) Sound->Stop();
    } else if (Sound && !EnabledObjectSounds.empty()) {
        const auto clip = Random::Pick(EnabledObjectSounds);
        Sound->PlayClip(clip, isSoundLoop);
        // A single clip gets a timer for its own length; a looping one has none and plays until
        // switched off.
        if (!isSoundLoop && clip) Invoke(&RadioOperator::StopAudioSource, clip->Length());
    }
    isRadioOn = !isRadioOn;
}

void RadioOperator::StopAudioSource() {
    // The clip has run out by itself, so only the flag changes; the next use then starts a new
    // clip and is not spent on switching off.
    if (isRadioOn && Sound && !Sound->loop) isRadioOn = false;
}

void ToyHorseMovement::Act() {
    isHorseMove = !isHorseMove;
    if (isHorseMove)
        RotateObject();
    else
        Glide::Stop(object);
}

// One leg to each tilt in turn, each leg starting the next, until the horse is stopped.
void ToyHorseMovement::RotateObject() {
    // Ends the chain if a finished leg calls back after the horse has been switched off.
    if (!isHorseMove) return;
    Glide::RotateTo(object, {.rotation = HorseRotationValue,
                             .time = 1,
                             .easetype = Ease::Linear,
                             .islocal = true,
                             .oncomplete = {this, &ToyHorseMovement::BackToOrignalRotation}});
}

void ToyHorseMovement::BackToOrignalRotation() {
    if (!isHorseMove) return;
    Glide::RotateTo(object, {.rotation = HorseRotationValue2,
                             .time = 1,
                             .easetype = Ease::Linear,
                             .islocal = true,
                             .oncomplete = {this, &ToyHorseMovement::RotateObject}});
}

// A missing manager, player or holder counts as not holding the item.
bool DependencyBasedEnvironmentInteractable::IsDependencyMet() const {
    const auto hub = GameManager::Instance;
    if (!hub || !hub->playerController || !hub->playerController->itemsHolder) return false;
    return hub->playerController->itemsHolder->HasItemInHand(dependencyObject.dependancyToCollect);
}

void DependencyBasedEnvironmentInteractable::OnInteraction() {
    // There are three outcomes: with the item in hand, the full effect; without it, a plain
    // interaction if the state is NONE; otherwise the player is put into that state and the prop
    // itself does nothing. ELECTRIC_SHOCK, for example, leads to a failed level.
    if (IsDependencyMet()) {
        OnDependencyMet();
    } else if (dependencyObject.changePlayerState == PlayerState::NONE) {
        EnvironmentInteractable::OnInteraction();
    } else if (GameManager::Instance && GameManager::Instance->playerController) {
        GameManager::Instance->playerController->ChangePlayerState(dependencyObject.changePlayerState);
    }
}

void DependencyBasedEnvironmentInteractable::OnDependencyMet() {
    EnvironmentInteractable::OnInteraction();
    EnableDependencyBasedObjects();
    DisableDependencyBasedObjects();
}

void DependencyBasedEnvironmentInteractable::EnableDependencyBasedObjects() {
    // Each object is paired with the delay at the same index and gets its own routine, so the
    // delays run side by side. A null object is skipped but keeps its index.
    const auto objects = *objectsToEnableOnDependencyMet;
    for (int i = 0; i < objects.Count(); ++i)
        if (objects[i]) Run(ObjectManipulation(objects[i], DelayAt(*timeForObjectsToEnableOnDependencyMet, i), true));
}

void DependencyBasedEnvironmentInteractable::DisableDependencyBasedObjects() {
    const auto objects = *objectsToDisableOnDependencyMet;
    for (int i = 0; i < objects.Count(); ++i)
        if (objects[i]) Run(ObjectManipulation(objects[i], DelayAt(*timeForObjectsToDisableOnDependencyMet, i), false));
}

void DependencyBasedEnvironmentInteractable::OnTriggerEnter(Collider& other) {
    const auto level = other.object->Get<DependencyBasedEnvironmentInteractable>();
    // Only an object that is not a level object goes on, and only when it meets one that is, so
    // one side of the pair acts.
    if (!level || level.Pointer() == this || isLevelObject || !level->isLevelObject) return;
    dependencyObject = level->dependencyObject;
    objectsToEnableOnDependencyMet = level->objectsToEnableOnDependencyMet;
    objectsToDisableOnDependencyMet = level->objectsToDisableOnDependencyMet;
    timeForObjectsToEnableOnDependencyMet = level->timeForObjectsToEnableOnDependencyMet;
    timeForObjectsToDisableOnDependencyMet = level->timeForObjectsToDisableOnDependencyMet;
    _TakeValuesFrom(*level);
    level->SetActive(false);
}

namespace Vantrel_5 {

void FixedItemsInteractable::OnInteraction() {
    if (FootstepsGuideManager::instance)
        FootstepsGuideManager::instance->DisableUsedFootsteps(
            islevelItem, footStepTargetTransform ? footStepTargetTransform : object);
    InteractableItem::OnInteraction();
    if (Sound) Sound->Play();
    StartTapWater();
}

void FixedItemsInteractable::StartTapWater() {
    isTapEnabled = !isTapEnabled;
    // EnabledObject follows the flag, while the sound played before this is heard on turning off
    // as well as on.
    if (EnabledObject) EnabledObject->SetActive(isTapEnabled);
}

}  // namespace Vantrel_5

COMPONENT(EnvironmentProp, EnvironmentInteractable, FIELDS(Sound));
COMPONENT(CommodeInteraction, EnvironmentProp);
COMPONENT(DoorBellRang, EnvironmentProp, FIELDS(BellButton, BellRotationValue), ACTIONS(BackToOrignalRotation));
COMPONENT(DoorMatInteraction, EnvironmentProp, FIELDS(MattMovementValue, PreviousPositionOfMatt, isMattMoved),
          ACTIONS(MoveMatt, BackToOrignalPosition));
COMPONENT(DriveToyCar, EnvironmentProp, FIELDS(CarMovementValue, isCarMoved), ACTIONS(MoveCar, BackToOrignalPosition));
COMPONENT(GongStrike, EnvironmentProp, ACTIONS(ShakeGong));
COMPONENT(InteractWithPictures, EnvironmentProp, FIELDS(PictureRotationValue, isPictureTilt), ACTIONS(MovePicture));
COMPONENT(InteractWithTV, EnvironmentProp, FIELDS(EnabledObject, isTVEnabled), ACTIONS(StartTV));
COMPONENT(PendulumMovement, EnvironmentProp, FIELDS(Pendulum, pendulumMoveValue, isClockStarted), ACTIONS(StartClock));
COMPONENT(PianoPlay, EnvironmentInteractable,
          FIELDS(PianoSounds, audioType, TimeToDisableSoundRange, LoopDisableSoundRange),
          ACTIONS(DisableSoundRangeCollider));
COMPONENT(RadioOperator, EnvironmentProp, FIELDS(EnabledObjectSounds, isSoundLoop, isRadioOn),
          ACTIONS(StartRadio, StopAudioSource));
COMPONENT(ToyHorseMovement, EnvironmentProp, FIELDS(HorseRotationValue, HorseRotationValue2, isHorseMove),
          ACTIONS(RotateObject, BackToOrignalRotation));
// OnTriggerEnter copies these five fields by name, so one added here needs a line there too if it
// is to be taken over from the level object.
COMPONENT(DependencyBasedEnvironmentInteractable, EnvironmentInteractable,
          FIELDS(dependencyObject, objectsToEnableOnDependencyMet, objectsToDisableOnDependencyMet,
                 timeForObjectsToEnableOnDependencyMet, timeForObjectsToDisableOnDependencyMet));
