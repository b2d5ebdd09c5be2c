#pragma once

#include "services/constants/career_names.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/stored.hpp"

// Everything the career remembers between runs. The keys are saved data: never respell one.
namespace PreferenceManager {

// Coins and stars. Either balance reads within 0..kMostCoins whatever is stored, so that a price or a prize added to
// what was read cannot overflow, and the menu shows what is paid.
inline constexpr int kMostCoins = 999'999'999;
int GetCurrentBalance();
void SetCurrentBalance(int value);
int currentBalance();
inline constexpr StoredCount CurrentStarsBalance{{"CURRENTSTARSBALANCE", 10}, kMostCoins};
bool getFreeCoinsReceived();
void setFreeCoinsReceived(bool value);
int GetCoinsGivenOnLevel();
void SetCoinsGivenOnLevel(int status);

// Levels and episodes. A locking index is the number of the highest open level.
int getLevelLockingIndexEP(int ep);
void setLevelLockingIndexEP(int ep, int value);
int getLevelLockingIndex();  // of the older single-episode layout
int getIsOldValuesCopy();    // 1 once that index was copied to episode 1
void setIsOldValuesCopy();
int getCurrentLevel();
void setCurrentLevel(int level);
int getCurrentLevelEp1();
bool getEPUnlocked(int ep);
int GetEpUnlockedMethod(int ep);
void setEPUnlocked(int ep);
void setEPUnlockedStatus(int ep, int value);
int GetLastEpisodePlayed();
void SetLastEpisodePlayed(int value);
int getLastPlayedEP();  // shown first by the episode carousel
void setLastPlayedEP(int value);
bool IsTutorialLevelPlayed(int level);
void SetTutorialLevelPlayed(int level);
bool GetChapterDownloadedStatus(int chapter);
void SetChapterDownloadedStatus(int chapter, bool status);
bool GetEP3Downloaded();
void SetEP3Downloaded();

// Rewarded adverts still needed to open an episode or a level.
int GetEpRadCount(int ep);
void DeductEpRadCount(int ep);
int GetEp0RadCount();
void DeductEp0RadCount();  // stops at 0
int GetEp3RadCount();
void DeductEp3RadCount();  // stops at 0
int GetRadForUnlockLevel(int level, int ep);
void SetRadForUnlockLevel(int level, int ep, int value);

// JSON documents, written and parsed by their owners.
std::string GetDoorsUsedForPlayerEnterance();
void SetDoorsUsedForPlayerEnterance(std::string_view text);
std::string GetWindowsUsedForPlayerEnterance();
void SetWindowsUsedForPlayerEnterance(std::string_view text);
std::string GetTrackOfLevelPlayIterations();
void SetTrackOfLevelPlayIterations(std::string_view text);
std::string GetTrackOfEnemyObservedItem();
void SetTrackOfEnemyObservedItem(std::string_view text);
std::string GetTeaserPropsProgress();
void SetTeaserPropsProgress(std::string_view text);

// Items, energy and character.
int GetItemCount(ItemName item);
void SetItemCountInStock(ItemName item, int count);
bool HasItemInStock(ItemName item);
// What the player's hands hold from the stock: it goes back at the level's end, or at the next start when the
// program ended in between. Written in the same commit as each change of the stock it stands for.
void SetStockInHands(const List<ItemName>& items);
void ReturnStockInHands();
inline constexpr Stored<float> Player_Energy{"playerenergy", Constant::initialEnergy};
bool IsUnlimitedEnergyFull();  // always: energy is unlimited, whatever is stored
void SetUnlimitedEnergyFull(bool value);
inline constexpr Stored<std::string> Last_Game_Close_Time{"lastGameCloseTime", ""};
inline constexpr Stored<std::string> Last_Game_Open_Time{"lasttGameOpenTime", ""};
inline constexpr Stored<std::string> RemainingUnlimitedEnergyTime{"UNLIMITEDENERGYremainingTime", ""};
inline constexpr Stored<std::string> UnlimitedEnergyStartTime{"UNLIMITEDENERGYstartTime", ""};
inline constexpr Stored<int> RemainingUnlimitedEnergyTime_InSeconds{"UNLIMITEDENERGYremainingTimeseconds", 0};
int GetEnergyRefillFlow_Rad();
void SetEnergyRefillFlow_Rad(int value);
inline constexpr Stored<int> CurrentCharacterIndex{"CURRENTPLAYERINDEX", 0};
int GetStunCounter();
void SetStunCounter(int value);  // also marks the stun-gun tutorial done
int GetInvisibleCounter();
void SetInvisibleCounter(int value);
bool IsObjectCollected(const std::string& name);
void MarkObjectCollected(const std::string& name);

// Tutorials and first-time screens.
bool IsGivenTutorialPerformed(Vantrel_5::TutorialType type);
void SetGivenTutorialPerformed(Vantrel_5::TutorialType type);
inline constexpr Stored<bool> AllTutorialsPerformed{"ATP", false};
inline constexpr Stored<bool> IsEnergyTutorialPlayed{"ETP", false};
inline constexpr Stored<bool> IsObjectiveTutorialCleared{"OTC", false};
inline constexpr Stored<bool> isPowerUpTutorialDisplayed{"PowerUpTutorial", false};
inline constexpr Stored<bool> FootstepsTutotialShown{"FootstepsTutotialShown", false};
inline constexpr Stored<int> FirstTimeMenuStatus{"FirstTimeMenuForPS", 0};
bool getStunGunTutorial();
void setStunGunTutorial();
int getDoorUnlockTutorial();
void setDoorUnlockTutorial(int value);
int getKeyTutorialValue();
void setKeyTutorialValue(int value);
int getRotateTutorialValue();
void setRotateTutorialValue(int value);
int getForwardTutorialValue();
void setForwardTutorialValue(int value);
int getBackwardTutorialValue();
void setBackwardTutorialValue(int value);
int getHideTutorialPlayed();
void setHideTutorialPlayed();
int getCollectTutorial();
void setCollectTutorial(int value);
int getAbilityTutorialPlayed();
void setAbilityTutorialPlayed(int value);
bool GetIsGamePlayedFirstTime();   // until the story board has been seen
void SetIsGamePlayedFirstTime();   // clears it
int getIsTutorialLevelsWithBot();  // always 3: those stages count as passed
void setIsTutorialLevelsWithBot(int value);

// These three store the opposite of what is set: set false once the screen has been shown.
bool isBoostertutorialOpen();  // true once shown
void SetBoostertutorialOpen(bool value);
bool IsPiggyBankOpenFirstTime();  // true once shown
void SetPiggyBankOpenFirstTime(bool value);
bool IsFirstTimeMysteryBoxShowing();  // true until shown
void SetFirstTimeMysteryBoxShowing(bool value);

// One-time actions, under keys that their callers name.
int GetFunctionStatus(std::string_view key);
bool IsFunctionPerfomed(std::string_view key);
void SetFunctionPerformed(std::string_view key, int value);

// Daily gifts, mystery box and fortune wheel. Dates are Constant::ConvertDateTimeToString's text.
int GetLatestDailyRewardIndex();  // 0..kGiftDaysKept - 1: beyond a year of claims, or below 0, reads as the first day
inline constexpr int kGiftDaysKept = 52 * 7;
void SetLatestDailyRewardIndex(int value);
std::string GetDailyRewardDateTime();
void SetDailyRewardDataTime(std::string_view text);
std::string GetSubscriptionDailyRewardDateTime();
void SetSubscriptionDailyRewardDataTime(std::string_view text);
std::string GetMysteryBoxDateTime();
void SetMysteryBoxDataTime(std::string_view text);
int GetNextDayRewardWithVideo();
void SetNextDayRewardWithVideo(int value);
inline constexpr int kPiggyBankLimit = 2500;
inline constexpr StoredCount PiggyBankCoins{{"PIGGYBANKCOINS", 0}, kPiggyBankLimit};
inline constexpr StoredCount PiggyBankAdverts{{"AD_COUNT", 0}, 2};  // still needed to break the bank; 0 while empty
int GetMysteryBoxOpenedCount();
void SetMysteryBoxOpenedCount(int value);
int GetSpinCount();               // -1 before the first spin
void UpdateSpinCount(int value);  // stores the count that follows `value`, in 1..10
std::string GetDateTime();        // of the last free reward; now, if there was none
void SetDataTime(std::string_view text);
int mainMenuCounter();  // -1 before the first visit, then 0, 1, 2, 0, ...
void SetMainMenuCounter(int value);

// Settings and privacy.
float GetSensitivityValue();
void SetSensitivityValue(float value);
int GetCustomSensitivityStatus();
void SetCustomSensitivityStatus();
int GetSensitivitySliderValuesStatus();
void SetSensitivitySliderValuesStatus();
inline constexpr Stored<bool> OptimizationMessageGiven{"OptimizationMessage", false};
bool GetIsPrivacyPolicyShown();
void SetIsPrivacyPolicyShown(bool value);
bool GetIsPrivacyPolicyAccepted();
void SetIsPrivacyPolicyAccepted(bool value);
bool getHasRated();
void setHasRated();
int GetRadForTestButton();
void SetRadForTestButton(int value);

// The teaser and gift-box modes. The heist's fee is held from the tap that pays it until its match starts; one held
// when the program ended, or when the player backed out, is given back. A held fee is never more than the fee.
inline constexpr int HeistEntryFee = 50;
inline constexpr StoredCount HeistFeeHeld{{"HeistFeeHeld", 0}, HeistEntryFee};
void ReturnHeldHeistFee();
bool GetTeaserModeFirstEntry();
void SetTeaserModeFirstEntry(bool value);
bool GetFreeTeaserModeTry();
void SetFreeTeaserModeTry(bool value);
bool GetMultiplayerPlayedFirstTime();
void SetMultiplayerPlayedFirstTime();
int getPlayedMultiplayer();
void setPlayedMultiplayer();  // adds 1
int getMultiplayerWinCount();
void setMultiplayerWinCountIncrement();

// These last only as long as the process.
inline bool labColliderChecked = false;
inline bool paintSpray = false;

}  // namespace PreferenceManager
