#pragma once

#include "career/level/hud/hud.hpp"
#include "services/constants/career_names.hpp"

namespace Vantrel_5 {
class ItemCollection;
}

// The in-level guides that the rest of a level calls: hints, tutorials, the footsteps trail, the flying inventory and
// screen markers. Each does the least the career's first levels need; levels without one find it absent.

// The hint panel: the current instruction's hints, one more at each tap of the reveal button, and the key item of the
// last one to take from the stock or to buy. The robbers stand still while it is open.
class HintManager : public Component {
public:
    // Slot 0 is never filled; a reveal takes the last hidden slot of the list. A slot's child "Label" holds the text.
    List<Ref<GameObject>> hintSlots;
    Ref<GameObject> hintPanel, instantBuyBtn, instantUseBtn, starsAnimation, HintBaseOff;
    Ref<Image> itemThumbnail, UseitemThumbnail;
    Ref<Text> costOfItemTOPurchase, totalStarsCount;
    Ref<ScrollView> myScrollRect;   // the list of revealed hints
    Ref<GameObject> revealHintBtn;  // its child "Price" is the price badge
    Ref<Button> revealHintBtn1;     // the reveal for an advert, which hints being free never need
    Ref<GameObject> buyStars, freeStars;
    Ref<Component> revealHintBtnComp, closeBtnComp;  // pulses of the reveal and close buttons, for the HUD's focus
    Ref<AudioSource> RevealHintSound;
    List<ContextualHints> contexualHints;

    int hintIndex = 0;                 // the next hint of the current group
    std::optional<Hint> hintToReveal;  // what the reveal button would show
    std::optional<Hint> oldHint;       // the last one revealed
    Ref<Button> revealbutton;          // the reveal button's own button

    void ShowHintPanel();
    // Closes the panel and lets the player and the robbers move again.
    void HideHintPanel();
    void HideHinePanelForOpenAd();
    void RevealHint();
    void RevealHints();
    void BuyInstantItem();
    void UseInstantItem();
    bool IsHintAvailable() const { return GetHintToReveal().has_value(); }
    std::optional<Hint> GetHintToReveal() const;
    void ReplaceContextualHints(List<ContextualHints> hints) { contexualHints = std::move(hints); }
    void UpdateStarsCount();
    void BuyStars();
    void GetFreeStars();
    void SizeFitter();
    void nextTut();
    // Level scripts call it after their own steps; the hints change only through the panel.
    void UpdateHint() {}
    bool IsOpen() const { return hintPanel && hintPanel->ActiveSelf(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    Routine Reveal();
    void RefreshButtons();
    void HoldRobbers(bool hold);
    void Close(bool showJoystick);
    int FreeSlot() const;
    void ShowBadge(bool show) const;
    void RewardAfterRad();
    void OnAdNotshown();
    void OnAdShown();

    bool revealing_ = false;
};

// Makes the HUD's hint button blink, six times in a row and then again half a minute later, while the current
// instruction has a hint left to reveal.
class HintBlinking : public Component {
public:
    int timetoWaitBeforeCheck = 20;  // seconds between two looks for a hint
    float timeForBlinkingDelay = 0.2f;
    Ref<Image> hintBtnImage;
    Sprite hintSprite1, hintSprite2;  // normal and lit
    Ref<AudioSource> hintBlinkingAudioSource;
    bool isHintAvailable = false;

    // Back to rest, and looking again; the hint panel calls it after each reveal.
    void ResetHintBlinking();

private:
    void OnEnable() override;
    Routine Check();
    Routine Blink();
    void Show(const Sprite& sprite);

    RoutineHandle checking_, blinking_;
};

// The two looks of a radar blip, which the trap that carries it switches on and off.
class BlinkInRadar : public Component {
public:
    Sprite One, two;
    float speed = 0.2f;
};

// A piece of the hint panel that only paid hints would need: it hides itself, for hints are free.
class HintObjectsDisableOnInapp : public Component {
    void OnCreate() override { object->SetActive(false); }
};

namespace Vantrel_5 {

// One step of a tutorial level: what it shows, which HUD elements stay and pulse, and whether the player may move.
struct Tutorial {
    std::string name;
    std::string tutorialText;  // empty: the step says nothing
    List<Ref<GameObject>> tutorialObjects;
    std::string startLog, completionLog;  // design events, each sent once; empty: none
    TutorialType tutorialType = TutorialType::NONE;
    InstructionMode instructionMode = InstructionMode::INSTRUCTION_MESSAGE;
    List<HUDElementsID> hudElementsToShow, hudElementsToFocus;
    Ref<Transform> objectToLookAt;
    bool isCompleted = true;  // a step runs only while this is false
    bool hideObjectsOnCompletion = true;
    bool stopPlayerMovement = false, stopPlayerRotation = false;
    bool isLevelMarkTutorial = false;  // completing it counts the tutorial level as played
    bool isStartLogGiven = false, isCompleteLogGiven = false;
};
RECORD(Tutorial, name, tutorialText, tutorialObjects, startLog, completionLog, tutorialType, instructionMode,
       hudElementsToShow, hudElementsToFocus, objectToLookAt, isCompleted, hideObjectsOnCompletion, stopPlayerMovement,
       stopPlayerRotation, isLevelMarkTutorial, isStartLogGiven, isCompleteLogGiven);

// Runs a tutorial level's steps in the order the player's actions call them, and remembers each finished type on the
// device. When the sequence ends it gives the whole HUD back and removes itself.
class TutorialsHandler : public Component {
public:
    static inline Ref<TutorialsHandler> instance;

    Ref<GameObject> tutorialsHUD;  // the tutorial overlay, hidden while paused
    TutorialType startingTutorial = TutorialType::MOVEMENT_TUTORIAL;
    List<Tutorial> tutorials;
    TutorialType currentTutorial = TutorialType::NONE;
    float rotationSpeed = 5;
    bool completeCurrentTutorial = false;

    // Starts the first pending step of that type; the robbers stop coming for the player meanwhile.
    void StartTutorial(TutorialType tutorial);
    void CompleteCurrentTutorial() { CompleteTutorial(currentTutorial); }
    void CompleteTutorial(TutorialType tut);
    // Ends the whole sequence: the full HUD back, the robbers' countdown restored, the handler gone.
    void CompleteCurrentTutorials();
    bool CurrentTutorialIs(TutorialType tutorial) const { return currentTutorial == tutorial; }
    void NullifyTutorial() { currentTutorial = TutorialType::NONE; }

    // The fixed moves from one step to the next.
    // The door lesson ends as the player opens a door: its words and its pointing hand go, and the feet it held are
    // free. True when it did.
    bool DoorOpenedHandling();
    void HintTutorialStartHandling();
    void HandlePostPurchaseTutorial();
    void LockPickTutorialCompletionHandling();
    void CameraTutorialHandling();
    void EnergyTutorialCompletionHandling();
    void EnergyStoreTutorialHandling();

    // The step last started, or none.
    const Tutorial* Current() const { return tutorials.HasIndex(current_) ? &tutorials[current_] : nullptr; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine TurnCamera(Ref<Transform> pivot, Quat target);
    void TidyStockInventory();

    int current_ = -1;
};

// A trigger point of a tutorial level: when the player walks in it toggles objects, can finish the current step and
// start the next one, then goes.
class TutorialWayPoints : public Component {
public:
    std::string eventToLog;
    bool CompleteTutorial = false;
    TutorialType tutorialToStart = TutorialType::NONE;
    bool useTrigger = true;
    bool startEvent = false;             // acts at start as well, without waiting for the player
    bool checkPrefsBeforeStart = false;  // starts nothing once that type is stored as done
    bool hideInstructionPanels = false;
    bool isEventLogged = false;
    float waitBeforeTriggerEvent = 0;  // seconds of game time after the player enters
    List<Ref<GameObject>> objectsToEnable, objectsToDisable;
    bool hideStore = false;

    virtual void TutorialPointTriggerEvent();
    void StartEvent();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ToggleObjects();
    void LogEventOnce();
};

// A point that shows what the player should turn to, and lets the look pad turn the view again.
class EnableRotation : public Component {
public:
    Ref<GameObject> faceToward;

    void EnableRotate();
    void DisableJoystick();

private:
    void OnTriggerEnter(Collider& other) override;
};

// A trigger volume of a tutorial level that only marks a place.
class IntractiveTutorial : public Component {};

}  // namespace Vantrel_5

// The arrow that bobs over the item a footprint trail leads to.
class TargetArrowHandler : public Component {
public:
    Ref<Camera> _viewPort;      // a glimpse of the target, put away shortly after the arrow appears
    Ref<Transform> targetBody;  // the arrow
    Vec3 targetPos;
    Vec3 offset{0, 1, 0};  // from the target; its height is the height of the bob

    void SetTarget(Ref<Transform> target);
    void disableArrow();
    void disableViewPort();

private:
    void OnStart() override;
    Routine Bob();
};

// The footprint trail to the level's next objective, laid along the navigation mesh from the player, with the arrow
// over the target item. The first trail, in the footsteps lesson, is free; later ones cost an advert or coins. The
// guide moves on to the next target as the player picks up or places the current one.
class FootstepsGuideManager : public Component {
public:
    static inline Ref<FootstepsGuideManager> instance;

    List<Ref<Transform>> currentItems;  // where each trail leads, in turn
    Ref<Transform> player, target;
    Ref<GameObject> footstepsPrefab, tutorialPanelEnabler;
    float DistanceInSteps = 3;  // divides the footprints a stretch of path would have at two a metre
    int poolCount = 0;
    List<Ref<Transform>> footStepsAll;  // the footprints made so far, reused by every trail
    bool pathAvailable = true;
    bool isCoroutineRunning = false;  // a trail is being laid
    Ref<Button> footstepsButton;      // its child "Pointer" points at it in the lesson
    Ref<GameObject> footstepsButtonTutorial;
    int itemListCount = 0;
    int footstepCounter = 0;  // the current target
    Ref<TargetArrowHandler> _TargetArrowHandler;
    bool FootstepsAreActive = false;  // a trail has been given and not yet cancelled
    float sampleDistance = 1.5f;      // how far from the target the path may end
    float searchDistance = 1;         // how far a footprint may move to stand on the mesh
    int oldLength = 0;
    List<Ref<GameObject>> AlreadyUsedSteps;  // later targets already dealt with
    Ref<GameObject> FootstepstutorialPanel;  // its child "Label" holds the lesson's text

    void showvideoAd();
    void FootstepsOnCoins(int price);
    void initialization();
    // Moves the trail on when `pickedItem` is its current target; otherwise remembers it as dealt with.
    void DisableUsedFootsteps(bool itemCollected, Ref<GameObject> pickedItem);
    void UpdateCounter();
    void CheckObjectIsAlreadyInUpdated();
    void footstepsDisable(bool revive);
    void Playtutorial();
    void disableTutorial();
    void setTutorialEnabler();
    bool isFootstepsAvailable();
    int IndexReturn(Ref<GameObject> pickedItem) const;
    void updatePath();
    void GenerateFootsteps();
    void DrawPath();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    bool FindPath();
    bool SkipUsedTargets();
    void updateFootstepsCounter();
    bool IsUsed(const Ref<Transform>& item) const;
    void ShowButton(bool show);
    void ResetButtonScale();
    void ShowPointer(bool show);
    void HidePrints();
    Routine Lay();
    Routine LayPath();
    Routine ChaseLight();
    Routine HideAfter(float seconds);

    List<Vec3> path_;
    RoutineHandle laying_, chasing_, hiding_;
};

// The offer of the item the level needs now: some time into the level a button with its picture flies in, and an
// advert collects the item for the player as if it had been picked up. Never while a robber gives chase.
class FlyinventoryHandler : public Component {
public:
    static inline Ref<FlyinventoryHandler> instance;

    Ref<GameObject> flyingInventoryButton;
    Ref<Image> inventoryImage;

    // Starts the wait afresh.
    void ShowflyingInventory();
    void FlyingInventoryTap();
    void UpdateCurrentItemIndex_Buddy_OnCurrentLevelItemStatusUpdatedEvent();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Routine Wait();
    void Reward();
    void OnAdShown();
    void OnAdNotShown();
    Ref<Vantrel_5::ItemCollection> CurrentItem() const;
    // In the hands, in the tray or flying to them, this one or another of its kind.
    static bool PlayerHas(const Vantrel_5::ItemCollection& item);
    void Log(Ref<Vantrel_5::ItemCollection> item, std::string_view step) const;

    RoutineHandle waiting_;
};

// Tells the level, each time it is switched on, which of its items it needs now.
class UpdateCurrentItemIndex_Buddy : public Component {
public:
    static inline Event<> OnCurrentLevelItemStatusUpdatedEvent;

    int levelItemIndex = 0;

    void FlyingObject();

private:
    void OnEnable() override;
};

// The see-through power-up's mark over the item the level needs now: the HUD's marker picture follows the item across
// the screen for a while, larger as the item is nearer, and goes once the time is up or the item is dealt with.
// Enabling it starts the mark; disabling it stops the mark and gives the power-up buttons back.
class MarkerHandler : public Component {
public:
    Ref<Transform> target;
    Ref<Rect> markerUI;
    Ref<Camera> mainCamera;
    float minSize = 50, maxSize = 150;
    float minDistance = 5, maxDistance = 700;
    float timeForReveal = 30;

    void StartMarker();
    void StopMarker();
    // The marker's side, in canvas units, for an item this far from the camera.
    float SizeAt(float distance) const;

private:
    RoutineHandle marking_;  // runs on the HUD, so that it goes on while the item is inactive

    void OnEnable() override;
    void OnDisable() override;
    static Routine Mark(Ref<MarkerHandler> self);
};

// The objective screen's one-time lesson: everything but the coins offer goes dark, a hand points at it, and its
// first tap pays without an advert and ends the lesson for good.
class ObjectiveTutorialHandler : public Component {
public:
    // 0 the coins offer, 1 the next offer, 2 the one the lesson leaves usable at its end. Each one's child "Cover"
    // says that it cannot be tapped yet.
    List<Ref<Button>> buttons;
    Ref<GameObject> Image, tooltipText, BackGroundOverlayImageCoin, UpperStrip, CoinTutorialHand;
    Ref<Button> infiniteenergy;

    void SetActiveFalse();  // shows the lesson
    void SetActiveTrue();   // ends it and stores it as cleared

private:
    void OnEnable() override;
    void OnStart() override;
    Routine RevealOffers();
};
