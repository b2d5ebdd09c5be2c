#pragma once

#include "engine/game.hpp"

namespace engine {
class NavAgent;
class Collider;
class Rigidbody;
}  // namespace engine

// The power-up features; their names are also analytics names.
ENUM(FeatureEnum, Glue, Antigravity, Chicken, Plunger, SeeThroughGlass);

// A picture of a box that turns toward the player.
struct LookAtItemProperties {
    Ref<GameObject> lookAtItem;
    Vec3 angleOffset{0};
};
RECORD(LookAtItemProperties, lookAtItem, angleOffset);

// The gift box's picture for one feature.
struct BoxTexture {
    std::string Name;
    Ref<Texture> newTexture;
};
RECORD(BoxTexture, Name, newTexture);

// A power-up box in the house: opened by walking into it or by interacting, it offers its feature for an advert.
class SurpriseOfferCollider : public Component {
public:
    FeatureEnum feature = FeatureEnum::Glue;
    Ref<GameObject> BoxParent, boxParticals, canvasshow, OfferImage, WatchAdNoThanksBtn;
    Ref<GameObject> FeatureImageBG, StopperObject;
    Ref<Image> FeatureTimerImage;
    List<Ref<GameObject>> turnOffObjects;
    List<LookAtItemProperties> loolAtItems;
    Ref<GameObject> worldObject;
    float refillTime = 70, returnTime = 25;

    void OnTriggerEnterBox();
    void OfferWatchAd();
    void Timescaleresumed();
    void EnableBoxAfterTime();
    void DisablePowerupCanvas();
    void ResetTimer();
    // The offer of the box's feature, with its buttons a moment later.
    void ShowOfferCanvas();
    bool OfferShown() const;

private:
    Ref<engine::Collider> box;
    Ref<Component> interaction;  // the crosshair use, when boxes open so
    bool opening_ = false;
    bool playerStayed_ = false;  // stood in the box as it came back: it opens again only once walked into afresh

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // The box can be walked into again.
    void Rearm();
    Routine Opening();
    Routine Refill();
    Routine ShowButtonsLater();
    void GiveBackPlay();
};

// The level's power-up boxes and their automatic offer.
class PowerUpsHandler : public Component {
public:
    List<Ref<SurpriseOfferCollider>> powerUpObjects;

    void StartPowerupUTimerRoutine();
    void StopPowerupUTimerRoutine();
    // When the pause screen opens over an offer: the offer goes and what it took comes back.
    void HideAllEnableUi();
    bool CheckAnyUiEnable() const;
    static bool ShouldHidePowerUp(const SurpriseOfferCollider& box);
    void ShouldHidePowerupBosesFormEnv();

private:
    RoutineHandle PowerUpTimerRoutine;

    void OnStart() override;
    Routine AutoOffer();
};

// The power-up features in a level and the HUD's stack of their buttons.
class SurpriseOfferManager : public Component {
public:
    static inline Ref<SurpriseOfferManager> instance;

    FeatureEnum feature = FeatureEnum::Glue;
    List<Ref<GameObject>> FeatureImage;  // the buttons, by feature; the first child of each is its countdown fill
    List<int> FeatureStackButtons;       // bottom first; -1 stands for the booster's button
    List<Ref<GameObject>> ParvoFeatureModels, DunskFeatureModels;
    Ref<GameObject> Parvo, Dunsk, parvoGeo, dunskGeo, parvoShadow, dunskShadow, parvoLineOfSight, dunskLineOfSight;
    Ref<GameObject> offer, TutorialhandIcon;
    Ref<AudioSource> AppearBtnSound, OfferBtnSound, OfferSound, boxOpenSound, boxCloseSound;
    List<BoxTexture> TextureData;
    Ref<SurpriseOfferCollider> colliderPosition;
    Ref<Image> TimerImage;
    Ref<GameObject> collisionPowerups;
    bool featureRunning = false;
    bool FeatureCollectedAlreadyRunning = false;
    bool ShowPlungerAnimation = false;
    float timerDuration = 30;
    float currentTimer = 0;

    void EnableFeatureButton();
    void FeatureReward(int f);
    void FeatureEnd(int i);
    void ThrowPlunger();
    void Throwplunger();
    void EnableFeature();
    void TasksAfterPlunger() { FeatureReward(static_cast<int>(FeatureEnum::Plunger)); }
    void RevealItem();
    void FeatureButtonInteractableOff();
    void FeatureButtonInteractableOn();
    void DisbaleAndRemovePowerButton(int i);
    void CloseOffer();
    void RadShow();
    void ShowOffer();
    void StopGameTimeForPowerup();
    void PlayGameTimeForPowerup();
    // The player, the robbers and the controls that a box's offer or the lesson took.
    static void TogglePlayer(bool on);
    void ToggleRobbers(bool on);
    void ToggleSight(bool on);

private:
    Ref<engine::NavAgent> parvoNavmesh, dunskNavmesh;
    RoutineHandle countdown_;

    void OnCreate() override;
    void OnStart() override;
    bool RobberTooClose() const;
    void EndLesson();
    void ShowButton(int i, bool shown);
    void ShowTopOfStack(bool withSound);
    Routine Countdown(int i);
    Routine SettleButton(int i, bool wasShown, bool hideAgain);
    void HoldForLesson();
};

// On each of a feature's robber models: it films the feature, gives the HUD back and ends the feature.
class ParvoFeatureSettings : public Component {
public:
    FeatureEnum feature = FeatureEnum::Glue;
    Ref<GameObject> FeatureCam;  // with a CamIntelligence it finds its own spot; without, it takes viewFrom's
    Ref<GameObject> viewFrom;    // the robber's own view, which keeps clear of walls
    float cameraTime = 10, endTime = 20;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Play();
    void GiveHudBack();
    void End();

    bool ended_ = false, hudBack_ = false;
};

// On the player: throws the plunger from the hand at the nearest robber in reach.
class ArrowThrower : public Component {
public:
    Ref<GameObject> arrowPrefab;  // the plunger, with a rigid body
    Ref<Transform> handTransform;
    float autoAimRadius = 10;
    LayerMask enemyLayer;
    float gravity = 9.8f;
    float straightSpeed = 12;  // a throw at a target above the launch line goes straight at it, this fast
    Ref<Camera> playerCamera;
    Ref<GameObject> currentArrow;

    void ThrowArrow();
    // The start velocity of a 30 degree throw that comes down on `to`; none when `to` lies on or above that line.
    static std::optional<Vec3> LaunchVelocity(Vec3 from, Vec3 to, float gravity);

private:
    void OnStart() override;
    Ref<engine::Collider> NearestTarget() const;
};

// A test shooter for the desk: the key L throws an arrow at the first robber in view, higher and harder the farther he
// is, or sticks it into what stands in the way.
class AdvancedArrowShooter : public Component {
public:
    // Added to an arrow that is to stick: the first touch holds it, pointing into the surface.
    class ArrowSticker : public Component {
    private:
        bool stuck_ = false;
        void OnCollisionEnter(const Collision& collision) override;
    };

    Ref<GameObject> arrowPrefab;
    Ref<Transform> arrowSpawnPoint;
    float minThrowAngle = 30, maxThrowAngle = 60;
    float gravityMultiplier = 9.81f;
    float maxThrowDistance = 50;
    float minThrowForce = 10, maxThrowForce = 30;
    LayerMask enemyLayer, obstacleLayer;

    // Throws as the key does: at the robber, at what stands in his way, or not at all.
    void Shoot();

private:
    void OnUpdate() override;
    Ref<GameObject> TargetInView() const;
    void Throw(Vec3 from, Vec3 aim, float angle, float force, bool stick);
};
