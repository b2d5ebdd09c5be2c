/*
 * Carries out the events of the teacher's reaction clips by switching props, materials, sounds and
 * the camera. A throw first asks for the anchor nearest to the tap, which stores an index; a later
 * show event reads that index, and the matching hide event sets it back to -1. Held props follow
 * their own chain: a copy is made in a hand, let go with gravity on, then destroyed. Smaller
 * components at the end paint the face and pull the hands to targets.
 */
#include "career/teaser/animation_events.hpp"

#include "career/teaser/teacher.hpp"
#include "services/analytics/career_log.hpp"
#include "services/tweens/object_tweens.hpp"

namespace {

// Children 0 to 2 of a berry anchor are the berry kinds. Hiding loops over exactly these, so a
// fourth kind would stay on show unless this count grows.
constexpr int kBerryKinds = 3;
// The knock narrows the view to 54, a slight zoom in. The way back goes to 60 and not to the value
// before the knock, so the camera's resting field of view has to be 60 too.
constexpr float kKnockFieldOfView = 54, kFieldOfView = 60;

// Leaves z out, so an anchor that lies deeper in the scene but in line with the tap still counts
// as near.
float FlatDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x, a.y) - Vec2(b.x, b.y)); }

// Does nothing for a null anchor or a child that does not exist. A cleared berry index of -1
// therefore shows nothing.
void ShowChild(const Ref<GameObject>& anchor, int child, bool shown) {
    if (anchor && child >= 0 && child < anchor->transform->ChildCount())
        anchor->transform->Child(child)->object->SetActive(shown);
}

void ChairResets(const Ref<GameObject>& chair, bool reset) {
    if (const auto tween = chair ? chair->Get<MoveTween>() : nullptr) tween->shouldResetStartPos = reset;
}

}  // namespace

// Replaces the best index only for a strictly smaller distance. With anchors at x 0, 2 and 4 and a
// tap at x 3 on the same y, the distances are 3, 1 and 1, so index 1 wins. An empty list gives 0,
// which is no valid index there, so Nearest tests for that first.
int TeaserAnimationEvents::NearestAnchor(const List<Ref<GameObject>>& anchors, Vec3 touchPoint) {
    int chosen = 0;
    for (int i = 0; i < anchors.Count(); ++i)
        if (FlatDistance(touchPoint, anchors[chosen]->transform->Position()) >
            FlatDistance(touchPoint, anchors[i]->transform->Position()))
            chosen = i;
    return chosen;
}

// Gives a throw its landing point and leaves the index behind for the show event. With no anchors
// the tap itself is the landing point and the index keeps its old value.
Vec3 TeaserAnimationEvents::Nearest(const List<Ref<GameObject>>& anchors, Vec3 touchPoint, int& chosen) {
    if (anchors.empty()) return touchPoint;
    chosen = NearestAnchor(anchors, touchPoint);
    return anchors[chosen]->transform->Position();
}

// Remembers the berry's kind as well as the anchor, because EnableBerryOnFace needs both: the
// anchor says where, the kind says which child to switch on.
Vec3 TeaserAnimationEvents::GetBerryOnFacePosition(Vec3 touchPoint, int BerryIndex) {
    ThrownBerryIndex = BerryIndex;
    return Nearest(berrysOnFace, touchPoint, indexForBerryFace);
}

Vec3 TeaserAnimationEvents::GetBerryOnBodyPosition(Vec3 touchPoint, int BerryIndex) {
    ThrownBerryIndex = BerryIndex;
    return Nearest(berrysOnBody, touchPoint, indexForBerryBody);
}

// A show event that comes after its hide event, with no lookup in between, finds -1 and shows nothing.
void TeaserAnimationEvents::ShowAnchor(const List<Ref<GameObject>>& anchors, int chosen) {
    if (anchors.HasIndex(chosen)) Show(anchors[chosen], true);
}

void TeaserAnimationEvents::ShowBerry(const List<Ref<GameObject>>& anchors, int chosen) {
    if (anchors.HasIndex(chosen)) ShowChild(anchors[chosen], ThrownBerryIndex, true);
}

// Turns off eggs and cakes together, whichever event asked for it. The chosen indexes stay, so an
// event that ends a splash clears its own.
void TeaserAnimationEvents::HideSplashes() {
    for (const auto& splash : eggsOnBody) Show(splash, false);
    for (const auto& splash : cakesOnBody) Show(splash, false);
}

// Goes over each anchor and kind instead of the last chosen one, so berries left by earlier throws
// at other anchors go too.
void TeaserAnimationEvents::HideBerries() {
    for (const auto* anchors : {&berrysOnFace, &berrysOnBody})
        for (const auto& anchor : *anchors)
            for (int kind = 0; kind < kBerryKinds; ++kind) ShowChild(anchor, kind, false);
}

void TeaserAnimationEvents::tweenOnUpdateCallBack(float newValue) {
    if (const auto camera = Camera::Main()) camera->fieldOfView = newValue;
}

void TeaserAnimationEvents::ResetAnimatorState() {
    if (teacherAnimator) teacherAnimator->SetInteger("State", 0);
}

// Has to run before VanishCakeFromFace, which counts down from the 0.4 set here. After a finished
// fade the value is about -1, and without this reset the next cake would be hidden after one frame
// with no fade.
void TeaserAnimationEvents::ShowCakeOnFace() {
    Show(Cake, true);
    if (!materialForCakeFace) return;
    materialForCakeFace->offset = {0, Random::Range(-0.5f, 0.5f)};
    materialForCakeFace->SetFloat("_Opacity", 0.4f);
    materialForCakeFace->opacity = 1;
}

// Lowers the value by 0.1 every 0.05 seconds: from 0.4 to -1 takes about 14 steps, or 0.7 seconds.
// At 0.3 the drawn opacity is still 1, at -0.3 it is 0.7 and at -1 it is 0. Without a material the
// cake goes after one frame.
Routine TeaserAnimationEvents::VanishCake() {
    co_yield NextFrame();
    while (materialForCakeFace && materialForCakeFace->GetFloat("_Opacity") > -1) {
        const float opacity = materialForCakeFace->GetFloat("_Opacity") - 0.1f;
        materialForCakeFace->SetFloat("_Opacity", opacity);
        // The cream shows fully until its value has fallen below 0, then thins away.
        materialForCakeFace->opacity = std::clamp(1 + opacity, 0.0f, 1.0f);
        co_yield Seconds(0.05f);
    }
    Show(Cake, false);
    HideSplashes();
}

void TeaserAnimationEvents::DisableCakeOnBody() {
    HideSplashes();
    indexForBodyCake = -1;
}

void TeaserAnimationEvents::DisableEggOnBody() {
    HideSplashes();
    indexForBodyEgg = -1;
}

// Marks the blast: besides hiding the burger it puts on the bomb materials, which stay until
// EnableNormalMaterials.
void TeaserAnimationEvents::DisableBurger() {
    if (face) face->material = FaceBombMaterial;
    if (Body) Body->material = BodyBombMaterial;
    Play(BombAudioClip);
    Show(Burger, false);
}

void TeaserAnimationEvents::EnableNormalMaterials() {
    HideSplashes();
    if (face) face->material = FaceNormalMaterial;
    if (Body) Body->material = BodyNormalMaterial;
}

void TeaserAnimationEvents::EnablePuke() {
    Play(VomittingAudioClip);
    Show(puke, true);
}

void TeaserAnimationEvents::DisablePuke() {
    Show(puke, false);
    TeaserDialoguePlayer::Instance()->PlayDialogue(hangYouByTail, false);
}

void TeaserAnimationEvents::EnableStars() {
    Play(StarsSound);
    if (const auto teacher = Find<TeaserAnimationController>()) teacher->PlayFallDialogue();
    Show(Stars, true);
}

void TeaserAnimationEvents::EnableFallingStars() {
    Show(StarsAfterFalling, true);
    Show(Stars, false);
}

void TeaserAnimationEvents::EnableDefibrillator() {
    HideSplashes();
    Show(defibrillatorEffectOnBody, true);
}

void TeaserAnimationEvents::DisableElectricEffectOnBody() {
    HideSplashes();
    Show(electricEffectOnBody, false);
}

// Clears the kind along with the anchor, so a berry on the body cannot be shown afterwards either
// until a new lookup.
void TeaserAnimationEvents::DisableBerryOnFace() {
    HideBerries();
    indexForBerryFace = -1;
    ThrownBerryIndex = -1;
}

void TeaserAnimationEvents::DisableBerryOnBody() {
    HideBerries();
    indexForBerryBody = -1;
    ThrownBerryIndex = -1;
}

void TeaserAnimationEvents::EnableChairForRevolving() {
    Show(chair, false);
    Show(chairForRotation, true);
}

void TeaserAnimationEvents::DisableRevolvingChair() {
    Show(chairForRotation, false);
    // Set before the chair is shown, so its MoveTween already has the value when the chair turns
    // active. It stays false until DisableAllChairs makes it true again.
    ChairResets(chair, false);
    Show(chair, true);
}

void TeaserAnimationEvents::DisableAllChairs() {
    Show(chair, false);
    Show(chairForRotation, false);
    ChairResets(chair, true);
}

// A null original gives null, which Let accepts. The copy starts at the original's place, so
// without a parent it stays there, and it is switched on explicitly so that it shows even if the
// original is kept inactive.
Ref<GameObject> TeaserAnimationEvents::InHand(const Ref<GameObject>& original, Ref<Transform> parent) {
    if (!original) return nullptr;
    const Ref<GameObject> copy =
        Instantiate(original, original->transform->Position(), original->transform->Rotation());
    if (parent) copy->transform->SetParent(parent, false);
    copy->SetActive(true);
    return copy;
}

// Takes the object off its parent first, so the hand no longer carries it, then gives it to
// physics. A kinematic body does not respond to forces, which is why that flag goes off before
// AddForce. A zero force means a plain drop, and an object without a Rigidbody is just detached.
void TeaserAnimationEvents::Let(const Ref<GameObject>& held, Vec3 force) {
    if (!held) return;
    held->transform->SetParent(nullptr);
    if (const auto body = held->Get<Rigidbody>()) {
        body->kinematic = false;
        body->useGravity = true;
        if (force != Vec3{}) body->AddForce(force);
    }
}

void TeaserAnimationEvents::EnableGrvityOfMirror() {
    Let(MirrorInHand, {});
    // Leaves the mirror two seconds to fall before it is destroyed.
    Invoke(&TeaserAnimationEvents::DisableMirror, 2);
}

// Treats the first child as the lid and moves it to the left hand. That shifts the box's children:
// with lid and spring as 0 and 1, the spring becomes child 0, which is where PunchOfGiftBox looks
// for it.
void TeaserAnimationEvents::OpenCoverOfGiftBox() {
    if (!GiftBoxInHand || GiftBoxInHand->transform->ChildCount() == 0) return;
    const Ref<Transform> lid = GiftBoxInHand->transform->Child(0);
    if (BoxCoverTransformInLeftHand)
        lid->SetPose(BoxCoverTransformInLeftHand->Position(), BoxCoverTransformInLeftHand->Rotation());
    CoverInLeftHand = lid->object;
    if (LeftHand) lid->SetParent(LeftHand, true);
}

// Must follow OpenCoverOfGiftBox with LeftHand set; before that, child 0 is still the lid and the
// stretch would hit it.
void TeaserAnimationEvents::PunchOfGiftBox() {
    if (!GiftBoxInHand || GiftBoxInHand->transform->ChildCount() == 0) return;
    const Ref<Transform> spring = GiftBoxInHand->transform->Child(0);
    const Vec3 scale = spring->LocalScale();
    Tween::Scale(spring, {scale.x, scale.y, 2.8f}, 0.1f).Ease(Ease::InOutElastic);
}

void TeaserAnimationEvents::EnableGrvityOfGiftBox() {
    Let(GiftBoxInHand, {});
    Let(CoverInLeftHand, {});
}

void TeaserAnimationEvents::DestroyGiftBoxInHand() {
    if (GiftBoxInHand) Destroy(GiftBoxInHand);
    // The lid needs its own call because, once parented to the hand, it no longer goes with the
    // box.
    if (CoverInLeftHand) Destroy(CoverInLeftHand);
    Show(PunchEffect, false);
}

void TeaserAnimationEvents::EnableHoneyBeeHiveInHand() {
    HoneyBeeHive = InHand(HoneyBeeObject, BeeHiveParent ? BeeHiveParent->transform : nullptr);
}

void TeaserAnimationEvents::DestroyHandObjectsAndHive() {
    for (const auto& held : {PropInRightHand, PropInLeftHand, HoneyBeeHive})
        if (held) Destroy(held);
}

void TeaserAnimationEvents::Play(const Ref<AudioClip>& clip) {
    if (!audioSource) return;
    audioSource->clip = clip;
    audioSource->Play();
}

void TeaserAnimationEvents::PlayDisgustingSound() {
    TeaserDialoguePlayer::Instance()->PlayDialogue(DisgustingSound, false);
}

void TeaserAnimationEvents::PlayStandUpSound() {
    if (const auto teacher = Find<TeaserAnimationController>()) teacher->PlayStandUpDialogue();
}

// Starts from the camera's present value, so a zoom that begins while the view is still narrowed
// does not jump.
void TeaserAnimationEvents::ZoomTo(float fieldOfView) {
    const auto camera = Camera::Main();
    if (!camera) return;
    Tween::Value(camera, camera->fieldOfView, fieldOfView, 0.5f, [this](float value) {
        tweenOnUpdateCallBack(value);
    }).Ease(Ease::OutCubic);
}

// The zoom takes 0.5 seconds and the shake 1.5, so the view is still shaking after the zoom has
// arrived.
void TeaserAnimationEvents::CameraEffectOnKnock() {
    ZoomTo(kKnockFieldOfView);
    if (const auto camera = Camera::Main()) Tween::ShakeRotation(camera->transform, {2, 2, 2}, 1.5f);
}

void TeaserAnimationEvents::RevertCameraEffectOnKnock() { ZoomTo(kFieldOfView); }

// The copies held in the hands and the chosen indexes are absent from FIELDS, since the events and
// lookups fill them at run time.
COMPONENT(TeaserAnimationEvents, Component,
          FIELDS(audioSource, BombAudioClip, CurrentAudioClip, VomittingAudioClip, EatingAudioClip, fallingSoundEffect,
                 StarsSound, hangYouByTail, BoxOpenSound, PunchSound, LaughSound, StompSound, DisgustingSound,
                 teacherAnimator, brokenEggOnFace, eggsOnBody, cakesOnBody, berrysOnFace, berrysOnBody, Cake,
                 materialForCakeFace, Burger, Cockroaches, puke, Stars, StarsAfterFalling, BombEffect,
                 defibrillatorEffectOnBody, electricEffectOnBody, RatOnShoulder, MirrorObject, LeftHand, GiftBoxObject,
                 GiftBoxParent, BoxCoverTransformInLeftHand, PunchEffect, HoneyBeeObject, BeeHiveParent,
                 RightHandObject, LeftHandObject, HoneyBees, chair, chairForRotation, steamFromMouth, face, Body,
                 FaceNormalMaterial, FaceBombMaterial, BodyNormalMaterial, BodyBombMaterial),
          ACTIONS(ResetAnimatorState, EnableCake, DisableCake, ShowCakeOnFace, VanishCakeFromFace, EnableCakeOnBody,
                  DisableCakeOnBody, EnableEgg, DisableEgg, EnableEggOnBody, DisableEggOnBody, EnableBurger,
                  DisableBurger, EnableBurgerEffect, DisableEffect, EnableNormalMaterials, EnableCockroaches,
                  DisableCockroaches, EnablePuke, DisablePuke, EnableStars, EnableFallingStars, DisableFallingStars,
                  EnableDefibrillator, DisableDefibrillator, EnableElectricEffectOnBody, DisableElectricEffectOnBody,
                  EnableRatOnShoulder, DisableRatOnShoulder, EnableBerryOnFace, DisableBerryOnFace, EnableBerryOnBody,
                  DisableBerryOnBody, EnableSteamFromMouth, DisableSteamFromMouth, EnableHoneyBees, DisableHoneyBees,
                  EnableChairStars, DisableChairStars, EnableChairForRevolving, DisableRevolvingChair, DisableAllChairs,
                  EnableMirrorInHand, DisableMirrorInHand, EnableGrvityOfMirror, DisableMirror, EnableGiftBoxInHand,
                  OpenCoverOfGiftBox, PunchOfGiftBox, EnablePunchEffect, EnableGrvityOfGiftBox, DestroyGiftBoxInHand,
                  EnableHoneyBeeHiveInHand, ThrowHoneyBeeHiveFromHand, InstantiateObjectInRightHand,
                  InstantiateObjectInLeftHand, AddForceOnRightHandProps, AddForceOnLeftHandProps,
                  DestroyHandObjectsAndHive, CurrentSound, EatingSound, PlayFallingSoundEffect, PlayBoxOpenSound,
                  PlayPunchSound, PlayLaughSound, PlayStompSound, DisableCurrentSound, PlayDisgustingSound,
                  PlayStandUpSound, PlayCryingSound, PlayReactionSounds, CameraEffectOnKnock,
                  RevertCameraEffectOnKnock));

// Counts coats from 0 while the stroke tags count from 1: coat 0 uses PaintTextures[0] and the
// object tagged FacePaint1. The two halves are independent, so a missing face or material does not
// keep the strokes from being drawn.
void PaintTexturesOnFace::Paint(int coat) {
    const auto face = FindWithTag("NormalFace");
    const auto renderer = face ? face->Get<Renderer>() : nullptr;
    if (renderer && PaintTextures.HasIndex(coat)) renderer->material = PaintTextures[coat];
    // Each coat's strokes go on over the colour; the face paint's end takes them off again.
    if (const auto strokes = FindWithTag(fmt::format("FacePaint{}", coat + 1)))
        if (const auto drawn = strokes->Get<Renderer>()) drawn->SetEnabled(true);
}

COMPONENT(PaintTexturesOnFace, Component, FIELDS(PaintTextures),
          ACTIONS(EnableFirstFaceTexture, EnableSecondFaceTexture, EnableThirdFaceTexture));

// Moves the weight, then applies it to both hands. Rising at 0.6 a second takes about 1.7 seconds
// from 0 to 1, and falling at 0.95 about 1.05. A step can pass the limit slightly; the clamp in
// the next frame brings it back.
void CharacterIK::OnLateUpdate() {
    const float step = Time::Delta();
    if (isActiveIK) {
        // A target lowered while active is not eased: with weight 1 and a new target of 0.5, the
        // clamp sets 0.5 at once.
        if (weight < targetWieght)
            weight += 0.6f * step;
        else
            weight = std::clamp(weight, 0.0f, targetWieght);
    } else {
        if (weight > 0)
            weight -= 0.95f * step;
        else
            weight = std::clamp(weight, 0.0f, targetWieght);
    }
    if (!animator_) return;
    if (isActiveIK && Hand_Target_R && Hand_Target_L) Logger::Log("doing it");
    Reach(Bone::HandR, Hand_Target_R);
    Reach(Bone::HandL, Hand_Target_L);
}

// Rotation follows with the same weight or not at all. A hand without a target is skipped, so one
// hand can reach while the other does not.
void CharacterIK::Reach(Bone hand, const Ref<Transform>& target) {
    if (target) animator_->Reach(hand, target, weight, FollowRotation ? weight : 0);
}

COMPONENT(CharacterIK, Component,
          FIELDS(FollowRotation, Hand_Target_R, Hand_Target_L, weight, isActiveIK, targetWieght));
COMPONENT(TeacherIK, Component);
COMPONENT(ScaleManagementOfObject, Component);
