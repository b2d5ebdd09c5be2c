/*
 * Turns screen taps into collecting, level wins and remembered objects, and holds small switches
 * for one character's animation and walking. Each frame DetectionScript checks for the question
 * card, advances the puppet's growth and then casts the tap as a ray through the main camera. A
 * collectable in reach is handed to a routine that flies it off and then acts according to the
 * active scene. `magicObject` links the tap and trigger code to the puppet's growth, while doors
 * are worked through the OpenDoor component and its `doorValue`.
 */
#include "career/core/tap_scripts.hpp"

#include "career/core/interactables.hpp"
#include "career/core/robber_doors.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"

namespace {

// What a tap this frame hits, through the main camera.
std::optional<RayHit> Tapped() {
    if (!Input::PointerPressed()) return std::nullopt;
    const auto camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenToRay(Input::PointerPosition());
    return Physics::Raycast(ray.origin, ray.direction, 1000);
}

Ref<HUD> TaggedHud() {
    const auto object = FindWithTag(Constant::TAG::HUD);
    return object ? object->Get<HUD>() : Ref<HUD>();
}

}  // namespace

// A level is built into the gameplay scene, so what it cannot name there is taken from the scene.
void DetectionScript::OnStart() {
    if (!gameHUD) gameHUD = TaggedHud();
    if (!playerCam && GameManager::Instance) playerCam = GameManager::Instance->playerCam;
    if (Constant::CurrLevel != 9) return;
    if (const auto light = Get<PointLight>()) light->SetEnabled(false);
}

void DetectionScript::OnUpdate() {
    // The flag first: the search for what is left to collect is paid for only in the scenes that set it.
    if (!checkQuestionMarkCard && PreferenceManager::labColliderChecked && !FindWithTag(Constant::TAG::COLLECTABLE)) {
        if (questionMarkCard) questionMarkCard->SetActive(true);
        // Set even when there is no card to show, so the tag search is not repeated every frame.
        checkQuestionMarkCard = true;
    }
    if (puppetReLife) {
        // Grows by one unit a second: from the initial 0.15 it reaches 0.65 after about half a
        // second. The puppet then replaces the growing object, and the win follows a second later.
        value += Time::Delta();
        // A long frame may jump from 0.6 to 0.75. The scale is then left alone, but the step below
        // still runs because it tests only the lower bound.
        if (value <= 0.7f && magicObject) magicObject->transform->SetLocalScale(Vec3(value));
        if (value >= 0.65f) {
            if (puppetEnableObject) puppetEnableObject->SetActive(true);
            if (magicObject) magicObject->SetActive(false);
            Invoke(&DetectionScript::ShowLevelWin, 1);
            puppetReLife = false;
        }
    }
    const auto hit = Tapped();
    if (!hit) return;
    const auto tapped = hit->collider->object;
    const float distance = Distance(tapped->transform->Position(), transform->Position());
    if (tapped->tag == Constant::TAG::COLLECTABLE && distance <= 8 && !collecting_.Contains(tapped)) {
        // Entries are not taken out again, so one object starts this routine once at most.
        collecting_.Add(tapped);
        Run(CollectObject(tapped));
    } else if (tapped->tag == "locker" && distance < 5) {
        locked = true;
        magicObject = tapped;
    }
}

// Lifts the object by half a unit in 0.5 s, then moves it half way to the camera in another 0.5 s,
// and switches it off 1.5 s after the tap. It may be destroyed during either wait, hence the test
// after each.
Routine DetectionScript::CollectObject(Ref<GameObject> obj) {
    Glide::MoveTo(obj, {.y = obj->transform->Position().y + 0.5f, .time = 0.5f});
    co_yield Seconds(0.5f);
    if (!obj) co_return;
    const Vec3 from = obj->transform->Position();
    // Without a camera the eye is the object's own position, so the second glide goes nowhere.
    const Vec3 eye = playerCam ? playerCam->transform->Position() : from;
    Glide::MoveTo(obj, {.position = from + (eye - from) / 2.0f, .time = 0.5f});
    co_yield Seconds(1);
    if (!obj) co_return;
    obj->SetActive(false);
    if (Scenes::ActiveName() == Constant::SCENE::GAME_PLAY) {
        if (const auto interactable = obj->Get<Interactable>())
            interactable->OnInteraction();
        else
            ShowLevelWin();
    } else if (Scenes::ActiveName() == Constant::SCENE::GAME_PLAY_SCIENTIST) {
        ++Constant::objectsCounter;
    }
}

void DetectionScript::OnTriggerEnter(Collider& other) {
    // Shares its field with the tapped locker; whichever came last is what the growth step scales
    // and hides.
    if (other.object->tag == "puppet") magicObject = other.object;
}

void DetectionScript::ShowLevelWin() {
    if (gameHUD) gameHUD->ShowLevelWin();
}

void DetectionScript::OpenDoor() {
    if (doorObject && doorObject->name == "SecretChamber" && Constant::CurrLevel == 5) {
        if (const auto hud = TaggedHud()) hud->ShowLevelWin();
        return;
    }
    const auto door = doorObject ? doorObject->Get<::OpenDoor>() : Ref<::OpenDoor>();
    if (!door) return;
    // DoorTrigger adds 90 degrees to wherever the leaves stand, so it may run only from the closed
    // state.
    if (door->doorValue == 0) door->DoorTrigger();
    door->doorValue = 1;
}

void DetectionScript::CloseDoor() {
    const auto door = doorObject ? doorObject->Get<::OpenDoor>() : Ref<::OpenDoor>();
    if (!door) return;
    if (door->doorValue == 1) door->DoorTriggerClose();
    door->doorValue = 0;
}

// The win itself stops the game: stopping game time first would hold the level-complete screen back for good.
void CoffeeDrink::OnUpdate() {
    // Taps made while game time is stopped are ignored, and `drunk_` keeps the win to a single
    // call.
    if (drunk_ || Time::Scale() <= 0) return;
    const auto hit = Tapped();
    if (!hit || hit->collider->object != object) return;
    const auto player = FindWithTag(Constant::TAG::PLAYER);
    if (!player || Distance(player->transform->Position(), transform->Position()) > 3) return;
    drunk_ = true;
    transform->SetPosition(transform->Position() - transform->Forward());
    if (const auto hud = TaggedHud()) hud->ShowLevelWin();
}

void BantaAnimationController::ChangeAnimationState(int newState, float animationSpeed) {
    if (!animator) return;
    animator->speed = animationSpeed;
    animator->SetInteger("BantaState", newState);
}

void ChangeBantaAnimation::OnEnable() {
    // The animator receives the enum's number, so reordering the names changes which state is
    // played.
    if (bantaController) bantaController->ChangeAnimationState(static_cast<int>(newState), 1);
}

void BantaSetDestination::OnEnable() { Invoke(&BantaSetDestination::SetDest, time); }

void BantaSetDestination::SetDest() {
    // Both are tested when the delay ends, not when it starts, since either may have gone
    // meanwhile.
    if (agent && point) agent->SetDestination(point->Position());
}

COMPONENT(DetectionScript, Component,
          FIELDS(player, gameHUD, playerCam, puppetEnableObject, questionMarkCard, doorObject),
          ACTIONS(ReLifeAction, ShowLevelWin, OpenDoor, CloseDoor));
COMPONENT(CoffeeDrink, Component);
COMPONENT(CollectAbleObjects, Component);
COMPONENT(BantaAnimationController, Component, FIELDS(animator));
COMPONENT(ChangeBantaAnimation, Component, FIELDS(bantaController, newState));
COMPONENT(BantaSetDestination, Component, FIELDS(agent, point, time), ACTIONS(SetDest));
COMPONENT(HideManager, Component,
          FIELDS(hideBtn, hide, unHide, HideText, hideMode, tutorialBasedHide, previousPosition, movingPosition,
                 clicked, ActionCompleted));
COMPONENT(BottumBar, Component);
COMPONENT(testscript, Component);
