/*
 * Runs the level's power-ups, from the offer through the rewarded advert to the feature itself. A
 * box that is entered or pressed, or an automatic timer, opens an offer canvas with the game's
 * time stopped; once the advert pays, the feature's button is put on a stack whose last entry is
 * the next to be used. Using a feature removes that entry, locks the buttons and starts a
 * countdown, which later hides the button and uncovers the next one. SurpriseOfferManager holds
 * what the parts share: the running flag, the timer, the stack and the box last opened. Whatever
 * takes the player, the robbers, their sight, the HUD or the time has a matching step that gives
 * it back, so a new way out of an offer or feature needs those steps too.
 */
#include "career/frontend/power_ups.hpp"

#include "career/content/camera_effects.hpp"
#include "career/core/items.hpp"
#include "career/core/level_items.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/boosters.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/hud/level_screens.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/sight.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/queries.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/screen.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/stored.hpp"
#include "services/ui_widgets/toast.hpp"

namespace {

// Becomes 1 when the first feature is used. Until then a paid advert starts the lesson, which
// holds the game.
constexpr Stored<int> PowerUpTutorialShown{"PowerUpTutorial", 0};

GameManager* Hub() { return GameManager::Instance.Pointer(); }
::HUD* Hud() { return ::HUD::Instance.Pointer(); }

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The flag reads the other way round: isPowerUpBoxes set means that the boxes are off, as
// ShouldHidePowerUp also takes it.
bool BoxesOn() { return !Constant::isPowerUpBoxes; }
bool AutoOfferOn() { return BoxesOn() && Constant::currentEpisode == 1; }

// "Interact" or "Collide", as the boxes open.
std::string_view OpenedBy() { return Constant::PowerUpBoxesInteractive ? "Interact" : "Collide"; }

// The HUD object and the inventory tray's canvas are switched together; without a hub nothing
// happens.
void ShowHudAndTray(bool shown) {
    const auto hub = Hub();
    if (!hub) return;
    Show(hub->HUD, shown);
    if (hub->mhud) hub->mhud->ToggleInventoryTrayCanvas(shown);
}

// The direction toward `offset`, raised by `degrees` toward the sky.
Vec3 Raised(Vec3 offset, float degrees) {
    // The cross product with the sky direction gives a level axis to tilt around, so a positive
    // angle lifts: (1, 0, 0) raised by 90 degrees becomes (0, 1, 0). The result has length one,
    // which lets callers multiply it by a speed. A vertical offset gives no such axis.
    const Vec3 direction = Normalized(offset);
    return AngleAxis(degrees, Normalized(Cross(direction, Vec3(0, 1, 0)))) * direction;
}

// Null when there is no hub or the hub has no handler, hence the test at each call.
PowerUpsHandler* Handler() {
    const auto hub = Hub();
    return hub ? hub->powerUpsHandler.Pointer() : nullptr;
}

}  // namespace

// The power-up box used with the crosshair: a prop fixed where it stands, which opens its offer when pressed.
class BoxInteractable : public Vantrel_5::EnvironmentInteractable {
public:
    Ref<AudioSource> Sound;
    Ref<GameObject> EnabledObject;
    bool isTapEnabled = false;

    // A press both toggles EnabledObject and opens the offer through the SurpriseOfferCollider on
    // the same object. The object is shown before the flag flips, so with isTapEnabled false the
    // first press shows it and the second hides it.
    void OnInteraction() override {
        if (FootstepsGuideManager::instance)
            FootstepsGuideManager::instance->DisableUsedFootsteps(
                islevelItem, footStepTargetTransform ? footStepTargetTransform : object);
        InteractableItem::OnInteraction();
        if (Sound) Sound->Play();
        Show(EnabledObject, !isTapEnabled);
        isTapEnabled = !isTapEnabled;
        if (const auto box = Get<SurpriseOfferCollider>()) box->OnTriggerEnterBox();
    }
};

// ---- The player and the robbers while an offer or the lesson holds the game ----

void SurpriseOfferManager::TogglePlayer(bool on) {
    // Camera, controller and animator are disabled as components, so the player's object stays
    // active and keeps its place. Time is left alone; callers that stop or start it do so
    // themselves.
    const auto hub = Hub();
    if (!hub) return;
    if (const auto& player = hub->playerController) {
        if (player->itemsCamera) player->itemsCamera->SetEnabled(on);
        if (player->controller3DExample) player->controller3DExample->SetEnabled(on);
        if (player->CharacterAnimator) player->CharacterAnimator->SetEnabled(on);
    }
    if (const auto hud = Hud(); hud && hud->JoyStick) hud->JoyStick->SetActive(on);
}

// Disabling the navigation agents halts the robbers even while time runs, which matters during a
// box's opening, before the offer stops the clock.
void SurpriseOfferManager::ToggleRobbers(bool on) {
    for (const auto& agent : {parvoNavmesh, dunskNavmesh})
        if (agent) agent->SetEnabled(on);
}

// The sight objects stay as they are and just their colliders go on or off, so the robbers notice
// nothing through them while a feature or the lesson runs.
void SurpriseOfferManager::ToggleSight(bool on) {
    for (const auto& sight : {parvoLineOfSight, dunskLineOfSight})
        if (sight)
            for (const auto& collider : sight->GetAll<engine::Collider>()) collider->SetEnabled(on);
}

// ---- Boxes ----

void SurpriseOfferCollider::OnCreate() {
    box = object->Get<engine::Collider>();
    // Kept as a plain Component and cast back in OnStart. It is null for a box that has no
    // BoxInteractable.
    interaction = object->Get<BoxInteractable>().As<Component>();
}

void SurpriseOfferCollider::OnStart() {
    if (const auto item = interaction.As<BoxInteractable>()) item->isInteractable = Constant::PowerUpBoxesInteractive;
}

// Turns the listed items toward the player's camera on each frame. An item within 2 units keeps
// its last rotation, so it does not spin as the player walks up to or through it.
void SurpriseOfferCollider::OnUpdate() {
    const auto hub = Hub();
    if (!hub || !hub->playerCam) return;
    const Vec3 eye = hub->playerCam->transform->Position();
    for (const auto& look : loolAtItems) {
        if (!look.lookAtItem) continue;
        const Vec3 at = look.lookAtItem->transform->Position();
        if (Distance(at, eye) <= 2) continue;
        // The offset is multiplied on the right, so it turns the item in its own frame after it
        // faces the camera, for models whose front is not their forward axis.
        look.lookAtItem->transform->SetRotation(LookRotation(eye - at, Vec3(0, 1, 0)) * Euler(look.angleOffset));
    }
}

void SurpriseOfferCollider::OnTriggerEnter(Collider& other) {
    // Four cases are turned away: boxes that open by a press, colliders other than the player's,
    // an opening already under way, and a player who was inside when the box was rearmed and has
    // not left since.
    if (Constant::PowerUpBoxesInteractive || other.object->tag != "Player" || opening_ || playerStayed_) return;
    if (box) box->SetEnabled(false);
    if (const auto handler = Handler()) handler->StopPowerupUTimerRoutine();
    OnTriggerEnterBox();
}

void SurpriseOfferCollider::OnTriggerExit(Collider& other) {
    // The mark is cleared by an exit that arrives while the collider is on. An exit reported while
    // it is off does not count as the player leaving; Rearm works the mark out afresh in that
    // case.
    if (other.object->tag == "Player" && box && box->IsEnabled()) playerStayed_ = false;
}

// A collider switched on around the player meets the player at once; a player who never left is not offered the box a
// second time for standing still.
void SurpriseOfferCollider::Rearm() {
    if (!box) return;
    box->SetEnabled(true);
    const Bounds bounds = box->WorldBounds();
    // The query takes half sizes measured from the centre, so a box 2 units wide reaches 1 unit to
    // either side.
    const auto inside = Physics::OverlapBox(bounds.Center(), bounds.Size() * 0.5f);
    // Assigned whether or not the player is found, so an old mark does not outlive a rearm with
    // the player elsewhere.
    playerStayed_ = std::ranges::any_of(
        inside, [](const Ref<engine::Collider>& collider) { return collider && collider->object->tag == "Player"; });
}

// Both ways of opening a box meet here, the collision and the press. opening_ stays set until
// GiveBackPlay or Timescaleresumed clears it, so a second press or touch during the animation or
// the offer is ignored.
void SurpriseOfferCollider::OnTriggerEnterBox() {
    const auto manager = SurpriseOfferManager::instance;
    if (opening_ || !manager) return;
    opening_ = true;
    Constant::LogDesignEvent(fmt::format("Gameplay:Powerups:{}:Interact", OpenedBy()));
    if (box) box->SetEnabled(false);
    // Player and robbers are held here, well before time stops: Opening lets the clock run for its
    // first 2.4 seconds so that the box can play its animation.
    SurpriseOfferManager::TogglePlayer(false);
    manager->ToggleRobbers(false);
    const auto hub = Hub();
    const auto player = hub ? hub->playerController : nullptr;
    if (player) {
        // The gift box in the player's view is shared by the features, so its box and lid are
        // painted with the texture whose Name equals this feature's enum name. The first match
        // ends the search; with no match the earlier texture stays.
        for (const auto& texture : manager->TextureData) {
            if (texture.Name != EnumName(feature)) continue;
            if (player->Box && player->Lid && player->Box->material && player->Lid->material) {
                player->Box->material->texture = texture.newTexture;
                player->Lid->material->texture = texture.newTexture;
            }
            break;
        }
        worldObject = player->giftObject;
    }
    ShowHudAndTray(false);
    // The manager remembers which box opened last, since SettleButton later refills that box's
    // timer image.
    manager->colliderPosition = this;
    Run(Opening());
}

// The opening in real time: the gift appears, after 0.4 seconds the box bursts, 2 seconds later
// the canvas comes up and time stops, and 2 seconds after that the buttons appear. Waits in game
// time would not end once the scale is 0.
Routine SurpriseOfferCollider::Opening() {
    const auto manager = SurpriseOfferManager::instance;
    Show(worldObject, true);
    co_yield RealSeconds(0.4f);
    // The box in the world goes away here and comes back through EnableBoxAfterTime.
    Show(BoxParent, false);
    Show(WatchAdNoThanksBtn, false);
    Show(boxParticals, true);
    if (manager && manager->boxOpenSound) manager->boxOpenSound->Play();
    co_yield RealSeconds(2);
    Constant::LogDesignEvent(fmt::format("Gameplay:Powerups:{}:Offer:Show", OpenedBy()));
    Constant::LogDesignEvent("Gameplay:Powerups:Offer:Show");
    // A pressed box has not passed through OnTriggerEnter, so this is where its automatic timer is
    // stopped. Otherwise a second offer could come up over this one.
    if (BoxesOn())
        if (const auto handler = Handler()) handler->StopPowerupUTimerRoutine();
    Show(canvasshow, true);
    engine::Time::SetScale(0);
    // Switching the image off and on enables it afresh even if it was already showing, so whatever
    // it does on being enabled starts again.
    if (OfferImage) {
        OfferImage->SetActive(false);
        OfferImage->SetActive(true);
    }
    co_yield RealSeconds(2);
    Show(worldObject, false);
    Show(WatchAdNoThanksBtn, true);
}

// The automatic offer's way in, called from AutoOffer. It has no box to open, so it skips the gift
// animation and holds the game by the time scale alone.
void SurpriseOfferCollider::ShowOfferCanvas() {
    Show(canvasshow, true);
    if (OfferImage) {
        OfferImage->SetActive(false);
        OfferImage->SetActive(true);
    }
    engine::Time::SetScale(0);
    Show(WatchAdNoThanksBtn, false);
    Run(ShowButtonsLater());
}

Routine SurpriseOfferCollider::ShowButtonsLater() {
    // Real seconds, because the time scale is already 0 when this runs.
    co_yield RealSeconds(2);
    Show(WatchAdNoThanksBtn, true);
}

// The canvas itself is the record of an open offer; PowerUpsHandler relies on this to avoid
// showing two and to find the one to close.
bool SurpriseOfferCollider::OfferShown() const { return canvasshow && canvasshow->IsActive(); }

// Ends an offer after the advert button was tapped, whether or not an advert was there. It undoes
// what OnTriggerEnterBox and Opening took, schedules the box's return after returnTime, and clears
// opening_ last.
void SurpriseOfferCollider::GiveBackPlay() {
    SurpriseOfferManager::TogglePlayer(true);
    if (const auto manager = SurpriseOfferManager::instance) manager->ToggleRobbers(true);
    Show(canvasshow, false);
    Invoke(&SurpriseOfferCollider::EnableBoxAfterTime, returnTime);
    ShowHudAndTray(true);
    Show(boxParticals, false);
    if (const auto manager = SurpriseOfferManager::instance; manager && manager->boxCloseSound)
        manager->boxCloseSound->Play();
    engine::Time::SetScale(1);
    opening_ = false;
}

void SurpriseOfferCollider::OfferWatchAd() {
    const bool automatic = Constant::isIadShowAuto;
    Constant::LogDesignEvent(automatic ? "Gameplay:Powerups:AutoOffer:rAdTap:Tap"
                                       : fmt::format("Gameplay:Powerups:{}:Offer:rAdTap", OpenedBy()));
    if (BoxesOn())
        if (const auto handler = Handler()) handler->StopPowerupUTimerRoutine();
    const auto ads = AdsManager::Instance;
    const auto manager = SurpriseOfferManager::instance;
    // Without a ready advert the player gets a message and no reward, and GiveBackPlay below still
    // closes the offer, so a failed load does not leave the game stopped.
    if (!ads || !ads->IsRewardedAdReady() || !manager) {
        Constant::LogDesignEvent(automatic ? "Gameplay:Powerups:AutoOffer:rAdTap:rAdNotLoaded"
                                           : "Gameplay:Powerups:rAdNotLoaded");
        if (Toast::current) Toast::current->Show("Rad not loaded.", 1.5f);
    } else {
        Constant::LogDesignEvent(automatic ? "Gameplay:Powerups:AutoOffer:rAdTap:rAdLoaded"
                                           : "Gameplay:Powerups:rAdLoaded");
        Show(FeatureImageBG, false);
        // The feature and the box are set before RadShow, because the advert's reward callback
        // reads them from the manager to decide which button to give.
        manager->feature = feature;
        manager->colliderPosition = this;
        manager->RadShow();
        // ShowOffer switches on the object of whatever TimerImage holds, so the image has to be
        // assigned first.
        manager->TimerImage = FeatureTimerImage;
        manager->ShowOffer();
        Run(Refill());
    }
    GiveBackPlay();
}

// The wait before this box can be used again after an advert. The cover pieces are off while it
// runs, come back at the end, and Rearm then turns the collider on.
Routine SurpriseOfferCollider::Refill() {
    if (FeatureTimerImage) FeatureTimerImage->SetEnabled(false);
    if (FeatureImageBG) FeatureImageBG->SetActive(false);
    for (const auto& piece : turnOffObjects) Show(piece, false);
    float elapsed = 0;
    while (elapsed < refillTime) {
        // Grows from 0 toward 1: with a refillTime of 20, 5 seconds in gives 0.25. A refillTime of
        // 0 skips the loop, so there is no division by zero.
        if (FeatureTimerImage) FeatureTimerImage->fill = elapsed / refillTime;
        co_yield NextFrame();
        elapsed += engine::Time::Delta();
    }
    if (FeatureTimerImage) FeatureTimerImage->SetEnabled(true);
    if (FeatureImageBG) FeatureImageBG->SetActive(true);
    for (const auto& piece : turnOffObjects) Show(piece, true);
    Show(StopperObject, true);
    Rearm();
}

// The answer to a refusal, also used by HideAllEnableUi. Unlike GiveBackPlay it starts the
// automatic timer again, so that a refused offer is followed by another after the usual wait.
void SurpriseOfferCollider::Timescaleresumed() {
    SurpriseOfferManager::TogglePlayer(true);
    if (const auto manager = SurpriseOfferManager::instance) manager->ToggleRobbers(true);
    Constant::LogDesignEvent(Constant::isIadShowAuto
                                 ? "Gameplay:Powerups:AutoOffer:NoThanksTap"
                                 : fmt::format("Gameplay:Powerups:{}:Offer:NoThanksTap", OpenedBy()));
    Constant::LogDesignEvent("Gameplay:Powerups:Offer:NoThanksTap");
    Invoke(&SurpriseOfferCollider::EnableBoxAfterTime, returnTime);
    ShowHudAndTray(true);
    engine::Time::SetScale(1);
    if (AutoOfferOn())
        if (const auto handler = Handler()) handler->StartPowerupUTimerRoutine();
    DisablePowerupCanvas();
    // Cleared after the events above, which read it to tell an automatic offer from a box's own.
    Constant::isIadShowAuto = false;
    opening_ = false;
}

void SurpriseOfferCollider::DisablePowerupCanvas() {
    engine::Time::SetScale(1);
    if (const auto hud = Hud(); hud && hud->JoyStick) hud->JoyStick->SetActive(true);
    Show(boxParticals, false);
    if (const auto manager = SurpriseOfferManager::instance; manager && manager->boxCloseSound)
        manager->boxCloseSound->Play();
    Show(canvasshow, false);
}

void SurpriseOfferCollider::EnableBoxAfterTime() {
    // A box does not come back during the lesson. The check repeats after another returnTime, so
    // with a returnTime of 10 a lesson closed at second 12 sees the box return at about second 20.
    if (Constant::IsTutorialpanelEnable) {
        Invoke(&SurpriseOfferCollider::EnableBoxAfterTime, returnTime);
        return;
    }
    Show(BoxParent, true);
    Rearm();
}

// Stops the routines this box runs, Opening, ShowButtonsLater and Refill among them. A Refill cut
// short here does not reach the steps at its end, such as Rearm.
void SurpriseOfferCollider::ResetTimer() {
    if (FeatureTimerImage) FeatureTimerImage->fill = 1;
    StopAllRoutines();
}

// ---- The level's boxes and the automatic offer ----

bool PowerUpsHandler::ShouldHidePowerUp(const SurpriseOfferCollider& box) {
    // True hides the box. With boxes on, episode 1 hides them all on levels 1 and 2, and the
    // see-through box appears in episode 1 alone and not on level 3. So on level 4 it shows in
    // episode 1 and is hidden in episode 2, while a plunger box shows in both.
    if (Constant::isPowerUpBoxes) return true;
    if (Constant::currentEpisode == 1 && (Constant::CurrLevel == 1 || Constant::CurrLevel == 2)) return true;
    if (box.feature == FeatureEnum::SeeThroughGlass && (Constant::currentEpisode != 1 || Constant::CurrLevel == 3))
        return true;
    return false;
}

void PowerUpsHandler::OnStart() {
    // Inactive children are included so that boxes switched off in the scene are still listed and
    // can be switched on below. The parent's active state set here is also what AutoOffer reads to
    // find boxes on show.
    powerUpObjects = object->GetAllInChildren<SurpriseOfferCollider>(Inactive::Include);
    for (const auto& box : powerUpObjects)
        if (box->object->transform->Parent())
            box->object->transform->Parent()->object->SetActive(!ShouldHidePowerUp(*box));
}

void PowerUpsHandler::StartPowerupUTimerRoutine() {
    const auto manager = SurpriseOfferManager::instance;
    // No automatic offers come while the group of boxes is hidden, as OnStart leaves it on episode
    // 1, level 13.
    if (!manager || !manager->collisionPowerups || !manager->collisionPowerups->IsActive()) return;
    if (!AutoOfferOn()) return;
    // The old timer goes first, so one wait runs at a time and a new start counts from the
    // beginning.
    PowerUpTimerRoutine.Stop();
    PowerUpTimerRoutine = Run(AutoOffer());
}

void PowerUpsHandler::StopPowerupUTimerRoutine() {
    if (AutoOfferOn()) PowerUpTimerRoutine.Stop();
}

Routine PowerUpsHandler::AutoOffer() {
    // Armed while the power-up lesson is up, the offer waits for the lesson to close.
    while (Constant::IsTutorialpanelEnable) co_yield NextFrame();
    // Only a box that the player can see is offered.
    List<Ref<SurpriseOfferCollider>> shown;
    for (const auto& box : powerUpObjects)
        if (box && box->object->transform->Parent() && box->object->transform->Parent()->object->IsActive())
            shown.Add(box);
    // Leaves before the random pick, which would have no valid index in an empty list.
    if (shown.Count() == 0) co_return;
    // The box is chosen before the wait, so the test after it also checks that the box still
    // exists.
    const auto picked = shown[Random::Range(0, shown.Count())];
    co_yield Seconds(Constant::AutoPowerUpUITime);
    const auto hud = Hud();
    const bool paused = hud && hud->PauseScreen && hud->PauseScreen->IsActive();
    // The wait gives the player time to pause, open a box or start the lesson, so the conditions
    // are tested now and not before. If one holds, this round ends without an offer, and the next
    // needs another StartPowerupUTimerRoutine.
    if (paused || CheckAnyUiEnable() || Constant::IsTutorialpanelEnable || !picked) co_return;
    Constant::LogDesignEvent("Gameplay:Powerups:AutoOffer:Show");
    // Set before the canvas shows, so that a tap on either button is logged as an answer to an
    // automatic offer.
    Constant::isIadShowAuto = true;
    picked->ShowOfferCanvas();
}

bool PowerUpsHandler::CheckAnyUiEnable() const {
    for (const auto& box : powerUpObjects)
        if (box && box->OfferShown()) return true;
    return false;
}

void PowerUpsHandler::HideAllEnableUi() {
    for (const auto& box : powerUpObjects) {
        if (!box || !box->OfferShown()) continue;
        // Turned down in effect: the player, the HUD and the robbers get back what the offer took. The pause screen
        // sets the time itself.
        const float scale = engine::Time::Scale();
        // The same path as a tap on the refusal button, so it logs that event, schedules the box's
        // return and sets the scale to 1. The scale saved above is then put back.
        box->Timescaleresumed();
        engine::Time::SetScale(scale);
        break;
    }
}

// Takes the boxes out of the level without touching their parents: the visible part goes, and the
// collider too, so the player does not set off something unseen.
void PowerUpsHandler::ShouldHidePowerupBosesFormEnv() {
    for (const auto& box : powerUpObjects) {
        if (!box) continue;
        Show(box->BoxParent, false);
        if (const auto collider = box->object->Get<engine::Collider>()) collider->SetEnabled(false);
    }
}

// ---- Features ----

void SurpriseOfferManager::OnCreate() {
    // The agents are looked up once for ToggleRobbers. A level without one of the robbers leaves
    // that agent null, and it is skipped there.
    instance = this;
    if (Parvo) parvoNavmesh = Parvo->Get<engine::NavAgent>();
    if (Dunsk) dunskNavmesh = Dunsk->Get<engine::NavAgent>();
}

void SurpriseOfferManager::OnStart() {
    if (Constant::currentEpisode == 1 && Constant::CurrLevel == 13) {
        Show(collisionPowerups, false);
        // Hidden a second time after 2 seconds, so that something switching the group on as the
        // level starts does not keep it on.
        Invoke([this] { Show(collisionPowerups, false); }, 2);
    }
}

// Indexes outside the list are ignored.
void SurpriseOfferManager::ShowButton(int i, bool shown) {
    if (FeatureImage.HasIndex(i)) Show(FeatureImage[i], shown);
}

void SurpriseOfferManager::RadShow() {
    const auto ads = AdsManager::Instance;
    if (!ads || !ads->IsRewardedAdReady()) return;
    // Both values are copied into the callback because the flag is cleared below, before the
    // player has finished the advert.
    const bool automatic = Constant::isIadShowAuto;
    const std::string by{OpenedBy()};
    // What the player earned is told only once the advert pays.
    ads->ShowRewardedVideo(
        [this, automatic, by] {
            if (automatic) {
                Constant::LogDesignEvent("Gameplay:Powerups:AutoOffer:rAdTap:reward");
                Constant::LogDesignEvent("Gameplay:Powerups:AutoOffer:rAdTap:displayed");
            } else {
                Constant::LogDesignEvent(fmt::format("Gameplay:Powerups:{}:Offer:reward", by));
                Constant::LogDesignEvent(fmt::format("Gameplay:Powerups:{}:Collected", by));
            }
            EnableFeatureButton();
        },
        {}, {}, false);
    Constant::isIadShowAuto = false;
    if (PowerUpTutorialShown.Get() != 1) engine::Time::SetScale(0);
}

void SurpriseOfferManager::ShowOffer() {
    if (OfferSound) OfferSound->Play();
    if (TimerImage) TimerImage->object->SetActive(true);
}

void SurpriseOfferManager::StopGameTimeForPowerup() { engine::Time::SetScale(0); }
void SurpriseOfferManager::PlayGameTimeForPowerup() { engine::Time::SetScale(1); }
// The offer object stays active; clearing the animator's flag is what lets it shrink away.
void SurpriseOfferManager::CloseOffer() {
    if (offer)
        if (const auto animator = offer->Get<Animator>()) animator->SetBool("ScaleUp", false);
}

// Runs when the advert has paid. On the first reward it holds the game for the lesson, which lasts
// until a feature is used; then it adds the button, in one way if a power is running and in
// another if none is.
void SurpriseOfferManager::EnableFeatureButton() {
    if (BoxesOn())
        if (const auto handler = Handler()) handler->StartPowerupUTimerRoutine();
    if (PowerUpTutorialShown.Get() == 1) {
        engine::Time::SetScale(1);
    } else {
        Constant::LogDesignEvent("Gameplay:Powerups:PowerUpTutorial:Show");
        engine::Time::SetScale(0);
        ToggleSight(false);
        ToggleRobbers(false);
        Show(TutorialhandIcon, true);
        // While this is set, AutoOffer waits and returning boxes are put off, so no other offer
        // cuts into the lesson.
        Constant::IsTutorialpanelEnable = true;
        TogglePlayer(false);
        // The closing advert sets the time going again after this point, so the stop has to be
        // repeated at that moment.
        if (const auto ads = AdsManager::Instance) ads->onAdClose.Add(this, &SurpriseOfferManager::HoldForLesson);
    }
    if (const auto line = InstructionsManager::instance) line->ShowCurrentInstruction();
    if (Toast::current) Toast::current->Show("Power Up has been awarded to you.", 1.5f);
    Constant::LogDesignEvent("Gameplay:Powerups:rAdDisplayed");
    Constant::LogDesignEvent(fmt::format("Gameplay:Powerups:Rewarded:{}", EnumName(feature)));
    Constant::LogDesignEvent(fmt::format("Gameplay:Powerups:Collected:{}", EnumName(feature)));
    const int f = static_cast<int>(feature);
    if (featureRunning || countdown_.IsRunning()) {
        // Read before ShowButton below, which would make the answer true in every case where the
        // button exists.
        const bool wasShown = FeatureImage.HasIndex(f) && FeatureImage[f] && FeatureImage[f]->IsActive();
        FeatureStackButtons.Add(f);
        FeatureCollectedAlreadyRunning = wasShown;
        ShowButton(f, true);
        // During a running power the new button is shown for a moment as a notice. With 8 seconds
        // left it is hidden again after 2, unless it was already on show, and returns from the
        // stack later. With 3 or fewer left it stays, since its turn is about to come.
        Run(SettleButton(f, wasShown, currentTimer > 3));
    } else {
        CloseOffer();
        // With nothing running, the newest button is the only one shown. Earlier ones stay in the
        // stack and return as those above them are used up.
        for (int i = 0; i < FeatureImage.Count(); ++i) ShowButton(i, i == f);
        if (OfferBtnSound) OfferBtnSound->Play();
        FeatureStackButtons.Add(f);
        Run(SettleButton(f, true, false));
    }
    if (const auto boosters = boostManager::_instance; boosters && boosters->boosterImgPoint)
        boosters->boosterImgPoint->object->SetActive(false);
}

void SurpriseOfferManager::HoldForLesson() {
    // The advert that paid gives the time back as it closes; the lesson stops it again.
    if (const auto ads = AdsManager::Instance) ads->onAdClose.Remove(this, &SurpriseOfferManager::HoldForLesson);
    // The player may have used the feature before this runs, so the lesson's flag is tested before
    // time is stopped again.
    if (Constant::IsTutorialpanelEnable) engine::Time::SetScale(0);
}

// Both branches refill the box's timer image after 5 seconds, either 2 and 3 with a hiding between
// them or 5 at once.
Routine SurpriseOfferManager::SettleButton(int i, bool wasShown, bool hideAgain) {
    if (hideAgain) {
        co_yield Seconds(2);
        if (!wasShown) ShowButton(i, false);
        co_yield Seconds(3);
    } else {
        co_yield Seconds(5);
    }
    if (colliderPosition && colliderPosition->FeatureTimerImage) colliderPosition->FeatureTimerImage->fill = 1;
}

// Gives back the time and the flags but not the player, the robbers or their sight. Callers
// restore those, since FeatureReward goes on to switch the robbers off for the feature anyway.
void SurpriseOfferManager::EndLesson() {
    Constant::LogDesignEvent("Gameplay:Powerups:PowerUpTutorial:Closed");
    PowerUpTutorialShown.Set(1);
    engine::Time::SetScale(1);
    Show(TutorialhandIcon, false);
    Constant::IsTutorialpanelEnable = false;
}

// True when one of the first two robbers is alert and less than 4 units from the player. At
// exactly 4 the feature may be used, and a robber who has noticed nothing does not block it
// however near he is.
bool SurpriseOfferManager::RobberTooClose() const {
    const auto hub = Hub();
    if (!hub || !hub->player) return false;
    const Vec3 player = hub->player->transform->Position();
    for (int i = 0; i < hub->neighbourController.Count() && i < 2; ++i) {
        const auto& robber = hub->neighbourController[i];
        if (robber && robber->isAlert && Distance(robber->object->transform->Position(), player) < 4) return true;
    }
    return false;
}

// Uses a feature that replaces the robbers with models. The proximity test comes before anything
// changes, so a refused press costs nothing and the button stays on the stack.
void SurpriseOfferManager::FeatureReward(int f) {
    if (RobberTooClose()) return;
    const auto hub = Hub();
    TogglePlayer(true);
    if (const auto handler = Handler()) handler->StopPowerupUTimerRoutine();
    if (PowerUpTutorialShown.Get() != 1) EndLesson();
    if (hub && hub->playerController && hub->playerController->controller3DExample)
        hub->playerController->controller3DExample->isSprinting = false;
    if (hub) {
        // The robbers are about to vanish from view, so the chase's sound and screen effect must
        // not go on without them.
        for (const auto& alert : hub->alertComponent)
            if (alert && alert->chaseSound) alert->chaseSound->Stop();
        if (hub->mhud) Show(hub->mhud->ChaseEffect, false);
    }
    if (boostManager::_instance && boostManager::_instance->boosterRunning) return;
    featureRunning = true;
    FeatureButtonInteractableOff();
    // The last entry is taken to be the button just used; it is removed without being compared
    // with f.
    if (FeatureStackButtons.Count() > 0) FeatureStackButtons.RemoveAt(FeatureStackButtons.Count() - 1);
    if (hub)
        for (const auto& robber : hub->neighbourController)
            if (robber) robber->StopContinuousChase();
    // Each robber's model takes his place; a robber that the level hides stays out of it.
    const std::pair<const List<Ref<GameObject>>*, Ref<GameObject>> models[] = {{&ParvoFeatureModels, parvoGeo},
                                                                               {&DunskFeatureModels, dunskGeo}};
    for (int r = 0; r < 2; ++r) {
        const auto& [list, body] = models[r];
        if (!list->HasIndex(f) || !(*list)[f] || (r == 1 && Constant::HideDunsk())) continue;
        // The model takes over the robber's place and facing.
        if (body) (*list)[f]->transform->SetPose(body->transform->Position(), body->transform->Rotation());
        (*list)[f]->SetActive(true);
    }
    // Not given back here or in FeatureEnd: ParvoFeatureSettings returns the HUD once its camera
    // time is over.
    ShowHudAndTray(false);
    for (const auto& piece : {parvoGeo, dunskGeo, parvoShadow, dunskShadow}) Show(piece, false);
    ToggleSight(false);
    ToggleRobbers(false);
    const auto name = EnumName(static_cast<FeatureEnum>(f));
    Constant::LogDesignEvent(fmt::format("Gameplay:Powerups:PowerupUsed:{}", name));
    Constant::LogDesignEvent("Gameplay:Powerups:Used");
    // Two countdowns would both lower currentTimer, so the old one is stopped first.
    countdown_.Stop();
    countdown_ = Run(Countdown(f));
    if (TutorialhandIcon && TutorialhandIcon->IsActive() && Vantrel_5::TutorialsHandler::instance)
        Vantrel_5::TutorialsHandler::instance->CompleteCurrentTutorial();
}

// Called when a feature model has finished or is put away. It brings back the robbers, their sight
// and the buttons, but leaves the countdown running, which looks after the button and the stack by
// itself.
void SurpriseOfferManager::FeatureEnd(int i) {
    featureRunning = false;
    if (ParvoFeatureModels.HasIndex(i)) Show(ParvoFeatureModels[i], false);
    if (DunskFeatureModels.HasIndex(i)) Show(DunskFeatureModels[i], false);
    for (const auto& piece : {parvoGeo, dunskGeo, parvoShadow, dunskShadow}) Show(piece, true);
    ToggleSight(true);
    ToggleRobbers(true);
    FeatureButtonInteractableOn();
    if (boostManager::_instance) boostManager::_instance->moveRobbers();
}

Routine SurpriseOfferManager::Countdown(int i) {
    if (engine::Time::Scale() == 0) engine::Time::SetScale(1);
    if (BoxesOn())
        if (const auto handler = Handler()) handler->StartPowerupUTimerRoutine();
    // Kept on the manager so that others can see or shorten it: EnableFeatureButton reads the time
    // left, and StopMarker cuts it to 0.1 to end the loop early.
    currentTimer = timerDuration;
    const auto fill = FeatureImage.HasIndex(i) && FeatureImage[i] && FeatureImage[i]->transform->ChildCount() > 0
                          ? FeatureImage[i]->transform->Child(0)->object->Get<Image>()
                          : nullptr;
    while (currentTimer > 0) {
        // Empties from 1 toward 0: with a timerDuration of 10 and 4 seconds left, the fill is 0.4.
        // A duration of 0 skips the loop and the division.
        if (fill) fill->fill = currentTimer / timerDuration;
        co_yield NextFrame();
        currentTimer -= engine::Time::Delta();
    }
    if (fill) fill->fill = 1;
    // Hidden before the stack is consulted, because the same feature may have been earned twice.
    // Its button then has to come straight back on, filled again by the line above.
    ShowButton(i, false);
    ShowTopOfStack(true);
}

// Shows what now stands on top of the stack of offers: another power's button, or the booster's picture (-1).
void SurpriseOfferManager::ShowTopOfStack(bool withSound) {
    if (FeatureStackButtons.Count() == 0) return;
    const int top = FeatureStackButtons[FeatureStackButtons.Count() - 1];
    // The booster's entry has no place in FeatureImage, so it is handled apart, and without the
    // sound.
    if (top == -1) {
        if (const auto boosters = boostManager::_instance; boosters && boosters->boosterImgPoint)
            boosters->boosterImgPoint->object->SetActive(true);
        return;
    }
    ShowButton(top, true);
    if (withSound && AppearBtnSound) AppearBtnSound->Play();
}

// Drops the top entry without using the feature, uncovers the next one silently and makes the
// buttons pressable.
void SurpriseOfferManager::DisbaleAndRemovePowerButton(int i) {
    if (FeatureStackButtons.Count() > 0) FeatureStackButtons.RemoveAt(FeatureStackButtons.Count() - 1);
    ShowButton(i, false);
    ShowTopOfStack(false);
    FeatureButtonInteractableOn();
}

// The plunger's use comes in two delayed steps: the throw after 0.25 seconds and the feature after
// 0.7, which leaves 0.45 for the flight. Time is started at once so that the plunger can move.
void SurpriseOfferManager::ThrowPlunger() {
    if (RobberTooClose()) return;
    engine::Time::SetScale(1);
    if (PowerUpTutorialShown.Get() != 1) {
        // Ends the lesson in place, without EndLesson. The hand icon is hidden later by
        // ThrowArrow, and sight and robbers are settled in EnableFeature.
        PowerUpTutorialShown.Set(1);
        Constant::IsTutorialpanelEnable = false;
        TogglePlayer(true);
    }
    Invoke(&SurpriseOfferManager::Throwplunger, 0.25f);
    Invoke(&SurpriseOfferManager::EnableFeature, 0.7f);
}

void SurpriseOfferManager::Throwplunger() {
    engine::Time::SetScale(1);
    // Buttons are locked and the robbers halted before the throw, so no second feature starts
    // during the flight and the target stays where it was aimed at.
    FeatureButtonInteractableOff();
    if (const auto hub = Hub())
        for (const auto& robber : hub->neighbourController)
            if (robber) robber->StopContinuousChase();
    ToggleRobbers(false);
    if (const auto hub = Hub(); hub && hub->player)
        if (const auto thrower = hub->player->Get<ArrowThrower>()) thrower->ThrowArrow();
}

void SurpriseOfferManager::EnableFeature() {
    engine::Time::SetScale(1);
    // ShowPlungerAnimation is set by ThrowArrow once a plunger with a body has left the hand.
    // FeatureReward tests the distance again, since an alert robber may have been near enough when
    // the delay ended.
    if (ShowPlungerAnimation) FeatureReward(static_cast<int>(FeatureEnum::Plunger));
    // A use that the proximity rule refused leaves nothing switched off, the sight that a first lesson took included.
    if (!featureRunning) {
        ToggleSight(true);
        ToggleRobbers(true);
        FeatureButtonInteractableOn();
    }
}

// Marks the next item the level needs. It replaces no robber, so unlike the other two uses it has
// no proximity test.
void SurpriseOfferManager::RevealItem() {
    const auto guide = FootstepsGuideManager::instance;
    if (!guide) return;
    // Brings the guide's list and counter up to date before they are read, so an item already
    // dealt with is not the one marked.
    guide->CheckObjectIsAlreadyInUpdated();
    // With nothing left for the level to need, there is nothing to reveal and the button stays.
    if (!guide->currentItems.HasIndex(guide->footstepCounter) || !guide->currentItems[guide->footstepCounter]) return;
    Ref<GameObject> item = guide->currentItems[guide->footstepCounter]->object;
    // The mark belongs on the object that owns the item: a collection if there is one among its
    // parents, otherwise a placer, otherwise the item itself.
    if (const auto owner = item->GetInParent<Vantrel_5::LevelBasedItemCollection>())
        item = owner->object;
    else if (const auto placer = item->GetInParent<Vantrel_5::LevelBasedItemPlacer>())
        item = placer->object;

    const auto glass = static_cast<int>(FeatureEnum::SeeThroughGlass);
    Constant::LogDesignEvent(fmt::format("Gameplay:Powerups:PowerupUsed:{}", EnumName(FeatureEnum::SeeThroughGlass)));
    // The first feature ever used ends the lesson, which gives back the player, the robbers' sight and their legs.
    if (PowerUpTutorialShown.Get() != 1) {
        EndLesson();
        TogglePlayer(true);
        ToggleSight(true);
        ToggleRobbers(true);
    }
    featureRunning = true;
    FeatureButtonInteractableOff();
    if (FeatureStackButtons.Count() > 0) FeatureStackButtons.RemoveAt(FeatureStackButtons.Count() - 1);

    auto marker = item->Get<MarkerHandler>();
    // Must be read before the marker is enabled below. Enabling one that was off starts it through
    // OnEnable, while one already on would not start again by itself.
    const bool wasOn = marker && marker->IsEnabled();
    if (!marker) marker = item->Add<MarkerHandler>();
    marker->SetEnabled(true);
    // An enabled marker, or one on an item not in the house yet, is not started by enabling.
    if (wasOn || !item->IsActive()) marker->StartMarker();
    countdown_.Stop();
    // Runs beside the mark and drives the button; if the marker is disabled early, StopMarker
    // shortens this countdown to match.
    countdown_ = Run(Countdown(glass));
}

// The buttons stay visible but cannot be pressed, the booster's included, so one power or booster
// is used at a time.
void SurpriseOfferManager::FeatureButtonInteractableOff() {
    for (const auto& button : FeatureImage)
        if (const auto control = button ? button->Get<Button>() : nullptr) control->interactable = false;
    if (const auto boosters = boostManager::_instance; boosters && boosters->boosterImgPoint)
        if (const auto control = boosters->boosterImgPoint->object->Get<Button>()) control->interactable = false;
}

// The exact reverse of the method above. Each path that ends a feature or refuses one must come
// through here, or the buttons stay dead.
void SurpriseOfferManager::FeatureButtonInteractableOn() {
    for (const auto& button : FeatureImage)
        if (const auto control = button ? button->Get<Button>() : nullptr) control->interactable = true;
    if (const auto boosters = boostManager::_instance; boosters && boosters->boosterImgPoint)
        if (const auto control = boosters->boosterImgPoint->object->Get<Button>()) control->interactable = true;
}

// ---- The feature models ----

void ParvoFeatureSettings::OnEnable() {
    // The same model is switched on again for a later use, so the flags of the last run are reset
    // before Play starts.
    ended_ = false;
    hudBack_ = false;
    Run(Play());
    Show(FeatureCam, true);
    if (!FeatureCam) return;
    // A CamIntelligence on the camera takes precedence and viewFrom is the fallback. With neither,
    // the camera stays where it is.
    if (const auto finder = FeatureCam->Get<CamIntelligence>()) {
        finder->counter = 0;
        finder->RaycastFromPosition();
    } else if (viewFrom) {
        FeatureCam->transform->SetPose(viewFrom->transform->Position(), viewFrom->transform->Rotation());
    }
}

// Put away before its time (the level ends, the feature is cut short), it still gives the HUD back and ends.
void ParvoFeatureSettings::OnDisable() {
    // Also reached in the normal case, as FeatureEnd switches the model off; ended_ is set by then
    // and nothing is done twice.
    if (ended_) return;
    if (!hudBack_) GiveHudBack();
    End();
}

// The feature lasts cameraTime plus endTime. The player gets the HUD back after the first part,
// while the robbers stay replaced until the second is over.
Routine ParvoFeatureSettings::Play() {
    co_yield Seconds(cameraTime);
    GiveHudBack();
    co_yield Seconds(endTime);
    End();
}

void ParvoFeatureSettings::GiveHudBack() {
    hudBack_ = true;
    Show(FeatureCam, false);
    ShowHudAndTray(true);
    if (const auto line = InstructionsManager::instance) line->ShowCurrentInstruction();
}

void ParvoFeatureSettings::End() {
    // Set before FeatureEnd, which deactivates this model and so brings on OnDisable. Were it set
    // later, OnDisable would call End again from inside itself.
    ended_ = true;
    if (const auto manager = SurpriseOfferManager::instance) manager->FeatureEnd(static_cast<int>(feature));
    Show(FeatureCam, true);
}

// ---- The see-through mark ----

void MarkerHandler::OnEnable() { StartMarker(); }
void MarkerHandler::OnDisable() { StopMarker(); }

// Nearer items get a larger mark. With distances 5 to 25 and sizes 20 to 60, an item 10 units away
// is a quarter of the way out, so its mark is 20 + 40 * 0.75 = 50. Beyond either distance the size
// stays at its limit. maxDistance must be greater than minDistance, or the division has no sense.
float MarkerHandler::SizeAt(float distance) const {
    const float far = std::clamp((distance - minDistance) / (maxDistance - minDistance), 0.0f, 1.0f);
    return minSize + (maxSize - minSize) * (1 - far);
}

void MarkerHandler::StartMarker() {
    const auto hud = Hud();
    target = transform;
    markerUI = hud && hud->markerImage ? hud->markerImage->object->Get<Rect>() : nullptr;
    mainCamera = Camera::Main();
    marking_.Stop();
    // The routine runs on the HUD and not on this component, so it goes on for an item that is
    // inactive, and its ending steps still run if the item is destroyed.
    if (hud) marking_ = hud->Run(Mark(this));
}

void MarkerHandler::StopMarker() {
    const auto manager = SurpriseOfferManager::instance;
    // A mark that has already ended leaves nothing to undo, and the countdown and buttons must
    // then be left alone.
    if (!marking_.IsRunning() || !Hud()) return;
    marking_.Stop();
    marking_ = {};
    if (markerUI) markerUI->object->SetActive(false);
    if (manager) {
        manager->currentTimer = 0.1f;  // the button's countdown ends with the mark
        manager->featureRunning = false;
        manager->FeatureButtonInteractableOn();
    }
}

Routine MarkerHandler::Mark(Ref<MarkerHandler> self) {
    // The marker and the reveal time are copied before the first wait, because self may be gone by
    // the time they are needed.
    const Ref<Rect> marker = self->markerUI;
    const float reveal = self->timeForReveal;
    // However the mark ends, even with its item gone, the power-up buttons come back.
    const auto end = [&] {
        if (marker) marker->object->SetActive(false);
        if (const auto manager = SurpriseOfferManager::instance) {
            manager->FeatureButtonInteractableOn();
            manager->featureRunning = false;
        }
    };
    co_yield Seconds(0.5f);
    if (marker) marker->object->SetActive(true);
    for (float elapsed = 0; elapsed < reveal; elapsed += engine::Time::Delta()) {
        // Tested again on each frame, since the item, the marker or the camera can disappear
        // between two of them.
        if (!self || !self->target || !marker || !self->mainCamera) {
            end();
            co_return;
        }
        const Vec3 at = self->target->Position();
        const Vec3 seen = self->mainCamera->WorldToScreen(at);
        // A point behind the camera also projects to screen coordinates, so without this test the
        // mark would appear while the player looks away from the item.
        const bool inFront = seen.z > 0;
        marker->object->SetActive(inFront);
        if (inFront) {
            // An item outside the view has its mark held at the screen's edge: at a width of 1920,
            // an x of 2100 becomes 1920.
            const Vec2 pixels{std::clamp(seen.x, 0.0f, static_cast<float>(Screen::Width())),
                              std::clamp(seen.y, 0.0f, static_cast<float>(Screen::Height()))};
            marker->transform->SetPosition(Canvas::FromScreen(pixels));
            marker->SetSize(Vec2(self->SizeAt(Distance(self->mainCamera->transform->Position(), at))));
        }
        co_yield NextFrame();
    }
    end();
    if (self) {
        // Cleared before disabling, which calls StopMarker through OnDisable. Finding nothing
        // running, that returns at once and does not cut the button's countdown short.
        self->marking_ = {};
        self->SetEnabled(false);
    }
}

// ---- The plunger ----

void ArrowThrower::OnStart() {
    if (const auto hub = Hub(); hub && hub->playerCam) playerCamera = hub->playerCam->Get<Camera>();
}

std::optional<Vec3> ArrowThrower::LaunchVelocity(Vec3 from, Vec3 to, float gravity) {
    constexpr float kAngle = 30;
    const float tangent = std::tan(kAngle * kDegToRad), cosine = std::cos(kAngle * kDegToRad);
    // The throw is solved in two parts, distance along the ground and height. For d = 10, h = 0
    // and gravity 9.81, rise is about 5.77 and the speed about 10.6, split into 9.2 forward and
    // 5.3 up. With h = 6 rise is about -0.23 and there is no solution.
    const Vec2 flat{to.x - from.x, to.z - from.z};
    const float d = Length(flat), h = to.y - from.y;
    const float rise = d * tangent - h;
    // On or above the launch line no throw at this angle comes down there.
    if (rise <= 0) return std::nullopt;
    // The speed whose arc at 30 degrees passes through the aim point.
    const float speed = std::sqrt(gravity * d * d / (2 * cosine * cosine * rise));
    // A target straight below has no direction along the ground; the zero vector avoids dividing
    // by zero, and the speed is 0 as well, so the plunger simply drops.
    const Vec2 across = d > 0.00001f ? flat / d : Vec2(0);
    return Vec3(speed * cosine * across.x, speed * std::sin(kAngle * kDegToRad), speed * cosine * across.y);
}

Ref<engine::Collider> ArrowThrower::NearestTarget() const {
    // Distances are measured between positions, not collider surfaces. The result is null when no
    // collider on enemyLayer lies within autoAimRadius.
    const Vec3 player = transform->Position();
    Ref<engine::Collider> nearest;
    for (const auto& collider : Physics::OverlapSphere(player, autoAimRadius, enemyLayer))
        if (!nearest ||
            Distance(collider->transform->Position(), player) < Distance(nearest->transform->Position(), player))
            nearest = collider;
    // One already at arm's length gets nothing thrown at him.
    if (nearest && Distance(nearest->transform->Position(), player) < 3) return nullptr;
    // A robber nearer than 3 units rules out the throw altogether, even if another stands farther
    // off, because just the nearest is considered.
    return nearest;
}

void ArrowThrower::ThrowArrow() {
    const auto manager = SurpriseOfferManager::instance;
    if (manager) Show(manager->TutorialhandIcon, false);
    if (!arrowPrefab || !handTransform) return;
    currentArrow = Instantiate(arrowPrefab, handTransform->Position(), handTransform->Rotation(), handTransform);
    // Created at the hand for its pose, then detached so that it does not follow the hand's
    // movement in flight.
    currentArrow->transform->SetParent(nullptr);
    const auto body = currentArrow->Get<Rigidbody>();
    if (!body) {
        Constant::LogWarning("Arrow does not have a Rigidbody!");
        return;
    }
    if (engine::Time::Scale() == 0) engine::Time::SetScale(1);
    if (const auto target = NearestTarget()) {
        const Vec3 from = currentArrow->transform->Position(), aim = target->WorldBounds().Center();
        // A kinematic body ignores forces, so this has to come before AddForce.
        body->kinematic = false;
        const auto launch = LaunchVelocity(from, aim, gravity);
        // VelocityChange disregards mass, so the computed vector becomes the plunger's starting
        // velocity. When 30 degrees cannot reach the aim point, it flies straight at it with
        // straightSpeed.
        body->AddForce(launch ? *launch : Normalized(aim - from) * straightSpeed, ForceMode::VelocityChange);
        currentArrow->transform->SetRotation(LookRotation(Normalized(aim - from)));
    }
    // Set even when no target was found: EnableFeature starts the plunger feature after a throw,
    // not after a hit.
    if (manager) manager->ShowPlungerAnimation = true;
    Destroy(currentArrow, 5);
}

// ---- The desk shooter ----

void AdvancedArrowShooter::OnUpdate() {
    if (Input::KeyPressed(Key::L)) Shoot();
}

// Returns the first tagged robber whose position falls inside the view, not the nearest. Viewport
// coordinates run from 0 to 1 across the screen, and a positive z means in front of the camera;
// walls in between are not considered.
Ref<GameObject> AdvancedArrowShooter::TargetInView() const {
    const auto camera = Camera::Main();
    if (!camera) return nullptr;
    for (const auto& robber : FindAllWithTag("Enemy")) {
        const Vec3 seen = camera->WorldToViewport(robber->transform->Position());
        if (seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) return robber;
    }
    return nullptr;
}

// Follows the arc in advance and throws if it meets a robber or an obstacle. An arc that meets
// neither within ten seconds throws nothing.
void AdvancedArrowShooter::Shoot() {
    const auto target = TargetInView();
    if (!target) return;
    const Vec3 from = (arrowSpawnPoint ? arrowSpawnPoint : transform)->Position();
    const Vec3 to = target->transform->Position();
    // Angle and force grow with distance. With a maxThrowDistance of 20 and a robber at 5, t is
    // 0.25, so angles of 10 to 50 give 20 degrees and forces of 10 to 30 give 15. A
    // maxThrowDistance of 0 uses the minimums and avoids the division.
    const float t = maxThrowDistance == 0 ? 0 : Clamp01(Distance(from, to) / maxThrowDistance);
    const float angle = minThrowAngle + t * (maxThrowAngle - minThrowAngle);
    const float force = minThrowForce + t * (maxThrowForce - minThrowForce);
    // The arc, followed in tenths of a second for ten seconds: the robber first, else what stands in the way.
    constexpr float kStep = 0.1f;
    Vec3 point = from, velocity = Raised(to - from, angle) * force;
    for (float time = 0; time < 10; time += kStep) {
        velocity += Vec3(0, -Physics::kGravity, 0) * gravityMultiplier * kStep;
        const Vec3 next = point + velocity * kStep;
        // The line covers the whole stretch between two points, so something thin is not stepped
        // over: at speed 15 a step is 1.5 units long. Within a step the robber wins over an
        // obstacle.
        if (Physics::Linecast(point, next, enemyLayer)) return Throw(from, to, angle, force, false);
        // The arrow is aimed at the point where the arc met the obstacle, with the same angle and
        // force, and is made to stick.
        if (const auto hit = Physics::Linecast(point, next, obstacleLayer))
            return Throw(from, hit->point, angle, force, true);
        point = next;
    }
}

void AdvancedArrowShooter::Throw(Vec3 from, Vec3 aim, float angle, float force, bool stick) {
    if (!arrowPrefab) return;
    const auto arrow = Instantiate(arrowPrefab, from);
    // Force is used as a speed here, since Raised returns a direction of length one and the
    // velocity is set directly, whatever the mass.
    if (const auto body = arrow->Get<Rigidbody>()) body->velocity = Raised(aim - from, angle) * force;
    if (stick) arrow->Add<ArrowSticker>();
    Destroy(arrow, 5);
}

void AdvancedArrowShooter::ArrowSticker::OnCollisionEnter(const Collision& collision) {
    // Just the first contact counts; later ones would turn the arrow to another surface.
    if (stuck_) return;
    stuck_ = true;
    if (const auto body = Get<Rigidbody>()) {
        body->Stop();
        // Kinematic from here on, so gravity and further knocks no longer move it.
        body->kinematic = true;
    }
    // The normal points out of the surface, so its opposite turns the arrow to face into it.
    transform->SetRotation(LookRotation(-collision.normal));
}

// These registrations repeat the members' names, so renaming a listed field or action means
// changing it here as well.
COMPONENT(BoxInteractable, Vantrel_5::EnvironmentInteractable, FIELDS(Sound, EnabledObject, isTapEnabled));
COMPONENT(SurpriseOfferCollider, Component,
          FIELDS(feature, BoxParent, boxParticals, canvasshow, OfferImage, WatchAdNoThanksBtn, FeatureImageBG,
                 FeatureTimerImage, turnOffObjects, StopperObject, loolAtItems, refillTime, returnTime),
          ACTIONS(OfferWatchAd, Timescaleresumed));
COMPONENT(PowerUpsHandler, Component);
// FeatureReward, ThrowPlunger and RevealItem are the three ways in which an earned feature is
// used, so their names and parameters matter beyond the calls made above.
COMPONENT(SurpriseOfferManager, Component,
          FIELDS(FeatureImage, ParvoFeatureModels, DunskFeatureModels, Parvo, Dunsk, parvoGeo, dunskGeo, parvoShadow,
                 dunskShadow, parvoLineOfSight, dunskLineOfSight, offer, TutorialhandIcon, AppearBtnSound,
                 OfferBtnSound, OfferSound, boxOpenSound, boxCloseSound, TextureData, collisionPowerups, timerDuration),
          ACTIONS(FeatureReward, ThrowPlunger, RevealItem, CloseOffer));
COMPONENT(ParvoFeatureSettings, Component, FIELDS(feature, FeatureCam, viewFrom, cameraTime, endTime));
COMPONENT(MarkerHandler, Component, FIELDS(minSize, maxSize, minDistance, maxDistance, timeForReveal));
COMPONENT(ArrowThrower, Component,
          FIELDS(arrowPrefab, handTransform, autoAimRadius, enemyLayer, gravity, straightSpeed), ACTIONS(ThrowArrow));
COMPONENT(AdvancedArrowShooter, Component,
          FIELDS(arrowPrefab, arrowSpawnPoint, minThrowAngle, maxThrowAngle, gravityMultiplier, maxThrowDistance,
                 minThrowForce, maxThrowForce, enemyLayer, obstacleLayer),
          ACTIONS(Shoot));
