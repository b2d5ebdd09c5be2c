/*
 * Drives a match from its setup to its result panel. GiftBoxMatch has the level data place the
 * boxes, then shows its popups in turn; the popup classes here end by hiding their own object, and
 * that is the signal GiftBoxMatch polls for before it moves on. The plates ticked meanwhile in
 * TrapSelect are read once, when play begins. Collection goes through a global flag that
 * GameModePopup clears and InteractableMultiplayer sets, so a second box taken in the same match
 * does not count. The result panel offers a rematch for a limited time and loads the scene anew if
 * the network can be reached.
 */
#include "career/content/gift_box.hpp"

#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/sight.hpp"
#include "engine/platform/outside/system.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"

// The gift-box heist: one house, one box hidden at one of four spots, one guard. The player sneaks in, takes the
// box and carries it out of the front door; the guard's touch ends the match.

namespace {

// Looked up afresh on each call; null when no object has the tag or it carries no HUD, so callers
// test the result.
Ref<HUD> HudByTag() {
    const Ref<GameObject> hud = FindWithTag(Constant::TAG::HUD);
    return hud ? hud->Get<HUD>() : nullptr;
}

// Accepts null, which lets the components below pass scene references that may have been left
// empty.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Counts `seconds` down a second at a time into `label`, then waits a second more: how the briefing's panels go.
Routine CountDown(Ref<Text> label, int& seconds) {
    // `seconds` is a reference held across the waits, so its owner must outlive the routine. It is
    // read again on each turn, so setting it to 0 from elsewhere ends the count early.
    while (seconds > 0) {
        co_yield Seconds(1);
        // If the value was zeroed during the wait, the max keeps the label from showing -1.
        seconds = std::max(0, seconds - 1);
        SetText(label, std::to_string(seconds));
    }
    co_yield Seconds(1);
}

// Shows a thing to steal with its box collider on.
void ShowStealable(const Ref<GameObject>& thing) {
    if (!thing) return;
    thing->SetActive(true);
    if (const auto box = thing->Get<BoxCollider>()) box->SetEnabled(true);
}

// Moves the box to the position of the group's child with this index and leaves its rotation
// alone. With no group or too few children the box stays where the scene put it.
void PlaceAt(const Ref<GameObject>& box, const Ref<GameObject>& group, int child) {
    if (!box || !group || child >= group->transform->ChildCount()) return;
    box->transform->SetPosition(group->transform->Child(child)->Position());
}

}  // namespace

std::string LevelDataMultiplayer::SpawnLevel() {
    for (const auto& trigger : RoomEnterCollider) Show(trigger, false);
    for (const auto& thing : StealObj) ShowStealable(thing);
    // 39 draws over four spots: the last comes up 9 times in 39, the others 10.
    const int spot = Random::Range(0, 39) / 10;
    // One draw serves all the boxes: with spot 2, box 0 goes to child 2 of group 0 and box 1 to
    // child 2 of group 1.
    Constant::GiftBoxLocationIndex[0] = spot;
    for (int k = 0; k < mCollectable.Count(); ++k) {
        PlaceAt(mCollectable[k], relocatePositions.HasIndex(k) ? relocatePositions[k] : nullptr, spot);
        Constant::LogDesignEvent(fmt::format("Multiplayer:{}_GiftboxPlaced:{}", k + 1, spot));
    }
    return FirstObjective();
}

// Nothing is drawn here: the single box goes to child 0, and of the room triggers only the first
// is shown.
std::string LevelDataMultiplayer::SpawnLevelForTutorialLevel1() {
    Show(FootStepsForTutorialLevel1, true);
    ShowStealable(StealObjForTutorialLevel1);
    Constant::GiftBoxLocationIndexForTutorialLevel1 = 0;
    if (!RoomEnterCollider.empty()) Show(RoomEnterCollider[0], true);
    PlaceAt(mCollectableForTutorialLevel1, relocatePositionsForTutorial1, 0);
    Constant::LogDesignEvent("Multiplayer:GiftboxPlaced:0");
    return FirstObjective();
}

// Unlike SpawnLevel, the boxes share one group and box k takes child k, so the group needs as many
// children as there are boxes; a box beyond them is not moved.
std::string LevelDataMultiplayer::SpawnLevelForTutorialLevel2() {
    for (const auto& thing : StealObjForTutorialLevel2) ShowStealable(thing);
    for (int k = 0; k < mCollectablesForTutorialLevel2.Count(); ++k) {
        PlaceAt(mCollectablesForTutorialLevel2[k], relocatePositionsForTutorial2, k);
        Constant::LogDesignEvent(fmt::format("Multiplayer:GiftboxPlaced:{}", k));
    }
    for (const auto& trigger : RoomEnterCollider) Show(trigger, true);
    return FirstObjective();
}

// An empty list gives an empty string, which GiftBoxMatch::Begin takes to mean there is no
// instruction to show.
std::string LevelDataMultiplayer::FirstObjective() const { return Objective.empty() ? std::string() : Objective[0]; }

COMPONENT(LevelDataMultiplayer, Component,
          FIELDS(relocatePositions, relocatePositionsForTutorial1, relocatePositionsForTutorial2, StealObj,
                 StealObjForTutorialLevel1, StealObjForTutorialLevel2, mCollectable, mCollectableForTutorialLevel1,
                 mCollectablesForTutorialLevel2, RoomEnterCollider, FootStepsForTutorialLevel1, Objective));

void AnimController::OnCreate() {
    if (!mAnimator) mAnimator = Get<Animator>();
}

// A sitting figure ignores IDLE, so it leaves SIT only through some other state. prevAnim moves on
// a real change only: RUN asked for twice still leaves the state before RUN in it.
void AnimController::setAnim(AnimState state) {
    if (state == AnimState::IDLE && currAnim == AnimState::SIT) return;
    if (state != currAnim) {
        prevAnim = currAnim;
        currAnim = state;
    }
    if (mAnimator) mAnimator->SetInteger("State", int(state));
}

// Writes straight to the animator: the SIT rule is not applied, and currAnim and prevAnim keep
// what setAnim last stored. The running sound is on for RUN and off for other states.
void AnimController::ChangeAnimation(AnimState state) {
    if (mAnimator) mAnimator->SetInteger("State", int(state));
    Show(runAudio, state == AnimState::RUN);
}

// Carrying has a parameter of its own, so the State value set by the methods above is left as it
// was.
void AnimController::setHandAnim(bool carrying) {
    if (mAnimator) mAnimator->SetBool("BoxCollected", carrying);
}

void AnimController::ChangeHandAnimation(bool carrying) { setHandAnim(carrying); }

COMPONENT(AnimController, Component, FIELDS(mAnimator, currAnim, prevAnim, runAudio),
          ACTIONS(setHandAnim, ChangeHandAnimation));

void InteractableMultiplayer::OnStart() {
    mHud = HudByTag();
    soundObject = SoundManager::instance;
    // The player is looked for only after fifteen seconds; onCollection looks again, so a box
    // taken sooner does not depend on this.
    Invoke(&InteractableMultiplayer::GetPlayerReference, 15);
}

void InteractableMultiplayer::GetPlayerReference() { player = FindWithTag(Constant::TAG::PLAYER); }

// Can be called repeatedly with the same value: the button changes only when detection starts or
// ends, and the camera is looked up only at the start. alreadyDetected is written last because
// both tests compare against its old value.
void InteractableMultiplayer::GiftBoxDetected(bool isDetected) {
    if (isDetected && !alreadyDetected) playerCam = FindWithTag(Constant::TAG::PLAYER_CAM);
    if (isDetected != alreadyDetected) Show(interactionBtn, isDetected);
    alreadyDetected = isDetected;
}

void InteractableMultiplayer::OnTriggerEnter(Collider&) { SetText(AssistantText, "Collect the GiftBox."); }

void InteractableMultiplayer::onCollection() {
    GetPlayerReference();
    Show(interactionBtn, false);
    if (Constant::IsGiftBoxAlreadyCollected) return;
    // Set before the listeners run, so a call back into this method from one of them returns
    // early. The flag is shared by the boxes, not kept per box.
    Constant::IsGiftBoxAlreadyCollected = true;
    collected();
}

void InteractableMultiplayer::ObjectCollected() { object->SetActive(false); }

COMPONENT(InteractableMultiplayer, Component,
          FIELDS(interactionBtn, AssistantText, alreadyDetected, playerCam, player, collected),
          ACTIONS(onCollection, ObjectCollected, GetPlayerReference), NEEDS(interactionBtn, AssistantText));

// A gift room's doorway: the instruction changes as the player's eye comes in, once.
class RoomEnterCheck : public Component {
public:
    Ref<Text> AssistantText;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag(Constant::TAG::PLAYER_CAM)) return;
        SetText(AssistantText, "Collect the GiftBox.");
        const int stage = PreferenceManager::getIsTutorialLevelsWithBot();
        if (stage == 0) Constant::LogDesignEvent("Multiplayer:Tutorial1:ReachedGiftRoom");
        if (stage == 1) Constant::LogDesignEvent("Multiplayer:Tutorial2:ReachedGiftRoom");
        // Switching off the collider is what limits this to one entry; showing the object again
        // does not switch it back on.
        if (const auto box = Get<BoxCollider>()) box->SetEnabled(false);
    }
};
COMPONENT(RoomEnterCheck, Component, FIELDS(AssistantText), NEEDS(AssistantText));

// On the player: the guard's touch ends the match.
class Intruder : public Component {
    void OnCollisionEnter(const Collision& contact) override {
        if (contact.HasTag(Constant::TAG::ENEMY)) Caught();
    }
    // The guard's body is a trigger, as the robbers' are: meeting it is the touch.
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Constant::TAG::ENEMY)) Caught();
    }
    // Both kinds of contact end here. Without a tagged HUD the touch has no effect.
    static void Caught() {
        if (const auto hud = HudByTag()) hud->LevelFailed(1.0f, LevelFailCase::PrankFailed);
    }
};
COMPONENT(Intruder, Component);

// An alarm plate: stepped on, it sounds the alarm, lights up on the radar and sends the guard running to it; it can
// go off again two seconds later.
class Trap : public Component {
public:
    // Gives the player the HUD controls and does not touch the plate, which reacts as soon as its
    // object is active and started. GiftBoxMatch calls it for the plates that were chosen.
    void Enable() {
        if (const auto hud = HudByTag()) hud->EnableControls();
    }

private:
    void OnStart() override {
        plate_ = Get<Collider>();
        radar_ = GetInChildren<BlinkInRadar>();
        ShowRadar(false);
    }
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag(Constant::TAG::PLAYER)) return;
        // Off until Rearm, so further entries during those two seconds do not sound the alarm
        // again.
        if (plate_) plate_->SetEnabled(false);
        ShowRadar(true);
        if (const auto sounds = SoundManager::instance) sounds->PlaySingle(sounds->TrapAlertSource, 5);
        // A guard already on alert is passed over, so a second plate does not alert him anew. What
        // he is given is the object that stepped on the plate, not the plate.
        if (const auto hub = GameManager::Instance)
            for (const auto& alarm : hub->alertComponent)
                if (alarm && alarm->NController && !alarm->NController->isAlert) alarm->Alert(other.object);
        Invoke(&Trap::Rearm, 2);
    }
    void Rearm() {
        if (plate_) plate_->SetEnabled(true);
        ShowRadar(false);
    }
    // The marker over the plate, and its picture.
    void ShowRadar(bool shown) {
        // The picture is reached through the marker and sits on the same object, so a plate
        // without a marker shows neither.
        if (!radar_) return;
        radar_->SetEnabled(shown);
        if (const auto picture = radar_->Get<SpriteRenderer>()) picture->SetEnabled(shown);
    }

    Ref<Collider> plate_;
    Ref<BlinkInRadar> radar_;
};
COMPONENT(Trap, Component, ACTIONS(Enable));

// Keeps its object on the target, after everything else has moved.
class PositionSetter : public Component {
public:
    Ref<Transform> target;

private:
    void OnLateUpdate() override {
        if (target) transform->SetPosition(target->Position());
    }
};
COMPONENT(PositionSetter, Component, FIELDS(target));

// Shows what the heist shares with the career: its objects and its HUD.
class GameModeController : public Component {
public:
    Ref<GameObject> SinglePlayerObjects, SinglePlayerHUD;

private:
    void OnCreate() override {
        Show(SinglePlayerObjects, true);
        Show(SinglePlayerHUD, true);
    }
};
COMPONENT(GameModeController, Component, FIELDS(SinglePlayerObjects, SinglePlayerHUD));

// The heist's first popup: the mode, for ten seconds.
class GameModePopup : public Component {
public:
    Ref<Text> timerText;

private:
    void OnEnable() override {
        // The flag is global and outlives a scene load; left set from the last match, it would
        // make onCollection refuse the new box.
        Constant::IsGiftBoxAlreadyCollected = false;
        Constant::LogDesignEvent("Multiplayer:Objective");
        Run(Count());
    }
    Routine Count() {
        // The label reads 9 after one second and 0 after ten, and the popup goes at once, without
        // the extra second that CountDown waits.
        for (int left = 10; left > 0;) {
            co_yield Seconds(1);
            SetText(timerText, std::to_string(--left));
        }
        object->SetActive(false);
    }
};
COMPONENT(GameModePopup, Component, FIELDS(timerText));

// The objective, for fifteen seconds.
class ObjectivePopUp : public Component {
public:
    int mTimer = 15;
    Ref<Text> mtimerText;
    Ref<Text> objective;

private:
    void OnStart() override { Run(Count()); }
    Routine Count() {
        // Waits for the whole count before hiding. From 15, the label reaches 0 after fifteen
        // seconds and the panel goes at sixteen.
        co_yield Run(CountDown(mtimerText, mTimer));
        object->SetActive(false);
    }
};
COMPONENT(ObjectivePopUp, Component, FIELDS(mTimer, mtimerText, objective));

// Ignores an index out of range and a state the plate already has, so counter moves only on a real
// change: choosing plate 1 twice adds one, not two.
void TrapSelect::onTrapSelected(int trapId, bool state) {
    if (trapId < 0 || trapId >= int(mtraps.size()) || mtraps[trapId] == state) return;
    mtraps[trapId] = state;
    counter += state ? 1 : -1;
}

void TrapSelect::OnStart() {
    mtraps.fill(false);
    Run(Count());
}

Routine TrapSelect::Count() {
    while (mTimer > 0) {
        co_yield Seconds(1);
        mTimer = std::max(0, mTimer - 1);
        SetText(mtimerText, std::to_string(mTimer));
        // Looked at once a second, so the hand goes at the next tick after the first accepted tap,
        // not at the tap itself.
        if (HideHand) Show(Hand, false);
    }
    co_yield Seconds(1);
    object->SetActive(false);
}

COMPONENT(TrapSelect, Component, FIELDS(maxTrap, counter, mTimer, mtimerText, Hand, HideHand), ACTIONS(OKBtnPressed));

void ToggleButton::onTap() {
    if (!mTrapSelect) return;
    // The limit blocks only switching on. With maxTrap 2 and two plates chosen, a tap on a third
    // does nothing until one of the two is tapped off.
    if (!state && float(mTrapSelect->counter) >= mTrapSelect->maxTrap) return;
    mTrapSelect->HideHand = true;
    state = !state;
    Show(disableState, !state);
    Show(enableState, state);
    // `id` indexes mtraps, and GiftBoxMatch reads the same index for its plates, so button ids and
    // the order of its traps list must agree.
    mTrapSelect->onTrapSelected(id, state);
}

COMPONENT(ToggleButton, Component, FIELDS(id, state, enableState, disableState, mTrapSelect), ACTIONS(onTap));

// Blinks its image, a second on and a second off, while it is on.
class EscapeCaution : public Component {
    void OnEnable() override { blinking_ = Run(Blink()); }
    void OnDisable() override {
        // Stopped through its handle, so the next enable does not start a second blink beside this
        // one. The image is then switched on, since the blink may have ended in its dark half.
        blinking_.Stop();
        SetImage(true);
    }
    void SetImage(bool shown) {
        if (const auto image = Get<Image>()) image->SetEnabled(shown);
    }
    Routine Blink() {
        for (bool shown = true;; shown = !shown) {
            SetImage(shown);
            co_yield Seconds(1);
        }
    }

    RoutineHandle blinking_;
};
COMPONENT(EscapeCaution, Component);

// Beside the career's pause screen, which stops the game: the heist's own events, and the way home.
class PauseScreenMultiplayer : public Component {
public:
    void OnResumePressed() {
        Constant::LogDesignEvent("Multiplayer:Pause:Resume");
        object->SetActive(false);
    }
    void LoadMenu() { Scenes::Load(Constant::SCENE::MAIN_MENU); }

private:
    void OnEnable() override { Constant::LogDesignEvent("Multiplayer:Pause:Show"); }
};
COMPONENT(PauseScreenMultiplayer, Component, ACTIONS(OnResumePressed, LoadMenu));

namespace {
// The timer bar's full scale; it shrinks along x from 3.1 to 0 and is put back to this whenever
// the panel opens or closes.
constexpr Vec3 kFullBar{3.1f, 1, 1};
}

void LevelCompleteFailMultiplayer::errorMessage(std::string message) {
    errorMessage_ = std::move(message);
    SetText(errorText, errorMessage_);
}

void LevelCompleteFailMultiplayer::InternetConnectionDoubleCheck() { Run(DoubleCheck()); }

void LevelCompleteFailMultiplayer::DisableRematchBtn() { Show(disabledFormRematchBtn, true); }

void LevelCompleteFailMultiplayer::Rematch() {
    // The greyed-out button doubles as the lock: while it is shown, because the time ran out or a
    // tutorial stage forbids a rematch, taps do nothing.
    if (disabledFormRematchBtn && disabledFormRematchBtn->IsActive()) return;
    Show(SendingInviteText, true);
    Run(RematchWhenOnline());
}

void LevelCompleteFailMultiplayer::Home() { Scenes::Load(Constant::SCENE::MAIN_MENU); }

// Below stage 3 there is no rematch. Stage 2 is moved on to 3 here, so this showing is still
// locked but the next one offers the button; stages 0 and 1 are left as they are.
void LevelCompleteFailMultiplayer::OnEnable() {
    Show(Cinematic, false);
    Show(disabledFormRematchBtn, false);
    if (Filler) Filler->SetLocalScale(kFullBar);
    const int stage = PreferenceManager::getIsTutorialLevelsWithBot();
    if (stage < 3) {
        Show(RematchBtn, false);
        Show(disabledFormRematchBtn, true);
        if (stage == 2) PreferenceManager::setIsTutorialLevelsWithBot(3);
    } else {
        Show(RematchBtn, true);
    }
    // Linear and as long as the Invoke below, so the bar is empty just as the rematch is locked.
    if (Filler) Tween::Scale(Filler, Vec3(0, 1, 1), disableTimer).Ease(Ease::Linear);
    Invoke(&LevelCompleteFailMultiplayer::DisableRematchBtn, disableTimer);
}

// Undoes what the last showing changed, so the panel starts from the same look when it opens
// again.
void LevelCompleteFailMultiplayer::OnDisable() {
    if (Filler) Filler->SetLocalScale(kFullBar);
    Show(SendingInviteText, false);
    Show(disabledFormRematchBtn, false);
    Show(RematchBtn, true);
}

// One request to the public page: with no page set, the game counts as online.
std::optional<std::string> LevelCompleteFailMultiplayer::RequestError() const {
    // The address only decides whether to check at all; the answer comes from
    // Network::IsReachable. An empty result means online, a string says what went wrong.
    if (connectivityAddress.empty() || Network::IsReachable()) return std::nullopt;
    return "the network cannot be reached";
}

// Tries twice, a frame apart, and raises the error panel only if both fail. isInternetAvailable is
// settled when the routine ends, so a caller has to wait for it before reading the field.
Routine LevelCompleteFailMultiplayer::DoubleCheck() {
    co_yield NextFrame();
    const auto error = RequestError();
    if (!error) {
        isInternetAvailable = true;
        co_return;
    }
    Logger::Log("error:" + *error);
    co_yield NextFrame();
    const auto again = RequestError();
    isInternetAvailable = !again;
    if (!again) co_return;
    Logger::Log("error:" + *again);
    errorMessage("Internet Not Available");
    Show(ErrorPanel, true);
}

Routine LevelCompleteFailMultiplayer::RematchWhenOnline() {
    // Without this wait the test below would read the result of an earlier check.
    co_yield Run(DoubleCheck());
    if (isInternetAvailable)
        Scenes::Load(Constant::SCENE::MULTIPLAYER);
    else
        Show(SendingInviteText, false);
}

COMPONENT(LevelCompleteFailMultiplayer, Component,
          FIELDS(Cinematic, Filler, RematchBtn, disabledFormRematchBtn, SendingInviteText, disableTimer,
                 isInternetAvailable, ErrorPanel, errorText, connectivityAddress),
          ACTIONS(InternetConnectionDoubleCheck, DisableRematchBtn, Rematch, Home));

// How a match runs: the popups one after another, then play with the chosen plates and the guard on his rounds; the
// box taken, the front door's yard is the way out.
class GiftBoxMatch : public Component {
public:
    Ref<LevelDataMultiplayer> level;
    List<Ref<GameObject>> popups;  // each shown once the one before has gone
    Ref<TrapSelect> trapSelect;
    List<Ref<GameObject>> traps;  // in the order of the choice's plates
    Ref<NeighbourController> guard;
    Ref<GameObject> exitZone, escapeCaution;

    // The way out and its caution are shown first, so they appear even if the hub or the player is
    // absent; only the carrying pose and the carried box need the player.
    void BoxCollected() {
        Show(exitZone, true);
        Show(escapeCaution, true);
        const auto hub = GameManager::Instance;
        const auto player = hub ? hub->player : Ref<GameObject>();
        if (!player) return;
        if (const auto body = player->GetInChildren<AnimController>()) body->setHandAnim(true);
        if (const auto carried = player->transform->FindDescendant("CarriedBox")) carried->object->SetActive(true);
    }

private:
    void OnCreate() override { CentralVariables::GAME_TYPE = CentralVariables::gType::multi; }

    void OnStart() override {
        PreferenceManager::HeistFeeHeld.Set(0);  // the match the fee paid for has started
        // The boxes are placed before the popups start, but the objective is kept back until Begin
        // shows it.
        if (level) objective_ = level->SpawnLevel();
        if (const auto hub = GameManager::Instance) hub->IsInputAllowed = false;
        // Hidden until Begin, so no plate can go off before the choice is made.
        for (const auto& trap : traps) Show(trap, false);
        if (!popups.empty()) Show(popups[0], true);
    }

    void OnUpdate() override {
        if (begun_) return;
        // `next_` is the popup now on screen. Once it is inactive the following one is shown, and
        // being active it stops the loop. An empty entry counts as gone and is skipped; with an
        // empty list, play begins on the first update.
        while (next_ < popups.Count() && !(popups[next_] && popups[next_]->IsActive())) {
            if (++next_ < popups.Count()) Show(popups[next_], true);
        }
        if (next_ >= popups.Count()) Begin();
    }

    void Begin() {
        // Set first, so OnUpdate returns early from here on and play begins only once.
        begun_ = true;
        if (const auto hub = GameManager::Instance) hub->IsInputAllowed = true;
        if (const auto hud = HudByTag()) {
            hud->EnableControls();
            if (!objective_.empty()) hud->ShowInstruction(objective_, InstructionMode::INSTRUCTION_MESSAGE);
        }
        for (int i = 0; i < traps.Count(); ++i) {
            // Without a TrapSelect, or for a plate past the end of its choices, the plate counts
            // as not chosen and stays hidden.
            const bool chosen = trapSelect && i < int(trapSelect->mtraps.size()) && trapSelect->mtraps[i];
            Show(traps[i], chosen);
            if (const auto trap = chosen && traps[i] ? traps[i]->Get<Trap>() : nullptr) trap->Enable();
        }
        if (guard) {
            guard->object->SetActive(true);
            guard->SetEnemyTasksForLevel({}, 0);
        }
        Constant::LogDesignEvent("Multiplayer:Match:Start");
    }

    std::string objective_;
    int next_ = 0;
    bool begun_ = false;
};
COMPONENT(GiftBoxMatch, Component, FIELDS(level, popups, trapSelect, traps, guard, exitZone, escapeCaution),
          ACTIONS(BoxCollected), ORDER(-100));
