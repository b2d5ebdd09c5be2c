#include "career/core/doors.hpp"
#include "career/core/level_items.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"
#include "services/sound/career_sound_manager.hpp"

// Pieces that act on the player: the sprint button, the hide spot's button, the look-at shot that pins the view on a
// prop, a prop worn on the head and thrown, and one-off props that open a trap, swing a locker, bring a robber back,
// open doors on contact and turn a robber's chest towards something.

namespace {

Ref<HUD> TaggedHud() {
    const auto hud = FindWithTag(Constant::TAG::HUD);
    return hud ? hud->Get<HUD>() : nullptr;
}

void Show(const Ref<GameObject>& target, bool shown) {
    if (target) target->SetActive(shown);
}

Ref<JoyStickNew::Controller3DExample> Walker() {
    const auto hub = GameManager::Instance;
    return hub && hub->playerController ? hub->playerController->controller3DExample : nullptr;
}

}  // namespace

// Held, the player runs at 9 m/s; let go, walks at 3. A sprint lesson's button only lets time run again.
class Sprint : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<GameObject> eneryFiller;
    bool isSprintTutorial = false;

    void onDown() {
        Time::SetScale(1);
        if (isSprintTutorial) return;
        DisableTutorial();
        if (mGameManager && mGameManager->soundManager)
            mGameManager->soundManager->PlaySound(SoundManager::SoundEfect::RUNNING);
        if (const auto source = Get<AudioSource>()) source->SetEnabled(true);
        if (const auto walker = Walker()) walker->SprintStart();
    }
    void onUp() {
        if (isSprintTutorial) return;
        if (soundObject) soundObject->StopSound(SoundManager::SoundEfect::RUNNING);
        if (const auto source = Get<AudioSource>()) source->SetEnabled(false);
        if (const auto walker = Walker()) walker->SprintEnd();
    }
    void DisableTutorial() {
        if (const auto hud = TaggedHud()) hud->HideRunTutorial();
    }

private:
    void OnStart() override {
        if (!gameManager) gameManager = GameManager::Instance;
        soundObject = SoundManager::instance;
        mGameManager = GameManager::Instance;
        fillerImage = eneryFiller ? eneryFiller->Get<Image>() : nullptr;
        if (fillerImage) fillerImage->fill = 1;
    }

    Ref<SoundManager> soundObject;
    Ref<GameManager> mGameManager;
    Ref<Image> fillerImage;
};
COMPONENT(Sprint, Component, FIELDS(gameManager, eneryFiller, isSprintTutorial),
          ACTIONS(onDown, onUp, DisableTutorial));

// On the player: the hide button is offered inside a hide spot, and the hide lesson stops the game while it is up.
class PlayerCheck : public Component {
public:
    Ref<GameObject> hideBtn, TutorialPanel;
    bool hideCheck = false;

    void ShowTutorialPanel() {
        Time::SetScale(0);
        Show(TutorialPanel, true);
    }
    void HideTutorialPanel() {
        Time::SetScale(1);
        Show(TutorialPanel, false);
    }
    void HideTutorialExit() { HideTutorialPanel(); }

private:
    void OnStart() override {
        Show(hideBtn, false);
        hideCheck = false;
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Constant::TAG::HIDE_COl)) Show(hideBtn, true);
    }
    void OnTriggerExit(Collider& other) override {
        if (other.HasTag(Constant::TAG::HIDE_COl)) Show(hideBtn, false);
    }
};
COMPONENT(PlayerCheck, Component, FIELDS(hideBtn, TutorialPanel, hideCheck),
          ACTIONS(ShowTutorialPanel, HideTutorialPanel, HideTutorialExit));

// Walking in turns the view onto a prop and holds it there, the controls put away, until the crosshair rests on it;
// then the player stays pinned until the touch controls are given back.
class LookAtBattery : public Component {
public:
    static inline Ref<LookAtBattery> instance;

    Ref<GameObject> ObjectToLookAt, CollidersToEnable;
    float rotationSpeed = 5;
    Ref<Transform> playCam;
    bool freeze = false;
    Vec3 CamfreezePos, playerfreezePos;

    // Lets the player go, and stops turning the view if it has not come to rest yet: the prop may be taken before.
    void Release() {
        freeze = false;
        StopAllRoutines();
    }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { FindView(); }
    // The player of a level may come after this piece, so the view is looked for again on entry.
    void FindView() {
        const auto hub = GameManager::Instance;
        if (!playCam && hub && hub->playerCam) playCam = hub->playerCam->transform->Parent();
    }
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag(Constant::TAG::PLAYER) || turning) return;
        FindView();
        Show(CollidersToEnable, true);
        if (const auto hud = TaggedHud()) {
            if (hud->touchControls)
                if (const auto pad = hud->touchControls->Get<TouchPad>()) pad->SetEnabled(false);
            if (hud->JoyStick)
                for (int i = 0; i < std::min(2, hud->JoyStick->transform->ChildCount()); ++i)
                    hud->JoyStick->transform->Child(i)->SetPose({}, {});
            Show(hud->JoyStick, false);
            Show(hud->jumpBtn ? hud->jumpBtn->object : nullptr, false);
            Show(hud->hintsBtn ? hud->hintsBtn->object : nullptr, false);
            Show(hud->pauseBtn, false);
        }
        if (const auto hub = GameManager::Instance)
            if (const auto follower = hub->PlayerCameraController()) follower->SetEnabled(false);
        turning = true;
        Run(Turn());
    }
    Routine Turn() {
        co_yield Seconds(0.2f);
        while (playCam && ObjectToLookAt) {
            const Quat look = Euler(UprightLook());
            if (Angle(look, playCam->LocalRotation()) < 0.001f && CrosshairFocused()) break;
            playCam->SetLocalRotation(Slerp(playCam->LocalRotation(), look, Clamp01(rotationSpeed * Time::Delta())));
            co_yield NextFrame();
        }
        if (!playCam || !ObjectToLookAt) co_return;
        freeze = true;
        CamfreezePos = playCam->Position();
        const auto hub = GameManager::Instance;
        if (hub && hub->player) {
            playerfreezePos = hub->player->transform->Position();
            if (const auto body = hub->player->Get<Rigidbody>()) body->kinematic = true;
        }
        playCam->SetLocalEulerAngles(UprightLook());
        if (const auto box = Get<BoxCollider>()) box->SetEnabled(false);
    }
    void OnUpdate() override {
        if (!freeze) return;
        if (playCam) playCam->SetPosition(CamfreezePos);
        if (const auto hud = TaggedHud()) Show(hud->JoyStick, false);
        if (const auto hub = GameManager::Instance; hub && hub->player)
            hub->player->transform->SetPosition(playerfreezePos);
    }
    // The view's pitch and yaw towards the prop, upright, so that the look control carries on from there.
    Vec3 UprightLook() const {
        const Vec3 world = ObjectToLookAt->transform->Position() - playCam->Position();
        const auto parent = playCam->Parent();
        const Vec3 along = parent ? parent->InverseTransformDirection(world) : world;
        return {-glm::degrees(std::atan2(along.y, Length(Vec2(along.x, along.z)))),
                glm::degrees(std::atan2(along.x, along.z)), 0};
    }
    static bool CrosshairFocused() {
        const auto hud = TaggedHud();
        if (!hud || !hud->crosshairImage) return false;
        const Color a = hud->crosshairImage->color, b = hud->focusedCrosshairColor;
        const float difference = (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) +
                                 (a.a - b.a) * (a.a - b.a);
        return difference < 1e-10f;
    }

    bool turning = false;
};
COMPONENT(LookAtBattery, Component, FIELDS(ObjectToLookAt, CollidersToEnable, rotationSpeed, freeze));

// Ends the look-at shot: the pin is released and every control comes back.
class EnableTouchcontrols : public Component {
    void OnCreate() override {
        if (const auto shot = LookAtBattery::instance) {
            shot->Release();
            Show(shot->CollidersToEnable, false);
        }
        const auto hud = TaggedHud();
        if (hud) {
            Show(hud->touchControls, true);
            if (hud->hintsBtn) Show(hud->hintsBtn->object, true);
            Show(hud->pauseBtn, true);
            Show(hud->JoyStick, true);
            if (hud->jumpBtn) Show(hud->jumpBtn->object, true);
            if (hud->touchControls)
                if (const auto pad = hud->touchControls->Get<TouchPad>()) pad->SetEnabled(true);
        }
        if (const auto hub = GameManager::Instance) {
            if (hub->player)
                if (const auto body = hub->player->Get<Rigidbody>()) body->kinematic = false;
            if (const auto follower = hub->PlayerCameraController()) follower->SetEnabled(true);
        }
    }
};
COMPONENT(EnableTouchcontrols, Component);

// The stick's settings stay away while the look-at shot of episode 1 level 2 holds the view.
class JoystickSettings : public Component {
    void OnEnable() override {
        if (Constant::CurrLevel == 2 && Constant::currentEpisode == 1 && LookAtBattery::instance &&
            LookAtBattery::instance->freeze)
            object->SetActive(false);
    }
};
COMPONENT(JoystickSettings, Component);

// The footsteps guide is off in this level.
class OffFootprints : public Component {
    void OnCreate() override {
        if (const auto guide = FootstepsGuideManager::instance) guide->SetEnabled(false);
    }
};
COMPONENT(OffFootprints, Component);

// A prop that sits on a head once it touches one, and flies when the HUD's throw is pressed.
class PickObject : public Component {
public:
    int val = 0;

    void ThrowObject() {
        if (val != 1) return;
        transform->SetParent(nullptr);
        if (const auto box = Get<BoxCollider>()) box->SetEnabled(false);
        if (const auto push = Get<ConstantForce>()) push->SetEnabled(true);
        if (const auto body = Get<Rigidbody>()) body->useGravity = true;
        Invoke(&PickObject::DisableObject, 2);
    }
    void DisableObject() { Destroy(object); }

private:
    void OnEnable() override { HUD::ThrowObjectByForce.Add(this, &PickObject::ThrowObject); }
    void OnDisable() override { HUD::ThrowObjectByForce.Remove(this, &PickObject::ThrowObject); }
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Head")) return;
        val = 1;
        const auto head = other.object->transform;
        transform->SetParent(head);
        transform->SetLocalRotation(head->LocalRotation());
        if (head->ChildCount() > 0) transform->SetPosition(head->Child(0)->Position());
    }
};
COMPONENT(PickObject, Component, FIELDS(val), ACTIONS(ThrowObject, DisableObject));

// A robber at the window springs the trap half a second later.
class OpenWindow : public Component {
public:
    Ref<Animator> Trap;

    void TrapOn() {
        if (window) Glide::RotateTo(window, {.rotation = Vec3(0, -90, 0), .time = 1, .islocal = true});
        if (Trap) Trap->SetEnabled(true);
    }

private:
    void OnStart() override { window = FindWithTag("Trap_window"); }
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Constant::TAG::ENEMY)) Invoke(&OpenWindow::TrapOn, 0.5f);
    }

    Ref<GameObject> window;
};
COMPONENT(OpenWindow, Component, FIELDS(Trap), ACTIONS(TrapOn));

// The player walking in swings the locker open.
class LockerDoor : public Component {
    void OnStart() override { locker = FindObject("LockerDoor"); }
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Constant::TAG::PLAYER) && locker)
            Glide::RotateTo(locker, {.y = -90.0f, .time = 2, .easetype = Ease::Linear});
    }

    Ref<GameObject> locker;
};
COMPONENT(LockerDoor, Component);

// The getaway car brings the robber back, and the level is won ten seconds later.
class RespawnEnemy : public Component {
public:
    Ref<GameObject> Position;

    void FinishLevel() {
        if (const auto hud = TaggedHud()) hud->ShowLevelWin();
    }

private:
    void OnStart() override { robber = FindWithTag(Constant::TAG::ENEMY); }
    void OnTriggerEnter(Collider& other) override {
        if (other.object->name != "Car") return;
        if (robber && Position) {
            robber->transform->SetPosition(Position->transform->Position());
            robber->SetActive(true);
        }
        Invoke(&RespawnEnemy::FinishLevel, 10);
    }

    Ref<GameObject> robber;
};
COMPONENT(RespawnEnemy, Component, FIELDS(Position), ACTIONS(FinishLevel));

// A placer offered a while after the level starts.
class PlacerEnablerScript : public Component {
public:
    Ref<Vantrel_5::LevelBasedItemPlacer> placer;
    float delay = 0;

private:
    void OnStart() override { Run(Later()); }
    Routine Later() {
        co_yield Seconds(delay);
        if (placer) placer->SetEnabled(true);
    }
};
COMPONENT(PlacerEnablerScript, Component, FIELDS(placer, delay));

// Opens the house door that comes into it, and if asked keeps it from being used again.
class DoorOpener : public Component {
public:
    bool ShouldOpenAndDisable = false;

private:
    void OnTriggerEnter(Collider& other) override {
        const auto door = other.object->Get<DoorManual>();
        if (!door) return;
        door->OpenDoorManually();
        if (ShouldOpenAndDisable) door->SetEnabled(false);
    }
};
COMPONENT(DoorOpener, Component, FIELDS(ShouldOpenAndDisable));

// The player's paddle of the bat-and-ball game, dragged up and down the screen.
class PlayerPaddle : public Component {
public:
    float speed = 0.1f, boundary = 7.5f;

private:
    void OnStart() override { startZ = transform->Position().z; }
    void OnUpdate() override {
        if (!Input::PointerHeld()) return;
        Vec3 at = transform->Position();
        at.z = Clamp(at.z + Input::Axis("Mouse Y") * speed, startZ - boundary, startZ + boundary);
        transform->SetPosition(at);
    }

    float startZ = 0;
};
COMPONENT(PlayerPaddle, Component, FIELDS(speed, boundary));

ENUM(HumanBodyBones, Hips, Spine, Chest, Head);

// After the animation, turns a bone of the figure on its object towards a target, and then by a turn of its own.
class RotateHumanBodyToLook : public Component {
public:
    HumanBodyBones bodyPartToRotate = HumanBodyBones::Chest;
    Ref<Transform> target;
    Vec3 offset;

private:
    void OnEnable() override {
        const auto animator = GetInChildren<Animator>();
        const Bone bones[] = {Bone::Root, Bone::Spine, Bone::Chest, Bone::Head};
        bone = animator ? animator->GetBone(bones[int(bodyPartToRotate)]) : nullptr;
    }
    void OnLateUpdate() override {
        if (!bone || !target) return;
        bone->LookAt(target->Position());
        bone->SetLocalRotation(bone->LocalRotation() * Euler(offset));
    }

    Ref<Transform> bone;
};
COMPONENT(RotateHumanBodyToLook, Component, FIELDS(bodyPartToRotate, target, offset));

// Turns the first robber's body towards a mark for a while when it is switched on.
class MakeHumanBodyLookAtMe : public Component {
public:
    HumanBodyBones bodyPartToRotate = HumanBodyBones::Chest;
    Ref<Transform> target;
    Vec3 offset;
    float timeForLookAtMe = 0;

    void ReleaseHumanBodyRotation() {
        if (turn) turn->SetEnabled(false);
    }

private:
    void OnEnable() override {
        const auto hub = GameManager::Instance;
        const auto robber =
            hub && !hub->neighbourController.empty() ? hub->neighbourController[0] : Find<NeighbourController>();
        turn = robber && robber->myBodyForRotation ? robber->myBodyForRotation->object->Get<RotateHumanBodyToLook>()
                                                   : nullptr;
        if (!turn) return;
        turn->bodyPartToRotate = bodyPartToRotate;
        turn->target = target;
        turn->offset = offset;
        turn->SetEnabled(false);
        turn->SetEnabled(true);
        Invoke(&MakeHumanBodyLookAtMe::ReleaseHumanBodyRotation, timeForLookAtMe);
    }

    Ref<RotateHumanBodyToLook> turn;
};
COMPONENT(MakeHumanBodyLookAtMe, Component, FIELDS(bodyPartToRotate, target, offset, timeForLookAtMe),
          ACTIONS(ReleaseHumanBodyRotation));

// Gives the figure of its animator a ragdoll with the usual settings, and leaves.
class CreateRagdoll : public Component {
    void OnCreate() override {
        if (!object->Get<Ragdoll>()) object->Add<Ragdoll>();
        Destroy(this);
    }
};
COMPONENT(CreateRagdoll, Component);

// Drives the animator's "scaleY" from the frame's time.
class ScalingScript : public Component {
    void OnUpdate() override {
        if (const auto animator = Get<Animator>())
            animator->SetFloat("scaleY", 10 + 30 * Clamp(Time::Delta(), 0.0f, 1.0f));
    }
};
COMPONENT(ScalingScript, Component);
