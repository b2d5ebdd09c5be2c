#pragma once

#include "engine/game.hpp"

class FortuneWheel;
class SoundManager;
class TeaserAnimationController;
class TeaserInventoryManager;

// The Teaser scene's controller: the greeting, the prop tray with its one selected prop, the input block, the idle
// watcher, the time limit of a new player's visit, and the ways out. Tray index -2 is the chalk, -1 the paper and 0 to
// 12 the paid props; the tray's lists are laid out by tray index + 2.
class TeaserModeUIController : public Component {
public:
    // Set while a prop acts, after a fall or a high leg hit and when the time is over: presses and the tray wait.
    static inline bool isItemApplying = false;
    // Seconds without contact; props that act by themselves set it below 0 to keep her from yawning meanwhile.
    static inline int timeForCheckNoInput = 0;

    Ref<TeaserInventoryManager> teaserInventoryManager;
    Ref<TeaserAnimationController> teaserAnimationController;
    Ref<FortuneWheel> fortuneWheel;
    List<Ref<GameObject>> ObjectsToTease, selectedImages, infiniteQuantitiesImg;
    List<Ref<AudioClip>> objectSelectSounds, yawnDialogues;
    List<Ref<Text>> Quantity;
    Ref<GameObject> enabledObject, WaitingBG, Neighbour, StorePanel, storyBoard, timeOverPopup, Tutorial,
        goBackConfirmationpopup, storeBtn;
    int enabledObjectIndex = -1;
    bool IsAnyObjectEnabled = false;
    Ref<Transform> PositionOfObjectToEnable;
    int index = 0;
    Ref<AudioClip> newVisitor, backagain, timeIsOver;
    Ref<SoundManager> soundManager;

    // The scene's controller, if one runs.
    static Ref<TeaserModeUIController> Current();
    // Runs the scene's ResetValues after so many seconds of game time.
    static void ResetValuesLater(float seconds);

    void EnableObject(int ObjectIndex);
    void EnableDisableObjects(int ObjectIndex);
    void PlaceObject();
    void RemovePlacedObject();
    void RemovePlacedObjectLater(float seconds);
    void ResetValues();
    void FillQuantities();
    void StartTimeOutRoutine() { Run(CheckTimeOut()); }
    void ShowTimeOverPopup();
    void GoIntoGameplay();
    void ShowGoBackPopup();
    void HideGoBackPopup();
    void ReturnToMainMenu();
    void ButtonSound();

private:
    void OnStart() override;
    Routine CheckNoInput();
    Routine CheckTimeOut();
    std::string ItemName(int slot) const;
};

// The leave-confirmation popup: the game stands still while it is up.
class TeaserModeConfirmationExit : public Component {
public:
    void NoPressed();

private:
    void OnEnable() override { Time::SetScale(0); }
};
