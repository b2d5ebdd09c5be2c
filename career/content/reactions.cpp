#include "career/content/caught_cinematic.hpp"
#include "career/content/prank_props.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/animation.hpp"
#include "career/robbers/lip_sync.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"

// What the robbers do when they walk into a prepared prank: stop, hide, run off, drive away, speak, or lose the level
// for the player a few seconds later.

namespace {

bool IsRobber(const Collider& other) { return other.HasTag(Constant::TAG::ENEMY); }

Ref<HUD> FoundHud() {
    const auto hud = FindWithTag("HUD");
    return hud ? hud->Get<HUD>() : nullptr;
}

template <class T>
Ref<T> RobberPart(const Collider& other) {
    return other.object->GetInParent<T>();
}

}  // namespace

// The hair dye took: the robber who walks in stops his round, cries out and runs to his mirror, filmed close.
class ChangeHairColorClass : public Component {
public:
    Ref<GameObject> target, camForHairChangeView;
    Ref<AudioSource> gorwenDialogue;

private:
    void OnTriggerEnter(Collider& other) override {
        const auto bottles = Find<BottleMixing>();
        if (!IsRobber(other) || !bottles || !bottles->mixed) return;
        const auto mover = RobberPart<WayPointMovement>(other);
        if (mover) {
            mover->Deactivate();
            mover->SetEnabled(false);
        }
        if (gorwenDialogue) gorwenDialogue->Play();
        Run(RunOff(RobberPart<NeighbourController>(other), mover));
    }
    Routine RunOff(Ref<NeighbourController> robber, Ref<WayPointMovement> mover) {
        if (target) target->SetActive(true);
        if (robber && robber->secondaryCamera) robber->secondaryCamera->SetActive(false);
        co_yield Seconds(2);
        if (mover && mover->SecondaryCamera) {
            const auto rig = mover->SecondaryCamera->transform;
            rig->SetLocalEulerAngles({8.84f, 180, 0});
            rig->SetLocalPosition({0, -0.39f, -0.58f});
            if (rig->ChildCount() > 0)
                if (const auto camera = rig->Child(0)->object->Get<Camera>()) camera->farPlane = 25;
        }
        if (robber && robber->NavAgent && target) {
            robber->NavAgent->speed = 5;
            robber->NavAgent->SetDestination(target->transform->Position());
        }
        if (robber && robber->animationController) robber->animationController->OnAlert();
        co_yield Seconds(1.5f);
        if (mover) mover->ActionForFullScreenCinematics(true);
        if (camForHairChangeView) camForHairChangeView->SetActive(true);
    }
};
COMPONENT(ChangeHairColorClass, Component, FIELDS(target, camForHairChangeView, gorwenDialogue));

// A robber who walks into the car is driven off for 20 s, and every robber it took comes back to his patrol.
class CarScript : public Component {
public:
    Ref<GameObject> tire1, tire2, tire3, tire4;
    Ref<AudioSource> carSound;
    Ref<GameObject> neighborObj, neighbor;
    bool move = false;
    Ref<GameObject> enemy;

    void DisableState() {
        move = false;
        for (const auto& taken : passengers)
            if (taken) taken->SetActive(true);
        passengers.clear();
        if (neighborObj) {
            if (const auto agent = neighborObj->Get<NavAgent>())
                agent->SetDestination(neighborObj->transform->Position());
            if (const auto mover = neighborObj->Get<WayPointMovement>()) mover->redowayPointsMovementWithoutWait();
        }
        if (neighbor)
            if (const auto alert = neighbor->GetInChildren<AlertComponent>()) alert->StartLookingForTarget();
        object->SetActive(false);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsRobber(other)) return;
        enemy = other.object->transform->Root()->object;
        if (!passengers.Contains(enemy)) passengers.Add(enemy);
        enemy->SetActive(false);
        if (carSound) carSound->Play();
        move = true;
        for (const auto& tire : {tire1, tire2, tire3, tire4})
            if (tire) Glide::RotateTo(tire, {.rotation = Vec3(10000, 0, 0), .time = 10, .islocal = true});
        Invoke(&CarScript::DisableState, 20);
    }
    void OnUpdate() override {
        if (move) transform->Translate(-transform->Up() * (4 * Time::Delta()));
    }

    List<Ref<GameObject>> passengers;
};
COMPONENT(CarScript, Component, FIELDS(tire1, tire2, tire3, tire4, carSound, neighborObj, neighbor, move),
          ACTIONS(DisableState));

// One on each robber: when they meet, the first to see the other waits until he has passed.
class OtherEnemyDetector : public Component {
public:
    Ref<OtherEnemyDetector> enemyDetectorOfOtherRobber;
    Ref<NavAgent> navComp;
    Ref<EnemyAnimationController> animationController;
    bool hasDetected = false;
    float originalNavSpeed = 0;

private:
    void OnTriggerStay(Collider& other) override {
        if (!other.HasTag("OtherEnemyReceiver") || hasDetected) return;
        if (enemyDetectorOfOtherRobber && enemyDetectorOfOtherRobber->hasDetected) return;
        hasDetected = true;
        if (animationController)
            animationController->ChangeAnimationState(Enemy_States::Idle, 1, Enemy_Face_States::IdleFace,
                                                      Enemy_Hold_Item_WithTwoHands::OneItem);
        if (navComp) {
            originalNavSpeed = navComp->speed;
            navComp->speed = 0;
        }
    }
    void OnTriggerExit(Collider& other) override {
        if (!other.HasTag("OtherEnemyReceiver") || !hasDetected) return;
        hasDetected = false;
        if (animationController)
            animationController->ChangeAnimationState(Enemy_States::Walk, 1, Enemy_Face_States::IdleFace,
                                                      Enemy_Hold_Item_WithTwoHands::OneItem);
        if (navComp) navComp->speed = originalNavSpeed;
    }
};
COMPONENT(OtherEnemyDetector, Component,
          FIELDS(enemyDetectorOfOtherRobber, navComp, animationController, hasDetected, originalNavSpeed));

// Switched on, a robber shows a feeling where he sits or stands, without leaving what he is doing: his face from now
// on and a line in his own voice. A fright that two robbers share gives the one already reacting his part of it.
class RobberFeeling : public Component {
public:
    int robber = 0;  // 0 Parvo, 1 Dunsk
    Enemy_Face_States face = Enemy_Face_States::ScaredFace;
    Ref<AudioClip> line;

private:
    void OnEnable() override {
        const auto& hub = GameManager::Instance;
        if (!hub || !hub->neighbourController.HasIndex(robber) || !hub->neighbourController[robber]) return;
        const auto& who = hub->neighbourController[robber];
        if (who->animationController) who->animationController->ChangeFaceAnimation(face);
        const auto& voice = who->wayPointMovement ? who->wayPointMovement->lipSync3DReference : nullptr;
        if (!voice || !line) return;
        voice->LoadAudioClip(line);
        voice->Play();
    }
};
COMPONENT(RobberFeeling, Component, FIELDS(robber, face, line));

// A robber's line, said a while after he walks in; once, unless it repeats.
class PlaySoundAtPoint : public Component {
public:
    float WaitToPlayDialogue = 0;
    Ref<AudioClip> audioToPlay;
    Ref<Collider> ColliderToDetect;
    bool IsRepititive = false;

private:
    void OnStart() override {
        if (const auto robber = FindWithTag(Constant::TAG::ENEMY)) voice = robber->GetInChildren<LipSync>();
    }
    void OnTriggerEnter(Collider& other) override {
        if (!IsRobber(other)) return;
        if (audioToPlay) Run(Say());
        if (!IsRepititive && ColliderToDetect) ColliderToDetect->SetEnabled(false);
    }
    Routine Say() {
        co_yield Seconds(WaitToPlayDialogue);
        if (!voice) co_return;
        voice->LoadAudioClip(audioToPlay);
        voice->Play();
    }

    Ref<LipSync> voice;
};
COMPONENT(PlaySoundAtPoint, Component, FIELDS(WaitToPlayDialogue, audioToPlay, ColliderToDetect, IsRepititive));

// Sends the robber who walks in on to its final point.
class HitGorwen : public Component {
public:
    Ref<GameObject> FinalPoint;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsRobber(other) || !FinalPoint) return;
        if (const auto agent = RobberPart<NavAgent>(other)) agent->SetDestination(FinalPoint->transform->Position());
    }
};
COMPONENT(HitGorwen, Component, FIELDS(FinalPoint));

// The first robber who walks in is gone, and the prop's own animation plays.
class HideEnemy : public Component {
public:
    bool once = false;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsRobber(other) || once) return;
        once = true;
        other.object->transform->Root()->object->SetActive(false);
        if (const auto animator = Get<Animator>()) animator->SetEnabled(true);
    }
};
COMPONENT(HideEnemy, Component, FIELDS(once));

// The player walking in arms the trap's prank point.
class TriggerForTrapReaction : public Component {
public:
    Ref<GameObject> RedirectPoint;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag(Constant::TAG::PLAYER)) return;
        if (RedirectPoint) RedirectPoint->SetActive(true);
        if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
        object->SetActive(false);
    }
};
COMPONENT(TriggerForTrapReaction, Component, FIELDS(RedirectPoint));

// An obstacle the robber pushes aside as he comes to it.
class ActionAtAHurdle : public Component {
public:
    Ref<Collider> objCol;
    float WaitForEnableNavMesh = 0;

    void EnableNavMesh() {}

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsRobber(other)) return;
        if (objCol) objCol->SetEnabled(false);
        Invoke(&ActionAtAHurdle::EnableNavMesh, WaitForEnableNavMesh);
    }
};
COMPONENT(ActionAtAHurdle, Component, FIELDS(objCol, WaitForEnableNavMesh), ACTIONS(EnableNavMesh));

// A robber who walks on the vandalised floor stands and stares.
class VandalizeFloorReaction : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (!IsRobber(other)) return;
        if (const auto agent = RobberPart<NavAgent>(other)) agent->speed = 0;
    }
};
COMPONENT(VandalizeFloorReaction, Component);

// Shows its points a while after it is made.
class DetectionPrank : public Component {
public:
    List<Ref<GameObject>> detectionPoints;
    float time = 0;

    void onDetectionPoint() {
        for (const auto& point : detectionPoints)
            if (point) point->SetActive(true);
    }

private:
    void OnCreate() override { Invoke(&DetectionPrank::onDetectionPoint, time); }
};
COMPONENT(DetectionPrank, Component, FIELDS(detectionPoints, time), ACTIONS(onDetectionPoint));

// A robber walking in wins the level for the player 5 s later.
class BlanketTrigger : public Component {
public:
    void levelWinSituation() {
        if (const auto hud = FoundHud()) hud->ShowLevelWin();
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (IsRobber(other)) Invoke(&BlanketTrigger::levelWinSituation, 5);
    }
};
COMPONENT(BlanketTrigger, Component, ACTIONS(levelWinSituation));

// The player's hand takes the mouse trap, and the level is won 5 s later.
class OnMouseTrap : public Component {
public:
    void levelWinSituation() {
        if (mHud) mHud->ShowLevelWin();
    }

private:
    void OnCreate() override {
        mHud = FoundHud();
        hand = FindWithTag("RightHand");
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.object->name != "RightHand") return;
        if (transform->ChildCount() > 0) transform->Child(0)->object->SetActive(false);
        if (other.object->transform->ChildCount() > 0) other.object->transform->Child(0)->object->SetActive(true);
        Invoke(&OnMouseTrap::levelWinSituation, 5);
    }

    Ref<HUD> mHud;
    Ref<GameObject> hand;
};
COMPONENT(OnMouseTrap, Component, ACTIONS(levelWinSituation));

// Takes the robbers out of play for a cinematic with figures of its own.
class DIsableOriginalCharacters : public Component {
    void OnEnable() override {
        const auto hub = GameManager::Instance;
        if (!hub) return;
        if (const auto cinematic = hub->playerCaughtCinematic) {
            cinematic->UpdateEnemiesMesh(false);
            for (const auto& agent : {cinematic->parvoAgent, cinematic->dunskAgent})
                if (agent) agent->speed = 0;
        }
        for (const auto& mover : hub->wayPointMovement)
            if (mover) mover->SetEnabled(false);
        for (const auto& robber : hub->neighbourController) {
            if (!robber) continue;
            robber->SetEnabled(false);
            robber->ToggleNavComponent(false);
            const Vec3 at = robber->transform->Position();
            robber->transform->SetPosition({at.x, 150, at.z});
        }
    }
};
COMPONENT(DIsableOriginalCharacters, Component);

// The first robber's clothes change when this comes on.
class ParvoClothChange : public Component {
public:
    Ref<Material> newMaterial;

private:
    void OnEnable() override {
        const auto hub = GameManager::Instance;
        if (hub && !hub->neighbourController.empty() && hub->neighbourController[0] &&
            hub->neighbourController[0]->ClothMesh)
            hub->neighbourController[0]->ClothMesh->SetMaterial(newMaterial);
    }
};
COMPONENT(ParvoClothChange, Component, FIELDS(newMaterial));

// Both robbers red-handed for as long as this is on.
class parvoredhand : public Component {
public:
    Ref<Material> newMaterial;

private:
    void OnLateUpdate() override {
        if (const auto hub = GameManager::Instance)
            for (const auto& robber : hub->neighbourController)
                if (robber && robber->bodyMesh) robber->bodyMesh->SetMaterial(newMaterial);
    }
};
COMPONENT(parvoredhand, Component, FIELDS(newMaterial));

// Pieces that hold a place in the templates but find nothing to do.
class PinReaction : public Component {
    void OnCreate() override {
        mHud = FoundHud();
        robber = FindWithTag(Constant::TAG::ENEMY);
        voice = robber ? robber->GetInChildren<LipSync>() : nullptr;
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.object->name == "GorwenPelvis") return;
    }

    Ref<HUD> mHud;
    Ref<GameObject> robber;
    Ref<LipSync> voice;
};
COMPONENT(PinReaction, Component);
class PinPinched : public Component {
public:
    static bool IsPelvis(const Collider& other) { return other.object->name == "GorwenPelvis"; }
};
COMPONENT(PinPinched, Component);

// Would win the level 5 s after the player's view comes in while the paint spray is held; no level hands it out.
class Vandalize : public Component {
public:
    void LevelComplete() {
        if (const auto hud = FoundHud()) hud->ShowLevelWin();
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("PlayerCam") && PreferenceManager::paintSpray) Invoke(&Vandalize::LevelComplete, 5);
    }
};
COMPONENT(Vandalize, Component, ACTIONS(LevelComplete));

MARKER(VandalizeReaction);
MARKER(VandalizeAnimationChange);
MARKER(VandalizeRun);

class CatPlaced : public Component {
public:
    Ref<GameObject> Cat;
    bool placed = false;

private:
    void OnUpdate() override { placed = Cat && Cat->IsActive(); }
};
COMPONENT(CatPlaced, Component, FIELDS(Cat));

class ChangeAnimation : public Component {
public:
    void Change() {}

private:
    void OnTriggerEnter(Collider& other) override {
        if (IsRobber(other)) Invoke(&ChangeAnimation::Change, 4);
    }
};
COMPONENT(ChangeAnimation, Component, ACTIONS(Change));

class RedirectGorwenOnEnable : public Component {
public:
    int points = 0;

private:
    void OnEnable() override {
        const auto robber = Find<NeighbourController>();
        points = robber && robber->wayPointMovement ? int(robber->wayPointMovement->wayPointsData.size()) : 0;
    }
};
COMPONENT(RedirectGorwenOnEnable, Component);

class EnableDetection : public Component {
public:
    void BindEvent() {
        const auto robber = FindWithTag(Constant::TAG::ENEMY);
        if (const auto mover = robber ? robber->Get<WayPointMovement>() : nullptr)
            mover->OnWayPointReached.Add(this, &EnableDetection::EnableNeighborDetection);
    }
    void EnableNeighborDetection() {}
};
COMPONENT(EnableDetection, Component, ACTIONS(BindEvent));

class DetectionSound : public Component {
public:
    float distance = 7, interval = 0.2f;

private:
    void OnCreate() override {
        player = FindWithTag(Constant::TAG::PLAYER);
        alert = Find<AlertComponent>();
    }

    Ref<GameObject> player;
    Ref<AlertComponent> alert;
};
COMPONENT(DetectionSound, Component, FIELDS(distance, interval));

class NeighborChase : public Component {
public:
    float distance = 6.5f, interval = 0.2f;
};
COMPONENT(NeighborChase, Component, FIELDS(distance, interval));
