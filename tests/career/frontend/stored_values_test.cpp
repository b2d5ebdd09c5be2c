/*
 * Puts garbage into the stored preferences and checks that the career starts, plays and shows
 * numbers within their range. Each row gets a folder and a run of its own: sound values go in
 * first, the garbage over them, and only then does the game open the part that reads it.
 * Afterwards the numbers on screen are scanned and the balances outside the damaged value compared
 * with what was set. The last test pays into a wallet that is already full.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/outside/local.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/queries.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/career.hpp"
#include "tests/players/teaser.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

namespace Preferences = engine::Preferences;

// Every number the player can see right now, with its sign.
List<long long> ShownNumbers() {
    // A hyphen right before a digit is read as a minus sign, so a text like "3-4" gives 3 and -4.
    List<long long> numbers;
    // Static, so the pattern is compiled once and not again for every row.
    static const std::regex number(R"(-?\d+)");
    // Each match is cut to 12 characters so that stoll cannot overflow. The cut hides nothing:
    // twenty nines become 999999999999, still far above the most coins a wallet shows, 999999999.
    for (const std::string& text : ui::Texts())
        for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
             ++match)
            numbers.Add(std::stoll(match->str().substr(0, 12)));
    return numbers;
}

// Looks at every number on screen and not only the damaged one, since a bad value may come out in
// another label. The row's name goes into the message, as many rows share these checks.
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
        // With an equals sign it is a label's path and its exact text. Without one it is a whole
        // text that must stand somewhere on screen, such as "2500 Coins" for a piggy bank stored
        // with 99999999.
        const char* shown;
    } rows[] = {
        {"CURRENTBALANCE", -1000000, nullptr, "/Menu/Wallet/Coins/Label=0"},
        {"CURRENTBALANCE", 2147483000, nullptr, "/Menu/Wallet/Coins/Label=999999999"},
        {"CURRENTSTARSBALANCE", -5, nullptr, "/Menu/Wallet/Stars/Label=0"},
        {"CURRENTSTARSBALANCE", INT_MAX, nullptr, "/Menu/Wallet/Stars/Label=999999999"},
        {"PIGGYBANKCOINS", 99999999, "PiggyButton", "2500 Coins"},
        {"PIGGYBANKCOINS", -40, "PiggyButton", "0 Coins"},
        {"AD_COUNT", 7, "PiggyButton", "Watch 2 videos"},
        {"DailyRewardIndex", -3, "DailyGiftsButton", "Day 1"},
        {"DailyRewardIndex", 2000000000, "DailyGiftsButton", "Day 1"},
    };
    for (const auto& row : rows) {
        const std::string name = fmt::format("{} = {}", row.key, row.stored);
        // A new folder for each row, so that no garbage is left over for the next.
        TemporaryFolder data;
        PlayEarlierRun({.dataFolder = data.Path()}, [&](Driver& game) {
            career::MarkFirstRunDone();
            // Gives the piggy bank a sound content for the rows about other values. It comes
            // before the garbage, so the rows for PIGGYBANKCOINS overwrite it.
            PreferenceManager::PiggyBankCoins.Set(30);
            // Written past the game's own setters, which might bring the value into range, and
            // before the menu opens and reads it.
            Preferences::SetInt(row.key, row.stored);
            career::OpenMenu(game);
            career::DismissMenuOffers(game);
            game.Step(1.5f);
            if (row.opens) {
                game.TapWhenReady(row.opens);
                // This button comes up only at times, so it is tapped if it is there and not
                // waited for.
                if (game.CanTap("GotIt")) game.Tap("GotIt");
                game.Step(1);
            }
            const std::string shown = row.shown;
            if (const auto equals = shown.find('='); equals != std::string::npos)
                EXPECT_EQ(game.ObjectAt(shown.substr(0, equals))->Get<Text>()->text, shown.substr(equals + 1)) << name;
            else
                EXPECT_TRUE(std::ranges::any_of(ui::Texts(), [&](const std::string& text) {
                    // Trailing spaces do not count. For a text of spaces alone, find_last_not_of
                    // gives npos, and npos + 1 wraps to 0, which leaves an empty string.
                    return text.substr(0, text.find_last_not_of(' ') + 1) == shown;
                })) << name;
            ExpectNothingAbsurdShown(name);
        });
    }
}

// Garbage of every shape in one stored value at a time: a number where text belongs, text where a number belongs,
// records that do not parse or hold impossible entries. The career starts and plays the part that reads the value,
// with no fault and no absurd number on screen, and the balances and the progress outside that value stay as they were.
struct Garbage {
    // The stored key that is damaged. The checks on balances and progress leave out whichever one
    // this names.
    const char* key;
    const char* kind;  // int, float or text
    // Written as text for all three kinds and turned into a number when it is stored, so an int or
    // float row must hold something that stoi or stof can read.
    const char* value;
    const char* opens = nullptr;  // what the menu row taps to show the value
};

// The part of the career to play after the damage, chosen so that it reads the damaged value.
enum class Route { Menu, Level, Teaser, Heist };

// Runs each row by itself: sound values, then the garbage, then the route, then the checks. A row
// added here needs a route that reads its key, or it passes without testing anything.
void ExpectGarbageCostsOnlyItself(Route route, std::initializer_list<Garbage> rows) {
    for (const Garbage& row : rows) {
        const std::string name = fmt::format("{} = {} {}", row.key, row.kind, row.value);
        TemporaryFolder data;
        PlayEarlierRun({.dataFolder = data.Path()}, [&](Driver& game) {
            career::MarkFirstRunDone();
            // These three values are the yardstick for the checks at the end: 500 coins, 20 stars
            // and level index 3 in the first episode. They are set before the garbage, so a row
            // that damages one of them wins over it.
            PreferenceManager::SetCurrentBalance(500);
            PreferenceManager::CurrentStarsBalance.Set(20);
            PreferenceManager::setLevelLockingIndexEP(1, 3);
            const std::string kind = row.kind;
            // The kind decides which setter stores the value, so a row can put a type under a key
            // that the game reads as another.
            if (kind == "int") Preferences::SetInt(row.key, std::stoi(row.value));
            if (kind == "float") Preferences::SetFloat(row.key, std::stof(row.value));
            if (kind == "text") Preferences::SetString(row.key, row.value);
            // Compares the characters and not the pointers, because the key arrives as a
            // string_view. The value a row damages is left out of the comparison with what was
            // set.
            const auto untouched = [&](std::string_view key) { return key != row.key; };

            switch (route) {
                case Route::Menu:
                    career::OpenMenu(game);
                    career::DismissMenuOffers(game);
                    if (row.opens) {
                        game.TapWhenReady(row.opens);
                        if (game.CanTap("GotIt")) game.Tap("GotIt");
                        game.Step(1.5f);
                    }
                    break;
                case Route::Level:
                    career::OpenLevel(game, 1, 1);
                    // The level has to be won, not just opened, so that the values read or written
                    // at its end are tried too.
                    EXPECT_TRUE(career::PlaySolution(game, 240)) << name;
                    EXPECT_TRUE(game.StepUntil(career::AtLevelComplete, 10)) << name << ": the level was not won";
                    break;
                case Route::Teaser:
                    teaser::OpenFromMenu(game);
                    game.Step(3);
                    break;
                case Route::Heist:
                    career::OpenHeist(game);
                    game.Step(5);
                    break;
            }
            // Runs while the route's last screen is still up, since it can judge only what is
            // being shown.
            ExpectNothingAbsurdShown(name);
            EXPECT_EQ(Faults::Count(), 0) << name;
            // A won level pays, and a garbage wallet reads as its first-run value; nothing else may move them, but
            // for a held fee, which gives back no more than the heist's fee.
            if (untouched("CURRENTBALANCE")) {
                const int balance = PreferenceManager::GetCurrentBalance();
                // A held fee is paid back at the next start, so only rows for HeistFeeHeld may
                // find more than 500 coins. With 1000 stored the surplus still stops at
                // HeistEntryFee, and with -500 nothing may be taken away.
                const int heldBack = untouched("HeistFeeHeld") ? 0 : PreferenceManager::HeistEntryFee;
                // A won level pays, so only the lower bound holds here. The menu has an upper
                // bound as well.
                if (route == Route::Level) EXPECT_GE(balance, 500) << name;
                if (route == Route::Menu) {
                    EXPECT_GE(balance, 500) << name;
                    EXPECT_LE(balance, 500 + heldBack) << name;
                }
            }
            // Exactly 20 on the routes that win no level; a level may add stars at its end.
            if (untouched("CURRENTSTARSBALANCE") && route != Route::Level)
                EXPECT_EQ(PreferenceManager::CurrentStarsBalance.Get(), 20) << name;
            // At least 3 and not exactly 3, since playing may unlock more but must never lock a
            // level again. Rows for the second episode's index are held to this too.
            if (untouched("LevelLockedEP1")) EXPECT_GE(PreferenceManager::getLevelLockingIndexEP(1), 3) << name;
        });
    }
}

TEST(CareerGarbage, TheMenuAndItsPopups) {
    // A row with a fourth entry opens the popup that shows its value. Rows without one, such as
    // the balances and the held fee, are judged by the menu alone.
    ExpectGarbageCostsOnlyItself(Route::Menu, {
                                                  {"CURRENTBALANCE", "text", "rich"},
                                                  {"CURRENTSTARSBALANCE", "float", "-3.5"},
                                                  {"SpinCount", "int", "987654", "WheelButton"},
                                                  {"SpinCount", "int", "-50", "WheelButton"},
                                                  {"SpinCount", "text", "spin", "WheelButton"},
                                                  {"DailyRewardIndex", "text", "[3]", "DailyGiftsButton"},
                                                  {"DailyReward", "text", "the day before", "DailyGiftsButton"},
                                                  {"NextDayRewardWithVideo", "int", "9", "DailyGiftsButton"},
                                                  {"PIGGYBANKCOINS", "float", "1e30", "PiggyButton"},
                                                  {"AD_COUNT", "text", "two", "PiggyButton"},
                                                  {"MysteryBox", "text", "\x01\x02", "BoxesButton"},
                                                  {"MysterBoxOpenCount", "int", "-9", "BoxesButton"},
                                                  {"DateTime", "text", "31/31/31", "FreeCoinsButton"},
                                                  {"HeistFeeHeld", "int", "-500"},
                                                  {"HeistFeeHeld", "int", "1000"},
                                                  {"lastGameCloseTime", "text", "garbage"},
                                                  {"Chap6", "int", "77", "PlayButton"},
                                                  {"Chap6", "text", "yes", "PlayButton"},
                                                  {"LevelLockedEP1", "int", "999999", "PlayButton"},
                                                  {"LevelLockedEP2", "int", "-5", "PlayButton"},
                                                  {"InAppLevels5", "text", "?", "PlayButton"},
                                                  {"Ep2RadCount", "int", "-4", "PlayButton"},
                                                  {"LastPlayedEP", "int", "4000", "PlayButton"},
                                              });
}

TEST(CareerGarbage, ALevelAndItsEnd) {
    // One key may come in several shapes, because each fails at a different place: "{\"broken"
    // does not parse, [-9,"a",1e99] parses but holds impossible entries, and the int 5 is not text
    // at all. The 2147483647 drinks are the largest int, so a single one more would overflow.
    ExpectGarbageCostsOnlyItself(Route::Level,
                                 {
                                     {"TrackOfLevelPlayIterations", "text", "{\"broken"},
                                     {"TrackOfLevelPlayIterations", "text", "[-9,\"a\",1e99]"},
                                     {"TrackOfLevelPlayIterations", "int", "5"},
                                     {"PlayerEnteranceDoors", "text", R"([{"doorIndex":99999,"doorkeyColor":-3}])"},
                                     {"PlayerEnteranceWindows", "text", R"([{"windowIndex":-1}])"},
                                     {"PlayerEnteranceDoors", "float", "2.5"},
                                     {"TrackOfEnemyObservedItem", "text", "nonsense"},
                                     {"CROWBAR:itemCount", "int", "-5"},
                                     {"NEEDLE:itemCount", "text", "many"},
                                     {"ENERGY_DRINK:itemCount", "int", "2147483647"},
                                     {"playerenergy", "float", "-1e9"},
                                     {"STUNCOUNTER", "int", "-9"},
                                     {"LevelLockedEP1", "text", "one"},
                                 });
}

TEST(CareerGarbage, TheTeaserAndTheHeist) {
    // The second TeaserProgress row is well formed, with a real prop name but an index, quantity
    // and price that are out of range, so a parser that only checks the syntax would let it
    // through.
    ExpectGarbageCostsOnlyItself(
        Route::Teaser, {
                           {"TeaserProgress", "text", "]["},
                           {"TeaserProgress", "text", R"([{"Name":"Egg","index":99,"quantity":-5,"price":-20}])"},
                           {"TeaserProgress", "int", "3"},
                           {"FreeTeaserModeTry", "int", "5"},
                       });
    // The win count starts at the largest int, where adding one more win would overflow.
    ExpectGarbageCostsOnlyItself(Route::Heist, {
                                                   {"Multiplayer", "text", "x"},
                                                   {"HAS_PLAYED_MULTIPLAYER", "int", "-3"},
                                                   {"PLAYER_WIN_MULTIPLAYER", "int", "2147483647"},
                                               });
}

TEST(CareerStoredValues, APaymentOnAFullWalletShowsWhatWasPaid) {
    Driver game;
    // Above the cap, so the wallet already reads as full, at 999999999, when the menu opens.
    Preferences::SetInt("CURRENTBALANCE", 2147483000);
    career::OpenMenu(game);
    career::DismissMenuOffers(game);
    outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
    game.Step(2);  // the advert loads
    game.TapWhenReady("FreeCoinsButton");
    game.TapWhenReady("FreeCoins/Panel/Body/ButtonRow/Watch");
    // Waits for the flag of the payment and not for the balance, which is at its cap and cannot
    // show that anything was paid.
    ASSERT_TRUE(game.StepUntil([] { return PreferenceManager::getFreeCoinsReceived(); }, 8));
    EXPECT_EQ(PreferenceManager::GetCurrentBalance(), PreferenceManager::kMostCoins);
    // The label has to agree with the stored balance after the payment, not show the cap plus what
    // was added.
    EXPECT_EQ(game.ObjectAt("/Menu/Wallet/Coins/Label")->Get<Text>()->text,
              std::to_string(PreferenceManager::GetCurrentBalance()));
    PreferenceManager::SetCurrentBalance(-20);
    EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 0) << "a price taken below zero stops there";
}

}  // namespace
