#pragma once

#include "career/level/level_data.hpp"

class StarsEffect;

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
    // The episode's entry, clamped to the catalogue: below 1 gives the first, beyond the end the last.
    static Ref<EpisodeMeta> GetSpecificEpisodeMeta(int epNum);
    // The level of the clamped episode, clamped to its levels; null when there is no such entry.
    static const LevelsList* GetSpecificLevelMeta(int epNum, int levelNum);
    static bool IsSpecialLevel(int epNum, int levelNum);
    static bool IsLevelDLC(int epNum, int levelNum);
    // Applies a comma-separated list of the episodes that adverts may open; the others lose that offer, and an
    // episode that was open only by it closes again.
    static void UpdateEpisodesLockStatus(const std::string& rAdsChapters);

private:
    void OnCreate() override;
};

class LevelsScreenManager;
class EpisodeManager;
class TrailerPanel;

// The career menu: the title, the road from Play through episode and level selection to the objective screen, and
// the way to the party game.
class MainMenu : public Component {
public:
    static inline Ref<MainMenu> Instance;

    Ref<GameObject> mainMenu, intro;  // the title screen
    Ref<GameObject> StoryBoard, LevelScreenEP1, ObjectiveScreen, waitingBG, gameClosePanel;
    Ref<LevelsScreenManager> levelScreenManager;
    Ref<ScrollView> chapterScroller;  // the level screen's row of chapters
    Ref<Text> CoinsValueInMenu, CoinsValueInLevelSelection, StarValueInMenu, StarValueInLevelSelection;
    // The menu's side doors: settings, free coins, the older episode unlocks, the gift-box button, links.
    Ref<GameObject> playAnimationSprites, LevelScreenEP0, LevelScreenEP2, LevelScreenEP3;
    Ref<GameObject> settingPopUp, itemsStoreCanvas, PrivacyPolicyConfirmationPopUp, RadConfirmationPopUp,
        VideoNotAvailablePopUp, BuyCoinsPanel, paidTeaserModePopup, DwnObj, MultiplayerLockedSprite,
        MultiplayerUnlockEffects, mainMenuSound, teaserModeBtn;
    Ref<Image> progressBar;
    Sprite freePlay_Up, freePlay_P;
    List<Ref<GameObject>> Coins, CoinsForMultiplayer;
    Ref<Text> versionText, chap0RadText, chap3RadText, errorText;
    Ref<Button> vsyncButton;

    const std::string& errorMessage() const { return errorMessage_; }
    void errorMessage(std::string text);

    void PlayBtnPressedWithAnimation();
    void OnPlayButtonPressed();
    void LoadLoadingScreen();
    void UnlockEpisode2();
    void BuyCoinsForTeaserMode();
    void PlayMiniGame();
    void GetFreeCoins();
    void OnShowRewardedVideo() { watchRewardedVideo(); }
    void watchRewardedVideo();
    void EnableRadShowConfirmationPopUp();
    void UpdateCoins();
    void ShowRadToUnlockEpisode0();
    void ShowRadToUnlockEpisode3();
    void RewardAfterUnlockEpisode0();
    void RewardAfterUnlockEpisode3();
    void RewardForUnlockEp3() { RewardAfterUnlockEpisode3(); }
    void OnEp0RadShown();
    void OnEp0RadNotShown();
    void OnEp3RadShown();
    void OnEp3RadNotShown();
    void CheckMultiplayerUnlocked();
    void NotEnoughCoinsCancelPressed();
    void ShowDownloadingPanel();
    void OnSettingButtonPressed();
    void ToggleVSync();
    void ShowVSync();
    void ButtonSound();
    void StoreBtn();
    void ToggleMainMenuMusic(bool on);
    void FbLikeBtnPressed();
    void YoutubeSubscribeBtnPressed();
    void RateUsButtonPressed();
    void PrivacyPolicyButtonPressed();
    void PrivacyPolicyConfirmation();
    void PrivacyPolicyDecline();
    void WithdrawConsentButtonPressed();
    void OnAdDisplay();
    void OnAdClose();
    // True when a whole day lies between the time stored under "DateTime" and now.
    static bool CheckFreeAvailability();
    static void SaveDateTime();
    static void GetDateTime();
    // The Teaser button's free look: the Teaser mode costs nothing here.
    Routine CheckTeaserModeEntryMethod();
    // The coins of an entry fee counting down on the coin text, then the waiting background.
    Routine CoinsDeduction(std::string modeName);
    // Buttons that the scene may wire and that do nothing.
    void EditorLevelValues() {}
    void FBDeepLink() {}
    void CallForReview() {}
    void ChangePlayerSelectionSprites() {}
    void CloseGame() {}
    void LevelBackBtnPressed() {}
    void LeaderBoardButtonPressed() {}
    void PlayerSelectionPressed() {}
    void UnlockEpisode0() {}
    void UnlockEpisode3() {}
    void LockEpisode0() {}
    void LockEpisode2() {}
    void LockEpisode3() {}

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
    void OnEnable() override;
    void OnDisable() override;
    void loadRad();
    void RewardAfterEpisodeAdvert(int episode);
    Routine StartDummyLoading();
    void WithdrawConsentPopupShow();
    void WithdrawConsentPopupClose();
    void WithdrawConsentYesPressed();
    void WithdrawConsentNoPressed();
    void GDPRPopupShow();
    void GDPRAcceptPressed();
    void GDPRPopupClose();
    void GDPRPolicyPressed();
    void GDPRTermsPressed() {}

    int CurrIndex = 0;
    bool isMysteryBoxShowOnRad = false;
    std::string errorMessage_;
    RoutineHandle dummyLoading_;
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
    // Opens the first episode button of that number.
    void UnlockEpisode(int episodeNumber);

    List<Ref<EpisodeManager>> episodes;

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
    Ref<TrailerPanel> watchTrailerPopup;

    void TapOnEpisode();
    void ShowRadToUnlockEpisode();
    // The download button: fetches the chapter, or brings back its popup while it is coming.
    void DowloadChapterContent();
    // Offers the episode's trailer in its popup.
    void ViewEpisodeTrailer();
    void CheckEpisodeLockedStatus();
    void CheckEpisodeDownloadStatus();
    void UnlockEpisode();
    void LockEpisode();

    // What the episode buttons share. Opening hands a freshly downloaded bundle of the episode to the chapter
    // handler first.
    static void OpenLevelList(int episode, bool downloadable, Ref<GameObject> levelList);
    static void DownloadChapter(int episode);
    static std::string EventName(int episode, std::string_view what);
    // One advert watched for a locked episode, whose count `radText` shows; true when that was the last one, and the
    // episode is stored open.
    static bool CountUnlockAdvert(int episode, const std::string& name, const Ref<Text>& radText);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reward();
    void OnShowRad();
    void OnRewardedAdNotAvailable();
    void WriteRadCount();
};

// The older shape of an episode's button, with its own name and trailer: open, or shut until its adverts are
// watched; an episode that may not be locked is always open.
class EpisodeManagerOld : public Component {
public:
    bool canLockEpisode = true;
    bool isDLC = false;
    int epNum = 1;
    int radNumToUnlock = 3;  // not read: the count is kept with the progress
    std::string epName, epTrailerUrl;
    Ref<GameObject> chapName, chapNumText, chapLockImg, unlockByRadBtn, downloadBtn;
    Ref<Text> chapRadText;
    Ref<Button> chapBtn, selectEpisodeBtnOnMe;  // its own button; the object's when neither is set
    Ref<GameObject> levelSelectionScrollRect;

    void TapOnEpisode();
    void ShowRadToUnlockEpisode();
    void DownloadChapterContent() { EpisodeManager::DownloadChapter(epNum); }
    void ToggleLockedStatus(bool locked);
    void CheckEpisodeLockedStatus();
    void LockEpisode() { ToggleLockedStatus(true); }
    virtual void UnlockEpisode() { ToggleLockedStatus(false); }
    // Buttons that this shape has and that do nothing.
    void HideDownloadButton() {}
    void CheckEpisodeDownloadStatus() {}
    void ViewEpisodeTrailer() {}

protected:
    void OnStart() override;

private:
    void OnEnable() override;
    void TakeOwnButton();
    void Reward();
    void OnShowRad();
    void OnRewardedAdNotAvailable();
    void WriteRadCount();
};

// The popup that offers an episode's trailer; the episode's button fills it in. Watched, the trailer opens in the
// browser when it is a web page or a film of the game's own.
class TrailerPanel : public Component {
public:
    int epNum = 1;
    std::string epTrailerUrl;

    void ViewEpisodeTrailerConfirmed();
    void ViewEpisodeTrailerCancel();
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
    Ref<StarsEffect> starsEffect;  // the stars paid, flying to the button; the scene's own when unset

    void Press();
    void UnlockByStars();
    void WatchRadToUnlockLevel();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Opens this level in the store of progress at once: a paid unlock holds even if the menu is left before the
    // effect shows it.
    void StoreUnlock();
    void UnlockingEffect();
    void UpdateUnlockByRadsValue();
    std::string LevelEvent(std::string_view what) const;

private:
    void RewardAfterRad();

    Ref<GameObject> selection;
};

// A level button whose advert button is wired by code, once.
class HybridLevelScreen : public LevelScreen {
public:
    Ref<Button> unlockByRadsButton;
    Ref<GameObject> specialLevelScreen;  // not used by the rule

    void ProcessLevelScreen() { LevelScreen::OnEnable(); }

private:
    void OnEnable() override;

    bool wired = false;
};

// A level's button that opens by adverts alone: played, the newest open one, or locked, the next level from the
// second on offered for its adverts.
class SpecialLevelScreen : public Component {
public:
    int index = 1;  // the level, counted from 1
    int epIndex = 1;
    Ref<Image> buttonImage;
    Sprite hiddenObj;  // the look of a played level
    Ref<GameObject> currentObj;
    Ref<GameObject> SelectionImage;  // the marker of the newest open level
    Ref<GameObject> unlockByRads, lockOverlay;
    Ref<Text> unlockByRadsCountText;
    int unlockByRadsCount = 1;
    Ref<StarsEffect> starsEffect;  // not read

    void WatchRadToUnlockLevel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAdShown();
    void OnAdNotShown();
    void RewardAfterRad();
    void UnlockingEffect();
    void UpdateUnlockByRadsValue();
    int AdvertsLeft() const;
    std::string LevelEvent(std::string_view what) const;

    Ref<GameObject> selection;
};

// The label of a level button: played levels carry their tick, the newest one reads bold.
class ButtonLocStateManagement : public Component {
public:
    int index = 1;
    Ref<GameObject> unlockedState;
    Ref<Text> label;

private:
    void OnEnable() override;
};

// Hides the level-complete screen's Next button after the last level of an episode, and after any level of a
// downloadable one.
class DisbaleNext : public Component {
public:
    // Whether Next leads somewhere from that level.
    static bool Leads(int episode, int level);

private:
    void OnStart() override;
};
