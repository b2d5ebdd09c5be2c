#pragma once

#include <optional>
#include <utility>

#include "engine/game.hpp"

class TaskManager;
class RedirectToMe;
class LevelSpawner;
class NeighbourController;
namespace engine {
class NavAgent;
class Timeline;
class Animator;
}  // namespace engine

// The level's booster manager, and the registry of each robber's task manager and current redirect point. A booster
// is a one-shot prank that the player buys before play and fires when they like: both robbers play its cut-scene on a
// split screen and neither notices nor chases the player until it ends.
class boostManager : public Component {
public:
    // The kinds of booster; the names are also analytics names.
    MEMBER_ENUM(booster, cry, zapped, hang, balloons, monkeyTease, slowDown);

    static inline Ref<boostManager> _instance;
    static inline Ref<boostManager>& instance = _instance;
    // The kind chosen last; it is kept into later levels.
    static inline booster boosterType = booster::cry;
    static constexpr int boosterPrice = 200;

    bool robberInbooster = false;  // while set, the robbers neither raise the alert nor chase
    Ref<GameObject> Parvo, Dunsk;  // sight resets run only while Parvo is active
    Ref<GameObject> parvoGeo, DunskGeo;
    Ref<TaskManager> taskManager_Parvo, taskManager_Dunsk;
    Ref<RedirectToMe> Current_Redirect_Point_Parvo, Current_Redirect_Point_Dunsk;
    bool redirectsAssignedbool = false;  // keeps a point that is switched off and on from clearing the registry

    // The copies of the robbers that play the cut-scenes, their bodies and the pieces of the two special kinds.
    Ref<GameObject> boosterParvo, boosterDunsk;
    Ref<engine::Animator> parvoAnim, dunskAnim;
    Ref<GameObject> boosterParvoSkinBody, boosterDunskSkinBody, boosterBaloonParvoSkinBody, boosterBaloonDunskSkinBody;
    Ref<GameObject> GorillaParvoAnimation, GorillaDunskAnimation, SmokeParvo, SmokeDunsk;

    // The HUD's pieces.
    Ref<Image> boosterImgPoint;  // the booster button; its picture is the equipped kind's
    Ref<GameObject> boosterborder;
    List<Sprite> boosterSprites;  // one for each kind
    Ref<GameObject> BLockerPanel, tutorialHand, moveJoystick, SplitPanel, boosterCanvas;
    Ref<GameObject> boosterPanel, tutorialPanel;  // templates
    Ref<GameObject> tmpBoosterPanel;              // the panel on show

    float waitTimeToAnimate = 1;
    float waitTimeToEnablePlayMode = 4;  // at most `boosterTime`
    int boosterTime = 8;

    bool IsBoosterEquip = false;
    bool boosterRunning = false;
    bool isBoosterTutorial = false;
    bool isLevelHaveBooster = false;
    bool isBoosterPanelShown = false;  // the HUD has offered the panel in this level
    bool isPanelShown = false;         // the panel was spawned in this level

    // The HUD's items show or hide; the first showing may offer the panel.
    void toggleboosterPanel(bool b);
    void spawnBoosterPanel();
    void toggleBoosterCanvas(bool isEnable);
    void InputFunctionality(bool allowed);
    // At a booster's end: the robbers look anew and walk on to their tasks.
    void moveRobbers();
    void usedBooster();
    void generateBooster();
    void selectedBooster(int kind);
    void videoBoosterbtn(int kind);
    void boosterTutorial();
    void stopGame();
    void TurnOnBoosterButton();
    void checkForBoosterTutorial();

private:
    Ref<LevelSpawner> _levelSpawner;
    Ref<NeighbourController> ParvoNeighbourController, DunskNeighbourController;
    Ref<engine::NavAgent> parvoAgent, dunskAgent;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    Routine ReadLevel();
    Routine CutInput();
    Routine AnimateAfterWait();
    Routine TurnOffAfterWait();
    void RestorePlayMode();
    void boosterTimeOut();
    void getReward();
    void OnAdNotAvailable();
    void OnAdShown();
    void ShowEquipped(booster kind);
    void ClosePanel();
    void ShowPanel(const Ref<GameObject>& original, std::string_view event);
};

// On each copy of a robber that plays the boosters' cut-scenes: while it is active its camera stands in for the
// robber's own.
class boosterRobber : public Component {
public:
    List<Ref<engine::Timeline>> timelines;  // one for each kind
    Ref<GameObject> boosterCam, originalCam;

    void Play(boostManager::booster kind);
    void disableCam();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FrameTheFace();

    std::optional<std::pair<Vec3, Quat>> home_;  // where the camera stands in the copy, as authored
};

// The booster panel: three boosters, each for coins or for an advert.
class boosterPanel : public Component {
public:
    List<Ref<GameObject>> videobtns, coinsbtn;
    List<int> list{0, 1, 2};  // the button index of each slot

    void SelectBooster(int kind);
    void SelectedBoosterRAD(int kind);
    void tutorialBooster();
    void closePanel();
    void checkForRemoteConfig();

private:
    void OnDisable() override;
};

// A world object that fires the booster when a thrown thing on the booster layers touches it.
class boosterItem : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
