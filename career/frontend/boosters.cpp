/*
 * Takes a booster from its offer to the robbers' return to work. Coins, a rewarded advert or the
 * tutorial equip a kind, which is kept in `boosterType` and lights the button. Activation hides
 * the real robbers, stops their agents and puts copies in their place to play a timeline on a
 * split screen. Three timers then run side by side: one changes the copies' look, one gives the
 * player his view back, and one ends the booster and restarts the robbers. Panels, pickups and
 * buttons share the one live boostManager.
 */
#include "career/frontend/boosters.hpp"

#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/redirect.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/tasks.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/queries.hpp"
#include "engine/timeline/timeline.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/ui_widgets/toast.hpp"

namespace {

constexpr Stored<int> BoosterTutorialShown{"boosterTutorial", 0};

GameManager* Hub() { return GameManager::Instance.Pointer(); }

void LogBooster(std::string_view pattern, boostManager::booster kind) {
    Constant::LogDesignEvent(fmt::format(fmt::runtime(pattern), EnumName(kind)));
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowHud(bool shown) {
    const auto hub = Hub();
    if (!hub || !hub->mhud) return;
    hub->mhud->ToggleHudItems(shown);
    hub->mhud->ToggleInventoryTrayCanvas(shown);
}

boostManager::booster KindOf(int kind) {
    // Button numbers are forced into the enum's range: -1 becomes the first kind and a number past
    // the end becomes the last.
    return static_cast<boostManager::booster>(
        std::clamp(kind, 0, static_cast<int>(EnumValues<boostManager::booster>().Count()) - 1));
}

}  // namespace

void boostManager::OnCreate() {
    // A manager that is no longer live is replaced, while a live one keeps its place.
    if (!_instance || !_instance->IsLive()) _instance = this;
    if (Parvo) parvoAgent = Parvo->Get<engine::NavAgent>();
    if (Dunsk) dunskAgent = Dunsk->Get<engine::NavAgent>();
    // The copies may be switched off at this point, so inactive children are searched too.
    if (boosterParvo && !parvoAnim) parvoAnim = boosterParvo->GetInChildren<engine::Animator>(Inactive::Include);
    if (boosterDunsk && !dunskAnim) dunskAnim = boosterDunsk->GetInChildren<engine::Animator>(Inactive::Include);
}

void boostManager::OnStart() {
    IsBoosterEquip = false;
    if (Parvo) ParvoNeighbourController = Parvo->Get<NeighbourController>();
    if (Dunsk) DunskNeighbourController = Dunsk->Get<NeighbourController>();
    if (boosterType == booster::monkeyTease) waitTimeToEnablePlayMode = 9;
    if (const auto hub = Hub()) _levelSpawner = hub->levelSpawner;
    Run(ReadLevel());
}

// The booster's button stands over the player's own view only: while a reaction or a cinematic fills the screen it is
// neither seen nor pressed, or a robber would be sent back to his walk half way through his reaction.
void boostManager::OnLateUpdate() {
    const auto hub = Hub();
    const auto canvas = boosterCanvas ? boosterCanvas->Get<Canvas>() : nullptr;
    if (hub && canvas) canvas->SetEnabled(boosterRunning || !hub->PlayersViewCovered());
}

Routine boostManager::ReadLevel() {
    // Counted in real time, so stopped game time does not hold it up. Until it ends
    // `isLevelHaveBooster` keeps its earlier value and the panel logic works with that.
    co_yield RealSeconds(2.5f);
    if (_levelSpawner && _levelSpawner->currentLevelObject)
        isLevelHaveBooster = _levelSpawner->currentLevelObject->canShowBooster;
}

void boostManager::toggleboosterPanel(bool b) {
    if (FlyinventoryHandler::instance) FlyinventoryHandler::instance->SetEnabled(true);
    if (isLevelHaveBooster && Constant::showBoosterPanel) {
        if (b && !isBoosterPanelShown) {
            // The first two levels of episode 1 get no panel, yet the flag below is still set, so
            // the offer counts as made.
            if (!(Constant::currentEpisode == 1 && (Constant::CurrLevel == 1 || Constant::CurrLevel == 2)))
                spawnBoosterPanel();
            isBoosterPanelShown = true;
        }
    } else {
        Show(boosterborder, false);
    }
}

void boostManager::spawnBoosterPanel() {
    if (isPanelShown) return;
    isPanelShown = true;
    if (BoosterTutorialShown.Get() != 1) {
        // Stored before the panel appears, so the tutorial comes up once and later offers use the
        // ordinary panel.
        BoosterTutorialShown.Set(1);
        ShowPanel(tutorialPanel, "BoosterPanel:Tutorial:Show");
        Show(tutorialHand, true);
        Show(BLockerPanel, true);
        return;
    }
    ShowPanel(boosterPanel, "BoosterPanel:Show");
    Show(tutorialHand, false);
}

void boostManager::ShowPanel(const Ref<GameObject>& original, std::string_view event) {
    // Started before the panel exists, but its 0.2 s wait lets the line below fill
    // `tmpBoosterPanel` before the routine tests it.
    Run(CutInput());
    if (original && boosterCanvas) tmpBoosterPanel = Instantiate(original, boosterCanvas->transform);
    Constant::LogDesignEvent(event);
}

Routine boostManager::CutInput() {
    co_yield Seconds(0.2f);
    // A panel closed within the wait has given the input back already.
    if (!tmpBoosterPanel) co_return;
    if (const auto hub = Hub()) hub->IsInputAllowed = false;
}

void boostManager::ClosePanel() {
    if (!tmpBoosterPanel) return;
    Destroy(tmpBoosterPanel);
    // CutInput reads this field to learn that the panel has gone; a stale reference would let it
    // take the input away after closing.
    tmpBoosterPanel = nullptr;
    Constant::LogDesignEvent("BoosterPanel:Close");
}

void boostManager::ShowEquipped(booster kind) {
    if (boosterImgPoint) {
        // A kind with no sprite of its own leaves the previous picture in place.
        if (boosterSprites.HasIndex(static_cast<int>(kind)))
            boosterImgPoint->sprite = boosterSprites[static_cast<int>(kind)];
        boosterImgPoint->object->SetActive(true);
    }
    Show(boosterborder, true);
}

void boostManager::toggleBoosterCanvas(bool isEnable) { Show(boosterCanvas, isEnable); }

void boostManager::InputFunctionality(bool allowed) {
    Show(moveJoystick, allowed);
    if (const auto hub = Hub()) hub->IsInputAllowed = allowed;
}

void boostManager::selectedBooster(int kind) {
    const booster chosen = KindOf(kind);
    if (const auto hub = Hub()) hub->IsInputAllowed = true;
    LogBooster("BoosterPanel:{}:200Coins:Tap", chosen);
    const int balance = PreferenceManager::currentBalance();
    // A balance equal to the price is enough. When it is short, nothing is equipped and this panel
    // stays open, with the input already given back above.
    if (balance < boosterPrice) {
        if (Toast::current) Toast::current->Show("Not Enough Coins", 1.5f);
        if (StoreMenu::Instance) StoreMenu::Instance->SpawnCoinsMenu();
        LogBooster("BoosterPanel:{}:200Coins:NotEnoughCoins", chosen);
        return;
    }
    PreferenceManager::SetCurrentBalance(PreferenceManager::GetCurrentBalance() - boosterPrice);
    Constant::LogResourceEvent(ResourceFlow::Sink, Constant::Currency, boosterPrice, "Booster", EnumName(chosen));
    LogBooster("BoosterPanel:{}:200Coins:Equip", chosen);
    IsBoosterEquip = true;
    boosterType = chosen;
    ShowEquipped(chosen);
    // The booster takes its place on the HUD's button stack as an advert's does, so that a feature that is granted
    // later hides and shows it in turn.
    if (SurpriseOfferManager::instance) SurpriseOfferManager::instance->FeatureStackButtons.Add(-1);
    ClosePanel();
}

void boostManager::videoBoosterbtn(int kind) {
    // Stored before the advert runs because getReward takes no argument and reads the kind from
    // here. Nothing counts as equipped until that callback sets `IsBoosterEquip`.
    boosterType = KindOf(kind);
    LogBooster("BoosterPanel:{}:Rad:Tap", boosterType);
    const auto ads = AdsManager::Instance;
    if (ads && ads->IsRewardedAdReady()) LogBooster("BoosterPanel:{}:Rad:AdAvailable", boosterType);
    ClosePanel();
    if (!ads) {
        OnAdNotAvailable();
        return;
    }
    ads->ShowRewardedVideo({this, &boostManager::getReward}, {this, &boostManager::OnAdNotAvailable},
                           {this, &boostManager::OnAdShown}, true);
}

void boostManager::getReward() {
    ShowEquipped(boosterType);
    if (SurpriseOfferManager::instance) SurpriseOfferManager::instance->FeatureStackButtons.Add(-1);
    if (const auto hub = Hub()) hub->IsInputAllowed = true;
    LogBooster("BoosterPanel:{}:Rad:Equip", boosterType);
    IsBoosterEquip = true;
    ClosePanel();
}

void boostManager::OnAdNotAvailable() {
    Constant::LogDesignEvent("BoosterPanel:rAdButton:rAdNotAvailable");
    // RestorePlayMode also ends a booster's cinematic. Here it serves to bring back the input, the
    // joystick and the HUD.
    Invoke(&boostManager::RestorePlayMode, 0.2f);
}

void boostManager::OnAdShown() {
    Constant::LogDesignEvent("BoosterPanel:rAdButton:rAdDisplayed");
    Invoke(&boostManager::RestorePlayMode, 0.2f);
}

void boostManager::boosterTutorial() {
    boosterType = booster::balloons;
    ShowEquipped(booster::balloons);
    LogBooster("BoosterPanel:Tutorial:{}Equip", boosterType);
    IsBoosterEquip = true;
    // The joystick and input stay off until RestorePlayMode turns them on again, and the blocker
    // stays up until generateBooster hides it.
    InputFunctionality(false);
    Show(BLockerPanel, true);
    ClosePanel();
}

// Order matters here: chases end before the agents are switched off, the copies are placed before
// they wake, and the timers start last.
void boostManager::generateBooster() {
    const auto hub = Hub();
    // Keeps the booster canvas enabled in OnLateUpdate even though the cinematic covers the
    // player's view.
    boosterRunning = true;
    if (SurpriseOfferManager::instance) SurpriseOfferManager::instance->FeatureButtonInteractableOff();
    ShowHud(false);
    if (hub && hub->playerController && hub->playerController->controller3DExample)
        hub->playerController->controller3DExample->isSprinting = false;
    Show(boosterborder, false);
    if (boosterImgPoint) boosterImgPoint->object->SetActive(false);
    for (const auto& robber : {ParvoNeighbourController, DunskNeighbourController})
        if (robber) robber->StopContinuousChase();
    Show(BLockerPanel, false);
    if (isBoosterTutorial) {
        LogBooster("Booster:Tutorial:{}:Activated", boosterType);
        isBoosterTutorial = false;
    } else {
        LogBooster("Booster:{}:Activated", boosterType);
    }
    Show(SplitPanel, true);
    for (const auto& agent : {parvoAgent, dunskAgent})
        if (agent) agent->SetEnabled(false);
    // Only the visible bodies are hidden; the robbers' own objects stay as they are, so their
    // controllers can be restarted afterwards.
    Show(parvoGeo, false);
    Show(DunskGeo, false);
    // Each copy plays where its robber stands, facing as his body does.
    const std::pair<Ref<GameObject>, Ref<GameObject>> copies[] = {{boosterParvo, parvoGeo ? parvoGeo : Parvo},
                                                                  {boosterDunsk, DunskGeo ? DunskGeo : Dunsk}};
    for (const auto& [copy, robber] : copies) {
        if (!copy) continue;
        // Must come before SetActive: waking the copy runs OnEnable, which measures the room for
        // its camera from this position and facing.
        if (robber) copy->transform->SetPose(robber->transform->Position(), robber->transform->Rotation());
        // Chosen while the copy is still off, so it wakes with the right timeline already
        // selected.
        if (const auto actor = copy->Get<boosterRobber>()) actor->Play(boosterType);
        copy->SetActive(true);
    }
    // Shown for the split screen even where Dunsk is hidden in this level; RestorePlayMode hides
    // him again there.
    if (hub && hub->neighbourController.Count() > 1 && hub->neighbourController[1])
        hub->neighbourController[1]->SetActive(true);
    if (hub) Show(hub->playerCam, false);
    usedBooster();
}

// Also called by a pickup, which skips the swap to copies, so the timers must cope with copies
// that were never switched on.
void boostManager::usedBooster() {
    robberInbooster = true;
    Run(AnimateAfterWait());
    Invoke(&boostManager::RestorePlayMode, waitTimeToEnablePlayMode);
    Run(TurnOffAfterWait());
}

Routine boostManager::AnimateAfterWait() {
    co_yield Seconds(waitTimeToAnimate);
    // The kind is read after the wait, not when the booster was started. Balloons change only
    // Dunsk's body, while monkeyTease changes both robbers.
    if (boosterType == booster::balloons) {
        Show(boosterDunskSkinBody, false);
        Show(boosterBaloonDunskSkinBody, true);
    } else if (boosterType == booster::monkeyTease) {
        if (dunskAnim) dunskAnim->SetBool("GorilaAnim", true);
        for (const auto& piece : {GorillaParvoAnimation, GorillaDunskAnimation, SmokeParvo, SmokeDunsk})
            Show(piece, true);
        Show(boosterParvoSkinBody, false);
        Show(boosterDunskSkinBody, false);
    }
}

// Runs after an advert as well as after a cinematic, so each step has to be harmless when no copy
// was playing. The real robbers come back later, in boosterTimeOut.
void boostManager::RestorePlayMode() {
    const auto hub = Hub();
    ShowHud(true);
    InputFunctionality(true);
    if (hub) Show(hub->playerCam, true);
    Show(SplitPanel, false);
    for (const auto& copy : {boosterParvo, boosterDunsk})
        if (const auto actor = copy ? copy->Get<boosterRobber>() : nullptr) actor->disableCam();
    if (Constant::HideDunsk() && hub && hub->neighbourController.Count() > 1 && hub->neighbourController[1])
        hub->neighbourController[1]->SetActive(false);
}

Routine boostManager::TurnOffAfterWait() {
    if (boosterType == booster::balloons) {
        if (boosterBaloonDunskSkinBody)
            if (const auto body = boosterBaloonDunskSkinBody->GetInChildren<engine::Animator>(Inactive::Include))
                body->SetBool("reverse", true);
        co_yield Seconds(1.5f);
    }
    // Balloons add their 1.5 s to this: a `boosterTime` of 10 ends them after 11.5 s and other
    // kinds after 10 s, counted from usedBooster.
    co_yield Seconds(static_cast<float>(boosterTime));
    boosterTimeOut();
}

void boostManager::boosterTimeOut() {
    ShowHud(true);
    Show(boosterParvo, false);
    Show(boosterDunsk, false);
    Show(parvoGeo, true);
    Show(DunskGeo, true);
    // Must come before moveRobbers, which does not restart the walk of a robber whose agent is
    // disabled.
    for (const auto& agent : {parvoAgent, dunskAgent})
        if (agent) agent->SetEnabled(true);
    boosterRunning = false;
    if (SurpriseOfferManager::instance) SurpriseOfferManager::instance->FeatureButtonInteractableOn();
    moveRobbers();
}

// Restarts the robbers in three passes: sight is reset, the next task is taken and its redirect
// point woken, then walking begins. Index 0 is Parvo and 1 is Dunsk, who is left out of every pass
// where the level hides him.
void boostManager::moveRobbers() {
    const GameManager* hub = Hub();
    const bool withDunsk = !Constant::HideDunsk();
    if (hub) {
        for (int i = 0; i < hub->alertComponent.Count() && i < 2; ++i) {
            if (i == 1 && !withDunsk) break;
            const auto& alert = hub->alertComponent[i];
            if (!alert || !alert->lineOfSight) continue;
            // Only the first robber's sight has to be active to be reset; the second's is reset
            // either way.
            if (i == 0 && !alert->lineOfSight->IsActive()) continue;
            alert->lineOfSight->ResetMeMethod(1);
        }
    }
    const std::pair<Ref<TaskManager>, Ref<RedirectToMe>> robbers[] = {
        {taskManager_Parvo, Current_Redirect_Point_Parvo}, {taskManager_Dunsk, Current_Redirect_Point_Dunsk}};
    for (int i = 0; i < 2; ++i) {
        const auto& [tasks, point] = robbers[i];
        if (!point || (i == 1 && !withDunsk)) continue;
        redirectsAssignedbool = true;
        if (tasks) tasks->GetNextTask();
        // Switching off and on makes the point wake afresh, even if it was already on. It comes
        // after GetNextTask, so the new task is in place by then.
        point->object->SetActive(false);
        point->object->SetActive(true);
    }
    if (hub)
        for (int i = 0; i < hub->wayPointMovement.Count() && i < hub->neighbor.Count() && i < 2; ++i) {
            if (i == 1 && !withDunsk) break;
            const auto& robber = hub->neighbor[i];
            const auto agent = robber ? robber->Get<engine::NavAgent>() : nullptr;
            // A robber without an agent may go on; one whose agent is present but disabled may
            // not.
            if (hub->wayPointMovement[i] && robber && robber->IsActive() && (!agent || agent->IsEnabled()))
                hub->wayPointMovement[i]->DoActionsBeforeStartNavigation();
        }
    // Cleared last, so the flag still holds while the passes above run.
    robberInbooster = false;
}

void boostManager::stopGame() { engine::Time::SetScale(0); }

void boostManager::TurnOnBoosterButton() {
    if (isLevelHaveBooster && IsBoosterEquip) Show(boosterborder, true);
}

void boostManager::checkForBoosterTutorial() {
    if (!isLevelHaveBooster) Show(tutorialHand, false);
}

void boosterRobber::Play(boostManager::booster kind) {
    // The list must follow the enum's order: kind 1 switches on `timelines[1]` and turns the
    // others off. A kind past the end of the list turns them all off.
    for (int i = 0; i < timelines.Count(); ++i)
        if (timelines[i]) timelines[i]->object->SetActive(i == static_cast<int>(kind));
}

void boosterRobber::OnEnable() {
    // Done before the camera is switched on, so its first picture is already framed.
    if (boosterCam) FrameTheFace();
    Show(boosterCam, true);
    Show(originalCam, false);
}

// The copy's camera films his face from in front, at the height of the face. He may stand with a wall or the
// furniture before him: then he turns, the least he can, to where the camera has room, and where nowhere has
// enough the camera comes in before what is in the way on the roomiest side.
void boosterRobber::FrameTheFace() {
    constexpr float kClearance = 0.25f;
    constexpr float kTurns[] = {0, 45, -45, 90, -90, 135, -135, 180};
    const Ref<Transform> view = boosterCam->transform;
    // The authored pose is remembered once and put back on each run. Otherwise a camera pulled in
    // near a wall would start from the shortened place next time and creep closer.
    if (!home_) home_ = std::pair{view->LocalPosition(), view->LocalRotation()};
    const auto [spot, turn] = *home_;
    view->SetLocalPosition(spot);
    view->SetLocalRotation(turn);
    // The face is taken to be straight above the copy's position, at the camera's own height.
    const Vec3 face = transform->Position() + kUp * spot.y;
    const Quat facing = transform->Rotation();
    float roomiest = -1, best = 0;
    for (const float degrees : kTurns) {
        // With the copy at the origin facing +z and the camera at (0, 1.6, 2), the face is (0,
        // 1.6, 0). Turn 0 tests (0, 1.6, 2) and turn 90 tests (2, 1.6, 0).
        const Vec3 at = face + AngleAxis(degrees, kUp) * facing * WithY(spot, 0);
        const auto wall = Physics::Linecast(face, at, Physics::kRayLayers, Physics::Triggers::Ignore);
        // In that example a wall 1.5 from the face leaves room for 1.25, while a clear line gives
        // the full 2.
        const float room = wall ? wall->distance - kClearance : Distance(face, at);
        // Strictly greater, so between equal sides the earlier and smaller turn wins. The start
        // value of -1 lies below any result, since a wall at distance 0 still gives -0.25.
        if (room > roomiest) roomiest = room, best = degrees;
        // A clear side has the full distance, more than any blocked one, so the search can end at
        // the first.
        if (!wall) break;
    }
    // The camera's place is local to the copy, so turning the copy carries the camera round with
    // it.
    transform->SetRotation(AngleAxis(best, kUp) * facing);
    // Reached when every side is blocked: a best room of 1.25 puts the camera at (0, 1.6, 1.25).
    // The lower limit of 0.25 keeps it from landing on the face or behind it when the wall is very
    // near.
    if (roomiest < Length(WithY(spot, 0)))
        view->SetLocalPosition(WithY(Normalized(WithY(spot, 0)) * std::max(roomiest, kClearance), spot.y));
}

void boosterRobber::disableCam() {
    Show(boosterCam, false);
    Show(originalCam, true);
}

void boosterRobber::OnDisable() {
    // The buttons were turned off in generateBooster; a copy going off turns them on again,
    // whatever switched it off.
    if (SurpriseOfferManager::instance) SurpriseOfferManager::instance->FeatureButtonInteractableOn();
}

void boosterPanel::SelectBooster(int kind) {
    if (boostManager::_instance) boostManager::_instance->selectedBooster(kind);
    // The game may be stopped while the panel is open, so this and the panel's other ways out set
    // time running again.
    engine::Time::SetScale(1);
}

void boosterPanel::SelectedBoosterRAD(int kind) {
    if (boostManager::_instance) boostManager::_instance->videoBoosterbtn(kind);
    engine::Time::SetScale(1);
}

void boosterPanel::tutorialBooster() {
    if (const auto manager = boostManager::_instance) {
        manager->isBoosterTutorial = true;
        manager->boosterTutorial();
    }
}

void boosterPanel::closePanel() {
    Constant::LogDesignEvent("BoosterPanel:Close");
    if (const auto hub = Hub()) hub->IsInputAllowed = true;
    // Forgotten only if it is this panel, so CutInput sees that it has closed and leaves the input
    // on.
    if (const auto manager = boostManager::_instance; manager && manager->tmpBoosterPanel == object)
        manager->tmpBoosterPanel = nullptr;
    Destroy(object);
    engine::Time::SetScale(1);
}

void boosterPanel::checkForRemoteConfig() {
    for (int i = 0; i < 3 && i < list.Count(); ++i) {
        // `list` maps each setting to a button slot: if `list[0]` is 2, the first setting decides
        // between `videobtns[2]` and `coinsbtn[2]`. One of the two is shown and the other hidden.
        const bool advert = Constant::isBoosterOnRAD[i];
        if (videobtns.HasIndex(list[i]) && videobtns[list[i]]) videobtns[list[i]]->SetActive(advert);
        if (coinsbtn.HasIndex(list[i]) && coinsbtn[list[i]]) coinsbtn[list[i]]->SetActive(!advert);
    }
}

// Covers a panel that is switched off or destroyed without its own buttons, which would otherwise
// leave game time stopped.
void boosterPanel::OnDisable() { engine::Time::SetScale(1); }

void boosterItem::OnTriggerEnter(Collider& other) {
    const int layer = other.object->layer;
    if (layer != 3 && layer != 6) return;
    // Starts the timers for whatever `boosterType` holds now; the pickup brings no kind of its
    // own.
    if (boostManager::_instance) boostManager::_instance->usedBooster();
    Destroy(object, 0.2f);
}

COMPONENT(boostManager, Component,
          FIELDS(Parvo, Dunsk, parvoGeo, DunskGeo, boosterParvo, boosterDunsk, parvoAnim, dunskAnim,
                 boosterParvoSkinBody, boosterDunskSkinBody, boosterBaloonParvoSkinBody, boosterBaloonDunskSkinBody,
                 GorillaParvoAnimation, GorillaDunskAnimation, SmokeParvo, SmokeDunsk, boosterImgPoint, boosterborder,
                 boosterSprites, BLockerPanel, tutorialHand, moveJoystick, SplitPanel, boosterCanvas, boosterPanel,
                 tutorialPanel, waitTimeToAnimate, waitTimeToEnablePlayMode, boosterTime),
          ACTIONS(moveRobbers, spawnBoosterPanel, generateBooster, stopGame, TurnOnBoosterButton,
                  checkForBoosterTutorial),
          ORDER(-40));
COMPONENT(boosterRobber, Component, FIELDS(timelines, boosterCam, originalCam));
COMPONENT(boosterPanel, Component, FIELDS(videobtns, coinsbtn, list),
          ACTIONS(SelectBooster, SelectedBoosterRAD, tutorialBooster, closePanel, checkForRemoteConfig));
COMPONENT(boosterItem, Component);
