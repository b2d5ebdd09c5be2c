/*
 * Deals the gift boxes, reveals what the player turns over and pays it out. MainMenu decides when
 * the box is offered and shows its panel; enabling MysteryBoxHandler covers the boxes and deals
 * their contents. A tapped MysteryBoxAssigning reports its find to the handler, which opens the
 * claim panel once the fixed number is turned. Payment waits for a rewarded advert or the
 * no-thanks button, and both end in Credit, where credited_ allows one payment per deal. After the
 * confetti the handler resets and deactivates itself, so the next enabling deals afresh.
 */
#include "career/frontend/mystery_box.hpp"

#include "career/frontend/episodes.hpp"
#include "career/frontend/menu_helpers.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

namespace {

constexpr float kFlipSeconds = 0.18f;  // each half of the turn

// True once a whole day has elapsed, not when the calendar date turns: from 23:00 to 01:00 is
// still false.
bool IsDateChanged(const std::string& stored) {
    return Calendar::Now() - Constant::ConverStringToDateTime(stored) >= DateTime::kDay;
}

// Coins and stars go to their balances; everything else is added to the stock of items.
void Pay(ItemName item, int amount) {
    switch (item) {
        case ItemName::COINS:
            Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, static_cast<float>(amount),
                                       "MysteryBox", "MysteryBox");
            PreferenceManager::SetCurrentBalance(PreferenceManager::GetCurrentBalance() + amount);
            break;
        case ItemName::STARS:
            Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency_Star, static_cast<float>(amount),
                                       "MysteryBox", "MysteryBox");
            PreferenceManager::CurrentStarsBalance.Set(PreferenceManager::CurrentStarsBalance.Get() + amount);
            break;
        // Energy is stocked as drinks, so the item is renamed before it falls through to the stock
        // update.
        case ItemName::ENERGY: item = ItemName::ENERGY_DRINK; [[fallthrough]];
        default: PreferenceManager::SetItemCountInStock(item, PreferenceManager::GetItemCount(item) + amount);
    }
}

// An index beyond the list is ignored, so the label lists may be shorter than the list of finds.
void ShowAt(const List<Ref<GameObject>>& list, int index, bool shown) {
    if (list.HasIndex(index)) menu::Show(list[index], shown);
}

}  // namespace

// The career menu's side of the box: when it is offered, and how it opens.

void MainMenu::CheckForMysteryBox() {
    // "Now" stands for no date stored yet; it is replaced by the current time so that the test
    // below has a real date to read.
    if (PreferenceManager::GetMysteryBoxDateTime().find("Now") != std::string::npos)
        PreferenceManager::SetMysteryBoxDataTime(Constant::ConvertDateTimeToString(Calendar::Now()));
    if (IsDateChanged(PreferenceManager::GetMysteryBoxDateTime())) PreferenceManager::SetMysteryBoxOpenedCount(0);
    Constant::LogDesignEvent(PreferenceManager::GetMysteryBoxOpenedCount() != 0 ? "Menu:MysteryBoxButton:rAd:Show"
                                                                                : "Menu:MysteryBoxButton:Free:Show");
    // Must follow the test above: stamped earlier, the elapsed time would be about zero and the
    // count would not be reset.
    PreferenceManager::SetMysteryBoxDataTime(Constant::ConvertDateTimeToString(Calendar::Now()));
    menu::Show(MysteryBoxBtnWithAd, true);
    // The first visit's boxes stay free until their deal has paid, so that a program ended before the claim offers
    // them again.
    if (PreferenceManager::IsFirstTimeMysteryBoxShowing()) Invoke(&MainMenu::ShowMysteryBox, 0.5f);
}

void MainMenu::ShowMysteryBoxWithAd() {
    Constant::LogDesignEvent("Menu:MysteryBox:rAd:Tap");
    // Set before the advert so that EnableMysteryBox does not log this opening as a free tap.
    isMysteryBoxShowOnRad = true;
    menu::ShowAdvert({this, &MainMenu::ShowMysteryBox});
}

void MainMenu::ShowMysteryBox() { menu::Show(mysteryAnimationObject, true); }

void MainMenu::EnableMysteryBox() {
    if (!isMysteryBoxShowOnRad) Constant::LogDesignEvent("Menu:MysteryBox:Free:Tap");
    Constant::LogDesignEvent("Menu:MysteryBox:Boxes:Show");
    // The opening is counted when the boxes appear, not when their contents are claimed.
    PreferenceManager::SetMysteryBoxOpenedCount(PreferenceManager::GetMysteryBoxOpenedCount() + 1);
    menu::Show(mainCanvas, false);
    menu::Show(MysteryBoxCamera, true);
    menu::Show(MysteryBoxPanel, true);
    menu::Show(MysteryBoxBtn, false);
    menu::Show(MysteryBoxBtnWithAd, false);
}

// Also true during the half second in which the first visit's box is scheduled but nothing is
// visible yet.
bool MainMenu::MysteryBoxOnShow() const {
    return IsInvoking(&MainMenu::ShowMysteryBox) || menu::Shown(mysteryAnimationObject) || menu::Shown(MysteryBoxPanel);
}

void MainMenu::openPiggyBank() { Constant::LogDesignEvent("PiggyBank:Tap"); }
void MainMenu::closePiggyBank() { Constant::LogDesignEvent("PiggyBank:Close"); }

void MysteryBoxAssigning::OnCreate() {
    instance = this;
    // The handler may sit on an object that is still hidden, so inactive ones are searched too.
    mysteryBoxHandler = Find<MysteryBoxHandler>(Inactive::Include);
}

// Deals into `box`, not into the object it is called on. Only the indices are kept, and
// On_Button_Flip reads the entry through them later, so the lists must not change in between.
// Every entry needs at least one quantity.
void MysteryBoxAssigning::ItemOrCurrencyAssigningHandle(MysteryBoxItem kind, Ref<MysteryBoxAssigning> box) {
    const bool item = kind == MysteryBoxItem::ITEMS;
    // Energy is unlimited, so the energy drinks (entry 1) are never dealt.
    box->ItemOrCurrencyIndex = item ? Random::Range(0, box->itemsforMysteryBox.Count()) : Random::Range(0, 2) * 2;
    const MysteryBoxObjects& entry =
        (item ? box->itemsforMysteryBox : box->currencyforMysteryBox)[box->ItemOrCurrencyIndex];
    box->quantityindex = Random::Range(0, entry.quantity.Count());
    if (box->ItemImage) box->ItemImage->sprite = entry.ItemImage;
    box->CheckIsItemAssigning = item;
    box->CheckIsCurrencyAssigning = !item;
}

// Dealing sets exactly one of the two flags, and turning clears both, so together they also mean
// that the box is still covered. A second tap therefore reports nothing.
void MysteryBoxAssigning::On_Button_Flip() {
    if (!CheckIsItemAssigning && !CheckIsCurrencyAssigning) return;  // turned already
    if (flipSound) flipSound->Play();
    Turn();
    const bool item = CheckIsItemAssigning;
    const MysteryBoxObjects& entry = (item ? itemsforMysteryBox : currencyforMysteryBox)[ItemOrCurrencyIndex];
    const GetClickedOBjects found{entry.itemName, entry.quantity[quantityindex],
                                  item ? MysteryBoxItem::ITEMS : MysteryBoxItem::CURRENCY, entry.ITemName,
                                  entry.ItemImage};
    if (item) Constant::LogDesignEvent(fmt::format("Menu:MysteryBox:ItemRevealed:{}", EnumName(entry.itemName)));
    CheckIsItemAssigning = CheckIsCurrencyAssigning = false;
    if (amount) amount->text = found.Label();
    if (const auto button = Get<Button>()) button->interactable = false;
    // Comes last because it may open the claim panel at once; by then this box's own state is
    // settled.
    mysteryBoxHandler->Turned(found);
}

// The box turns edgewise, drops its lid out of sight, and comes round showing what it held.
void MysteryBoxAssigning::Turn() {
    // Both halves last 0.36 seconds together. Running in real time, the turn also finishes while
    // game time is stopped.
    Tween::Sequence(this)
        .Then(Tween::LocalRotation(transform, {0, 90, 0}, kFlipSeconds).Ease(Ease::InQuad))
        .Call(this, [this] { menu::Show(lid, false); })
        .Then(Tween::LocalRotation(transform, {0, 0, 0}, kFlipSeconds).Ease(Ease::OutBack))
        .RealTime();
}

void MysteryBoxAssigning::Cover() {
    // A turn still running would go on rotating the box and could hide the lid again after it is
    // restored below.
    Tween::Kill(transform);
    transform->SetLocalEulerAngles({0, 0, 0});
    menu::Show(lid, true);
    if (amount) amount->text = "";
    if (const auto button = Get<Button>()) button->interactable = true;
}

COMPONENT(MysteryBoxAssigning, Component,
          FIELDS(itemsforMysteryBox, currencyforMysteryBox, ItemImage, amount, lid, flipSound),
          ACTIONS(On_Button_Flip));

void MysteryBoxHandler::OnEnable() {
    Constant::LogDesignEvent("MysteryBox:Show");
    menu::LoadAdvert();
    // Opens the new deal for its one payment.
    credited_ = false;
    for (const auto& button : Images) {
        const auto box = button->Get<MysteryBoxAssigning>();
        if (!box) continue;
        box->Cover();
        // An even chance between item and currency, until three items have been counted; from then
        // on the box gets currency.
        const bool currency = Random::Range(0, 2) == 1 || ItemsAssignedCount == 3;
        if (!currency) ItemsAssignedCount += 1;
        box->ItemOrCurrencyAssigningHandle(currency ? MysteryBoxItem::CURRENCY : MysteryBoxItem::ITEMS, box);
    }
}

// Names are written plural, and one of a thing drops the plural ending.
std::string GetClickedOBjects::Label() const {
    // Works on a copy, so the stored name stays plural. "Batteries" becomes "1 Battery", "Coins"
    // becomes "1 Coin", and a name like "Glass" is left whole. The "ies" ending is tested first,
    // or the first example would end as "Batterie".
    std::string one = Item_Name;
    if (quantity == 1) {
        if (one.ends_with("ies"))
            one.replace(one.size() - 3, 3, "y");
        else if (one.ends_with('s') && !one.ends_with("ss"))
            one.pop_back();
    }
    return fmt::format("{} {}", quantity, one);
}

void MysteryBoxHandler::Turned(const GetClickedOBjects& found) {
    getClickedObj.Add(found);
    Constant::BUTTONPRESSEDINBOXCOUNT += 1;
    // Equality makes the panel open on the tap that reaches the number, and not on a later one.
    if (Constant::BUTTONPRESSEDINBOXCOUNT == BUTTONPRESSEDFIXEDCOUNT) ShowClaimPanel();
}

void MysteryBoxHandler::ShowClaimPanel() {
    Constant::LogDesignEvent("Menu:MysteryBox:ClaimPanel:Show");
    // Locks the boxes left unturned, so nothing can join the finds once they are listed.
    for (const auto& button : Images) button->interactable = false;
    for (int j = 0; j < getClickedObj.Count(); ++j) {
        const GetClickedOBjects& found = getClickedObj[j];
        if (SelectedItem.HasIndex(j)) SelectedItem[j]->sprite = found.ItemImage;
        if (ShowItem_name.HasIndex(j)) ShowItem_name[j]->text = found.Label();
    }
    OfferMultiplier();
    Run(OpenOverlayLater());
}

Routine MysteryBoxHandler::OpenOverlayLater() {
    // Leaves the last box time to finish its turn before the overlay covers it.
    co_yield RealSeconds(1.5f);
    menu::Show(OverlayMysteryPanel, true);
    Constant::BUTTONPRESSEDINBOXCOUNT = 0;
}

void MysteryBoxHandler::OfferMultiplier() {
    // The list's order matters: index 0 is logged as 2X and index 1 as 3X. It must hold at least
    // one button.
    buttonnumber = Random::Range(0, RAdReward_TwoX_ThreeXBtn.Count());
    menu::Show(RAdReward_TwoX_ThreeXBtn[buttonnumber], true);
    Constant::LogDesignEvent(fmt::format("MysteryBox:ClaimPanel:{}X_Multiplier:Show", buttonnumber + 2));
    Invoke(&MysteryBoxHandler::ShowNoThanks, 5);
}

void MysteryBoxHandler::ShowNoThanks() {
    Constant::LogDesignEvent("MysteryBox:ClaimPanel:NoThanks:Show");
    menu::Show(NoThanks, true);
}

// The multiplier is stored in the reward callback alone, so an advert that is not given leaves the
// deal unpaid and still open to another tap or to no thanks.
void MysteryBoxHandler::TwoX_ThreeXRAD(int multiplier) {
    if (credited_) return;
    Constant::LogDesignEvent(fmt::format("MysteryBox:ClaimPanel:{}X_Multiplier:Tap", multiplier));
    menu::ShowAdvert(
        {this,
         [this, multiplier] {
             multipliervalue = multiplier;
             Credit();
         }},
        {this,
         [multiplier] {
             Constant::LogDesignEvent(fmt::format("MysteryBox:ClaimPanel:{}X_Multiplier:rAdNotAvailable", multiplier));
         }},
        {this, [multiplier] {
             Constant::LogDesignEvent(fmt::format("MysteryBox:ClaimPanel:{}X_Multiplier:rAdShow", multiplier));
         }});
}

void MysteryBoxHandler::No_Thanks() {
    if (credited_) return;
    // Set explicitly, as a multiplier from an earlier deal may still be stored.
    multipliervalue = 1;
    Constant::LogDesignEvent("MysteryBox:RewardPanel:NoThanks:Tap");
    Credit();
}

void MysteryBoxHandler::Credit() {
    // One payment a deal: the no-thanks button comes no more, and a tap during the confetti pays nothing again.
    if (credited_) return;
    credited_ = true;
    PreferenceManager::SetFirstTimeMysteryBoxShowing(false);
    // An advert can pay within the five seconds before the no-thanks button is due; the pending
    // call would then bring it up over the confetti.
    CancelInvoke(&MysteryBoxHandler::ShowNoThanks);
    const int m = multipliervalue;
    for (int j = 0; j < getClickedObj.Count(); ++j) {
        const GetClickedOBjects& found = getClickedObj[j];
        Constant::LogDesignEvent(
            fmt::format("MysteryBox:ClaimPanel:RewardReceived:{}:{}", EnumName(found.name), found.quantity * m));
        // A find of 25 coins with a multiplier of 3 pays 75, and the matching label at the find's
        // position is shown below.
        Pay(found.name, found.quantity * m);
        if (found.name == ItemName::COINS) {
            ShowAt(CoinsReward25Text, j, m == 1);
            ShowAt(CoinsReward50Text, j, m == 2);
            ShowAt(CoinsReward75Text, j, m == 3);
        } else {
            ShowAt(Reward2XText, j, m == 2);
            ShowAt(Reward3XText, j, m == 3);
        }
    }
    if (MainMenu::Instance) MainMenu::Instance->updateCoinsValue();
    for (const auto& button : RAdReward_TwoX_ThreeXBtn) menu::Show(button, false);
    menu::Show(NoThanks, false);
    menu::Show(Confettis, true);
    Run(CloseAfterConfetti());
}

Routine MysteryBoxHandler::CloseAfterConfetti() {
    co_yield Seconds(4);
    menu::Show(OverlayMysteryPanel, false);
    Constant::LogDesignEvent("MysteryBox:ClaimPanel:Close");
    if (const auto menu = MainMenu::Instance) {
        // The local variable does not hide the namespace of the same name: before :: the language
        // looks up only namespaces and types.
        menu::Show(menu->mainCanvas, true);
        menu::Show(menu->MysteryBoxBtnWithAd, true);  // the boxes are offered again, for an advert
    }
    // Must be the last step, since it deactivates the object this routine runs on.
    ResetPanel();
}

void MysteryBoxHandler::ResetPanel() {
    for (const auto& button : Images)
        if (const auto box = button->Get<MysteryBoxAssigning>()) box->Cover();
    for (const auto* labels :
         {&Reward2XText, &Reward3XText, &CoinsReward25Text, &CoinsReward50Text, &CoinsReward75Text})
        for (const auto& label : *labels) menu::Show(label, false);
    menu::Show(Confettis, false);
    getClickedObj.clear();
    Constant::BUTTONPRESSEDINBOXCOUNT = 0;
    Constant::LogDesignEvent("MysteryBox:Close");
    object->SetActive(false);
}

COMPONENT(MysteryBoxHandler, Component,
          FIELDS(Images, BUTTONPRESSEDFIXEDCOUNT, OverlayMysteryPanel, NoThanks, Confettis, SelectedItem, ShowItem_name,
                 RAdReward_TwoX_ThreeXBtn, Reward2XText, Reward3XText, CoinsReward25Text, CoinsReward50Text,
                 CoinsReward75Text),
          ACTIONS(TwoX_ThreeXRAD, No_Thanks));
