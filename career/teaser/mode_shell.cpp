/*
 * Runs the teaser mode's screen: choosing a prop, idle remarks, the end of the visit and the ways
 * out. A chosen item passes through EnableObject, which blocks and logs, to EnableDisableObjects,
 * which switches the selection, and on to PlaceObject, which creates the prop. The flag
 * isItemApplying ties the parts together: while it is set, EnableObject ignores choices and the
 * idle remarks stay silent.
 */
#include "career/teaser/mode_shell.hpp"

#include "career/frontend/fortune_wheel.hpp"
#include "career/frontend/menu_helpers.hpp"
#include "career/teaser/prop_stock.hpp"
#include "career/teaser/teacher.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"

namespace {

constexpr char kFirstGift[] = "FirstTimeGiftPopUpShown";
constexpr float kVisitSeconds = 60;

void Speak(const Ref<AudioClip>& line) { TeaserDialoguePlayer::Instance()->PlayDialogue(line, false); }

}  // namespace

Ref<TeaserModeUIController> TeaserModeUIController::Current() { return Find<TeaserModeUIController>(); }

// Looks the controller up at the moment of the call; if there is none, nothing is scheduled.
void TeaserModeUIController::ResetValuesLater(float seconds) {
    if (const auto controller = Current()) controller->Invoke(&TeaserModeUIController::ResetValues, seconds);
}

void TeaserModeUIController::OnStart() {
    if (!soundManager) soundManager = SoundManager::instance;
    // With -1 no slot counts as selected, so the first choice is not mistaken for a second press
    // on the same item.
    enabledObjectIndex = -1;
    isItemApplying = false;
    const bool firstVisit = PreferenceManager::GetTeaserModeFirstEntry();
    menu::Show(Tutorial, firstVisit);
    if (teaserAnimationController) teaserAnimationController->PlaySpecificAnimation(TeaserModeAnimations::SeeingNails);
    Speak(firstVisit ? newVisitor : backagain);
    // Stored at once: a visit left halfway through the tutorial does not show it again.
    if (firstVisit) PreferenceManager::SetTeaserModeFirstEntry(false);
    if (PreferenceManager::GetFunctionStatus(kFirstGift) == 0) PreferenceManager::SetFunctionPerformed(kFirstGift, 1);
    FillQuantities();
    Run(CheckNoInput());
}

// Swaps each item's number for its infinity picture. The picture list may be shorter than
// Quantity; the remaining slots then just lose their number.
void TeaserModeUIController::FillQuantities() {
    for (int i = 0; i < Quantity.Count(); ++i) {
        if (Quantity[i]) Quantity[i]->object->SetActive(false);
        if (infiniteQuantitiesImg.HasIndex(i)) menu::Show(infiniteQuantitiesImg[i], true);
    }
    menu::Show(storeBtn, false);
}

// Without an inventory manager the name is empty, and the logged event then ends at its colon.
std::string TeaserModeUIController::ItemName(int slot) const {
    return teaserInventoryManager ? teaserInventoryManager->GetItemName(slot) : std::string();
}

// A slot is ObjectIndex plus 2, so 3 means slot 5 and -2 the first slot. The comparison comes
// before EnableDisableObjects, because that call changes enabledObjectIndex. ObjectIndex is passed
// on unshifted, since the callee adds the 2 itself.
void TeaserModeUIController::EnableObject(int ObjectIndex) {
    if (isItemApplying) return;
    const int i = ObjectIndex + 2;
    if (i == enabledObjectIndex) {
        Constant::LogDesignEvent("TeaserMode:ItemUnSelected:" + ItemName(i));
    } else {
        if (objectSelectSounds.HasIndex(i) && objectSelectSounds[i] && soundManager)
            soundManager->PlaySingle(objectSelectSounds[i], 1);
        Constant::LogDesignEvent("TeaserMode:ItemSelected:" + ItemName(i));
    }
    EnableDisableObjects(ObjectIndex);
}

// Choosing the held slot again puts the prop away; choosing another swaps them. With slot 5 held,
// 3 removes it, while 4 turns off picture 5, destroys its prop and places slot 6. The slot must
// exist in both selectedImages and ObjectsToTease, which are indexed directly.
void TeaserModeUIController::EnableDisableObjects(int ObjectIndex) {
    const int i = ObjectIndex + 2;
    index = i;
    if (IsAnyObjectEnabled && i == enabledObjectIndex) {
        menu::Show(selectedImages[i], false);
        IsAnyObjectEnabled = false;
        if (enabledObject) Destroy(enabledObject);
        enabledObjectIndex = -1;
        return;
    }
    if (IsAnyObjectEnabled && selectedImages.HasIndex(enabledObjectIndex)) {
        menu::Show(selectedImages[enabledObjectIndex], false);
        if (enabledObject) Destroy(enabledObject);
    }
    menu::Show(selectedImages[i], true);
    IsAnyObjectEnabled = true;
    PlaceObject();
}

// Takes its slot from index, so that has to be set first. Without a position marker the prop
// appears at the origin.
void TeaserModeUIController::PlaceObject() {
    enabledObjectIndex = index;
    isItemApplying = false;
    const Ref<GameObject>& original = ObjectsToTease[index];
    const Vec3 at = PositionOfObjectToEnable ? PositionOfObjectToEnable->Position() : Vec3{};
    enabledObject = Instantiate(original, at, original->transform->Rotation());
}

void TeaserModeUIController::RemovePlacedObject() {
    isItemApplying = false;
    // Both ends of a prop may come here; once it has been put away there is nothing left to deselect.
    if (!IsAnyObjectEnabled || enabledObjectIndex < 0) return;
    // Uses the toggle to deselect: with slot 5 held it passes 3, which becomes 5 again and reaches
    // the branch that puts the prop away.
    EnableDisableObjects(enabledObjectIndex - 2);
}

void TeaserModeUIController::RemovePlacedObjectLater(float seconds) {
    Invoke(&TeaserModeUIController::RemovePlacedObject, seconds);
}

void TeaserModeUIController::ResetValues() {
    IsAnyObjectEnabled = false;
    isItemApplying = false;
}

// Ticks once a second, and the count stands still while the fortune wheel popup is open. A full
// round is 20 ticks, 0 to 19, with a yawn at 10 and a knock at 19. If an item is being applied at
// 10, that yawn is lost, as the test is for one value; the knock is merely delayed, since its test
// stays true until it fires.
Routine TeaserModeUIController::CheckNoInput() {
    for (;;) {
        co_yield Seconds(1);
        if (fortuneWheel && menu::Shown(fortuneWheel->fortuneWheelPopup)) continue;
        if (timeForCheckNoInput == 10 && !isItemApplying && yawnDialogues.Count() > 1) {
            Speak(yawnDialogues[Random::Range(0, yawnDialogues.Count() - 1)]);
            if (teaserAnimationController) teaserAnimationController->PlaySpecificAnimation(TeaserModeAnimations::Yawn);
        } else if (timeForCheckNoInput > 18 && !isItemApplying) {
            // The increment below turns this into 0, so the next round starts from the beginning.
            timeForCheckNoInput = -1;
            if (yawnDialogues.HasIndex(3)) Speak(yawnDialogues[3]);
            if (teaserAnimationController)
                teaserAnimationController->PlaySpecificAnimation(TeaserModeAnimations::Knock);
        }
        timeForCheckNoInput += 1;
    }
}

Routine TeaserModeUIController::CheckTimeOut() {
    co_yield Seconds(kVisitSeconds);
    // Blocks new items and quiets the idle routine while the popup is up.
    isItemApplying = true;
    menu::Show(StorePanel, false);
    Speak(timeIsOver);
    if (teaserAnimationController)
        teaserAnimationController->PlaySpecificAnimation(TeaserModeAnimations::YourTimeIsOver);
    menu::Show(timeOverPopup, true);
}

void TeaserModeUIController::ShowTimeOverPopup() {
    isItemApplying = true;
    menu::Show(timeOverPopup, true);
}

// The first game shows the storyboard and returns without loading a scene. Later games set the
// level before LoadingScene is loaded, so the choice is already in place when that scene starts.
void TeaserModeUIController::GoIntoGameplay() {
    menu::Show(WaitingBG, true);
    menu::Show(timeOverPopup, false);
    if (PreferenceManager::GetIsGamePlayedFirstTime()) {
        menu::Show(storyBoard, true);
        PreferenceManager::SetIsGamePlayedFirstTime();
        return;
    }
    Logger::Log("Scene is Loading Now.");
    Constant::CurrLevel = PreferenceManager::getLevelLockingIndexEP(Constant::currentEpisode);
    Scenes::Load("LoadingScene");
}

// Stops scaled time while the question is open. HideGoBackPopup and ReturnToMainMenu both set the
// scale back to 1, and a new way out would have to do so too.
void TeaserModeUIController::ShowGoBackPopup() {
    Time::SetScale(0);
    menu::Show(goBackConfirmationpopup, true);
}

void TeaserModeUIController::HideGoBackPopup() {
    Time::SetScale(1);
    ButtonSound();
    menu::Show(goBackConfirmationpopup, false);
}

void TeaserModeUIController::ReturnToMainMenu() {
    // The scale is global, so it is restored before the main menu loads; otherwise that scene
    // would start with time at 0.
    Time::SetScale(1);
    menu::Show(goBackConfirmationpopup, false);
    Constant::LogDesignEvent("TeaserMode:BackToMainMenu");
    menu::Show(Neighbour, false);
    menu::Show(WaitingBG, true);
    Scenes::LoadAsync(Constant::SCENE::MAIN_MENU);
}

void TeaserModeUIController::ButtonSound() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::BUTTONCLICKSOUND);
}

COMPONENT(TeaserModeUIController, Component,
          FIELDS(teaserInventoryManager, teaserAnimationController, fortuneWheel, ObjectsToTease, selectedImages,
                 infiniteQuantitiesImg, objectSelectSounds, yawnDialogues, Quantity, enabledObject, WaitingBG,
                 Neighbour, StorePanel, storyBoard, timeOverPopup, Tutorial, goBackConfirmationpopup, storeBtn,
                 PositionOfObjectToEnable, newVisitor, backagain, timeIsOver, soundManager),
          ACTIONS(EnableObject, EnableDisableObjects, PlaceObject, RemovePlacedObject, ResetValues, FillQuantities,
                  StartTimeOutRoutine, ShowTimeOverPopup, GoIntoGameplay, ShowGoBackPopup, HideGoBackPopup,
                  ReturnToMainMenu, ButtonSound));

// Restarts time as well as hiding the dialog, or a game paused for the question would stay frozen.
void TeaserModeConfirmationExit::NoPressed() {
    Time::SetScale(1);
    object->SetActive(false);
}

COMPONENT(TeaserModeConfirmationExit, Component, ACTIONS(NoPressed));
