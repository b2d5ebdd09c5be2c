/*
 * Carries out what a robber's animation clips ask for at given frames: it switches props, swaps
 * materials, plays lines, moves bodies and reframes cameras. Clip events come in through the
 * public methods, which mostly pass through a few small helpers that skip empty references, so one
 * set of receivers serves models with different props. Work on the robber himself, such as his
 * voice and his full-screen camera, goes through an index taken on enabling and looked up in the
 * game manager at each call. The fades of cake and tears run as routines over opacity fields that
 * other methods may change meanwhile. The framing for the plug shot is saved first and put back by
 * a later call.
 */
#include <algorithm>

#include "career/level/game_manager.hpp"
#include "career/robbers/animation.hpp"
#include "career/robbers/identity.hpp"
#include "career/robbers/lip_sync.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"

// The opacities of the tears and the cake run from -1 (gone) up; the material shows what is above 0.
constexpr float kGone = -1, kShown = 0.4f;

// With no handler above this object the index keeps its earlier value, 0 at first, so lookups then
// go to the entry at index 0.
void AnimationEvents::OnEnable() {
    if (const auto index = GetInParent<NeighborIndexHandler>()) neighbourIndex_ = index->neighborIndex;
}

// Looked up afresh on each call rather than kept, so a robber registered after OnEnable is still
// found. The result is empty when there is no game manager or no entry at the index, and callers
// must test for that.
Ref<NeighbourController> AnimationEvents::Robber() const {
    const auto& hub = GameManager::Instance;
    if (!hub || !hub->neighbourController.HasIndex(neighbourIndex_)) return {};
    return hub->neighbourController[neighbourIndex_];
}

Ref<GameObject> AnimationEvents::FullCamera() const {
    const auto robber = Robber();
    return robber ? robber->cameraForFullScreenReaction : Ref<GameObject>();
}

// Reaches only what is in the list. Props held in fields of their own, such as the gold coin or
// the dumbells, stay as they are unless they are listed here too.
void AnimationEvents::DisableAllHoldingItems() {
    for (const auto& prop : holdingItemsList)
        if (prop) prop->SetActive(false);
}

// Both tests are needed: the list may be shorter than the fixed places used by the receivers, and
// a place within it may be left empty.
void AnimationEvents::Show(int index, bool shown) {
    if (holdingItemsList.HasIndex(index) && holdingItemsList[index]) holdingItemsList[index]->SetActive(shown);
}

void AnimationEvents::Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void AnimationEvents::Flash(const std::string& trigger) {
    if (const auto animator = Get<Animator>()) animator->SetTrigger(trigger);
}

// The resting face is changed before the flash starts, so the pained look is already there when
// the flash ends. Faces other than the happy one are left alone and come back after it.
void AnimationEvents::PainOnFace() {
    if (const auto animator = Get<Animator>();
        animator && animator->GetInteger("FaceState") == static_cast<int>(Enemy_Face_States::HappyFace))
        animator->SetInteger("FaceState", static_cast<int>(Enemy_Face_States::PainFace));
    Flash(EnemyAnimationController::Triggers::Pain);
}

// Shown as a pair or not at all: if either one is unset, neither appears. Hiding has no such
// condition and treats each by itself.
void AnimationEvents::EnableDumbells() {
    if (!RightHandDumbell || !LeftHandDumbell) return;
    RightHandDumbell->SetActive(true);
    LeftHandDumbell->SetActive(true);
}

void AnimationEvents::DisableDumbells() {
    Show(RightHandDumbell, false);
    Show(LeftHandDumbell, false);
}

// Acts in episode 1 alone. In other episodes this and DisableDustingCloth leave the cloth in
// whatever state it has.
void AnimationEvents::EnableDustingCloth() {
    if (Constant::currentEpisode == 1) Show(DustingCloth, true);
}

void AnimationEvents::DisableDustingCloth() {
    if (Constant::currentEpisode == 1) Show(DustingCloth, false);
}

// Swaps one piece of headgear for the other. DisableCapOnParvoHead hides only RatOnHead and does
// not bring OldCap back.
void AnimationEvents::EnableCapOnParvoHead() {
    Show(RatOnHead, true);
    Show(OldCap, false);
}

void AnimationEvents::EnableTeeth() {
    Show(upperTeeth, true);
    Show(lowerTeeth, true);
}

void AnimationEvents::DisableTeeth() {
    Show(upperTeeth, false);
    Show(lowerTeeth, false);
}

void AnimationEvents::EnableMouseTrap() {
    Show(MouseTrap, true);
    // The trap on the table is found by its object name, so renaming it in the scene would leave
    // both traps in view.
    Show(FindObject("Mouse_Trap_OnTable"), false);
}

void AnimationEvents::EnableWater() {
    if (const auto water = FindWithTag("TapWater")) {
        Water = water;
        // The water is the second child of the tagged object, hence the test for more than one
        // child before index 1 is used.
        if (water->transform->ChildCount() > 1) water->transform->Child(1)->object->SetActive(true);
    }
}

void AnimationEvents::DisableSleepingBubbles() {
    SleepingParticle = FindWithTag("SleepingBubbles");
    Show(SleepingParticle, false);
}

// An empty material leaves the renderer with the one it has, so a model without, say, a burnt skin
// simply keeps its look. The replaced material is not remembered here.
void AnimationEvents::Paint(const Ref<Renderer>& renderer, const Ref<Material>& material) {
    if (renderer && material) renderer->SetMaterial(material);
}

void AnimationEvents::PaintEyes(const Ref<Material>& material) {
    Paint(l_eye, material);
    Paint(r_eye, material);
}

void AnimationEvents::Repaint(const Ref<Material>& skin, const Ref<Material>& clothing) {
    Paint(RObberbody, skin);
    Paint(RObberface, skin);
    Paint(RObberClothing, clothing);
}

// The fades count down to -1, but the material never gets less than 0: a value of -0.3 is written
// as 0.
void AnimationEvents::SetOpacity(const Ref<Material>& material, float opacity) {
    if (material) material->opacity = std::max(opacity, 0.0f);
}

void AnimationEvents::ElectricBombBlast() {
    Paint(face, faceBomb_Material);
    Paint(body, bodyBombMaterial);
}

void AnimationEvents::CakeBlastEffect() {
    ElectricBombBlast();
    ShowCakeOnFace();
}

// The splatters appear even without a cake material. With one, a random vertical offset varies the
// pattern, and the opacity field is set to 0.4 along with the material because Vanish counts down
// from the field.
void AnimationEvents::ShowCakeOnFace() {
    Show(cakeSplattersOnFace, true);
    if (!cakeOnFace_Material) return;
    cakeOnFace_Material->offset = {0, Random::Range(-0.5f, 0.5f)};
    cakeOpacity_ = kShown;
    SetOpacity(cakeOnFace_Material, cakeOpacity_);
}

// One frame, then a tenth less every 0.05 s until it is gone; the cake's splatters go with it.
Routine AnimationEvents::Vanish(Ref<Material> material, bool cake) {
    // A reference to the member, not a copy, so that Reset or a new ShowCakeOnFace during the
    // waits changes the fade already running.
    float& opacity = cake ? cakeOpacity_ : tearsOpacity_;
    // ShowTearsInEyes writes only the material, not the field, so the starting value for tears is
    // taken from the material. Without this the field would still be at -1 and the loop would not
    // run.
    if (!cake) opacity = std::max(opacity, material ? material->opacity : kGone);
    co_yield NextFrame();
    // From 0.4 the material reaches 0 after about four steps, or 0.2 s. The count then goes on
    // unseen to -1, some ten steps more, so the cake objects are hidden about half a second after
    // the cake on the face has faded.
    while (opacity > kGone) {
        opacity -= 0.1f;
        SetOpacity(material, opacity);
        co_yield Seconds(0.05f);
    }
    if (!cake) co_return;
    Show(cakeSplattersOnFace, false);
    Show(cakeOnBody, false);
}

void AnimationEvents::Reset() {
    // Setting the fields as well as the materials ends a running fade at its next check; otherwise
    // its next step would write the old opacity back. The splatter objects are not hidden here,
    // only by Vanish.
    cakeOpacity_ = tearsOpacity_ = kGone;
    SetOpacity(cakeOnFace_Material, kGone);
    SetOpacity(tearsInEyes_Material, kGone);
}

void AnimationEvents::BlastParvo() {
    Show(parvoBurntHair, true);
    ChangeMaterialsToBurnt();
}

void AnimationEvents::ExplosionEffect() {
    Show(burntHair, true);
    for (const auto& fire : clothFire) Show(fire, true);
    // The blast is heard through every robber that has a lip-sync source, not just this one,
    // unlike Say. Each source is given the clip before it is played.
    if (GameManager::Instance && explosionAudio)
        for (const auto& robber : GameManager::Instance->neighbourController)
            if (robber && robber->wayPointMovement && robber->wayPointMovement->lipSync3DReference) {
                robber->wayPointMovement->lipSync3DReference->LoadAudioClip(explosionAudio);
                robber->wayPointMovement->lipSync3DReference->Play();
            }
    ElectricBombBlast();
}

// Works on layer 1 of the animator on this very object, and does nothing if that animator has only
// its base layer. ResetFaceLayer instead goes through the controller found in the parents.
void AnimationEvents::SetOwnLayerWeight(float weight) {
    const auto animator = Get<Animator>();
    if (animator && animator->LayerCount() > 1) animator->SetLayerWeight(1, weight);
}

void AnimationEvents::ResetFaceLayer() {
    const auto robber = GetInParent<EnemyAnimationController>();
    // Weight 0 after a wait of 0. The routine is run on this component, as ChangeLayerWeights asks
    // of its callers.
    if (robber) Run(EnemyAnimationController::ChangeLayerWeights(robber, AnimationLayerNames::FaceLayer, 0, 0));
}

// EndStompEffect takes back only the steam. The red eyes and the lowered face layer last until
// something else changes them.
void AnimationEvents::StartStompEffect() {
    MakeAngerEyes();
    Show(steamFromEars, true);
    ResetFaceLayer();
    Say(scream);
}

void AnimationEvents::AddMaskAfterHavingTea() {
    if (const auto animator = Get<Animator>()) animator->SetBool("CupInHand", true);
}

// Lets go of the cup and pushes it towards the point forceOnCupDiretion. The difference is
// normalized, so the impulse has strength 2 however far away that point is. With no cup or no
// point nothing happens, and "CupInHand" stays as it was.
void AnimationEvents::ThrowCup() {
    if (!CupOfTea || !forceOnCupDiretion) return;
    // Detached first, so that the hand no longer carries the cup along once physics moves it.
    CupOfTea->transform->SetParent(nullptr);
    auto rigidbody = CupOfTea->Get<Rigidbody>();
    if (!rigidbody) rigidbody = CupOfTea->Add<Rigidbody>();
    rigidbody->useGravity = true;
    rigidbody->AddImpulse(2.0f * Normalized(forceOnCupDiretion->Position() - CupOfTea->transform->Position()));
    if (const auto animator = Get<Animator>()) animator->SetBool("CupInHand", false);
}

void AnimationEvents::SwellFingers() {
    for (const auto& finger : FingersAfterTrap) {
        if (!finger) continue;
        finger->SetActive(true);
        // The target is relative to the finger's scale at the time of the call: a finger at 1
        // swings between 1 and 1.2 without end.
        Tween::Scale(finger->transform, finger->transform->LocalScale() * 1.2f, 0.2f)
            .Ease(Ease::InOutSine)
            .Forever(LoopType::PingPong);
    }
}

// Takes the fingers one after another, 0.6 s each, so three fingers need 1.8 s. The loop holds its
// place in the list across the waits, so the list must not be changed while it runs.
Routine AnimationEvents::FlexFingers() {
    for (const auto& finger : FingersAfterTrap) {
        if (!finger) continue;
        finger->transform->SetLocalScale({0, 0, 0.09f});
        co_yield Seconds(0.2f);
        // Tested again because the finger may have been destroyed during the wait.
        if (finger) finger->transform->SetLocalScale({0, 0, 0.03f});
        co_yield Seconds(0.4f);
    }
}

// Speaks through the robber's lip-sync source and stays silent if any link on the way to it is
// absent.
void AnimationEvents::Say(const Ref<AudioClip>& clip) {
    const auto robber = Robber();
    if (!robber || !clip || !robber->wayPointMovement || !robber->wayPointMovement->lipSync3DReference) return;
    robber->wayPointMovement->lipSync3DReference->LoadAudioClip(clip);
    robber->wayPointMovement->lipSync3DReference->Play();
}

// The clip passes 1 to show the effect and play its sound; any other number hides it. Without an
// effect object there is no sound either.
void AnimationEvents::ShowBurpEffect(int i) {
    if (!burpEffect) return;
    burpEffect->SetActive(i == 1);
    if (i == 1 && burpSoundEffect && SoundManager::instance) SoundManager::instance->PlaySingle(burpSoundEffect, 1);
}

void AnimationEvents::ShootWithGun() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::FIRE);
    if (gunEffect) gunEffect->Play();
}

// The targets are fixed local positions rather than offsets, so a repeated event ends at the same
// place. Z is left as it is.
void AnimationEvents::ChangePosWhileJumpingInDunskArms() {
    if (!neighborBody) return;
    Tween::LocalPositionX(neighborBody->transform, -0.38f, 0.5f);
    Tween::LocalPositionY(neighborBody->transform, 0.11f, 0.5f);
}

void AnimationEvents::RotateDunskBodyAfterThrowingParvo() {
    if (neighbor) Glide::RotateTo(neighbor, {.y = -27.0f, .time = 0.3f});
}

void AnimationEvents::MoveParvoBodyFwdAfterCarBatteryBlast() {
    if (!neighborBody) return;
    Tween::LocalPositionZ(neighborBody->transform, 0.55f, 0.1f);
    Tween::LocalPositionX(neighborBody->transform, 0.5f, 0.1f);
}

void AnimationEvents::MoveParvoBodyFwdAfterCarOilSpill() {
    if (!neighborBody) return;
    Tween::LocalPositionX(neighborBody->transform, -0.41f, 0.3f);
    Tween::LocalPositionZ(neighborBody->transform, 0.85f, 0.3f);
    Glide::RotateTo(neighborBody, {.y = -36.68f, .time = 0.3f});
}

void AnimationEvents::RotateAfterDrumBlast() {
    if (neighbor) Glide::RotateTo(neighbor, {.y = 155.66f, .time = 1});
    // The turn of the body above does not depend on the camera. The camera's tilt and its two
    // moves all last one second, so they finish together.
    if (!endCinematicCamera) return;
    Glide::RotateTo(endCinematicCamera->object, {.x = 37.56f, .time = 1});
    Tween::LocalPositionY(endCinematicCamera, 1.37f, 1);
    Tween::LocalPositionZ(endCinematicCamera, -0.7f, 1);
}

void AnimationEvents::PositionSet() {
    if (!neighbor || !NeighborTransform) return;
    // The agent is switched off before the pose is set, so that navigation does not steer him away
    // from it. Nothing in this class switches it on again.
    if (const auto agent = neighbor->Get<NavAgent>()) agent->SetEnabled(false);
    neighbor->transform->SetPose(NeighborTransform->Position(), NeighborTransform->Rotation());
}

void AnimationEvents::SetTeacherPosition() {
    if (!TeacherPositionInTub || !neighbor) return;
    // The marker is taken out of its parent first, so if it hangs under the character it is not
    // dragged along when he is moved onto it. It stays detached afterwards.
    TeacherPositionInTub->SetParent(nullptr);
    if (const auto agent = neighbor->Get<NavAgent>()) agent->SetEnabled(false);
    neighbor->transform->SetPose(TeacherPositionInTub->Position(), TeacherPositionInTub->Rotation());
}

// Only the world position of prop 1 is changed; its parent and rotation stay.
void AnimationEvents::JewellaryBoxPositionOnThrow() {
    if (holdingItemsList.HasIndex(1) && holdingItemsList[1] && JewellaryBoxPositionInHand)
        holdingItemsList[1]->transform->SetPosition(JewellaryBoxPositionInHand->Position());
}

// The part to move lies two levels down, as first child of the first child, and each level is
// checked before it is entered. The position is local, so the part keeps following the prop that
// holds it.
void AnimationEvents::PlaceGlass(int index, Vec3 at) {
    if (!holdingItemsList.HasIndex(index) || !holdingItemsList[index]) return;
    const auto& glass = holdingItemsList[index]->transform;
    if (glass->ChildCount() == 0 || glass->Child(0)->ChildCount() == 0) return;
    glass->Child(0)->Child(0)->SetLocalPosition(at);
}

// A value of 1 means the right hand and any other the left.
void AnimationEvents::ThrowItemWhileSearching(int rightHand) {
    const auto& hand = rightHand == 1 ? itemPosForRightHand : itemPosForLeftHand;
    if (itemsForThrowingWhileSearching.empty() || !hand) return;
    // Relies on the integer Range leaving out its upper bound: with three items the index must be
    // 0, 1 or 2.
    const auto& pick = itemsForThrowingWhileSearching[Random::Range(0, itemsForThrowingWhileSearching.Count())];
    if (!pick) return;
    // A copy is thrown, so the listed item remains for further throws.
    const auto thrown = Instantiate(pick, hand->Position());
    auto rigidbody = thrown->Get<Rigidbody>();
    if (!rigidbody) rigidbody = thrown->Add<Rigidbody>();
    // Both hands throw with the same strength; only the sign of Z differs, sending the item to
    // opposite sides.
    rigidbody->AddImpulse(rightHand == 1 ? Vec3(3, 3, 3) : Vec3(3, 3, -3));
}

// Acts on the player's camera, not on the cameraForLevelFail objects: with the far plane at 1,
// whatever lies further than one unit away is no longer drawn.
void AnimationEvents::EnableCameraFail() {
    if (GameManager::Instance)
        if (const auto camera = GameManager::Instance->PlayerCameraComponent()) camera->farPlane = 1;
}

void AnimationEvents::DisableCameraFail() {
    // The list is ordered by the saved character index, and a character with no entry is passed
    // over.
    const int character = PreferenceManager::CurrentCharacterIndex.Get();
    if (cameraForLevelFail.HasIndex(character)) Show(cameraForLevelFail[character], false);
}

void AnimationEvents::SmokeFromEarCameraAngle() {
    const auto robber = Robber();
    if (!robber || !robber->secondaryCamera) return;
    const auto& view = robber->secondaryCamera->transform;
    if (const auto rig = view->Parent()) rig->SetLocalEulerAngles({0, 180, 0});
    view->SetLocalPosition({-0.176f, 1.93f, -2.0123f});
    view->SetLocalEulerAngles({17.8f, 6, 0});
}

// The full-screen camera's framing: its rig turns about the vertical, the camera sits and tilts within it.
void AnimationEvents::FrameFull(Vec3 rig, std::optional<Vec3> position, std::optional<Vec3> rotation,
                                std::optional<float> fieldOfView) {
    const auto camera = FullCamera();
    if (!camera) return;
    // The rig is turned on every call, while an empty position, rotation or field of view keeps
    // its present value. So the 43.5 set by the busted shots stays in force through later shots
    // that give none.
    if (const auto parent = camera->transform->Parent()) parent->SetLocalEulerAngles(rig);
    if (position) camera->transform->SetLocalPosition(*position);
    if (rotation) camera->transform->SetLocalEulerAngles(*rotation);
    if (const auto lens = camera->Get<Camera>(); lens && fieldOfView) lens->fieldOfView = *fieldOfView;
}

void AnimationEvents::ChangeCameraAngleDuringPlug() {
    const auto camera = FullCamera();
    if (!camera) return;
    // Saved before FrameFull overwrites them. Each call should be followed by
    // ReturnToOrignalPosition before the next, since a second call in between would store the plug
    // framing itself.
    childlocalposition = camera->transform->LocalPosition();
    childlocalrotation = camera->transform->LocalEulerAngles();
    if (const auto parent = camera->transform->Parent()) parentlocalrotation = parent->LocalEulerAngles();
    FrameFull({0, 180, 0}, Vec3(0.067f, 0.289f, -1.017f), Vec3(-9.8f, 0, 0));
}

// Needs an earlier ChangeCameraAngleDuringPlug, which fills these three values. The field of view
// is not among them, as the plug shot does not touch it.
void AnimationEvents::ReturnToOrignalPosition() {
    FrameFull(parentlocalrotation, childlocalposition, childlocalrotation);
}

void AnimationEvents::CameraShake(float power) {
    if (const auto camera = FullCamera()) Glide::ShakeRotation(camera, {.amount = Vec3(power), .time = 1});
}

void AnimationEvents::SetCamera() {
    if (!neighbor) return;
    // Found through the neighbor field, not through Robber(), so neighbourIndex_ plays no part.
    // The angle is set on the camera itself and its rig is left alone.
    const auto mover = neighbor->Get<WayPointMovement>();
    if (mover && mover->SecondaryCamera) mover->SecondaryCamera->transform->SetLocalEulerAngles({0, -43.94f, 0});
}

// Clips refer to the receivers by name, so a renamed method must be renamed in the clips as well.
// Receivers that do nothing are listed too, because clips may still name them. The opacities and
// the saved framing are not among the fields, being state of the running game.
COMPONENT(AnimationEvents, Component,
          FIELDS(holdingItemsList, neighbor, neighborBody, NeighborTransform, endCinematicCamera, parvoBurntHair,
                 spitSpray, antiqueClock, goldCoin, snowSprayEffect, myJacket, upperTeeth, lowerTeeth, RatOnHead,
                 OldCap, HeadOnBump, FireOnHead, staticTVRemote, PerfumeInHand, RightHandDumbell, LeftHandDumbell,
                 MilkSpilParticle, CookieSpilParticle, GlassInHand, CupOfTea, steamFromEars, DustingCloth, MouseTrap,
                 burntHair, burpEffect, cakeSplattersOnFace, cakeOnBody, JewellaryBoxPositionInHand, forceOnCupDiretion,
                 TeacherPositionInTub, itemPosForRightHand, itemPosForLeftHand, FingersAfterTrap, cameraForLevelFail,
                 clothFire, itemsForThrowingWhileSearching, RObberbody, RObberface, RObberClothing, face, body, l_eye,
                 r_eye, burntSkinMaterial, burntClothingMaterial, OilSpillSkinMaterial, OilSpillClothingMaterial,
                 normalEyes_Material, redEyes_Material, greenEyes_Material, tearsInEyes_Material, cakeOnFace_Material,
                 faceBomb_Material, bodyBombMaterial, rashOnFace_Material, tannicFace_Material, Water, SleepingParticle,
                 explosionAudio, burpSoundEffect, beesBittenClip, scream, clipOnGetup, SnortingClip, gunEffect,
                 isSleeping),
          ACTIONS(DisableAllHoldingItems, EnableStarsOnHead, DisableStarsOnHead, EnableCurrentInBody,
                  DisableCurrentInBody, EnableCurrentInBodyDunsk, DisableCurrentInBodyDunsk, EnableStickInParvoHand,
                  DisableStickInParvoHand, EnableSweating, DisableSweating, EnableWarewolfRemote, DisableWarewolfRemote,
                  EnableGoldCoin, DisableGoldCoin, EnableAntiqueClock, EnableSpitSpray, DisableSpitSpray,
                  EnablesnowSprayEffect, DisablesnowSprayEffect, EnableGlass, DisableGlass, EnablePerfume,
                  DisablePerfume, EnableDumbells, DisableDumbells, EnableStaticTVRemote, DisableStaticTVRemote,
                  EnableMilkSpil, DisableMilkSpil, EnableCookieSpil, DisableCookieSpil, EnableFireOnHead,
                  DisableFireOnHead, ShowCakeOnBody, vanishCakeOnBody, EnableDustingCloth, DisableDustingCloth,
                  EnableMyJacket, EnableMyPurpleJacket, EnableMyJacketAfterDelay, EnableCapOnParvoHead,
                  DisableCapOnParvoHead, EnableHeadOnBump, EnableTeeth, DisableTeeth, SteamFromEars, EndStompEffect,
                  EnableMouseTrap, EnableWater, DisableSleepingBubbles, AngryFace, PainOnFace, FearOnFace, ShockedFace,
                  MakeAngerEyes, MakeGreenEyes, MakeRashesFace, MakeTannicFace, MakeNormalFace, ElectricBombBlast,
                  CakeBlastEffect, ShowCakeOnFace, VanishCakeFromFace, ShowTearsInEyes, RemoveTearsFromEyes, Reset,
                  ChangeMaterialsToBurnt, ChangeMaterialsToBurntDunsk, ChangeMaterialsToOilSpill, BlastParvo,
                  BlastDunsk, ExplosionEffect, ReduceLayerWeight, IncreaseLayerWeight, ResetFaceLayer, StartStompEffect,
                  AddMaskAfterHavingTea, ThrowCup, SwellFingers, AnimateFingers, BittenPlayDialogue,
                  PlayDialogueOnGetUp, ShowBurpEffect, ShootWithGun, ChangePosWhileJumpingInDunskArms,
                  RotateDunskBodyAfterThrowingParvo, MoveParvoBodyFwdAfterCarBatteryBlast,
                  MoveParvoBodyFwdAfterCarOilSpill, RotateAfterDrumBlast, PositionSet, SetTeacherPosition,
                  JewellaryBoxPositionOnThrow, UpdateGlassPosition, RevertGlassPosition, UpdateGlassPositionForFail,
                  RevertGlassPositionForFail, ThrowItemWhileSearching, EnableCameraFail, DisableCameraFail,
                  SmokeFromEarCameraAngle, BustedCameraAngle, BustedCameraAngleWhileStand, ChangeCameraAngle,
                  ChangeCameraAngleInAnimation, StartCinematicCameraAngleChange, ChangeCameraAngleDuringPlug,
                  ReturnToOrignalPosition, CameraShake, SetCamera, EnableSleepingState, DisableSleepingState,
                  EnableSleepingTexture, DisableSleepingTexture, EnableMaskPeelingSmoothly, EnableMaskPeelingRoughly,
                  EnableCupInHand, DisableCupFromHand, MakeNormalEyes, SnortingSound, AlertSecondaryCamTransform,
                  ShakeSecondaryCameraUpDown, ShowBeeHiveInHand, ShowSwellFace, ShowBeesOnFace));
