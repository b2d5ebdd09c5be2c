#pragma once

#include "engine/game.hpp"

// What the career's scenes hand to one another, the switches of remote configuration, and the career's vocabulary.
// Nothing here is stored, and no scene load resets it.
namespace Constant {

inline int currentEpisode = 1;
inline int CurrLevel = 0;  // counted from 1 while a level runs
inline int CurrEP = 1;     // the episode of the older single-episode save layout
inline constexpr int totalEpisodes = 6;
inline constexpr int totalNumberOfLevels = 15;
inline constexpr std::array TotalLevelsArray{14, 5, 5, 6, 6, 4};
inline int ReplayLevel = 0;
inline std::string LevelVariant;
inline bool IsLevelComplete = false;
inline bool IsLevelFail = false;
inline bool LevelWinFailDone = false;  // the level's outcome is decided
inline int LevelFailCount = 0;
inline bool IsSkipLevelButtonClicked = true;
inline int levelValue = 1;
inline std::string PauseScreenButtonPressed;  // "Home" or "Restart"
inline bool canPause = true;
inline bool isCinematicEnd = false;
inline bool isWatchingAd = false;
inline bool dontShowAppOpenAd = false;      // a level's opening cinematic is playing
inline bool isAppOpenAd_NoDisplay = false;  // a full-screen advert or an outside page has been shown in this run
inline std::string PlacementforAds;
inline bool isInternetReachable = true;
inline int STARS = 0;  // picked up in the running level
inline int HintCount = 0;
inline int InstructionsCount = 0;
inline int previousInstructionIndex = 0;
inline int objectsCounter = 0;
inline bool isQuickWin = true;

inline constexpr float initialEnergy = 100;
inline float cameraFar = 35;
inline float enemyCameraFar = 25;
inline bool isLowEndDevice = false;
inline bool isGameplayMessageShown = false;  // a level has shown the performance notice in this run
inline int currentIndexForFlyingInventory = 0;
inline int BUTTONPRESSEDINBOXCOUNT = 0;  // cards turned in the current mystery box
inline bool isBoosterPanelActive = false;
inline bool IsTutorialpanelEnable = false;
inline bool isIadShowAuto = false;  // the power-up offer opened by its timer, not by a box

// Set by GARemoteConfig.
inline bool canLog = false;
inline bool isPowerUpBoxes = false;
inline bool PowerUpBoxesInteractive = false;
inline float AutoPowerUpUITime = 10;
inline bool showBoosterPanel = true;
inline std::array isBoosterOnRAD{true, true, true};
inline float footstepTimer = 35;
inline bool footstepenable = true;
inline bool arrowenable = true;
inline bool shouldShowFlyingInventory = true;
inline int showFlyingInventoryItemAfterTime = 10;
inline bool enableSecondaryCamera = true;
inline bool Optimize_Gameplay = false;
inline bool DunskRemoteConfig = true;
inline bool canUseBusgnag = false;
inline bool usePaidEvents = false;
inline bool areNotificationsAllowed = false;

inline std::array GiftBoxLocationIndex{-1, -1, -1};  // -1: not chosen yet
inline int GiftBoxLocationIndexForTutorialLevel1 = -1;
inline bool IsGiftBoxAlreadyCollected = false;
inline int DLCDownloadingChapterNo = 0;
inline List<int> DLCEpisodeLoadedAssets;
inline constexpr char VideoFolder[] = "CinamaticVideoFolder";
inline bool isVideoBaseChapter = false;
inline std::string teaserModeEnterance;
inline bool isDebugBuild = false;
inline bool allLevelsUnlocked = false;
inline bool allEpisodesUnlocked = false;

// The words of analytics events.
inline constexpr char World[] = "Robber";
inline constexpr char Point[] = "Episode";
inline constexpr char Phase[] = "Mission";
inline constexpr char Currency[] = "Coins";
inline constexpr char Currency_Star[] = "Stars";
inline constexpr char RewardedVid[] = "RewardedVid";
inline constexpr char StarInGameplay[] = "StarInGameplay";
inline constexpr char LevelUnlock[] = "LevelUnlock";
inline constexpr char HintReveal[] = "HintReveal";
inline constexpr char MultiplayerFee[] = "MultiplayerFees";
inline constexpr char TeaserItem[] = "TeaserItem";
inline constexpr char InventoryItem[] = "InventoryItem";
inline constexpr char LevelComplete[] = "LevelComplete";
inline constexpr char LevelComplete_rAd[] = "LevelComplete_rAd";
inline constexpr char PiggyBankRAD[] = "PiggyBankRAD";
inline constexpr char Store[] = "Store";
inline constexpr char Tutorial[] = "Tutorial";
inline constexpr char EnterTeaserModeByRad[] = "EnterTeaserModeByRad";
inline constexpr char EnterTeaserModeByCoins[] = "EnterTeaserModeByCoins";

inline constexpr int RewardedforVid = 50;
inline constexpr int Rewarded_StarforVid = 1;
inline constexpr int StarCollectGameplay = 1;
inline constexpr int RewardedforSpecialOffer = 2000;
inline constexpr int MultiplayerFees = 50;
inline constexpr int TeaserModeFees = 100;
inline constexpr int SilverBoxId = 1;
inline constexpr int GoldBoxId = 2;
inline constexpr int PlatinumBoxId = 3;
inline constexpr int isTestBuild = 0;
inline const Vec3 unitVector{1, 1, 1};

// Whether the current level is played without the second robber.
bool HideDunsk();

// Dates as both games store them: "Sat, 26 Dec 2026 17:00:00 GMT". The suffix is fixed text, not a conversion. Text of
// any other form reads as the present.
std::string ConvertDateTimeToString(DateTime dateTime);
DateTime ConverStringToDateTime(const std::string& text);

namespace SCENE {
inline constexpr char MAIN_MENU[] = "Menu";
inline constexpr char GAME_PLAY[] = "GamePlay";
inline constexpr char GAME_PLAYEpisode4[] = "GamePlay";
inline constexpr char GamePlayEpisode3[] = "Episode3_GamePlay";
inline constexpr char GAME_PLAY_SCIENTIST[] = "CrazyScientistGamePlay";
inline constexpr char MULTIPLAYER[] = "GamePlayMulti";
inline constexpr char GAMEPLAY_TEASERMODE[] = "GamePlayTeaserMode";
inline constexpr char IntermediateToGamplayandHome[] = "IntermediateToGameplayandHome";
inline constexpr char IntermediateToGameplay_ForLevelCompleteandLevelFail[] =
    "IntermediateToGameplay_ForLevelCompleteandLevelFail";
inline constexpr char IntermediateToMenu[] = "IntermediateToMenu";
}  // namespace SCENE

namespace TAG {
inline constexpr char PLAYER[] = "Player";
inline constexpr char ENEMY[] = "Enemy";
inline constexpr char POOL_HANDLER[] = "PoolHandler";
inline constexpr char HUD[] = "HUD";
inline constexpr char WayPoint[] = "WayPoint";
inline constexpr char CineCam[] = "CineCam";
inline constexpr char COLLECTABLE[] = "Collectable";
inline constexpr char DOOR[] = "Door";
inline constexpr char KEYUNLOCKDOOR[] = "KeyUnlockDoor";
inline constexpr char HIDE_COl[] = "HideCollider";
inline constexpr char PLAYER_CAM[] = "PlayerCam";
inline constexpr char MANAGER[] = "Manager";
inline constexpr char PlayerTrigger[] = "PlayerTrigger";
inline constexpr char NeighbourSecondaryCam[] = "NeighbourSecondaryCamera";
inline constexpr char ThiefSecondaryCam[] = "ThiefSecondaryCamera";
inline constexpr char BODY[] = "Body";
inline constexpr char FACE[] = "Face";
inline constexpr char LADDER[] = "Ladder";
inline constexpr char LEFTLEG[] = "LeftLeg";
inline constexpr char RIGHTLEG[] = "RightLeg";
inline constexpr char LEFTSLAP[] = "LeftSlap";
inline constexpr char RIGHTSLAP[] = "RightSlap";
inline constexpr char ItemObservingPoint[] = "ItemObservingPoint";
inline constexpr char SOUNDRANGE[] = "SoundRange";
inline constexpr char TRAP[] = "TRAP";
inline constexpr char SEARCHPOINTS[] = "SEARCHPOINTS";
}  // namespace TAG

namespace LAYER {
inline constexpr char INTERACTABLE[] = "interactable";
inline constexpr char INTERACTABLEWITHVIEW[] = "InteractableWithView";
inline constexpr char DUMMYITEMS[] = "DummyItems";
inline constexpr char SOUNDRANGE[] = "SoundRange";
inline constexpr char DOOR[] = "Door";
inline constexpr char PLAYERVISIBLELAYER[] = "ItemsForCameraCulling";
inline constexpr char PLAYERNOTVISIBLELAYER[] = "NonVisibleBodyParts";
}  // namespace LAYER

namespace Layers {
inline constexpr int doorsLayer = 10;
}

namespace PRIMITIVES {
inline constexpr char POSITION[] = "position";
inline constexpr char ROTATION[] = "rotation";
inline constexpr char SCALE[] = "scale";
inline constexpr char TIME[] = "time";
}  // namespace PRIMITIVES

namespace Items {
inline constexpr float energyDrinkReplinish = 30;
}

namespace REWARDS {
inline constexpr int LEVELCOMPLETECOINS = 50;
}

namespace OBJECTIVESCREENADREWARD {
inline constexpr int OBJSCREENADREWARDCOINS = 200;
inline constexpr int OBJSCREENADREWARDSTARS = 3;
}  // namespace OBJECTIVESCREENADREWARD

enum class LevelDifficulty { Easy, Hard };
ENUM(DeviceCalibre, Normal, LowTier, Potato);

namespace DeviceData {
inline constexpr float lowTierDeviceScore = 65;
inline constexpr float potatoTierDeviceScore = 40;
inline float deviceScore = 25;
inline DeviceCalibre deviceCalibre = DeviceCalibre::Normal;  // until a score is set

// Stores the score and sorts the device into its tier. Higher is stronger.
void SetDeviceScore(float score);
void SetDeviceTier();
}  // namespace DeviceData

}  // namespace Constant

namespace CentralVariables {

enum class gType { single, multi, none };

inline gType GAME_TYPE = gType::none;
inline List<Constant::LevelDifficulty> allLevelDifficulty;  // level 1 first; filled by GARemoteConfig
inline bool isLocalMultiplayer = false;
inline std::string MISSION_OBJECTIVE;

// The folder for the game's own files.
std::string DATA_PATH();

}  // namespace CentralVariables
