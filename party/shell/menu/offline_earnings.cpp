/*
 * Turns the time since the player left into coins and offers them in a popup. OfflineEarnings
 * stores the time on pause and on quit, reads it back once at start, and passes the amount through
 * PopupsManager::SpawnOfflineEarnings to OfflineReward_PopUp::EarnScore. The popup holds the
 * amount until an advert has been watched, or drops it when the player declines.
 */
#include "engine/platform/calendar.hpp"
#include "party/shell/currency/currency.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/popups/advert_notice.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

// Remembers when the player left, and once a run offers coins for the time away. Kept across scenes.
class OfflineEarnings : public Component {
public:
    static inline Ref<OfflineEarnings> instance;

    int coinsPerHour = 100;
    int maxHours = 24;
    float factor = 10;  // each further hour earns this many percent of `coinsPerHour` less

private:
    static void SaveLogoutTime() { PreferenceHandler::LastLogOutTime.Set(Calendar::Now().Format()); }
    static DateTime GetLastLogoutTime() {
        // With no readable time stored, now stands in for it, which makes zero hours and no offer.
        return DateTime::Parse(PreferenceHandler::LastLogOutTime.Get()).value_or(Calendar::Now());
    }

    void OnCreate() override { KeepFirst(instance, *this); }

    void OnStart() override {
        // A later copy, made when its scene loads again, stops here, so the check does not repeat
        // within a run.
        if (instance != this) return;
        CheckOfflineEarnings();
        MainMenuEvents::UnRegisterOfflineEarningNotification();
        MediationHandler::Instance->LoadRewardedVideo();
    }

    void OnApplicationPause(bool paused) override {
        // Coming back from a pause only withdraws the notification; coins are worked out in
        // OnStart alone.
        if (!paused) return MainMenuEvents::UnRegisterOfflineEarningNotification();
        MainMenuEvents::RegisterOfflineEarningNotification(1);
        SaveLogoutTime();
    }

    void OnApplicationQuit() override { SaveLogoutTime(); }

    void CheckOfflineEarnings() {
        // Whole hours only: 2 hours 50 minutes count as 2. A clock that was set back gives a
        // negative number, and the loop below does not run.
        const auto hours = std::min<std::int64_t>((Calendar::Now() - GetLastLogoutTime()) / DateTime::kHour, maxHours);
        int earnedCoins = 0;
        // With the default values three hours give 100 + 90 + 80 = 270 coins.
        for (int hour = 0; hour < hours; ++hour) {
            const float share = factor / 100 * hour;
            earnedCoins += static_cast<int>(coinsPerHour - share * coinsPerHour);
        }
        // Below one full hour's pay nothing is shown, and the stored time stays as it was, so the
        // wait goes on counting until the next save.
        if (earnedCoins >= coinsPerHour) ShowEarningsPopup(earnedCoins);
    }

    void ShowEarningsPopup(int coinsEarned) {
        Tween::After(this, 0.5f, [coinsEarned] {
            PopupsManager::Instance->SpawnOfflineEarnings(coinsEarned);
        }).GameTime();
        // Moves the mark to now, so that the same hours are not offered again if the run ends
        // without a pause or quit call.
        SaveLogoutTime();
    }
};
COMPONENT(OfflineEarnings, Component, FIELDS(coinsPerHour, maxHours, factor));

// Pays the offer only for an advert. It stays up if the scene changes under it.
class OfflineReward_PopUp : public Component {
public:
    Ref<Button> claimBtn, loseItBtn;
    Ref<Text> earnCoinTxt, noAdsText;
    Ref<Currency> currency;
    Ref<Transform> target;  // where the coins fly from
    Actions paid;

    void EarnScore(int earnCoins) {
        earnedCoins = earnCoins;
        earnCoinTxt->text = fmt::format("+{0} Coins!", earnCoins);
    }

private:
    void OnStart() override {
        object->Keep();
        claimBtn->clicked.Add(this, &OfflineReward_PopUp::OnPress_ClaimBtn);
        loseItBtn->clicked.Add(this, &OfflineReward_PopUp::OnPress_LoseItBtn);
        showingButtons_ = Run(ShowButtons());
        MainMenuEvents::EnableCoinBar(false);
        GAHandler::LogDesignEvent("OfflineReward:Show");
    }

    // The claim button comes after 0.5 seconds and the refusal only after 3 in all.
    Routine ShowButtons() {
        co_yield Seconds(0.5f);
        claimBtn->SetActive(true);
        co_yield Seconds(2.5f);
        loseItBtn->SetActive(true);
    }

    void OnPress_ClaimBtn() {
        GAHandler::LogDesignEvent("OfflineReward:TapToClaim");
        // Coins are paid from this callback and not from the press itself, so a press without an
        // advert leaves the popup open for another try.
        const Callback<> reward{this, [this] { Run(ClaimOfflineReward()); }};
        if (!ShowAdvertOrNotice(RewardedPlacement::OfflineReward, reward, noAdsText))
            GAHandler::LogDesignEvent("OfflineReward:NoAdsAvailable");
    }

    Routine ClaimOfflineReward() {
        // Without this, a claim made within the first three seconds would let the refusal button
        // appear again after it is hidden below.
        showingButtons_.Stop();
        claimBtn->SetActive(false);
        loseItBtn->SetActive(false);
        co_yield Seconds(0.3f);
        // Emptying the field as it is read means that a second run of this routine would add 0
        // coins.
        currency->IncreaseCoins(std::exchange(earnedCoins, 0), CurrencyPlacement::OfflineReward, target);
        paid();
        GAHandler::LogDesignEvent("OfflineReward:ClaimedOnRad");
        MainMenuEvents::SetButtonsOverlay(false);
        co_yield Seconds(3);
        RewardCompleted();
    }

    void OnPress_LoseItBtn() {
        MiniGame::SoundManager::PlayButtonClickSfx();
        GAHandler::LogDesignEvent("OfflineReward:LoseIt");
        RewardCompleted();
    }

    // Both ways out end here, because OnStart switched the coin bar off and it must come back.
    void RewardCompleted() {
        MainMenuEvents::EnableCoinBar(true);
        Destroy(object);
    }

    int earnedCoins = 0;
    RoutineHandle showingButtons_;
};
COMPONENT(OfflineReward_PopUp, Component, FIELDS(claimBtn, loseItBtn, earnCoinTxt, noAdsText, currency, target, paid));

void PopupsManager::SpawnOfflineEarnings(int earnedCurrency) {
    ShowInMenu([this, earnedCurrency] {
        ShowPopup(PopupName::OfflineReward)->Get<OfflineReward_PopUp>()->EarnScore(earnedCurrency);
    });
}
