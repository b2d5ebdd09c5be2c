#pragma once

#include "career/robbers/animation_states.hpp"

class WayPointMovement;
class NeighbourController;

// Whether a body state has the robber seated or lying on a piece of furniture.
bool IsSeated(Enemy_States state);

// The one place where robber code drives a robber's animator: body, face and two-hand states as the integers "State",
// "FaceState" and "HoldItemTwoHandsState", the playback speed, four overlay layers and four face reactions.
class EnemyAnimationController : public Component {
public:
    struct Triggers {
        static inline const std::string Angry = "Angry", Pain = "Pain", Fear = "Fear", Shock = "Shock";
    };

    Ref<Animator> animator;
    Ref<WayPointMovement> Neighbor;
    Ref<GameObject> Obj;  // the body that the rotation tweens turn

    void ChangeAnimationState(Enemy_States newState, float animationSpeed, Enemy_Face_States faceAnimation,
                              Enemy_Hold_Item_WithTwoHands twoHandsState);
    void ChangeFaceAnimation(Enemy_Face_States face);
    void ChangeHoldItemsTwoHandsStatus(Enemy_Hold_Item_WithTwoHands state);
    float GetLayerWeights(AnimationLayerNames layer);
    // Sets the weight at once after the wait; run it on a component of the caller's own.
    static Routine ChangeLayerWeights(Ref<EnemyAnimationController> self, AnimationLayerNames layer, float weight,
                                      float waitTime);
    void resetRotations();
    // Moves the body onto a seat at `spot` as he sits; the next state that is not seated moves it back above his feet.
    // Given `seconds`, he lowers himself onto it that slowly, the seated clip blended in over the same time, rather
    // than dropping onto it.
    void SitAt(Vec3 spot, float seconds = 0);
    bool IsOnSeat() const { return seat_.has_value(); }
    void OnMoveStart(Enemy_States anim);
    void OnStop();
    void OnAlert();
    void ChangeHairColor();
    void VandalizeEnemyRun();

    // Receivers that clips may name and that do nothing.
    void ItemThrowLeftEvent() {}
    void ItemThrowRightEvent() {}
    void OnPinPinch() {}
    void OnAnimalTrap() {}
    void OnShoutAnimation() {}
    void MouseTrapAnimation() {}
    void FearShout() {}
    void OnReached() {}
    void Redirect() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void TurnBodyHome(float seconds);

    std::optional<Vec3> seat_;
    float ease_ = kQuickEase;

    static constexpr float kQuickEase = 0.1f;
};

// Receives the events of a robber's clips: props shown and hidden in his hands and on his body, faces, eyes and
// skins swapped, effects and lines, body moves and camera shots. Clips name these by name; code calls only
// DisableAllHoldingItems. Fields left empty serve a model whose clips do not ask for them.
class AnimationEvents : public Component {
public:
    List<Ref<GameObject>> holdingItemsList;  // indexed by the robber's prop names

    Ref<GameObject> neighbor, neighborBody;  // the character moved by the position events, and his body
    Ref<Transform> NeighborTransform, endCinematicCamera;
    Ref<GameObject> parvoBurntHair, spitSpray, antiqueClock, goldCoin, snowSprayEffect, myJacket, upperTeeth,
        lowerTeeth, RatOnHead, OldCap, HeadOnBump, FireOnHead, staticTVRemote, PerfumeInHand, RightHandDumbell,
        LeftHandDumbell, MilkSpilParticle, CookieSpilParticle, GlassInHand, CupOfTea, steamFromEars, DustingCloth,
        MouseTrap, burntHair, burpEffect, cakeSplattersOnFace, cakeOnBody;
    Ref<Transform> JewellaryBoxPositionInHand, forceOnCupDiretion, TeacherPositionInTub, itemPosForRightHand,
        itemPosForLeftHand;
    List<Ref<GameObject>> FingersAfterTrap, cameraForLevelFail, clothFire, itemsForThrowingWhileSearching;
    Ref<Renderer> RObberbody, RObberface, RObberClothing, face, body, l_eye, r_eye;
    Ref<Material> burntSkinMaterial, burntClothingMaterial, OilSpillSkinMaterial, OilSpillClothingMaterial,
        normalEyes_Material, redEyes_Material, greenEyes_Material, tearsInEyes_Material, cakeOnFace_Material,
        faceBomb_Material, bodyBombMaterial, rashOnFace_Material, tannicFace_Material;
    Ref<AudioClip> explosionAudio, burpSoundEffect, beesBittenClip, scream, clipOnGetup, SnortingClip;
    Ref<GameObject> Water, SleepingParticle;  // found by their tags when first needed
    Ref<Particles> gunEffect;                 // the muzzle flash of the character's gun
    bool isSleeping = false;

    void DisableAllHoldingItems();
    // Props of the list, by their place in it.
    void EnableStarsOnHead() { Show(8, true); }
    void DisableStarsOnHead() { Show(8, false); }
    void EnableCurrentInBody() { Show(9, true); }
    void DisableCurrentInBody() { Show(9, false); }
    void EnableCurrentInBodyDunsk() { Show(8, true); }
    void DisableCurrentInBodyDunsk() { Show(8, false); }
    void EnableStickInParvoHand() { Show(13, true); }
    void DisableStickInParvoHand() { Show(13, false); }
    // The sweat's event names the place after the stick; the prop list holds it at its own name's place.
    void EnableSweating() { Show(int(EnemyHoldingItems_Parvo::Sweating), true); }
    void DisableSweating() { Show(int(EnemyHoldingItems_Parvo::Sweating), false); }
    void EnableWarewolfRemote() { Show(15, true); }
    void DisableWarewolfRemote() { Show(15, false); }
    // Single props and effects.
    void EnableGoldCoin() { Show(goldCoin, true); }
    void DisableGoldCoin() { Show(goldCoin, false); }
    void EnableAntiqueClock() { Show(antiqueClock, true); }
    void EnableSpitSpray() { Show(spitSpray, true); }
    void DisableSpitSpray() { Show(spitSpray, false); }
    void EnablesnowSprayEffect() { Show(snowSprayEffect, true); }
    void DisablesnowSprayEffect() { Show(snowSprayEffect, false); }
    void EnableGlass() { Show(GlassInHand, true); }
    void DisableGlass() { Show(GlassInHand, false); }
    void EnablePerfume() { Show(PerfumeInHand, true); }
    void DisablePerfume() { Show(PerfumeInHand, false); }
    void EnableDumbells();
    void DisableDumbells();
    void EnableStaticTVRemote() { Show(staticTVRemote, true); }
    void DisableStaticTVRemote() { Show(staticTVRemote, false); }
    void EnableMilkSpil() { Show(MilkSpilParticle, true); }
    void DisableMilkSpil() { Show(MilkSpilParticle, false); }
    void EnableCookieSpil() { Show(CookieSpilParticle, true); }
    void DisableCookieSpil() { Show(CookieSpilParticle, false); }
    void EnableFireOnHead() { Show(FireOnHead, true); }
    void DisableFireOnHead() { Show(FireOnHead, false); }
    void ShowCakeOnBody() { Show(cakeOnBody, true); }
    void vanishCakeOnBody() { Show(cakeOnBody, false); }
    void EnableDustingCloth();
    void DisableDustingCloth();
    void EnableMyJacket() { Show(myJacket, true); }
    void EnableMyPurpleJacket() { Show(myJacket, true); }
    void EnableMyJacketAfterDelay() { Invoke(&AnimationEvents::EnableMyPurpleJacket, 5); }
    void EnableCapOnParvoHead();
    void DisableCapOnParvoHead() { Show(RatOnHead, false); }
    void EnableHeadOnBump() { Show(HeadOnBump, true); }
    void EnableTeeth();
    void DisableTeeth();
    void SteamFromEars() { Show(steamFromEars, true); }
    void EndStompEffect() { Show(steamFromEars, false); }
    void EnableMouseTrap();
    void EnableWater();
    void DisableSleepingBubbles();
    // Face, eyes and skin.
    void AngryFace() { Flash(EnemyAnimationController::Triggers::Angry); }
    // A wince that fades back to the grin it flashed over reads as a laugh: a smiling robber who is hurt stops
    // smiling, and his face stays pained after the flash until his next task gives it another look.
    void PainOnFace();
    void FearOnFace() { Flash(EnemyAnimationController::Triggers::Fear); }
    void ShockedFace() { Flash(EnemyAnimationController::Triggers::Shock); }
    void MakeAngerEyes() { PaintEyes(redEyes_Material); }
    void MakeGreenEyes() { PaintEyes(greenEyes_Material); }
    void MakeRashesFace() { Paint(face, rashOnFace_Material); }
    void MakeTannicFace() { Paint(face, tannicFace_Material); }
    void MakeNormalFace() { Paint(face, normalEyes_Material); }
    void ElectricBombBlast();
    void CakeBlastEffect();
    void ShowCakeOnFace();
    void VanishCakeFromFace() { Run(Vanish(cakeOnFace_Material, true)); }
    void ShowTearsInEyes() { SetOpacity(tearsInEyes_Material, 0.4f); }
    void RemoveTearsFromEyes() { Run(Vanish(tearsInEyes_Material, false)); }
    void Reset();
    void ChangeMaterialsToBurnt() { Repaint(burntSkinMaterial, burntClothingMaterial); }
    void ChangeMaterialsToBurntDunsk() { Repaint(burntSkinMaterial, burntClothingMaterial); }
    void ChangeMaterialsToOilSpill() { Repaint(OilSpillSkinMaterial, OilSpillClothingMaterial); }
    void BlastParvo();
    void BlastDunsk() { ChangeMaterialsToBurntDunsk(); }
    void ExplosionEffect();
    void ReduceLayerWeight() { SetOwnLayerWeight(0); }
    void IncreaseLayerWeight() { SetOwnLayerWeight(1); }
    void ResetFaceLayer();
    void StartStompEffect();
    void AddMaskAfterHavingTea();
    void ThrowCup();
    void SwellFingers();
    void AnimateFingers() { Run(FlexFingers()); }
    // Lines and sounds.
    void BittenPlayDialogue() { Say(beesBittenClip); }
    void PlayDialogueOnGetUp() { Say(clipOnGetup); }
    void ShowBurpEffect(int i);
    void ShootWithGun();
    // Body moves.
    void ChangePosWhileJumpingInDunskArms();
    void RotateDunskBodyAfterThrowingParvo();
    void MoveParvoBodyFwdAfterCarBatteryBlast();
    void MoveParvoBodyFwdAfterCarOilSpill();
    void RotateAfterDrumBlast();
    void PositionSet();
    void SetTeacherPosition();
    void JewellaryBoxPositionOnThrow();
    void UpdateGlassPosition() { PlaceGlass(10, {-1.226f, 0.23f, -0.34f}); }
    void RevertGlassPosition() { PlaceGlass(10, {-1.06f, -0.56f, -0.937f}); }
    void UpdateGlassPositionForFail() { PlaceGlass(14, {-0.661f, 0, -0.34f}); }
    void RevertGlassPositionForFail() { PlaceGlass(14, {-0.52f, -1.15f, -0.15f}); }
    void ThrowItemWhileSearching(int rightHand);
    // Camera shots.
    void EnableCameraFail();
    void DisableCameraFail();
    void SmokeFromEarCameraAngle();
    void BustedCameraAngle() { FrameFull({0, 180, 0}, Vec3(0.059f, 1.13f, -0.983f), Vec3(0), 43.5f); }
    void BustedCameraAngleWhileStand() {
        FrameFull({0, 180, 0}, Vec3(0.073f, 1.317f, -1.43f), Vec3(0.781f, 0, -0.103f), 43.5f);
    }
    void ChangeCameraAngle() { FrameFull({0, -140, 0}, std::nullopt, Vec3(24, 0, 0)); }
    void ChangeCameraAngleInAnimation() { FrameFull({0, 223, 0}, Vec3(0.087f, 1.877f, -1.74f), Vec3(18.4f, 0, 0)); }
    void StartCinematicCameraAngleChange() {
        FrameFull({0, -152, 0}, Vec3(0.03f, 1.492f, -1.915f), Vec3(7.155f, 0, 0));
    }
    void ChangeCameraAngleDuringPlug();
    void ReturnToOrignalPosition();
    void CameraShake(float power);
    void SetCamera();
    // Flags, and receivers that clips may name and that do nothing.
    void EnableSleepingState() { isSleeping = true; }
    void DisableSleepingState() { isSleeping = false; }
    void EnableSleepingTexture() {}
    void DisableSleepingTexture() {}
    void EnableMaskPeelingSmoothly() {}
    void EnableMaskPeelingRoughly() {}
    void EnableCupInHand() {}
    void DisableCupFromHand() {}
    void MakeNormalEyes() {}
    void SnortingSound() {}
    void AlertSecondaryCamTransform() {}
    void ShakeSecondaryCameraUpDown(float) {}
    void ShowBeeHiveInHand(int) {}
    void ShowSwellFace(int) {}
    void ShowBeesOnFace(int) {}

    int NeighbourIndex() const { return neighbourIndex_; }

private:
    void OnEnable() override;
    // A position that the robber's list does not have is passed over.
    void Show(int index, bool shown);
    void Show(const Ref<GameObject>& object, bool shown);
    void Flash(const std::string& trigger);
    void Paint(const Ref<Renderer>& renderer, const Ref<Material>& material);
    void PaintEyes(const Ref<Material>& material);
    void Repaint(const Ref<Material>& skin, const Ref<Material>& clothing);
    static void SetOpacity(const Ref<Material>& material, float opacity);
    Routine Vanish(Ref<Material> material, bool cake);
    Routine FlexFingers();
    void SetOwnLayerWeight(float weight);
    void Say(const Ref<AudioClip>& clip);
    void PlaceGlass(int index, Vec3 at);
    void FrameFull(Vec3 rig, std::optional<Vec3> position, std::optional<Vec3> rotation,
                   std::optional<float> fieldOfView = std::nullopt);
    Ref<NeighbourController> Robber() const;
    Ref<GameObject> FullCamera() const;

    int neighbourIndex_ = 0;
    float cakeOpacity_ = -1, tearsOpacity_ = -1;
    Vec3 childlocalposition, childlocalrotation, parentlocalrotation;
};
