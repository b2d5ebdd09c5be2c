#pragma once

#include "engine/game.hpp"

// A member's name is also its template's name under Popups/.
ENUM(PopupName, Settings, Pause, Loading, RateUs, LevelComplete, LevelFail, ToastEliminated, ToastQualified,
     ToastRoundOver, TournamentRewardPanel, QuitPanel, GameSelection, AdsBlockPanel, CharacterCustomizationPanel,
     StorePanel, LeaderBoard, PlayerProfile, BroolJourney, PlayerWinTournament, PlayerUnlockpanel, TrainingRewardPanel,
     RewardUnlockPanel, MissionPanel, ResetMissionPanel, ExtraLivePanel, Revive, CarnivalCharactersVGP, OfflineReward,
     UnlockCharacterProgressionPanel, DailyReward);

class MainTutorialManager;
class SpinWheelManager;
enum class CharacterCategory : int;
enum class RewardType : int;
enum class UnlockItemType : int;

// Makes popups, each a new object of the current scene. Kept across scenes.
class PopupsManager : public Component {
public:
    static inline Ref<PopupsManager> Instance;

    std::string popupPath = "Popups/";
    std::string spinWheelPath = "Popups/SpinWheelPanel";

    Ref<GameObject> ShowPopup(PopupName popupName);
    // Stops time and shows the pause popup, which starts it again.
    void ShowPause();
    // Covers the screen with the loading popup and loads the scene behind it.
    void LoadScene(const std::string& scene);
    // The popups that the party's menu offers by itself belong to that menu: asked for anywhere else (over the
    // career's menu, in a mini-game), one waits for the menu's next opening.
    void ShowInMenu(std::function<void()> show);

    // These fill the popup they show. Each is defined beside that popup.
    void ShowCarnivalCharacterVGP(Ref<MainTutorialManager> manager);
    Ref<SpinWheelManager> SpawnSpinWheel(CharacterCategory type, UnlockItemType itemType);
    void SpawnRewardPanelSpinWheel(PopupName popupName, int index, const std::string& name, const std::string& category,
                                   UnlockItemType itemType, Sprite itemImage);
    void RewardPanel(PopupName popupName, RewardType rewardType, int rewardAmount, const std::string& name,
                     const std::string& category);
    void SpawnOfflineEarnings(int earnedCurrency);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSceneLoaded(const std::string& scene);

    std::vector<std::function<void()>> waitingForMenu_;
};

class PopupBase : public Component {
public:
    virtual void UpdateUI() = 0;
    virtual void OnBackButtonPressed() { Destroy(object); }
};
