/*
 * Keeps the player's coins, gems and trophies in the preferences. Coins and gems also have a copy
 * in memory, and their increase and decrease methods go through Book, which reports the change,
 * stores it and returns the new balance for that copy. Each OnLoad fills the copy before it grants
 * a starting amount, because Book counts from the copy and not from the stored number.
 */
#include "party/shell/currency/currency.hpp"

#include "party/characters/store/gems_animation_manager.hpp"
#include "party/shell/currency/counter_animation.hpp"
#include "services/services.hpp"

namespace {

constexpr int kStartingCoins = 2000, kStartingGems = 5;

// Reports and stores a change of either sign, and returns the new balance.
int Book(const StoredCount& stored, int balance, int change, CurrencyType currency, CurrencyPlacement placement) {
    // The amount goes out without its sign and the flow gives the direction: a change of -500 is a
    // Sink of 500.
    GAHandler::LogResourceEvent(change > 0 ? ResourceFlow::Source : ResourceFlow::Sink, EnumName(currency),
                                std::abs(change), EnumName(placement), EnumName(currency));
    // The caller's balance replaces the stored one before the change is added, so the copy in
    // memory wins if the two differ: 2000 and -500 leave 1500.
    stored.Set(balance);
    stored.Add(change);
    return stored.Get();
}

}  // namespace

void Currency::OnLoad() {
    Value = PreferenceHandler::Currency.Get();
    // The first-run tutorial has the player buy a character, so until then there must be enough.
    const bool tutorialNeedsCoins = PreferenceHandler::BuyCharacterTutorial.Get() == 0 && Value < kStartingCoins;
    // The grant is added to what is there: 300 coins with the tutorial still open become 2300, not
    // 2000.
    if (tutorialNeedsCoins || !PreferenceHandler::Currency.Exists())
        IncreaseCoins(kStartingCoins, CurrencyPlacement::DefaultCurrency);
}

void Currency::IncreaseCoins(int amount, CurrencyPlacement placement, Ref<Transform> target) {
    if (amount <= 0) return;
    Value = Book(PreferenceHandler::Currency, Value, amount, CurrencyType::Coins, placement);
    if (target) CoinsAnimationManger::AnimateCoins(amount, target->Position());
}

void Currency::DecreaseCoins(int amount, CurrencyPlacement placement, Ref<Transform> target) {
    // A price above the balance is refused without telling the caller, who must compare with
    // GetValue first.
    if (amount <= 0 || amount > Value) return;
    Value = Book(PreferenceHandler::Currency, Value, -amount, CurrencyType::Coins, placement);
    if (target) CoinsAnimationManger::DeductCoinsAnimation(amount, target);
}

void Gems::OnLoad() {
    GemsValue = PreferenceHandler::Gems.Get();
    if (!PreferenceHandler::Gems.Exists()) IncreaseGems(kStartingGems, CurrencyPlacement::DefaultCurrency);
}

// Sets memory and storage together, without the analytics event that Book sends.
void Gems::SetGemsValue(int value) { PreferenceHandler::Gems.Set(GemsValue = value); }

void Gems::IncreaseGems(int amount, CurrencyPlacement placement, Ref<Transform> target) {
    if (amount <= 0) return;
    GemsValue = Book(PreferenceHandler::Gems, GemsValue, amount, CurrencyType::Gems, placement);
    if (target) GemsAnimationManager::AnimateGems(amount, target->Position());
}

void Gems::DecreaseGems(int amount, CurrencyPlacement placement, Ref<Transform> target) {
    if (amount <= 0 || amount > GemsValue) return;
    GemsValue = Book(PreferenceHandler::Gems, GemsValue, -amount, CurrencyType::Gems, placement);
    if (target) GemsAnimationManager::DeductGemAnimation(amount, target);
}

int PlayerTrophyData::GetPlayerTrophies() const { return PreferenceHandler::PlayerTrophies.Get(); }
void PlayerTrophyData::SetPlayerTrophies(int amount) { PreferenceHandler::PlayerTrophies.Add(amount); }

ASSET(Currency, Asset);
ASSET(Gems, Asset);
ASSET(CurrencyRewards, Asset, FIELDS(WatchAdsFreeReward));
ASSET(PlayerTrophyData, Asset);
