/*
 * Picks the screen that ends a level, pays for a win, opens the next level and leads on to the
 * next scene. The screens share `Constant::currentEpisode` and `CurrLevel`; a handler that moves
 * on changes the level number before it starts the load. The win is paid and the level opened as
 * soon as the win screen is enabled, so the counting routines that follow only animate text. Each
 * enabling pays, so the screen must be enabled once per win.
 */
#include "career/level/level_end_screens.hpp"

#include "career/content/level_fail_case_manager.hpp"
#include "career/frontend/episodes.hpp"
#include "career/level/level_spawner.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/ui_widgets/toast.hpp"

namespace {

constexpr int kReward = Constant::REWARDS::LEVELCOMPLETECOINS;
constexpr StoredCount kPiggyBankCoins = PreferenceManager::PiggyBankCoins;
constexpr StoredCount kAdvertCount = PreferenceManager::PiggyBankAdverts;
constexpr Stored<int> kHasRated{"HAS_RATED", 0};
constexpr Stored<int> kKeyTutorial{"KEYTUTORIAL", 1};

// True also guarantees that the ads manager exists, which OnNextRAD relies on when it uses the
// instance directly.
bool AdvertReady() { return AdsManager::Instance && AdsManager::Instance->IsRewardedAdReady(); }

// Skips objects that are not set, so a screen may leave out parts such as confetti or a popup.
void Show(const Ref<GameObject>& target, bool shown) {
    if (target) target->SetActive(shown);
}

}  // namespace

// The category screens need both a connection and an assigned object; otherwise the plain screen
// is shown. The win flag has to be read here while it still stands, because LevelComplete clears
// it when disabled.
void Win_Fail_Manager::OnStart() {
    const bool online = Constant::isInternetReachable;
    if (Constant::IsLevelComplete) {
        Show(online && LevelWinWithCategory ? LevelWinWithCategory : LevelWin, true);
        const int level = Constant::CurrLevel;
        // The request to rate comes after levels 3, 6 and 9 of whichever episode is being played,
        // and stops once the stored mark is 1.
        if (kHasRated.Get() != 1 && (level == 3 || level == 6 || level == 9)) {
            Constant::LogDesignEvent("MainMenu:AskToRateUs Popup Shown");
            Show(RateusPanel, true);
        }
    } else {
        Show(online && LevelFailWithCategory ? LevelFailWithCategory : LevelFail, true);
    }
}

// Levels count from 1, so the last level's number equals the list's size: of 10 levels, 9 has a
// next one and 10 has none.
bool LevelComplete::HasNextLevel(int episode, int level) {
    return level < EpisodeMetaManager::GetLevels(episode).Count();
}

void LevelComplete::OnEnable() {
    const int episode = Constant::currentEpisode, level = Constant::CurrLevel;
    // Both buttons start hidden because some cases below show neither.
    Show(nextBtn, false);
    Show(nextBtnRad, false);
    if (HasNextLevel(episode, level)) {
        const int adverts = PreferenceManager::GetRadForUnlockLevel(level + 1, episode);
        // Episode 1 never asks for adverts. Elsewhere a count of 0 gives the plain button and a
        // count of 1 with an advert ready gives the advert button; a count of 2, or of 1 with no
        // advert ready, leaves both hidden.
        if (episode == 1 || adverts <= 0)
            Show(nextBtn, true);
        else if (adverts == 1 && AdvertReady())
            Show(nextBtnRad, true);
    }
    if (unlockedTxt)
        unlockedTxt->text = HasNextLevel(episode, level) ? fmt::format("Level {} unlocked!", level + 1)
                                                         : std::string("Episode complete!");
    Run(Appear());
    // The index only ever rises. With the index at 6, winning level 6 makes it 7, while replaying
    // level 3 leaves it alone instead of locking levels again.
    if (level >= PreferenceManager::getLevelLockingIndexEP(episode))
        PreferenceManager::setLevelLockingIndexEP(episode, level + 1);
    if (kKeyTutorial.Get() == 0) kKeyTutorial.Set(1);
    // Paid in full before the count on screen begins, so a player who leaves early loses nothing.
    PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() + kReward);
    Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, kReward, Constant::LevelComplete,
                               Constant::LevelComplete);
    Run(CountReward(kReward));
    Run(CountStars(1));
}

void LevelComplete::OnStart() {
    // Below the limit the whole share goes in, at or above it none does. The share is a fifth of
    // the reward with the fraction dropped: a reward of 52 would give 10.
    if (kPiggyBankCoins.Get() < PreferenceManager::kPiggyBankLimit)
        kPiggyBankCoins.Set(kPiggyBankCoins.Get() + static_cast<int>(static_cast<float>(kReward) * 0.2f));
    // A counter that has reached 0 starts again from 2.
    if (kAdvertCount.Get() == 0) kAdvertCount.Set(2);
}

void LevelComplete::OnDisable() { Constant::IsLevelComplete = false; }

// Readiness is looked at half a second after opening, which gives a loading advert a little more
// time. The lower buttons follow two seconds after that.
Routine LevelComplete::Appear() {
    Show(innerPopup, true);
    co_yield Seconds(0.5f);
    const bool ready = AdvertReady();
    Constant::LogDesignEvent(ready ? "LevelComplete:RadForDoubleCoins:rAdAvailable"
                                   : "LevelComplete:RadForDoubleCoins:rAdNotAvailable");
    Show(FreeCoinButton, ready);
    co_yield Seconds(2);
    Show(lowerBtns, true);
}

// Counts up on screen only; the balance was changed by the caller.
Routine LevelComplete::CountReward(int reward) {
    co_yield Seconds(1);
    if (counting) counting->Play();
    for (int shown = 0; shown <= reward; shown += 3) {
        if (rewardTxt) rewardTxt->text = std::to_string(shown);
        co_yield Seconds(0.01f);
    }
    // Steps of 3 can miss the total: for 50 the loop ends at 48, and this line puts the exact
    // number in place.
    if (rewardTxt) rewardTxt->text = std::to_string(reward);
}

// The waits add up: four seconds before the stars count, one after it until the piggy bank and
// coins appear, then 0.7 until the characters and confetti.
Routine LevelComplete::CountStars(int multiple) {
    co_yield Seconds(4);
    for (int shown = 0; shown <= multiple * Constant::STARS; ++shown) {
        if (starsTxt) starsTxt->text = std::to_string(shown);
        co_yield Seconds(0.02f);
    }
    if (starsTxt) starsTxt->text = std::to_string(Constant::STARS);
    co_yield Seconds(1);
    Show(piggyBank, true);
    Show(coins_Animated, true);
    co_yield Seconds(0.7f);
    for (const auto& shown : {lowerBtns, playerCharacter, enemyCharacter, Confetti, Confetti1, Confetti2})
        Show(shown, true);
}

// Pays nothing itself; the coins come in OnRewardDouble. No callback is given for an advert that
// does not pay, so the button then simply stays.
void LevelComplete::DoubleReward() {
    if (!AdsManager::Instance) return;
    AdsManager::Instance->ShowRewardedVideo(
        {this, &LevelComplete::OnRewardDouble}, nullptr,
        {this, [] { Constant::LogDesignEvent("LevelComplete:RadForDoubleCoins:rAdDisplay"); }}, true);
}

void LevelComplete::OnRewardDouble() {
    Constant::LogDesignEvent("LevelComplete:RadForDoubleCoins:rAdDisplayed");
    Constant::LogDesignEvent("LevelComplete:RadForDoubleCoins:CoinsDoubled");
    Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, kReward, Constant::LevelComplete_rAd,
                               Constant::LevelComplete_rAd);
    // Adds one more reward, not two, because OnEnable has paid the first. With a reward of 50 the
    // balance rises by another 50, while the text counts from 0 to 100.
    PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() + kReward);
    Run(CountReward(2 * kReward));
    // Hidden after the payment, so that the reward is doubled only once.
    Show(FreeCoinButton, false);
}

// Common way out for next and retry. The time scale goes back to 1 because it is global and would
// carry over into the next scene. The screen is destroyed at the end, so a handler should set its
// state first and call this last.
void LevelComplete::LeaveFor(const char* scene) {
    Show(waitBG, true);
    Time::SetScale(1);
    Scenes::Load(scene);
    Destroy(object);
}

void LevelComplete::OnNextPressed() {
    // Keeps the level number within the episode: on the last level the tap does nothing.
    if (!HasNextLevel(Constant::currentEpisode, Constant::CurrLevel)) return;
    Constant::CurrLevel += 1;
    LeaveFor("LoadingScene");
}

void LevelComplete::OnNextRAD() {
    // Checked again at the tap, since the advert that was ready when the button appeared may be
    // gone by now.
    if (!AdvertReady()) {
        if (Toast::current) Toast::current->Show("Ad not available.", 1.5f);
        return;
    }
    AdsManager::Instance->ShowRewardedVideo({this, &LevelComplete::RewardAfterNEXTBtnRad}, nullptr,
                                            {this, &LevelComplete::OnNEXTBtnAdShown}, true);
}

void LevelComplete::OnNEXTBtnAdShown() { Constant::LogDesignEvent("LevelComplete:RadForNextLevel:rAdDisplay"); }

// Does not check that a next level exists; it relies on OnEnable, which shows the advert button
// only when there is one.
void LevelComplete::RewardAfterNEXTBtnRad() {
    const int episode = Constant::currentEpisode, next = Constant::CurrLevel + 1;
    Constant::LogDesignEvent("LevelComplete:RadForNextLevel:rAdDisplayed");
    Constant::LogDesignEvent(fmt::format("LevelComplete:UnlockLevelByRads:DisplayedRad:Ep{}lvl{}", episode, next));
    // Takes off the advert just watched. The button is offered at a count of 1, so the count falls
    // to 0 and later wins of this level show the plain button.
    PreferenceManager::SetRadForUnlockLevel(next, episode, PreferenceManager::GetRadForUnlockLevel(next, episode) - 1);
    // Finishing this level has opened the next one already; the advert opens nothing further.
    if (PreferenceManager::getLevelLockingIndexEP(episode) < next)
        PreferenceManager::setLevelLockingIndexEP(episode, next);
    Constant::LogDesignEvent(fmt::format("LevelComplete:UnlockLevelByRads:Success:Ep{}lvl{}", episode, next));
    Constant::CurrLevel = next;
    LeaveFor("LoadingScene");
}

// `CurrLevel` stays as it is, so the same number is played again. `ReplayLevel` must be set before
// LeaveFor, which starts the load.
void LevelComplete::OnRetryPressed() {
    AudioListener::SetPaused(false);
    Constant::ReplayLevel = LevelSpawner::currentLevel;
    LeaveFor("LoadingScene");
}

// The cover goes up at once and the menu loads two seconds later. The object has to live until
// then, so it is destroyed in LoadMenu and not here.
void LevelComplete::OnHomePressed() {
    Show(playerCharacter, false);
    Show(enemyCharacter, false);
    Show(waitBGSimple, true);
    Invoke(&LevelComplete::LoadMenu, 2);
}

// Sound and time are global, so both are set running again before the menu loads.
void LevelComplete::LoadMenu() {
    AudioListener::SetPaused(false);
    Time::SetScale(1);
    Scenes::Load(Constant::SCENE::MAIN_MENU);
    Destroy(object);
}

// Each of the two prank cases shows its own popup and hides the other, so a popup left open from
// before cannot stay beside it. For any other case both are left as they are.
void LevelFail::OnEnable() {
    const LevelFailCase failCase = LevelFailCaseManager::LastFailCase();
    if (failCase == LevelFailCase::PrankDetected) {
        Show(prankDetectedPopup, true);
        Show(prankFailPopup, false);
    } else if (failCase == LevelFailCase::PrankFailed) {
        Show(prankFailPopup, true);
        Show(prankDetectedPopup, false);
    }
}

void LevelFail::OnDisable() { Constant::IsLevelFail = false; }

// Leaves `CurrLevel` alone, so the number already set is the one that loads; SkipLevel depends on
// this.
void LevelFail::OnRetryPressed() {
    Show(waitBG, true);
    Time::SetScale(1);
    Scenes::Load("LoadingScene");
    Destroy(object);
}

// Raises the level number and then takes the retry path, which loads whatever the number now says.
// On the episode's last level it does nothing.
void LevelFail::SkipLevel() {
    if (!LevelComplete::HasNextLevel(Constant::currentEpisode, Constant::CurrLevel)) return;
    Constant::CurrLevel += 1;
    OnRetryPressed();
}

// As on the win screen, the cover hides the two seconds before LoadMenu, which destroys the
// object.
void LevelFail::OnHomePressed() {
    Show(waitBGSimple, true);
    Invoke(&LevelFail::LoadMenu, 2);
}

void LevelFail::LoadMenu() {
    Constant::Log("MainMenuSceneLoad");
    AudioListener::SetPaused(false);
    Time::SetScale(1);
    Scenes::Load(Constant::SCENE::MAIN_MENU);
    Destroy(object);
}

COMPONENT(Win_Fail_Manager, Component,
          FIELDS(LevelWin, LevelFail, LevelWinWithCategory, LevelFailWithCategory, RateusPanel));
// The advert callbacks are missing from the actions because the code binds them itself when it
// asks for a video.
COMPONENT(LevelComplete, Component,
          FIELDS(innerPopup, FreeCoinButton, lowerBtns, nextBtn, nextBtnRad, rewardTxt, starsTxt, counting,
                 coins_Animated, piggyBank, playerCharacter, enemyCharacter, Confetti, Confetti1, Confetti2, waitBG,
                 waitBGSimple, unlockedTxt),
          ACTIONS(DoubleReward, OnNextPressed, OnNextRAD, OnRetryPressed, OnHomePressed, LoadMenu));
COMPONENT(LevelFail, Component, FIELDS(prankFailPopup, prankDetectedPopup, waitBG, waitBGSimple),
          ACTIONS(OnRetryPressed, OnHomePressed, SkipLevel, LoadMenu));
