/*
 * Credits rewards to the player's saved balances and stocks, and runs the daily gift calendar. The
 * saved count of claimed gifts drives the calendar: divided by seven it gives the week, which
 * scales coins and stars, and the remainder picks the card. Claim and RewardAfterVideo both lead
 * to ClaimStep, which saves the new state, pays through GlobalInventory and leaves the animation
 * to AfterClaim. A saved time tells whether the regular gift is due, a saved flag whether the next
 * one is offered for an advert, and ManageUI turns both into cards and buttons.
 */
#include "career/frontend/rewards.hpp"

#include <map>

#include "career/frontend/episodes.hpp"
#include "career/frontend/menu_helpers.hpp"
#include "career/teaser/mode_shell.hpp"
#include "career/teaser/prop_stock.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/utilities.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/tweens/object_tweens.hpp"

namespace {

// OnStart turns a stored 1 into 2, and MenuButtonStatus opens the popup by itself at 2 and at no
// other value.
constexpr Stored<int> kFirstGiftPopup{"FirstTimeGiftPopUpShown", 0};
constexpr int kWeek = 7;

// Called after a balance has been saved, so that the figures on screen follow it. Each label is
// looked up through its checks, because a reward may be credited where neither the menu nor the
// Teaser store is up.
void RefreshMenuBalances() {
    if (menu::InMenu() && MainMenu::Instance) MainMenu::Instance->updateCoinsValue();
    if (!menu::InTeaserMode()) return;
    const auto controller = TeaserModeUIController::Current();
    if (const auto label =
            controller && controller->StorePanel ? controller->StorePanel->Get<TeaserStoreManager>() : nullptr)
        label->UpdateCoinsValue();
}

// The Teaser tray keeps the counts in memory while its scene runs.
void RefreshTeaserStock(const List<ObjectInfo>& stock) {
    const auto controller = menu::InTeaserMode() ? TeaserModeUIController::Current() : nullptr;
    if (!controller) return;
    auto& counts = TeaserInventoryManager::itemQuantities;
    // Counts are matched by position, not by name, so the saved list must keep the order of the
    // tray's slots. The loop stops at the shortest of the three lists.
    for (int slot = 0; slot < controller->Quantity.Count() && slot < stock.Count() && slot < counts.Count(); ++slot)
        counts[slot] = stock[slot].quantity;
}

}  // namespace

std::string RewardLabel(RewardItemNames name, int quantity) {
    // The names that do not read as words when spaced out.
    static const std::map<RewardItemNames, std::string_view> kNouns = {
        {RewardItemNames::Stungun, "Stun gun"},        {RewardItemNames::GiftBoxWithPunch, "Punching gift box"},
        {RewardItemNames::HoneyBeeHive, "Beehive"},    {RewardItemNames::SlingShot, "Slingshot"},
        {RewardItemNames::Cockroaches, "Cockroaches"}, {RewardItemNames::Coin, "Coins"},
    };
    // A name without an entry is built from its enum name: IceBucket is spaced out, lowered after
    // its first letter and, for 2, ends as "2 Ice buckets".
    const auto known = kNouns.find(name);
    std::string noun =
        known != kNouns.end() ? std::string(known->second) : EnumExtensions::SpaceBeforeCapitals(EnumName(name));
    // Starts at 1 to keep the first capital. The cast to unsigned char is needed because tolower
    // is undefined for negative values.
    for (std::size_t letter = 1; letter < noun.size(); ++letter)
        noun[letter] = static_cast<char>(std::tolower(static_cast<unsigned char>(noun[letter])));
    // A noun that already ends in s, such as Coins or Cockroaches, is left alone. A quantity of 0
    // takes the plural too.
    if (quantity != 1 && !noun.ends_with('s')) noun += 's';
    return fmt::format("{} {}", quantity, noun);
}

// The index counts the gifts claimed so far, so integer division keeps 0 to 6 at 1 and moves 7 to
// 13 to 2.
int GlobalInventory::WeekMultiplier() { return PreferenceManager::GetLatestDailyRewardIndex() / kWeek + 1; }

void GlobalInventory::OnStart() {
    // Seeds the stock once. When something is already saved it is kept, so later changes to
    // Objects do not reach a player who has a stock.
    if (PreferenceManager::GetTeaserPropsProgress().empty()) PreferenceManager::SetTeaserPropsProgress(ToJson(Objects));
}

List<ObjectInfo> GlobalInventory::GetDataFromJson() {
    // Text that does not parse gives an empty list, so callers can loop over the result without a
    // check.
    return FromJson<List<ObjectInfo>>(PreferenceManager::GetTeaserPropsProgress()).value_or(List<ObjectInfo>{});
}

void GlobalInventory::MergeRewardInInventory(const RewardItem& rewardItem, std::string_view sourceName) {
    // The multiplier is read at the moment of the call, so a daily gift has to be credited before
    // its claim moves the index. Just the coin and star cases use this product; the others add the
    // plain quantity.
    const int amount = WeekMultiplier() * rewardItem.rewardQuantity;
    switch (rewardItem.name) {
        case RewardItemNames::Coin:
            Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, static_cast<float>(amount), sourceName,
                                       sourceName);
            PreferenceManager::SetCurrentBalance(PreferenceManager::GetCurrentBalance() + amount);
            RefreshMenuBalances();
            return;
        case RewardItemNames::Star:
            Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency_Star, static_cast<float>(amount),
                                       sourceName, sourceName);
            PreferenceManager::CurrentStarsBalance.Set(PreferenceManager::CurrentStarsBalance.Get() + amount);
            RefreshMenuBalances();
            return;
        case RewardItemNames::Stungun:
            PreferenceManager::SetStunCounter(PreferenceManager::GetStunCounter() + rewardItem.rewardQuantity);
            return;
        default: {
            List<ObjectInfo> stock = GetDataFromJson();
            // Props are found by their enum name as text, so a renamed enumerator would no longer
            // match stock that is already saved. A reward whose name is not in the list changes no
            // quantity.
            for (ObjectInfo& prop : stock)
                if (prop.Name == EnumName(rewardItem.name)) prop.quantity += rewardItem.rewardQuantity;
            PreferenceManager::SetTeaserPropsProgress(ToJson(stock));
            RefreshTeaserStock(stock);
        }
    }
}

COMPONENT(GlobalInventory, Component, FIELDS(Objects));

void DailyGiftDaysData::ShowOnly(const Ref<GameObject>& shown) {
    for (const Ref<GameObject>& state : {selected, locked, claimed, tomorrow, fadeEffect})
        menu::Show(state, state == shown);
}

void DailyGiftDaysData::Pulse(bool on) {
    if (!scaleTween) return;
    scaleTween->SetEnabled(on);
    // The tween is stopped before the scale is reset, since a tween still running could overwrite
    // the reset and leave the card at an in-between size.
    if (!on) {
        Glide::Stop(scaleTween->object);
        scaleTween->transform->SetLocalScale(Vec3(1));
    }
}

COMPONENT(DailyGiftDaysData, Component,
          FIELDS(selected, locked, claimed, tomorrow, fadeEffect, dayName, giftQuantity, scaleTween));

bool DailyGifts::IsGiftAvailable() {
    const std::string stored = PreferenceManager::GetDailyRewardDateTime();
    // "Now" is a marker rather than a time, so it must be caught before the conversion below.
    if (stored == "Now") return true;
    // Measures elapsed time since the last regular claim, not a change of calendar date: a claim
    // late one evening does not make a gift due just after midnight.
    return Calendar::Now() - Constant::ConverStringToDateTime(stored) >= DateTime::kDay;
}

void DailyGifts::OnStart() {
    // Must run before MenuButtonStatus below, which reads both values to decide whether the popup
    // opens by itself.
    if (kFirstGiftPopup.Get() == 1) {
        isPopUpShown = false;
        kFirstGiftPopup.Set(2);
    }
    ScrollToDay();
    ManageUI(false);
    MenuButtonStatus();
    FillCards();
}

void DailyGifts::ScrollToDay() {
    // The list has two resting places: the first five days show its start, the last two its end.
    // Index 12 gives 12 % 7 = 5 and so the end.
    if (scrollRect)
        scrollRect->SetHorizontalPosition(PreferenceManager::GetLatestDailyRewardIndex() % kWeek < 5 ? 0 : 1);
}

void DailyGifts::FillCards() {
    // With 9 gifts claimed the week is 1, so the first card reads "Day 8" and its quantity is
    // multiplied by 2.
    const int week = PreferenceManager::GetLatestDailyRewardIndex() / kWeek;
    for (int day = 0; day < daysDatas.Count() && day < rewards.Count(); ++day) {
        const auto& card = daysDatas[day];
        if (card->dayName) card->dayName->text = fmt::format("Day {}", week * kWeek + day + 1);
        if (card->giftQuantity)
            card->giftQuantity->text = RewardLabel(rewards[day].name, (week + 1) * rewards[day].rewardQuantity);
    }
}

// Redraws the calendar from the saved state. Cards before today's become claimed, then today's
// card follows one of two cases: gift due, or next gift on offer for an advert. When neither
// holds, because the early gift was taken and the wait is still running, today's card and the
// buttons stay as they are.
void DailyGifts::ManageUI(bool showLog) {
    const int index = PreferenceManager::GetLatestDailyRewardIndex();
    const int today = index % kWeek;
    for (int day = 0; day < today && day < daysDatas.Count(); ++day) {
        daysDatas[day]->ShowOnly(daysDatas[day]->claimed);
        daysDatas[day]->Pulse(true);
    }
    if (!daysDatas.HasIndex(today)) return;
    const auto& card = daysDatas[today];
    if (IsGiftAvailable()) {
        if (showLog) Constant::LogDesignEvent(fmt::format("DailyGift:Show:Day{}:GiftAvailable", index + 1));
        card->ShowOnly(card->selected);
        // An early offer that was not used lapses once the regular gift is due. Left at 1, it
        // would make ClaimStep take the claim for an early one and not save a new time, so the
        // gift would stay due.
        PreferenceManager::SetNextDayRewardWithVideo(0);
        menu::Show(claimBtn, true);
        menu::Show(claimNextBtn, false);
    } else if (PreferenceManager::GetNextDayRewardWithVideo() == 1) {
        if (showLog) Constant::LogDesignEvent(fmt::format("DailyGift:Show:Day{}:GiftNotAvailable", index + 1));
        menu::Show(claimNextBtn, true);
        menu::Show(claimBtn, false);
        card->ShowOnly(card->tomorrow);
    }
}

// Hides both claim buttons while no regular gift is due, the advert button included;
// ShowDailyRewardPopup brings that one back through ManageUI.
void DailyGifts::MenuButtonStatus() {
    if (!IsGiftAvailable()) {
        menu::Show(claimBtn, false);
        menu::Show(claimNextBtn, false);
        return;
    }
    // isPopUpShown is static, so it outlives this component and keeps a return to the menu from
    // opening the popup again.
    if (isPopUpShown || kFirstGiftPopup.Get() != 2) return;
    isPopUpShown = true;
    Run(AutoShow());
}

Routine DailyGifts::AutoShow() {
    // The menu's mystery boxes, when it presents them as it opens, come first; the day's gift waits for them.
    co_yield NextFrame();
    while (MainMenu::Instance && MainMenu::Instance->MysteryBoxOnShow()) co_yield RealSeconds(0.25f);
    Constant::LogDesignEvent("DailyGift:AutoShow");
    menu::Show(freeRewardPopup, true);
}

void DailyGifts::ShowDailyRewardPopup() {
    ScrollToDay();
    Constant::LogDesignEvent("DailyGift:Tap");
    ManageUI(true);
    menu::Show(freeRewardPopup, true);
}

void DailyGifts::Claim() {
    // The button is up only while a gift is due; a second tap in the same moment finds none.
    if (!IsGiftAvailable()) return;
    menu::Click();
    if (claimSoundEffect) claimSoundEffect->Play();
    // Logged before ClaimStep raises the index, so that the event names the gift being claimed:
    // index 3 is Day4.
    Constant::LogDesignEvent(fmt::format("DailyGift:Claim:Day{}", PreferenceManager::GetLatestDailyRewardIndex() + 1));
    ClaimStep();
}

// Pays nothing itself. The reward comes through RewardAfterVideo once the advert reports it, and
// the other two callbacks just log.
void DailyGifts::ClaimWithWatchVideo() {
    Constant::LogDesignEvent(
        fmt::format("DailyGift:ClaimNext:Day{}", PreferenceManager::GetLatestDailyRewardIndex() + 1));
    isClaimingRewardThroughVideo = true;
    menu::ShowAdvert({this, &DailyGifts::RewardAfterVideo},
                     {this,
                      [this] {
                          isClaimingRewardThroughVideo = false;
                          Constant::LogDesignEvent(fmt::format("DailyGift:ClaimNext:Day{}:rAdNotAvailable",
                                                               PreferenceManager::GetLatestDailyRewardIndex() + 1));
                      }},
                     {this, [] {
                          Constant::LogDesignEvent(fmt::format("DailyGift:ClaimNext:Day{}:rAdDisplay",
                                                               PreferenceManager::GetLatestDailyRewardIndex() + 1));
                      }});
}

void DailyGifts::RewardAfterVideo() {
    isClaimingRewardThroughVideo = false;
    // Once only, and only the early gift: a second advert's reward, or the regular gift come due meanwhile, finds none.
    if (PreferenceManager::GetNextDayRewardWithVideo() != 1 || IsGiftAvailable()) return;
    const int day = PreferenceManager::GetLatestDailyRewardIndex() + 1;
    Constant::LogDesignEvent(fmt::format("DailyGift:ClaimNext:Day{}:RAdDisplayed", day));
    Constant::LogDesignEvent(fmt::format("DailyGift:ClaimNext:Day{}:Received", day));
    ClaimStep();
}

// Saves everything before the animation starts, so a scene that closes during AfterClaim's delays
// loses nothing but the effect. The flag tells the two kinds of claim apart: 0 is the regular
// gift, 1 the early one.
void DailyGifts::ClaimStep() {
    const bool regular = PreferenceManager::GetNextDayRewardWithVideo() == 0;
    if (regular) {
        // Only a regular claim restarts the wait. An early one leaves the time alone, so the next
        // regular gift still comes a day after the last regular claim.
        PreferenceManager::SetDailyRewardDataTime(Constant::ConvertDateTimeToString(Calendar::Now()));
        PreferenceManager::SetNextDayRewardWithVideo(1);
    } else {
        PreferenceManager::SetNextDayRewardWithVideo(0);
    }
    menu::Show(claimBtn, false);
    menu::Show(claimNextBtn, false);
    const int index = PreferenceManager::GetLatestDailyRewardIndex();
    if (daysDatas.HasIndex(index % kWeek)) {
        menu::Show(daysDatas[index % kWeek]->fadeEffect, true);
        daysDatas[index % kWeek]->Pulse(true);
    }
    // Comes before the index is raised, because the week multiplier reads it. The seventh gift has
    // index 6 and pays at 1; after the raise it would pay at 2. The remainder keeps the lookup
    // inside a list of any length.
    if (!rewards.empty())
        GlobalInventory::globalInventoryInstance->MergeRewardInInventory(rewards[index % rewards.Count()], "DailyGift");
    PreferenceManager::SetLatestDailyRewardIndex(index + 1);
    Run(AfterClaim(index + 1, regular));
}

// claimed is the index after the claim, so its remainder is the card that follows the one just
// taken. ClaimStep passes true as earlyOpen after a regular claim, since that is when the next
// card goes on offer.
Routine DailyGifts::AfterClaim(int claimed, bool earlyOpen) {
    co_yield RealSeconds(0.4f);
    const int day = claimed % kWeek;
    // The week's last card was taken. There is no next card to show, so the finished week stays on
    // screen until Back lays out the new one.
    if (day == 0) {
        if (const auto& last = daysDatas.empty() ? nullptr : daysDatas[daysDatas.Count() - 1]) {
            last->ShowOnly(last->claimed);
            last->Pulse(true);
        }
        co_return;
    }
    if (earlyOpen && daysDatas.HasIndex(day)) {
        menu::Show(daysDatas[day]->fadeEffect, true);
        daysDatas[day]->Pulse(true);
    }
    co_yield RealSeconds(0.3f);
    if (daysDatas.HasIndex(day)) {
        menu::Show(daysDatas[day]->fadeEffect, false);
        daysDatas[day]->Pulse(false);
    }
    // Marks the card just taken as claimed, which also hides the fade effect ClaimStep raised on
    // it, and puts up the advert offer after a regular claim.
    ManageUI(false);
}

void DailyGifts::Back() {
    menu::Click();
    const int index = PreferenceManager::GetLatestDailyRewardIndex();
    Constant::LogDesignEvent(
        fmt::format("DailyGift:Back:Day{}:{}", index + 1, IsGiftAvailable() ? "GiftAvailable" : "GiftNotAvailable"));
    menu::Show(freeRewardPopup, false);
    MenuButtonStatus();
    // At a multiple of seven a new week begins: index 7 relabels the cards from "Day 8" and locks
    // them all. The test for more than 0 leaves out a player who has claimed nothing yet.
    if (index > 0 && index % kWeek == 0) {
        FillCards();
        for (const auto& card : daysDatas) {
            card->ShowOnly(card->locked);
            card->Pulse(true);
        }
    }
}

COMPONENT(DailyGifts, Component,
          FIELDS(mainMenuObj, freeRewardPopup, claimBtn, claimNextBtn, daysDatas, scrollRect, claimSoundEffect,
                 rewards),
          ACTIONS(ShowDailyRewardPopup, Claim, ClaimWithWatchVideo, Back));
