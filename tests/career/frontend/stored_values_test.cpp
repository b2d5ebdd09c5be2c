#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/outside/local.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/queries.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/career.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

namespace Preferences = engine::Preferences;

// Every number the player can see right now, with its sign.
List<long long> ShownNumbers() {
    List<long long> numbers;
    static const std::regex number(R"(-?\d+)");
    for (const std::string& text : ui::Texts())
        for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
             ++match)
            numbers.Add(std::stoll(match->str().substr(0, 12)));
    return numbers;
}

void ExpectNothingAbsurdShown(const std::string& row) {
    for (const long long shown : ShownNumbers()) {
        EXPECT_GE(shown, 0) << row;
        EXPECT_LE(shown, PreferenceManager::kMostCoins) << row;
    }
}

// Values that no run of this game writes, as another program or a damaged disk may leave them, and what the career
// menu makes of each: the wallet, the piggy bank and the day's gift read within their ranges.
TEST(CareerStoredValues, GarbageInTheStoreShowsAndPaysWithinItsRange) {
    const struct {
        const char* key;
        int stored;
        const char* opens;  // a control that shows the value, or nothing for the wallet
        const char* shown;
    } rows[] = {
        {"CURRENTBALANCE", -1000000, nullptr, "/Menu/Wallet/Coins/Label=0"},
        {"CURRENTBALANCE", 2147483000, nullptr, "/Menu/Wallet/Coins/Label=999999999"},
        {"CURRENTSTARSBALANCE", -5, nullptr, "/Menu/Wallet/Stars/Label=0"},
        {"CURRENTSTARSBALANCE", INT_MAX, nullptr, "/Menu/Wallet/Stars/Label=999999999"},
        {"PIGGYBANKCOINS", 99999999, "PiggyButton", "2500 Coins"},
        {"PIGGYBANKCOINS", -40, "PiggyButton", "0 Coins"},
        {"AD_COUNT", 7, "PiggyButton", "Watch 2 Video ADs"},
        {"DailyRewardIndex", -3, "DailyGiftsButton", "Day 1"},
        {"DailyRewardIndex", 2000000000, "DailyGiftsButton", "Day 1"},
    };
    for (const auto& row : rows) {
        const std::string name = fmt::format("{} = {}", row.key, row.stored);
        TemporaryFolder data;
        PlayEarlierRun({.dataFolder = data.Path()}, [&](Driver& game) {
            career::MarkFirstRunDone();
            PreferenceManager::PiggyBankCoins.Set(30);
            Preferences::SetInt(row.key, row.stored);
            career::OpenMenu(game);
            career::DismissMenuOffers(game);
            game.Step(1.5f);
            if (row.opens) {
                game.TapWhenReady(row.opens);
                if (game.CanTap("GotIt")) game.Tap("GotIt");
                game.Step(1);
            }
            const std::string shown = row.shown;
            if (const auto equals = shown.find('='); equals != std::string::npos)
                EXPECT_EQ(game.ObjectAt(shown.substr(0, equals))->Get<Text>()->text, shown.substr(equals + 1)) << name;
            else
                EXPECT_TRUE(std::ranges::any_of(ui::Texts(), [&](const std::string& text) {
                    return text.substr(0, text.find_last_not_of(' ') + 1) == shown;
                })) << name;
            ExpectNothingAbsurdShown(name);
        });
    }
}

TEST(CareerStoredValues, APaymentOnAFullWalletShowsWhatWasPaid) {
    Driver game;
    Preferences::SetInt("CURRENTBALANCE", 2147483000);
    career::OpenMenu(game);
    career::DismissMenuOffers(game);
    outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
    game.Step(2);  // the advert loads
    game.TapWhenReady("FreeCoinsButton");
    game.TapWhenReady("FreeCoins/Panel/Body/ButtonRow/Watch");
    ASSERT_TRUE(game.StepUntil([] { return PreferenceManager::getFreeCoinsReceived(); }, 8));
    EXPECT_EQ(PreferenceManager::GetCurrentBalance(), PreferenceManager::kMostCoins);
    EXPECT_EQ(game.ObjectAt("/Menu/Wallet/Coins/Label")->Get<Text>()->text,
              std::to_string(PreferenceManager::GetCurrentBalance()));
    PreferenceManager::SetCurrentBalance(-20);
    EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 0) << "a price taken below zero stops there";
}

}  // namespace
