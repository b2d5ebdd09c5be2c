/*
 * Covers the loading of the gameplay scene with a progress counter, and meanwhile sells items and
 * offers coins and stars. Enabling the screen fills the item slots and starts the progress
 * routine, which begins the scene load, stops game time and at last shows Continue. Pressing
 * Continue restarts time, lets the scene activate and has the screen destroyed shortly after. A
 * chapter that still has to be loaded slows the counter and holds the scene load back until its
 * completion event arrives. A fake screen goes no further than filling the slots and balances.
 */
#include "career/level/loading_screen.hpp"

#include "career/core/inventory.hpp"
#include "career/frontend/dlc_handler.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/tasks.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/level_objectives.hpp"
#include "services/helpers/utility_methods.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "services/ui_widgets/toast.hpp"

namespace Vantrel_5 {

namespace {

// One constant feeds the balance, the log and the toast, so the three cannot disagree about the
// amount.
constexpr int kCoins = Constant::OBJECTIVESCREENADREWARD::OBJSCREENADREWARDCOINS;
constexpr int kStars = Constant::OBJECTIVESCREENADREWARD::OBJSCREENADREWARDSTARS;

// The objective of a level, counted from 1, of episodes 0 to 10; empty where there is none.
std::string ObjectiveOf(int episode, int level) {
    std::string objective;
    // A generic lambda, so that each episode's table is checked against its own length whatever
    // its type. Level 1 reads entry 0; level 0 or one past the end leaves the objective empty, as
    // does an episode outside the cases below.
    const auto pick = [&](const auto& objectives) {
        if (level >= 1 && level <= static_cast<int>(objectives.size())) objective = objectives[level - 1];
    };
    switch (episode) {
        case 0: pick(Constant::Levels::levelObjectivesEP0); break;
        case 1: pick(Constant::Levels::levelObjectivesEP1); break;
        case 2: pick(Constant::Levels::levelObjectivesEP2); break;
        case 3: pick(Constant::Levels::levelObjectivesEP3); break;
        case 4: pick(Constant::Levels::levelObjectivesEP4); break;
        case 5: pick(Constant::Levels::levelObjectivesEP5); break;
        case 6: pick(Constant::Levels::levelObjectivesEP6); break;
        case 7: pick(Constant::Levels::levelObjectivesEP7); break;
        case 8: pick(Constant::Levels::levelObjectivesEP8); break;
        case 9: pick(Constant::Levels::levelObjectivesEP9); break;
        case 10: pick(Constant::Levels::levelObjectivesEP10); break;
        default: break;
    }
    return objective;
}

bool IsFirstLevel() { return Constant::currentEpisode == 1 && Constant::CurrLevel == 1; }

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::BUTTONCLICKSOUND);
}

void ShowToast(const std::string& text) {
    if (Toast::current) Toast::current->Show(text, 1.5f);
}

}  // namespace

void LoadingScreen::OnCreate() {
    // A fake screen must not take over `instance`. The real one keeps its object, and DestroyLater
    // removes it in the end.
    if (isFake) return;
    instance = this;
    object->Keep();
}

void LoadingScreen::OnEnable() {
    if (!isFake && RecommendedItem) RecommendedItem->SetActive(true);
    if (InfinityEnergy) InfinityEnergy->SetActive(false);
    if (GameManager::Instance && HUD::Instance) HUD::Instance->ToggleInventoryTrayCanvas(false);
    RefreshBalances();
    itemsToBuy.resize(4, ItemName::NONE);
    itemsToBuy[0] = ItemName::NONE;  // the energy slot stays empty while energy is unlimited
    // The slots are filled in order because each choice looks at those already made: an item put
    // in slot 1 is not free for slot 2.
    itemsToBuy[1] = GetRecommendedItem(itemsforSlot2);
    itemsToBuy[2] = GetRecommendedItem(itemsforSlot3);
    itemsToBuy[3] = GetRecommendedItem(itemsforSlot4);
    for (int i = 0; i < 4; ++i) {
        if (buyButtons.HasIndex(i) && buyButtons[i]) buyButtons[i]->SetActive(itemsToBuy[i] != ItemName::NONE);
        // An empty slot only has its button hidden; its picture and price stay as they were.
        if (itemsToBuy[i] == ItemName::NONE || !InventoryList::instance) continue;
        const InventoryItem* item = InventoryList::instance->GetItem(itemsToBuy[i]);
        if (!item) continue;
        if (slotImages.HasIndex(i) && slotImages[i]) slotImages[i]->sprite = item->itemTrayImage;
        if (priceTexts.HasIndex(i) && priceTexts[i]) priceTexts[i]->text = std::to_string(item->price);
    }
    // Everything below belongs to real loading, which a fake screen must not start.
    if (isFake) return;
    if (objectiveText)
        Run(UtilityMethods::TypeProceduralText(
            objectiveText, ObjectiveOf(Constant::currentEpisode, Constant::CurrLevel), typingDuration));
    DLCHandler* chapters = DLCHandler::Instance.Pointer();
    if (chapters && chapters->isCurrentChapterFromDLC(Constant::currentEpisode) &&
        !chapters->IsCurrentChapterLoaded(Constant::currentEpisode)) {
        DLCHandler::onDownloadCompleteEvent.Add(this, &LoadingScreen::DLCHandler_onDownloadCompleteEvent);
        Constant::DLCDownloadingChapterNo = Constant::currentEpisode;
        chapters->LoadAssets(Constant::currentEpisode);
        // Has to be set before Progress starts, since its first step already reads the flag.
        isLoadingDLC = true;
    }
    Run(Progress());
}

void LoadingScreen::OnDisable() {
    // Without this the event would still hold a handler on a screen that is disabled or about to
    // be destroyed.
    DLCHandler::onDownloadCompleteEvent.Remove(this, &LoadingScreen::DLCHandler_onDownloadCompleteEvent);
}

// From the next step on, Progress counts at full speed again and may start the scene load.
void LoadingScreen::DLCHandler_onDownloadCompleteEvent() { isLoadingDLC = false; }

void LoadingScreen::RefreshBalances() {
    if (CoinsCount) CoinsCount->text = std::to_string(PreferenceManager::currentBalance());
    if (StarsCount) StarsCount->text = std::to_string(PreferenceManager::CurrentStarsBalance.Get());
}

// Takes the first item that is neither in stock nor already in a slot, or NONE. With candidates A
// in stock, B in slot 1 and C in neither, the answer is C.
ItemName LoadingScreen::GetRecommendedItem(const List<ItemName>& candidates) const {
    const auto free = [this](ItemName item) {
        return !PreferenceManager::HasItemInStock(item) && std::ranges::find(itemsToBuy, item) == itemsToBuy.end();
    };
    if (!candidates.empty()) {
        // An energy drink at the head of the list is offered without looking at the stock or the
        // other slots.
        if (candidates[0] == ItemName::ENERGY_DRINK) return candidates[0];
        const auto found = std::ranges::find_if(candidates, free);
        return found == candidates.end() ? ItemName::NONE : *found;
    }
    // Reached only with an empty candidate list. A list whose items are all taken has already
    // given NONE and does not fall back on the recommendations.
    if (!InventoryList::instance) return ItemName::NONE;
    const List<LevelWithRecommendations>& all = InventoryList::instance->levelRecommendations.levelRecommendedItems;
    // The loop below does not stop at a match, so with two entries for the same level the later
    // one counts.
    const LevelWithRecommendations* level = nullptr;
    for (const auto& entry : all)
        if (entry.LevelIndex == Constant::CurrLevel && entry.EpisodeIndex == Constant::currentEpisode) level = &entry;
    if (!level) return ItemName::NONE;
    const auto found = std::ranges::find_if(level->levelRecommendedItems, free);
    return found == level->levelRecommendedItems.end() ? ItemName::NONE : *found;
}

Routine LoadingScreen::Progress() {
    if (!IsFirstLevel()) {
        // Logged once per screen object, even if the screen is enabled again.
        if (!isLogPrintedAlready) Constant::LogDesignEvent("ObjectiveScreenBoosters:Show");
        isLogPrintedAlready = true;
        if (BottomItemPanel) BottomItemPanel->SetActive(true);
    } else if (BottomItemPanel) {
        BottomItemPanel->SetActive(false);
    }
    bool loaded = false;
    // Both conditions must be met: a scene that loads quickly still waits for the counter, and a
    // full counter still waits for the scene.
    while (!loaded || percentage < 100) {
        loaded = asyncOperation && asyncOperation->isDone;
        // Game time stops as soon as the scene is ready, so that nothing in it runs on behind the
        // screen.
        if (loaded && Time::Scale() != 0) Time::SetScale(0);
        if (percentage < 100) {
            // A normal step adds 1, so the 100 steps of 0.05 s take about 5 s. While a chapter
            // loads, a step adds 0.01 and one percent takes about 5 s. The cap keeps the fill at 1
            // or below.
            percentage = std::min(100.0f, percentage + (isLoadingDLC ? 0.01f : 1));
            if (PercentageProgress) PercentageProgress->text = fmt::format("{}%", static_cast<int>(percentage));
            if (progressFill) progressFill->fill = percentage / 100;
        }
        // Real seconds are needed, because a wait in game time would not end while the time scale
        // is 0.
        co_yield RealSeconds(0.05f);
        // At normal speed the load begins after 20 steps, about 1 s in. The test for an existing
        // operation keeps later turns from starting a second load.
        if (!isLoadingDLC && percentage >= 20 && !asyncOperation)
            asyncOperation = Scenes::LoadAsync(Constant::SCENE::GAME_PLAYEpisode4);
    }
    Time::SetScale(0);
    if (ProgressBoundary) ProgressBoundary->SetActive(false);
    if (PercentageProgress) PercentageProgress->object->SetActive(false);
    co_yield RealSeconds(3);
    if (Continue) Continue->SetActive(true);
}

void LoadingScreen::OnContinuePressed() {
    // Time has to run again first: DestroyLater waits in game seconds and would not finish at
    // scale 0.
    Time::SetScale(1);
    if (asyncOperation) asyncOperation->allowActivation = true;
    if (GameManager::Instance && GameManager::Instance->startTask) GameManager::Instance->startTask->StartTaskRoutine();
    PlayClick();
    Constant::LogDesignEvent("ObjectiveScreen:PlayTap");
    // Counts this play for the first two robbers. LevelSpawner reads the first robber's count to
    // decide on traps and locks at the entrances the player used.
    if (const GameManager* hub = GameManager::Instance.Pointer())
        for (int i = 0; i < 2 && i < hub->enemyAI.Count(); ++i)
            if (hub->enemyAI[i]) hub->enemyAI[i]->IncreaseLevelPlayIterations();
    // Hidden at once, so that a second press in the half second before the screen goes cannot
    // count another play.
    if (Continue) Continue->SetActive(false);
    Run(DestroyLater());
}

Routine LoadingScreen::DestroyLater() {
    co_yield Seconds(0.5f);
    Destroy(object);
}

// `slot` counts from 0, as in itemsToBuy. An empty slot, an index out of range or a missing store
// ends the call after the click sound.
void LoadingScreen::BuyBtnEvent(int slot) {
    PlayClick();
    if (!itemsToBuy.HasIndex(slot) || itemsToBuy[slot] == ItemName::NONE || !StoreMenu::Instance) return;
    const std::string name(EnumName(itemsToBuy[slot]));
    // The store reports success through this reference; starting at false makes a purchase that
    // leaves it alone count as failed.
    bool bought = false;
    StoreMenu::Instance->PurchaseItemForStock(itemsToBuy[slot], bought);
    if (!bought) {
        Constant::LogDesignEvent("ObjectiveScreen:NotEnoughCoins:" + name);
        return;
    }
    Constant::LogDesignEvent("ObjectiveScreen:ItemPurchase:" + name);
    if (buyButtons.HasIndex(slot) && buyButtons[slot]) buyButtons[slot]->SetActive(false);
    RefreshBalances();
    // Checked after the bought item's button is hidden, so the panel closes with the last offer.
    // With slots 1 and 3 on offer, buying 1 keeps it open and buying 3 then closes it.
    const bool anyLeft =
        std::ranges::any_of(buyButtons, [](const auto& button) { return button && button->IsActive(); });
    if (BottomItemPanel) BottomItemPanel->SetActive(anyLeft);
}

void LoadingScreen::RADFORCOINS() {
    CoinRewardTap = true;
    StarRewardTap = false;  // the event names the offer tapped last
    Constant::LogDesignEvent("ObjectiveScreenBoosters:Tap:Coins");
    ShowOffer(true);
}

void LoadingScreen::RADFORSTARS() {
    StarRewardTap = true;
    // The two flags exclude each other and are set before the offer is shown, since the advert
    // callbacks choose their log event by them.
    CoinRewardTap = false;
    Constant::LogDesignEvent("ObjectiveScreenBoosters:Tap:Stars");
    ShowOffer(false);
}

void LoadingScreen::ShowOffer(bool coins) {
    const Ref<GameObject> button = coins ? CoinsButton : StarButton;
    if (button && buttonclicksound)
        if (const auto source = button->Get<AudioSource>()) source->PlayOneShot(buttonclicksound);
    // Before the first-time tutorial is over, only the coins offer pays, once, without an advert.
    if (!PreferenceManager::IsObjectiveTutorialCleared.Get()) {
        // A tap on the stars leaves the tutorial open, so the free coins can still be claimed.
        if (!coins) return;
        Constant::LogDesignEvent("ObjectiveScreenBoosters:CoinsTutorial:Step2");
        PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() + kCoins);
        Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, kCoins, "Tutorial", "ObjectiveScreen");
        RefreshBalances();
        ShowToast(fmt::format("{} Coins Added.", kCoins));
        ShowReceived(CoinsButton);
        if (const auto animator = CoinsButton ? CoinsButton->Get<Animator>() : nullptr) animator->SetEnabled(false);
        if (const auto lesson = object->GetInChildren<ObjectiveTutorialHandler>(Inactive::Include))
            lesson->SetActiveTrue();
        // Stored so that the gift is paid once; from the next tap on, this button leads to an
        // advert.
        PreferenceManager::IsObjectiveTutorialCleared.Set(true);
        return;
    }
    if (!AdsManager::Instance) return;
    // Only the first callback pays. Which reward it pays is fixed here by `coins`, not by the tap
    // flags, so a later tap on the other offer changes the logged name but not the payment.
    AdsManager::Instance->ShowRewardedVideo(
        {this, coins ? &LoadingScreen::RewardAfterRadTestButton : &LoadingScreen::RewardStarsAfterRadTestButton},
        {this, &LoadingScreen::OnAdNotShown}, {this, &LoadingScreen::OnAdShown}, true);
}

// Relies on the button's last child being the received state. Of three children, 0 and 1 are
// hidden and 2 is shown; a button without children is left alone.
void LoadingScreen::ShowReceived(Ref<GameObject> button) {
    if (!button || button->transform->ChildCount() == 0) return;
    const int last = button->transform->ChildCount() - 1;
    for (int i = 0; i < last; ++i) button->transform->Child(i)->object->SetActive(false);
    button->transform->Child(last)->object->SetActive(true);
}

void LoadingScreen::RewardAfterRadTestButton() {
    Constant::LogDesignEvent("ObjectiveScreenBoosters:Rewarded:Coins");
    PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() + kCoins);
    Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, kCoins, Constant::RewardedVid,
                               Constant::RewardedVid);
    RefreshBalances();
    // The button is switched off after paying, so this offer pays once on this screen.
    if (CoinsButton)
        if (const auto tap = CoinsButton->Get<Button>()) tap->interactable = false;
    ShowToast(fmt::format("{} Coins Added.", kCoins));
    CoinRewardTap = false;
    ShowReceived(CoinsButton);
    // The advert just watched is used up, so another is requested for the remaining offer unless
    // one is ready.
    if (AdsManager::Instance && !AdsManager::Instance->IsRewardedAdReady()) AdsManager::Instance->LoadRewardedVideo();
}

// The counterpart of the coin reward, with its own balance, currency name and button; the steps
// should stay alike in both.
void LoadingScreen::RewardStarsAfterRadTestButton() {
    Constant::LogDesignEvent("ObjectiveScreenBoosters:Rewarded:Stars");
    PreferenceManager::CurrentStarsBalance.Add(kStars);
    Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency_Star, kStars, Constant::RewardedVid,
                               Constant::RewardedVid);
    RefreshBalances();
    if (StarButton)
        if (const auto tap = StarButton->Get<Button>()) tap->interactable = false;
    ShowToast(fmt::format("{} Stars Added.", kStars));
    StarRewardTap = false;
    ShowReceived(StarButton);
    if (AdsManager::Instance && !AdsManager::Instance->IsRewardedAdReady()) AdsManager::Instance->LoadRewardedVideo();
}

// With neither flag set nothing is logged, which is the state after a reward was paid.
void LoadingScreen::OnAdShown() {
    if (CoinRewardTap)
        Constant::LogDesignEvent("ObjectiveScreenBoosters:rAdShow:Coins");
    else if (StarRewardTap)
        Constant::LogDesignEvent("ObjectiveScreenBoosters:rAdShow:Stars");
}

void LoadingScreen::OnAdNotShown() {
    if (CoinRewardTap)
        Constant::LogDesignEvent("ObjectiveScreenBoosters:rAdNotAvailable:Coins");
    else if (StarRewardTap)
        Constant::LogDesignEvent("ObjectiveScreenBoosters:rAdNotAvailable:Stars");
    // Asks for a video for the next tap. Nothing was paid, so the button stays usable and the tap
    // flag stays set.
    if (AdsManager::Instance) AdsManager::Instance->LoadRewardedVideo();
}

COMPONENT(LoadingScreen, Component,
          FIELDS(isFake, objectiveText, typingDuration, CoinsCount, StarsCount, RecommendedItem, BottomItemPanel,
                 itemsforSlot1, itemsforSlot2, itemsforSlot3, itemsforSlot4, itemsToBuy, slotImages, priceTexts,
                 buyButtons, CoinsButton, StarButton, InfinityEnergy, PercentageProgress, ProgressBoundary, Continue,
                 buttonclicksound, otherClip, progressFill),
          ACTIONS(BuyBtnEvent, RADFORCOINS, RADFORSTARS, OnContinuePressed));

}  // namespace Vantrel_5
