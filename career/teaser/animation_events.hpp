/*
 * Declares the component whose events the reaction clips call, and smaller ones that paint the
 * face and steer the hands. Many of the short events just switch one object through Show, which
 * skips unset references. The splash and berry events also depend on state: a position lookup must
 * run first to choose the anchor they show. Events that put something in a hand keep the copy in a
 * field, and the later throw and destroy events work on that field.
 */
#pragma once

#include "engine/game.hpp"

// The events of the teacher's reaction clips: the props' traces on her, her looks, what she holds and throws, her
// sounds and the camera's push on a knock. Also finds the anchor on her nearest to a tap.
class TeaserAnimationEvents : public Component {
public:
    Ref<AudioSource> audioSource;
    // hangYouByTail and DisgustingSound are spoken through the dialogue player; the others play on
    // audioSource.
    Ref<AudioClip> BombAudioClip, CurrentAudioClip, VomittingAudioClip, EatingAudioClip, fallingSoundEffect, StarsSound,
        hangYouByTail, BoxOpenSound, PunchSound, LaughSound, StompSound, DisgustingSound;
    Ref<Animator> teacherAnimator;
    Ref<GameObject> brokenEggOnFace;
    // An egg or cake entry is switched as a whole, while a berry entry is an anchor whose children
    // are the berry kinds.
    List<Ref<GameObject>> eggsOnBody, cakesOnBody, berrysOnFace, berrysOnBody;
    Ref<GameObject> Cake;
    // Carries two values for one fade: the "_Opacity" number counts down, and opacity is worked
    // out from it.
    Ref<Material> materialForCakeFace;
    Ref<GameObject> Burger, Cockroaches, puke, Stars, StarsAfterFalling, BombEffect, defibrillatorEffectOnBody,
        electricEffectOnBody, RatOnShoulder;
    // MirrorObject is the original and MirrorInHand the copy made from it; the gift box, the hive
    // and the hand props are paired in the same way.
    Ref<GameObject> MirrorInHand, MirrorObject;
    Ref<Transform> LeftHand;
    // CoverInLeftHand is not a copy of its own but the first child of GiftBoxInHand, taken when
    // the box is opened.
    Ref<GameObject> CoverInLeftHand, GiftBoxObject, GiftBoxInHand, GiftBoxParent;
    Ref<Transform> BoxCoverTransformInLeftHand;
    // BeeHiveParent carries the mirror and the right-hand prop as well as the hive, so changing it
    // affects all three.
    Ref<GameObject> PunchEffect, HoneyBeeObject, HoneyBeeHive, BeeHiveParent, RightHandObject, LeftHandObject,
        PropInRightHand, PropInLeftHand, HoneyBees, chair, chairForRotation, steamFromMouth;
    Ref<Renderer> face, Body;
    Ref<Material> FaceNormalMaterial, FaceBombMaterial, BodyNormalMaterial, BodyBombMaterial;
    // -1 means that no anchor is chosen. The lookups set these and the matching disable events
    // clear them.
    int indexForBodyEgg = -1, indexForBodyCake = -1, indexForBerryFace = -1, indexForBerryBody = -1;
    // The child to show under a berry anchor. Face and body share it, so the later of two lookups
    // decides the kind for both.
    int ThrownBerryIndex = -1;

    // Not a plain query: it stores the chosen index, so it has to be called before
    // EnableEggOnBody.
    Vec3 GetEggOnBodyPosition(Vec3 touchPoint) { return Nearest(eggsOnBody, touchPoint, indexForBodyEgg); }
    Vec3 GetCakeOnBodyPosition(Vec3 touchPoint) { return Nearest(cakesOnBody, touchPoint, indexForBodyCake); }
    // BerryIndex should be 0 to 2, the children that the disable events hide again.
    Vec3 GetBerryOnFacePosition(Vec3 touchPoint, int BerryIndex);
    Vec3 GetBerryOnBodyPosition(Vec3 touchPoint, int BerryIndex);
    // The index of the anchor nearest to the point on the world's x and y; the first of equals.
    static int NearestAnchor(const List<Ref<GameObject>>& anchors, Vec3 touchPoint);
    void tweenOnUpdateCallBack(float newValue);

    void ResetAnimatorState();
    void EnableCake() { Show(Cake, true); }
    void DisableCake() { Show(Cake, false); }
    void ShowCakeOnFace();
    // Returns while the fade is still going on; the cake is hidden at the routine's end.
    void VanishCakeFromFace() { Run(VanishCake()); }
    void EnableCakeOnBody() { ShowAnchor(cakesOnBody, indexForBodyCake); }
    void DisableCakeOnBody();
    void EnableEgg() { Show(brokenEggOnFace, true); }
    void DisableEgg() { Show(brokenEggOnFace, false); }
    void EnableEggOnBody() { ShowAnchor(eggsOnBody, indexForBodyEgg); }
    void DisableEggOnBody();
    void EnableBurger() { Show(Burger, true); }
    void DisableBurger();
    void EnableBurgerEffect() { Show(BombEffect, true); }
    // Counterpart of EnableBurgerEffect: it hides BombEffect and no other effect.
    void DisableEffect() { Show(BombEffect, false); }
    void EnableNormalMaterials();
    void EnableCockroaches() { Show(Cockroaches, true); }
    void DisableCockroaches() { Show(Cockroaches, false); }
    void EnablePuke();
    void DisablePuke();
    void EnableStars();
    void EnableFallingStars();
    void DisableFallingStars() { Show(StarsAfterFalling, false); }
    void EnableDefibrillator();
    void DisableDefibrillator() { Show(defibrillatorEffectOnBody, false); }
    void EnableElectricEffectOnBody() { Show(electricEffectOnBody, true); }
    void DisableElectricEffectOnBody();
    void EnableRatOnShoulder() { Show(RatOnShoulder, true); }
    void DisableRatOnShoulder() { Show(RatOnShoulder, false); }
    void EnableBerryOnFace() { ShowBerry(berrysOnFace, indexForBerryFace); }
    void DisableBerryOnFace();
    void EnableBerryOnBody() { ShowBerry(berrysOnBody, indexForBerryBody); }
    void DisableBerryOnBody();
    void EnableSteamFromMouth() { Show(steamFromMouth, true); }
    void DisableSteamFromMouth() { Show(steamFromMouth, false); }
    void EnableHoneyBees() { Show(HoneyBees, true); }
    void DisableHoneyBees() { Show(HoneyBees, false); }
    // Shows the same Stars object as EnableStars, without the sound and the spoken line.
    // EnableFallingStars hides it in both cases.
    void EnableChairStars() { Show(Stars, true); }
    void DisableChairStars() { Show(Stars, false); }
    void EnableChairForRevolving();
    void DisableRevolvingChair();
    void DisableAllChairs();

    void EnableMirrorInHand() {
        MirrorInHand = InHand(MirrorObject, BeeHiveParent ? BeeHiveParent->transform : nullptr);
    }
    void DisableMirrorInHand() {}
    void EnableGrvityOfMirror();
    void DisableMirror() { Destroy(MirrorInHand); }
    void EnableGiftBoxInHand() {
        GiftBoxInHand = InHand(GiftBoxObject, GiftBoxParent ? GiftBoxParent->transform : nullptr);
    }
    void OpenCoverOfGiftBox();
    void PunchOfGiftBox();
    void EnablePunchEffect() { Show(PunchEffect, true); }
    void EnableGrvityOfGiftBox();
    void DestroyGiftBoxInHand();
    void EnableHoneyBeeHiveInHand();
    // Passes a zero force, so the hive just drops from the hand under gravity.
    void ThrowHoneyBeeHiveFromHand() { Let(HoneyBeeHive, {}); }
    void InstantiateObjectInRightHand() {
        PropInRightHand = InHand(RightHandObject, BeeHiveParent ? BeeHiveParent->transform : nullptr);
    }
    void InstantiateObjectInLeftHand() { PropInLeftHand = InHand(LeftHandObject, LeftHand); }
    // The two throws go opposite ways along x, and this one gets twice the upward push, 80 against
    // 40.
    void AddForceOnRightHandProps() { Let(PropInRightHand, {-100, 80, 15}); }
    void AddForceOnLeftHandProps() { Let(PropInLeftHand, {100, 40, 30}); }
    void DestroyHandObjectsAndHive();

    void CurrentSound() { Play(CurrentAudioClip); }
    void EatingSound() { Play(EatingAudioClip); }
    void PlayFallingSoundEffect() { Play(fallingSoundEffect); }
    void PlayBoxOpenSound() { Play(BoxOpenSound); }
    void PlayPunchSound() { Play(PunchSound); }
    void PlayLaughSound() { Play(LaughSound); }
    void PlayStompSound() { Play(StompSound); }
    // Stops whichever clip the shared source is playing, not CurrentAudioClip in particular.
    void DisableCurrentSound() {
        if (audioSource) audioSource->Stop();
    }
    void PlayDisgustingSound();
    void PlayStandUpSound();
    void PlayCryingSound() {}
    void PlayReactionSounds(Ref<AudioClip>) {}

    void CameraEffectOnKnock();
    void RevertCameraEffectOnKnock();

private:
    // Accepts null, so a prop that is not set in the scene simply does not appear and the rest of
    // the event still runs.
    static void Show(const Ref<GameObject>& target, bool shown) {
        if (target) target->SetActive(shown);
    }
    static Vec3 Nearest(const List<Ref<GameObject>>& anchors, Vec3 touchPoint, int& chosen);
    static void ShowAnchor(const List<Ref<GameObject>>& anchors, int chosen);
    void ShowBerry(const List<Ref<GameObject>>& anchors, int chosen);
    void HideSplashes();
    void HideBerries();
    void Play(const Ref<AudioClip>& clip);
    static Ref<GameObject> InHand(const Ref<GameObject>& original, Ref<Transform> parent);
    static void Let(const Ref<GameObject>& held, Vec3 force);
    void ZoomTo(float fieldOfView);
    Routine VanishCake();
};

// Paints her face: each event puts one of three paints on the renderer tagged "NormalFace".
class PaintTexturesOnFace : public Component {
public:
    // Needs three entries for the three events; a missing one leaves the face's material as it is.
    List<Ref<Material>> PaintTextures;

    void EnableFirstFaceTexture() { Paint(0); }
    void EnableSecondFaceTexture() { Paint(1); }
    void EnableThirdFaceTexture() { Paint(2); }

private:
    void Paint(int coat);
};

// Pulls her hands to two targets with a weight that eases in and out.
class CharacterIK : public Component {
public:
    // When false, the hands are still drawn to their targets but the rotation weight stays 0.
    bool FollowRotation = false;
    Ref<Transform> Hand_Target_R, Hand_Target_L;
    float weight = 0;
    // Turning this off does not drop the hands at once; it starts the ease back to 0.
    bool isActiveIK = false;
    // Upper limit for weight. It must not be negative, because it is also the upper bound of a
    // clamp that starts at 0.
    float targetWieght = 1;

private:
    // Takes the Animator from this component's own object; without one the hands are not pulled.
    void OnCreate() override { animator_ = Get<Animator>(); }
    void OnLateUpdate() override;
    void Reach(Bone hand, const Ref<Transform>& target);

    Ref<Animator> animator_;
};

// Markers of her rig with no behaviour of their own.
class TeacherIK : public Component {};
class ScaleManagementOfObject : public Component {};
