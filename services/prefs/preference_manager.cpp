/*
 * Reads and writes saved progress, stock, tutorial flags, reward times and settings, mostly one
 * store entry per pair of functions. Fixed entries are the constants at the top; the others get
 * their key on each call from an argument or from globals such as Constant::currentEpisode, so
 * those globals have to be right before the call. Several getters answer from a global flag or the
 * game type before they look at the store. ReturnStockInHands and ReturnHeldHeistFee give back
 * what an interrupted run had taken out, then clear the record so that it is given once.
 */
#include "services/prefs/preference_manager.hpp"

#include <ranges>

#include "services/analytics/career_log.hpp"

namespace PreferenceManager {
namespace {

constexpr StoredCount CURRENT_BALANCE{{"CURRENTBALANCE", 50}, kMostCoins};
constexpr Stored<bool> FREECOINS_RECEIVED{"FREECOINS_RECEIVED", false};
constexpr Stored<int> OLD_VALUES{"OLD_VALUES", 0};
// Two separate entries despite the similar keys: this one is clamped to the existing episodes, the
// carousel's is stored and read as it is.
constexpr Stored<int> kLastEpisode{"LastEpPlayed", 1};
constexpr Stored<int> kCarouselEpisode{"LastPlayedEP", 1};
constexpr Stored<bool> kEp3Downloaded{"SetEP3Downloaded", false};
// The same key that EpisodeAdvertsKey(0) builds, so GetEpRadCount(0) and GetEp0RadCount read one
// saved count. Episode 3 below is alike.
constexpr StoredCount kEp0Adverts{{"Ep0RadCount", 3}};
constexpr StoredCount kEp3Adverts{{"Ep3RadCount", 3}};
constexpr Stored<std::string> kDoors{"PlayerEnteranceDoors", ""};
constexpr Stored<std::string> kWindows{"PlayerEnteranceWindows", ""};
constexpr Stored<std::string> kPlayCounters{"TrackOfLevelPlayIterations", ""};
constexpr Stored<std::string> kObservedItems{"TrackOfEnemyObservedItem", ""};
constexpr Stored<std::string> kTeaserProps{"TeaserProgress", ""};
// Item names joined by commas, one entry for each piece held, so two of a kind appear twice.
constexpr Stored<std::string> kStockInHands{"StockInHands", ""};
constexpr int kMostStockInHands = 5;  // the tray's four slots and the gloves worn
constexpr Stored<bool> kUnlimitedEnergy{"IsUnlimitedEnergyFull", false};
constexpr Stored<int> kEnergyRefillOffer{"EnergyRefillFlow_Rad", 0};
constexpr Stored<int> STUN_COUNTER{"STUNCOUNTER", 2};
constexpr Stored<int> INVISIBLE_COUNTER{"INVISIBLECOUNTER", 100};
constexpr Stored<bool> StunGun_TUTORIAL{"StunGun_TUTORIAL", false};
constexpr Stored<int> DOORUNLOCK_TUTORIAL{"DOORUNLOCK", 0};
// Starts at 1, where the tutorial numbers around it start at 0.
constexpr Stored<int> KEYCOLLECTION_TUTORIAL{"KEYTUTORIAL", 1};
constexpr Stored<int> ROTATE_TUTORIAL{"RotateTutorial", 0};
constexpr Stored<int> FORWARD_TUTORIAL{"ForwardTutorial", 0};
constexpr Stored<int> BACKWARD_TUTORIAL{"BackwardTutorial", 0};
constexpr Stored<int> HIDE_TUTORIAL_PLAYED{"HIDE_TUTORIAL_PLAYER", 0};
constexpr Stored<int> kCollectTutorial{"CollectTutorial", 0};
constexpr Stored<int> Ability_Tutorial_Played{"AbilityTutorialPlayed", 0};
constexpr Stored<bool> GAME_PLAYED_FIRST_TIME{"is_Game_Played_First_Time", true};
constexpr Stored<int> TutorialLevelsWithBot{"TutorialLevelsWithBot", 0};
constexpr Stored<bool> BOOSTER_TUTORIAL{"boosterTutorial", false};
constexpr Stored<bool> PIGGY_BANK_FIRST_TIME_SCREEN_FLAG{"PIGGY_BANK_FIRST_TIME_SCREEN_FLAG", false};
constexpr Stored<int> kMysteryBoxShown{"isFirstTimeMysteryBoxShowing", 0};
constexpr Stored<int> kDailyGifts{"DailyRewardIndex", 0};
// The three reward times start as the word "Now", not as a date, so code that parses them has to
// expect it.
constexpr Stored<std::string> kDailyGiftTime{"DailyReward", "Now"};
constexpr Stored<std::string> kDailyBonusTime{"SubscriptionDailyReward", "Now"};
constexpr Stored<std::string> kMysteryBoxTime{"MysteryBox", "Now"};
constexpr Stored<int> kEarlyGiftOffer{"NextDayRewardWithVideo", 0};
constexpr Stored<int> MYSTERY_BOX_OPEN_COUNT{"MysterBoxOpenCount", 0};
// -1 lies outside the 1 to 10 that UpdateSpinCount writes for counts from 0 up, so it marks a
// player with no spin recorded.
constexpr Stored<int> kSpins{"SpinCount", -1};
constexpr Stored<std::string> kFreeRewardTime{"DateTime", ""};
constexpr Stored<int> kMenuVisits{"mainMenuCounter", -1};
constexpr Stored<float> ScreenSensitivity{"ScreenSensitivity", 300};
constexpr Stored<int> CustomSensitivty{"CustomSensitivty", 0};
constexpr Stored<int> kSliderRangeSet{"SensitivitySliderValues", 0};
constexpr Stored<bool> PRIVACY_POLICY_SHOWN{"is_privacy_policy_shown", false};
// Starts true while PRIVACY_POLICY_SHOWN starts false, so this flag alone doesn't tell that the
// player has answered.
constexpr Stored<bool> PRIVACY_POLICY_ACCEPTED{"is_privacy_policy_accept", true};
constexpr Stored<bool> HAS_RATED{"HAS_RATED", false};
constexpr Stored<int> kAdvertTestButton{"radTestbuttonCheck", 0};
constexpr Stored<bool> kTeaserFirstEntry{"TeaserModeFirstEntry", true};
constexpr Stored<bool> kTeaserFreeTry{"FreeTeaserModeTry", true};
constexpr Stored<bool> MULTIPLAYER{"Multiplayer", false};
constexpr Stored<int> PLAYED_MULTIPLAYER_COUNTER{"HAS_PLAYED_MULTIPLAYER", 0};
constexpr Stored<int> MULTIPLAYER_WIN_COUNTER{"PLAYER_WIN_MULTIPLAYER", 0};

// The key patterns below are saved data: a changed letter would cut players off from what they
// have stored. Episode 2, level 7 gives "2Level7coins".
std::string LevelCoinsKey() { return fmt::format("{}Level{}coins", Constant::currentEpisode, Constant::CurrLevel); }
std::string LevelLockKey(int ep) { return fmt::format("LevelLockedEP{}", ep); }
std::string LevelKey(int ep) { return fmt::format("Level{}", ep); }
std::string EpisodeKey(int ep) { return fmt::format("InAppLevels{}", ep); }
std::string TutorialLevelKey(int level) { return fmt::format("ITLP{}", level); }
std::string ChapterKey(int chapter) { return fmt::format("Chap{}", chapter); }
std::string EpisodeAdvertsKey(int ep) { return fmt::format("Ep{}RadCount", ep); }
std::string LevelAdvertsKey(int level, int ep) { return fmt::format("radUnlockForLevel{}ep{}", level, ep); }
// The enumerator's name is part of the key, so renaming an ItemName loses its saved count.
std::string ItemKey(ItemName item) { return fmt::format("{0}:{1}", EnumName(item), "itemCount"); }

bool IsMultiplayer() { return CentralVariables::GAME_TYPE == CentralVariables::gType::multi; }

}  // namespace

int GetCurrentBalance() { return CURRENT_BALANCE.Get(); }
void SetCurrentBalance(int value) { CURRENT_BALANCE.Set(value); }
int currentBalance() { return GetCurrentBalance(); }
bool getFreeCoinsReceived() { return FREECOINS_RECEIVED.Get(); }
void setFreeCoinsReceived(bool value) { FREECOINS_RECEIVED.Set(value); }
int GetCoinsGivenOnLevel() { return Stored<int>{LevelCoinsKey()}.Get(); }
void SetCoinsGivenOnLevel(int status) { Stored<int>{LevelCoinsKey()}.Set(status); }

int getLevelLockingIndexEP(int ep) {
    // The flag hides the saved index without changing it, so the player's own progress shows again
    // once the flag is off.
    return Constant::allEpisodesUnlocked ? 20 : Stored<int>{LevelLockKey(ep), 1}.Get();
}
void setLevelLockingIndexEP(int ep, int value) { Stored<int>{LevelLockKey(ep)}.Set(value); }
int getLevelLockingIndex() {
    // Logs on every call, which counts against asking for it each frame.
    Log::Info("....Constant.allLevelsUnlocked.......{}", Constant::allLevelsUnlocked);
    // The key ends in Constant::CurrEP, not in Constant::currentEpisode, which getCurrentLevel
    // uses.
    return Constant::allLevelsUnlocked ? 100 : Stored<int>{fmt::format("LevelLocked{}", Constant::CurrEP), 1}.Get();
}
int getIsOldValuesCopy() { return OLD_VALUES.Get(); }
void setIsOldValuesCopy() { OLD_VALUES.Set(1); }
int getCurrentLevel() { return Stored<int>{LevelKey(Constant::currentEpisode), 1}.Get(); }
void setCurrentLevel(int level) { Stored<int>{LevelKey(Constant::currentEpisode)}.Set(level); }
// Reads episode 1 whichever episode is current.
int getCurrentLevelEp1() { return Stored<int>{LevelKey(1), 1}.Get(); }
bool getEPUnlocked(int ep) { return Constant::allEpisodesUnlocked || GetEpUnlockedMethod(ep) == 1; }
// The raw saved status, without the allEpisodesUnlocked override that getEPUnlocked applies.
int GetEpUnlockedMethod(int ep) { return Stored<int>{EpisodeKey(ep)}.Get(); }
void setEPUnlocked(int ep) { setEPUnlockedStatus(ep, 1); }
// getEPUnlocked compares with 1 exactly, so any other value written here reads as locked.
void setEPUnlockedStatus(int ep, int value) { Stored<int>{EpisodeKey(ep)}.Set(value); }
// Clamped on reading as well as on writing, so a value saved when there were more episodes still
// fits: 7 reads as 5 if totalEpisodes is 5.
int GetLastEpisodePlayed() { return std::clamp(kLastEpisode.Get(), 1, Constant::totalEpisodes); }
void SetLastEpisodePlayed(int value) { kLastEpisode.Set(std::clamp(value, 1, Constant::totalEpisodes)); }
int getLastPlayedEP() { return kCarouselEpisode.Get(); }
void setLastPlayedEP(int value) { kCarouselEpisode.Set(value); }
bool IsTutorialLevelPlayed(int level) { return Stored<bool>{TutorialLevelKey(level)}.Get(); }
void SetTutorialLevelPlayed(int level) { Stored<bool>{TutorialLevelKey(level)}.Set(true); }
bool GetChapterDownloadedStatus(int chapter) { return Stored<bool>{ChapterKey(chapter)}.Get(); }
void SetChapterDownloadedStatus(int chapter, bool status) { Stored<bool>{ChapterKey(chapter)}.Set(status); }
bool GetEP3Downloaded() { return kEp3Downloaded.Get(); }
void SetEP3Downloaded() { kEp3Downloaded.Set(true); }

int GetEpRadCount(int ep) {
    // 103 is tested first, so it starts at 5 even with all episodes unlocked. These are starting
    // values only: a count already saved is used instead.
    const int initial = ep == 103 ? 5 : Constant::allEpisodesUnlocked ? 0 : 3;
    return StoredCount{{EpisodeAdvertsKey(ep), initial}}.Get();
}
// The present count is passed as the starting value, so the first deduction on an untouched
// episode goes from 3 to 2 rather than starting from an entry with no value.
void DeductEpRadCount(int ep) { StoredCount{{EpisodeAdvertsKey(ep), GetEpRadCount(ep)}}.Add(-1); }
int GetEp0RadCount() { return kEp0Adverts.Get(); }
void DeductEp0RadCount() {
    // Stops at 0, so further calls change nothing.
    if (GetEp0RadCount() > 0) kEp0Adverts.Add(-1);
}
int GetEp3RadCount() { return kEp3Adverts.Get(); }
void DeductEp3RadCount() {
    if (GetEp3RadCount() > 0) kEp3Adverts.Add(-1);
}
int GetRadForUnlockLevel(int level, int ep) { return StoredCount{{LevelAdvertsKey(level, ep)}}.Get(); }
void SetRadForUnlockLevel(int level, int ep, int value) { Stored<int>{LevelAdvertsKey(level, ep)}.Set(value); }

// This text and the four after it are passed through untouched; their format is the callers'
// concern.
std::string GetDoorsUsedForPlayerEnterance() { return kDoors.Get(); }
void SetDoorsUsedForPlayerEnterance(std::string_view text) { kDoors.Set(text); }
std::string GetWindowsUsedForPlayerEnterance() { return kWindows.Get(); }
void SetWindowsUsedForPlayerEnterance(std::string_view text) { kWindows.Set(text); }
std::string GetTrackOfLevelPlayIterations() { return kPlayCounters.Get(); }
void SetTrackOfLevelPlayIterations(std::string_view text) { kPlayCounters.Set(text); }
std::string GetTrackOfEnemyObservedItem() { return kObservedItems.Get(); }
void SetTrackOfEnemyObservedItem(std::string_view text) { kObservedItems.Set(text); }
std::string GetTeaserPropsProgress() { return kTeaserProps.Get(); }
void SetTeaserPropsProgress(std::string_view text) { kTeaserProps.Set(text); }

// The limits are applied on reading, since SetItemCountInStock stores what it is given: a saved -3
// counts as 0, and HasItemInStock then says no.
int GetItemCount(ItemName item) { return std::clamp(Stored<int>{ItemKey(item)}.Get(), 0, 100000); }
void SetItemCountInStock(ItemName item, int count) { Stored<int>{ItemKey(item)}.Set(count); }
bool HasItemInStock(ItemName item) { return GetItemCount(item) > 0; }

void SetStockInHands(const List<ItemName>& items) {
    std::string text;
    // The comma goes before each name but the first, when `text` is still empty. The names must
    // stay readable by ParseEnum, which ReturnStockInHands uses to turn them back.
    for (const ItemName item : items) text += fmt::format("{}{}", text.empty() ? "" : ",", EnumName(item));
    // Writes only when the text differs, so repeating the call with unchanged hands leaves the
    // store alone.
    if (text != kStockInHands.Get()) kStockInHands.Set(text);
}

// The hands hold no more than the tray's slots and a pair of gloves; a name that is no item is skipped.
void ReturnStockInHands() {
    // A local copy, because the split below yields views into it that must stay valid through the
    // loop.
    const std::string text = kStockInHands.Get();
    if (text.empty()) return;
    int returned = 0;
    for (const auto name : std::views::split(std::string_view(text), ',')) {
        const auto item = ParseEnum<ItemName>(std::string_view(name.begin(), name.end()));
        // Unknown names don't use up the limit. Of seven valid names the first five go back and
        // the other two are dropped.
        if (!item || returned == kMostStockInHands) continue;
        // The count is read afresh for each name, so an item listed twice goes from 4 to 5 and
        // then to 6.
        SetItemCountInStock(*item, GetItemCount(*item) + 1);
        ++returned;
    }
    Log::Info("{} items held from the stock when the program ended go back to it", returned);
    // Emptied even if nothing was recognised; without this the next call would return the same
    // items again.
    kStockInHands.Set("");
}
bool IsUnlimitedEnergyFull() { return true; }
void SetUnlimitedEnergyFull(bool value) { kUnlimitedEnergy.Set(value); }
int GetEnergyRefillFlow_Rad() { return kEnergyRefillOffer.Get(); }
void SetEnergyRefillFlow_Rad(int value) { kEnergyRefillOffer.Set(value); }
int GetStunCounter() { return STUN_COUNTER.Get(); }
void SetStunCounter(int value) {
    // Setting the counter, to whatever value, also marks the stun gun tutorial as done.
    setStunGunTutorial();
    STUN_COUNTER.Set(value);
}
int GetInvisibleCounter() { return INVISIBLE_COUNTER.Get(); }
void SetInvisibleCounter(int value) { INVISIBLE_COUNTER.Set(value); }
// The suffix makes "Key" into "KeyC". The name shares one store with all other keys, so two
// objects of the same name also share one flag.
bool IsObjectCollected(const std::string& name) { return Stored<bool>{name + "C"}.Get(); }
void MarkObjectCollected(const std::string& name) { Stored<bool>{name + "C"}.Set(true); }

// The key is the enumerator's own name, so renaming a TutorialType forgets that it was performed.
bool IsGivenTutorialPerformed(Vantrel_5::TutorialType type) { return Stored<bool>{EnumName(type)}.Get(); }
void SetGivenTutorialPerformed(Vantrel_5::TutorialType type) {
    Stored<bool>{EnumName(type)}.Set(true);
    Constant::Log(fmt::format("{} 1", EnumName(type)));
}
// Multiplayer and episode 5 report the tutorial as done without saving that, so it can still be
// due in another episode.
bool getStunGunTutorial() { return IsMultiplayer() || Constant::currentEpisode == 5 || StunGun_TUTORIAL.Get(); }
void setStunGunTutorial() { StunGun_TUTORIAL.Set(true); }
int getDoorUnlockTutorial() {
    // Here episode 4 is skipped too, unlike in getStunGunTutorial. The saved value stays as it
    // was.
    const bool skipped = IsMultiplayer() || Constant::currentEpisode == 4 || Constant::currentEpisode == 5;
    return skipped ? 1 : DOORUNLOCK_TUTORIAL.Get();
}
void setDoorUnlockTutorial(int value) { DOORUNLOCK_TUTORIAL.Set(value); }
int getKeyTutorialValue() { return KEYCOLLECTION_TUTORIAL.Get(); }
void setKeyTutorialValue(int value) { KEYCOLLECTION_TUTORIAL.Set(value); }
int getRotateTutorialValue() { return ROTATE_TUTORIAL.Get(); }
void setRotateTutorialValue(int value) { ROTATE_TUTORIAL.Set(value); }
int getForwardTutorialValue() { return FORWARD_TUTORIAL.Get(); }
void setForwardTutorialValue(int value) { FORWARD_TUTORIAL.Set(value); }
int getBackwardTutorialValue() { return BACKWARD_TUTORIAL.Get(); }
void setBackwardTutorialValue(int value) { BACKWARD_TUTORIAL.Set(value); }
int getHideTutorialPlayed() { return HIDE_TUTORIAL_PLAYED.Get(); }
void setHideTutorialPlayed() { HIDE_TUTORIAL_PLAYED.Set(1); }
int getCollectTutorial() { return kCollectTutorial.Get(); }
void setCollectTutorial(int value) { kCollectTutorial.Set(value); }
int getAbilityTutorialPlayed() { return Ability_Tutorial_Played.Get(); }
void setAbilityTutorialPlayed(int value) { Ability_Tutorial_Played.Set(value); }
bool GetIsGamePlayedFirstTime() { return GAME_PLAYED_FIRST_TIME.Get(); }
// One way: the flag starts true, and no function here sets it back.
void SetIsGamePlayedFirstTime() { GAME_PLAYED_FIRST_TIME.Set(false); }
int getIsTutorialLevelsWithBot() { return 3; }
void setIsTutorialLevelsWithBot(int value) { TutorialLevelsWithBot.Set(value); }

bool isBoostertutorialOpen() { return BOOSTER_TUTORIAL.Get(); }
void SetBoostertutorialOpen(bool value) { BOOSTER_TUTORIAL.Set(!value); }
bool IsPiggyBankOpenFirstTime() { return PIGGY_BANK_FIRST_TIME_SCREEN_FLAG.Get(); }
void SetPiggyBankOpenFirstTime(bool value) { PIGGY_BANK_FIRST_TIME_SCREEN_FLAG.Set(!value); }
// The entry holds "already shown", the opposite of what the name asks, so 0 means that the first
// time is still to come; the setter turns its argument round to match.
bool IsFirstTimeMysteryBoxShowing() { return kMysteryBoxShown.Get() == 0; }
void SetFirstTimeMysteryBoxShowing(bool value) { kMysteryBoxShown.Set(value ? 0 : 1); }

// Callers bring their own key for these three. It goes into the same store as the keys above, so
// it must not equal one of them.
int GetFunctionStatus(std::string_view key) { return Stored<int>{key}.Get(); }
bool IsFunctionPerfomed(std::string_view key) { return Stored<bool>{key}.Get(); }
void SetFunctionPerformed(std::string_view key, int value) { Stored<int>{key}.Set(value); }

int GetLatestDailyRewardIndex() {
    const int index = kDailyGifts.Get();
    // An index past the last day starts over at 0, and so does a negative one. Were kGiftDaysKept
    // 7, a saved 6 would stay 6 and a saved 7 would read as 0; the setter itself doesn't wrap.
    return index >= 0 && index < kGiftDaysKept ? index : 0;
}
void SetLatestDailyRewardIndex(int value) { kDailyGifts.Set(value); }
std::string GetDailyRewardDateTime() { return kDailyGiftTime.Get(); }
void SetDailyRewardDataTime(std::string_view text) { kDailyGiftTime.Set(text); }
std::string GetSubscriptionDailyRewardDateTime() { return kDailyBonusTime.Get(); }
void SetSubscriptionDailyRewardDataTime(std::string_view text) { kDailyBonusTime.Set(text); }
std::string GetMysteryBoxDateTime() { return kMysteryBoxTime.Get(); }
void SetMysteryBoxDataTime(std::string_view text) { kMysteryBoxTime.Set(text); }
int GetNextDayRewardWithVideo() { return kEarlyGiftOffer.Get(); }
void SetNextDayRewardWithVideo(int value) { kEarlyGiftOffer.Set(value); }
int GetMysteryBoxOpenedCount() { return MYSTERY_BOX_OPEN_COUNT.Get(); }
void SetMysteryBoxOpenedCount(int value) { MYSTERY_BOX_OPEN_COUNT.Set(value); }
int GetSpinCount() { return kSpins.Get(); }
// Stores the number after `value` in a round of ten: 4 gives 5, 9 gives 10, and 10 gives 1. The
// initial -1 gives 0.
void UpdateSpinCount(int value) { kSpins.Set(value % 10 + 1); }
std::string GetDateTime() {
    // Until a time has been saved the answer is the present moment, and it isn't stored, so it
    // moves on with the clock from call to call until SetDataTime is used.
    return kFreeRewardTime.Exists() ? kFreeRewardTime.Get() : Constant::ConvertDateTimeToString(Calendar::Now());
}
void SetDataTime(std::string_view text) { kFreeRewardTime.Set(text); }
int mainMenuCounter() { return kMenuVisits.Get(); }
// Keeps the counter in a round of three: 2 stays 2 and 3 becomes 0. The starting -1 lets a caller
// that adds one begin at 0.
void SetMainMenuCounter(int value) { kMenuVisits.Set(value % 3); }

float GetSensitivityValue() { return ScreenSensitivity.Get(); }
void SetSensitivityValue(float value) {
    ScreenSensitivity.Set(value);
    // Any write counts as the player's own choice, so applying a default through this function
    // would mark it as custom too.
    SetCustomSensitivityStatus();
}
int GetCustomSensitivityStatus() { return CustomSensitivty.Get(); }
void SetCustomSensitivityStatus() { CustomSensitivty.Set(1); }
int GetSensitivitySliderValuesStatus() { return kSliderRangeSet.Get(); }
void SetSensitivitySliderValuesStatus() { kSliderRangeSet.Set(1); }
bool GetIsPrivacyPolicyShown() { return PRIVACY_POLICY_SHOWN.Get(); }
void SetIsPrivacyPolicyShown(bool value) { PRIVACY_POLICY_SHOWN.Set(value); }
bool GetIsPrivacyPolicyAccepted() { return PRIVACY_POLICY_ACCEPTED.Get(); }
void SetIsPrivacyPolicyAccepted(bool value) { PRIVACY_POLICY_ACCEPTED.Set(value); }
bool getHasRated() { return HAS_RATED.Get(); }
void setHasRated() { HAS_RATED.Set(true); }
int GetRadForTestButton() { return kAdvertTestButton.Get(); }
void SetRadForTestButton(int value) { kAdvertTestButton.Set(value); }

void ReturnHeldHeistFee() {
    const int held = HeistFeeHeld.Get();
    // Nothing is held, so there is neither a log line nor a write.
    if (held == 0) return;
    Log::Info("the heist's fee of {} coins is given back: its match never started", held);
    CURRENT_BALANCE.Add(held);
    // Cleared once the coins are back, or each later call would pay them again: 120 coins with 50
    // held become 170, and a second call ends at the check above.
    HeistFeeHeld.Set(0);
}

bool GetTeaserModeFirstEntry() { return kTeaserFirstEntry.Get(); }
void SetTeaserModeFirstEntry(bool value) { kTeaserFirstEntry.Set(value); }
bool GetFreeTeaserModeTry() { return kTeaserFreeTry.Get(); }
void SetFreeTeaserModeTry(bool value) { kTeaserFreeTry.Set(value); }
bool GetMultiplayerPlayedFirstTime() { return MULTIPLAYER.Get(); }
void SetMultiplayerPlayedFirstTime() { MULTIPLAYER.Set(true); }
int getPlayedMultiplayer() { return PLAYED_MULTIPLAYER_COUNTER.Get(); }
// Adds one on each call despite its name, so call it once per match; the win counter below is
// separate and doesn't raise this one.
void setPlayedMultiplayer() { PLAYED_MULTIPLAYER_COUNTER.Add(1); }
int getMultiplayerWinCount() { return MULTIPLAYER_WIN_COUNTER.Get(); }
void setMultiplayerWinCountIncrement() { MULTIPLAYER_WIN_COUNTER.Add(1); }

}  // namespace PreferenceManager
