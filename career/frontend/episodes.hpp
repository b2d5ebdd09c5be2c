#pragma once

#include "career/level/level_data.hpp"

// One episode of the career: its levels in order, entry i being level i + 1.
class EpisodeMeta : public Asset {
public:
    bool isDLC = false;
    bool canUnlockByRads = false;
    int epNum = 1;
    std::string epName;
    std::string epTrailerUrl;
    List<LevelsList> epLevels;
};

// The episode catalogue, kept across scenes; entry i is episode i + 1.
class EpisodeMetaManager : public Component {
public:
    static inline Ref<EpisodeMetaManager> instance;

    List<Ref<EpisodeMeta>> allEpisodes;

    // The episode's levels, counted from 1; empty for an episode that is not in the catalogue.
    static const List<LevelsList>& GetLevels(int episode);
    static Ref<EpisodeMeta> GetEpisode(int episode);
    static std::string GetLevelObjective(int episode, int level);
    static bool IsLastLevelOfEpisode(int episode, int level) { return level == GetLevels(episode).Count(); }

private:
    void OnCreate() override;
};

class LevelsScreenManager;

// The career menu: the title, the road from Play through episode and level selection to the objective screen, and
// the way to the party game.
class MainMenu : public Component {
public:
    static inline Ref<MainMenu> Instance;

    Ref<GameObject> mainMenu, intro;  // the title screen
    Ref<GameObject> StoryBoard, LevelScreenEP1, ObjectiveScreen, waitingBG, gameClosePanel;
    Ref<LevelsScreenManager> levelScreenManager;
    Ref<Text> CoinsValueInMenu, CoinsValueInLevelSelection, StarValueInMenu, StarValueInLevelSelection;

    void Episode1Tap();
    // The Teaser mode, free to enter.
    void LoadTeaserScene();
    void ShowLevelScreen();
    void OnBackBtnPress();
    void EpisodeIndexRegister(int index);
    // A level button: starts the level when it is open.
    void BtnPressed(int index);
    void GameplayAfterStoryBoard();
    void ToggleMainMenu(bool shown);
    void updateCoinsValue();

    // The mystery box: offered as the menu opens, free the first time and for an advert after that.
    Ref<GameObject> mainCanvas, MysteryBoxPanel, MysteryBoxCamera, MysteryBoxBtn, MysteryBoxBtnWithAd,
        mysteryAnimationObject;
    void CheckForMysteryBox();
    void ShowMysteryBoxWithAd();
    void ShowMysteryBox();
    void EnableMysteryBox();
    void openPiggyBank();
    void closePiggyBank();
    // The boxes are on show, or about to be.
    bool MysteryBoxOnShow() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    int CurrIndex = 0;
    bool isMysteryBoxShowOnRad = false;
};

// Episode selection, then one episode's level list.
class LevelsScreenManager : public Component {
public:
    MEMBER_ENUM(LevelSelectionMode, Episode_Selection, Level_Selection);

    Ref<GameObject> episodesSelectionObject, levelSelectionObject;
    LevelSelectionMode _levelSelectionMode = LevelSelectionMode::Episode_Selection;

    void OpenEpisode(Ref<GameObject> levelList, int episodeIndex);
    // One step back: from a level list to the episodes, from the episodes to the title.
    void BackButton();

private:
    Ref<GameObject> currentContent;
};

// An episode's button: open, or locked until its adverts are watched; a chapter that comes in a bundle is opened once
// it has been downloaded.
class EpisodeManager : public Component {
public:
    static inline Event<> onRadCompleteForEpUnlock;  // after an advert has unlocked an episode

    int epNum = 1;
    Ref<EpisodeMeta> myMeta;
    Ref<GameObject> chapName, chapLockImg, unlockByRadBtn, downloadBtn, downloadbtn;
    Ref<Text> chapRadText;
    Ref<Button> selectEpisodeBtnOnMe;
    Ref<GameObject> levelSelectionScrollRect;  // the episode's level list

    void TapOnEpisode();
    void ShowRadToUnlockEpisode();
    // The download button: fetches the chapter, or brings back its popup while it is coming.
    void DowloadChapterContent();
    void CheckEpisodeLockedStatus();
    void CheckEpisodeDownloadStatus();
    void UnlockEpisode();
    void LockEpisode();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reward();
    void OnShowRad();
    void OnRewardedAdNotAvailable();
    void WriteRadCount();
    std::string EventName(std::string_view what) const;
};

// A level's button: played, the newest open one, or locked, with the early unlock by stars or adverts.
class LevelScreen : public Component {
public:
    int index = 1;  // the level, counted from 1
    int epIndex = 1;
    Ref<Image> buttonImage;
    Sprite hiddenObj;                // the look of a played level
    Ref<GameObject> SelectionImage;  // the marker of the newest open level
    Ref<GameObject> unlockByStarsBtn, unlockByRads, lockOverlay;
    Ref<Text> unlockByRadsCountText;
    int unlockByStarsCount = 12;
    int unlockByRadsCount = 10;

    void Press();
    void UnlockByStars();
    void WatchRadToUnlockLevel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void RewardAfterRad();
    void UnlockingEffect();

    Ref<GameObject> selection;
};
