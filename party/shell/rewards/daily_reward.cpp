/*
 * Pays a repeating list of daily rewards and draws the calendar for the current round of days. The
 * stored DailyRewardDay is a running total of rewards taken, and two stored dates tell whether
 * today's reward and the early one are gone. Claim and ClaimNext each check their date, store it
 * and go through Pay, which moves the total on and refreshes the cards. Both lists must hold at
 * least one entry, since their sizes are used as divisors.
 */
#include "engine/platform/calendar.hpp"
#include "party/shell/currency/currency.hpp"
#include "party/shell/popups/advert_notice.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

struct DailyRewardEntry {
    CurrencyType type = CurrencyType::Coins;
    int amount = 0;
};
RECORD(DailyRewardEntry, type, amount);

// One day of the calendar: what it pays, and whether it is taken or due.
class DailyRewardCard : public Component {
public:
    Ref<Text> amount;
    Ref<Image> icon;
    Ref<GameObject> claimed, due;
    Sprite coinsSprite, gemsSprite;

    void Show(const DailyRewardEntry& reward, bool taken, bool today) {
        amount->text = std::to_string(reward.amount);
        icon->sprite = reward.type == CurrencyType::Gems ? gemsSprite : coinsSprite;
        claimed->SetActive(taken);
        due->SetActive(today);
    }
};
COMPONENT(DailyRewardCard, Component, FIELDS(amount, icon, claimed, due, coinsSprite, gemsSprite));

// A week of rewards, one a calendar day, over and over. Once today's is taken, an advert takes the next day's early,
// once a day.
class DailyRewardPanel : public Component {
public:
    List<DailyRewardEntry> rewards;
    List<Ref<DailyRewardCard>> days;
    Ref<Button> claimButton, claimNextButton;
    Ref<GameObject> comeBack;  // says when the next one is due
    Ref<Currency> currency;
    Ref<Gems> gems;
    Ref<Text> noAdsText;
    Actions paid;

    void Claim() {
        if (!TodayIsDue()) return;
        // Stored before Pay, whose Refresh reads it to decide which buttons to show.
        PreferenceHandler::DailyRewardDate.Set(Today());
        Pay(CurrencyPlacement::DailyReward, claimButton);
        GAHandler::LogDesignEvent("DailyReward:Claim:{}", PreferenceHandler::DailyRewardDay.Get());
    }

    void ClaimNext() {
        if (!NextIsDue()) return;
        ShowAdvertOrNotice(RewardedPlacement::DailyRewardClaimNext, {this, &DailyRewardPanel::OnClaimNextWatched},
                           noAdsText);
    }

private:
    // The date is kept as text, so a day is a calendar date and not 24 hours: a reward taken at
    // 23:50 is followed by a new one at 00:00.
    static std::string Today() { return Calendar::Now().Date().Format("%Y-%m-%d"); }
    static bool TodayIsDue() { return PreferenceHandler::DailyRewardDate.Get() != Today(); }
    // The early reward opens after today's is taken, and closes for the rest of the day once it
    // has been claimed.
    static bool NextIsDue() { return !TodayIsDue() && PreferenceHandler::DailyRewardNextDate.Get() != Today(); }

    void OnStart() override {
        MediationHandler::Instance->LoadRewardedVideo();
        GAHandler::LogDesignEvent("DailyReward:Show");
        Refresh();
    }

    void OnClaimNextWatched() {
        if (!NextIsDue()) return;  // a second advert, finished after the first
        PreferenceHandler::DailyRewardNextDate.Set(Today());
        Pay(CurrencyPlacement::DailyRewardClaimNext, claimNextButton);
        GAHandler::LogDesignEvent("DailyReward:ClaimNext:{}", PreferenceHandler::DailyRewardDay.Get());
    }

    void Pay(CurrencyPlacement placement, Ref<Button> from) {
        const int day = PreferenceHandler::DailyRewardDay.Get();
        // The total grows without wrapping, so the remainder picks the entry: with 7 rewards, a
        // total of 9 pays rewards[2].
        const DailyRewardEntry& reward = rewards[day % rewards.Count()];
        if (reward.type == CurrencyType::Gems)
            gems->IncreaseGems(reward.amount, placement, from->transform);
        else
            currency->IncreaseCoins(reward.amount, placement, from->transform);
        // Moved on before Refresh, which would otherwise still draw this reward as due.
        PreferenceHandler::DailyRewardDay.Set(day + 1);
        MiniGame::SoundManager::InvokePlaySound("Coins");
        paid();
        Refresh();
    }

    void Refresh() {
        const int claimedDays = PreferenceHandler::DailyRewardDay.Get();
        // Integer division finds the first day of the current round. With 7 cards and 9 rewards
        // taken it is 7, so places 0 and 1 are taken and place 2 is next. At exactly 7 taken, a
        // fresh round is shown.
        const int week = claimedDays / days.Count() * days.Count();
        // No card's day is negative, so -1 marks none as due.
        const int due = TodayIsDue() || NextIsDue() ? claimedDays : -1;
        for (int place = 0; place < days.Count(); ++place)
            days[place]->Show(rewards[(week + place) % rewards.Count()], week + place < claimedDays,
                              week + place == due);
        claimButton->interactable = TodayIsDue();
        claimButton->SetActive(TodayIsDue());
        claimNextButton->interactable = NextIsDue();
        // While today's reward is still due, this button is visible but cannot be pressed.
        claimNextButton->SetActive(TodayIsDue() || NextIsDue());
        comeBack->SetActive(!TodayIsDue() && !NextIsDue());
    }
};
COMPONENT(DailyRewardPanel, Component,
          FIELDS(rewards, days, claimButton, claimNextButton, comeBack, currency, gems, noAdsText, paid),
          ACTIONS(Claim, ClaimNext));
