/*
 * Plays the menu's two treats, the mystery boxes and the piggy bank, by tapping through a Driver
 * and comparing balances, stocks and stored counts before and after. What an advert does is set in
 * outside::surroundings, which the game consults when a button asks for one, so a test chooses the
 * behaviour before it taps. The box tests turn three boxes, work out the payment from the
 * handler's list, then claim it by No Thanks or a multiplier. Tests of what outlives a restart
 * play one run in a temporary folder and start a second driver on the same folder.
 */
#include <gtest/gtest.h>

#include "career/frontend/episodes.hpp"
#include "career/frontend/mystery_box.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

using outside::AdvertBehaviour;

// The bank's own stored numbers, read and set here directly so that a test can put the bank in a
// given state without playing levels for it.
constexpr Stored<int> kSaving{"PIGGYBANKCOINS", 0};
constexpr Stored<int> kAdvertsNeeded{"AD_COUNT", 0};

int Coins() { return PreferenceManager::GetCurrentBalance(); }

// What a credit of the turned boxes at this multiplier would leave in each balance and stock they touch.
std::map<ItemName, int> Expected(const List<GetClickedOBjects>& found, int multiplier) {
    std::map<ItemName, int> after;
    // Reads the live balances, so Expected has to be called before the claim pays; afterwards it
    // would count the prize twice.
    const auto now = [](ItemName name) {
        if (name == ItemName::COINS) return Coins();
        if (name == ItemName::STARS) return PreferenceManager::CurrentStarsBalance.Get();
        return PreferenceManager::GetItemCount(name == ItemName::ENERGY ? ItemName::ENERGY_DRINK : name);
    };
    for (const auto& box : found) {
        const ItemName name = box.name == ItemName::ENERGY ? ItemName::ENERGY_DRINK : box.name;
        // The current holding is taken once per kind, so boxes of the same kind add up. With 100
        // coins, boxes of 25 and 50 coins at multiplier 2 give 100 + 50 + 100 = 250. Multiplier 0
        // leaves just the present holdings.
        if (!after.contains(name)) after[name] = now(box.name);
        after[name] += box.quantity * multiplier;
    }
    return after;
}

// Takes the keys of Expected's map, where ENERGY has already become ENERGY_DRINK, so it needs no
// such mapping of its own.
int Holding(ItemName name) {
    if (name == ItemName::COINS) return Coins();
    if (name == ItemName::STARS) return PreferenceManager::CurrentStarsBalance.Get();
    return PreferenceManager::GetItemCount(name);
}

class MenuTreats : public ::testing::Test {
protected:
    Driver game;

    // The surroundings are shared by all tests in the process, so they are put back on both sides
    // of each one; otherwise an Abandon left by one test would deny the next its reward.
    void SetUp() override { outside::surroundings.adverts = AdvertBehaviour::Reward; }
    void TearDown() override { outside::surroundings.adverts = AdvertBehaviour::Reward; }

    // The first visit after the story presents the boxes by themselves.
    MysteryBoxHandler& BoxesOfTheFirstVisit() {
        // Both marks must be stored before StartUp, because the menu decides on arrival whether to
        // present the boxes.
        career::MarkFirstRunDone();
        PreferenceManager::SetFirstTimeMysteryBoxShowing(true);
        game.StartUp(Driver::Game::Career);
        EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Box1"); }, 10));
        return *Find<MysteryBoxHandler>();
    }
    void TurnThree() {
        // The third turn is what brings up the claim panel, so fewer taps would leave the wait
        // below to run out.
        for (const char* box : {"Box2", "Box4", "Box6"}) game.Tap(box);
        EXPECT_TRUE(game.StepUntil([&] { return game.ObjectAt("MysteryBox/Screen/Claim")->IsActive(); }, 3));
    }
    // Only one multiplier is offered at a time. Button number 0 is Double and any other Triple, in
    // step with the factor of buttonnumber + 2 used below: 0 pays 2 times, 1 pays 3 times.
    std::string ShownMultiplier(const MysteryBoxHandler& boxes) {
        return boxes.buttonnumber == 0 ? "Double" : "Triple";
    }
    void ExpectHolding(const std::map<ItemName, int>& expected) {
        for (const auto& [name, count] : expected) EXPECT_EQ(Holding(name), count) << EnumName(name);
    }
};

// One of a thing reads singular, more of it plural, and a name with no plural ending stays as it is.
TEST(MysteryBoxPrize, ReadsAsItsCountAndKind) {
    // The names are stored in the plural, so a count of 1 has to trim them: Batteries becomes
    // Battery, while Floor Wax and Chattering Teeth have no ending to lose.
    const std::pair<GetClickedOBjects, std::string> cases[] = {
        {{.quantity = 25, .Item_Name = "Coins"}, "25 Coins"},
        {{.quantity = 1, .Item_Name = "Stars"}, "1 Star"},
        {{.quantity = 1, .Item_Name = "Push Pins"}, "1 Push Pin"},
        {{.quantity = 2, .Item_Name = "Push Pins"}, "2 Push Pins"},
        {{.quantity = 1, .Item_Name = "Batteries"}, "1 Battery"},
        {{.quantity = 1, .Item_Name = "Floor Wax"}, "1 Floor Wax"},
        {{.quantity = 1, .Item_Name = "Chattering Teeth"}, "1 Chattering Teeth"},
    };
    for (const auto& [prize, label] : cases) EXPECT_EQ(prize.Label(), label);
}

TEST_F(MenuTreats, TheFirstBoxesAreFreeAndNoThanksPaysThemOnceAfterFiveSeconds) {
    auto& boxes = BoxesOfTheFirstVisit();
    EXPECT_EQ(PreferenceManager::GetMysteryBoxOpenedCount(), 1);
    EXPECT_FALSE(game.ObjectAt("/Menu")->IsActive()) << "the menu makes way for the boxes";
    TurnThree();
    EXPECT_FALSE(game.CanTap("Box1")) << "three turned, the rest stay shut";
    ASSERT_EQ(boxes.getClickedObj.Count(), 3);
    // Worked out while nothing has been paid yet; multiplier 1 is what No Thanks pays.
    const auto expected = Expected(boxes.getClickedObj, 1);
    // Each prize reads as its count and kind, on its box as soon as it turns and again on the claim panel.
    const GetClickedOBjects& first = boxes.getClickedObj[0];
    // Box2 was tapped first, so its prize is entry 0 of the list and also Found1 on the claim
    // panel.
    const std::string label = first.Label();
    EXPECT_EQ(game.ObjectAt("Box2/Face/Amount")->Get<Text>()->text, label);
    EXPECT_EQ(game.ObjectAt("Box1/Face/Amount")->Get<Text>()->text, "") << "a shut box tells nothing";
    game.Step(2);
    EXPECT_EQ(game.ObjectAt("Found1/Name")->Get<Text>()->text, label);
    game.Step(1);
    // Three seconds after the claim opened the button is still held back; the wait that follows
    // allows up to three more, which takes in the fifth second.
    EXPECT_FALSE(game.CanTap("NoThanks"));
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("NoThanks"); }, 3));
    game.Tap("NoThanks");
    game.Step(0.5f);
    ExpectHolding(expected);
    // Called on the handler directly, so the guard against paying twice is tested in the method
    // itself and not merely in a hidden button.
    boxes.No_Thanks();  // as a second tap in the confetti would
    ExpectHolding(expected);
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("PlayButton"); }, 6)) << "back to the menu";
    EXPECT_TRUE(game.CanTap("BoxesButton")) << "which offers the boxes again, for an advert";
    EXPECT_FALSE(game.ObjectAt("/MysteryBox")->IsActive());
    EXPECT_FALSE(game.ObjectAt("/MysteryBox/Camera")->IsActive());
    EXPECT_EQ(Constant::BUTTONPRESSEDINBOXCOUNT, 0);
}

TEST_F(MenuTreats, AMultiplierPaysOnlyForAWatchedAdvertAndThenTheNoThanksNeverComes) {
    auto& boxes = BoxesOfTheFirstVisit();
    TurnThree();
    const int multiplier = boxes.buttonnumber + 2;
    // Both maps are taken before any advert: multiplier 0 records the untouched holdings, the
    // other what a single payment must leave.
    const auto before = Expected(boxes.getClickedObj, 0), multiplied = Expected(boxes.getClickedObj, multiplier);
    // The three ways in which an advert ends without a reward. Each must leave the multiplier
    // button ready for another try, or the next TapWhenReady fails.
    for (const auto advert : {AdvertBehaviour::Abandon, AdvertBehaviour::Fail, AdvertBehaviour::None}) {
        outside::surroundings.adverts = advert;
        game.TapWhenReady(ShownMultiplier(boxes));
        game.Step(4);
        ExpectHolding(before);
        EXPECT_TRUE(game.ObjectAt("MysteryBox/Screen/Claim")->IsActive()) << "the claim stays open";
    }

    outside::surroundings.adverts = AdvertBehaviour::Reward;
    game.TapWhenReady(ShownMultiplier(boxes));
    ASSERT_TRUE(game.StepUntil([&] { return game.ObjectAt("Claim/Panel/Body/Confetti")->IsActive(); }, 8));
    ExpectHolding(multiplied);
    game.Step(3);
    EXPECT_FALSE(game.CanTap("NoThanks")) << "its timer went with the payment";
    // Even a direct call must add nothing once the multiplied prize is paid.
    boxes.No_Thanks();
    ExpectHolding(multiplied);
}

TEST_F(MenuTreats, LaterBoxesAreAnAdvertsAndADayAwayStartsTheCountAgain) {
    career::OpenMenu(game);
    // Starting from 2 tells the outcomes apart: the rewarded advert must bring the count to 3,
    // which also shows that the abandoned one added nothing.
    PreferenceManager::SetMysteryBoxOpenedCount(2);
    game.Open("Menu");
    game.Step(1);
    EXPECT_FALSE(game.ObjectAt("/MysteryBox")->IsActive()) << "presented once only";
    outside::surroundings.adverts = AdvertBehaviour::Abandon;
    game.TapWhenReady("BoxesButton");
    game.Step(6);
    EXPECT_FALSE(game.ObjectAt("/MysteryBox")->IsActive());
    outside::surroundings.adverts = AdvertBehaviour::Reward;
    game.TapWhenReady("BoxesButton");
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Box1"); }, 10));
    EXPECT_EQ(PreferenceManager::GetMysteryBoxOpenedCount(), 3);

    // An hour more than a full day, so the date has changed whatever the time was at the start.
    // The menu is then opened again, since the count is checked on its arrival.
    Calendar::Shift(25 * DateTime::kHour);
    game.Open("Menu");
    game.Step(0.5f);
    EXPECT_EQ(PreferenceManager::GetMysteryBoxOpenedCount(), 0);
}

TEST_F(MenuTreats, ARunDealsThreeItemBoxesAtMostAndNeverEnergyDrinks) {
    career::OpenMenu(game);
    const Ref<GameObject> panel = game.ObjectAt("/MysteryBox");
    int items = 0;
    // Activating the panel deals its six boxes anew, so four rounds make 24. The limit of three
    // items spans all the rounds, not each one.
    for (int deal = 0; deal < 4; ++deal) {
        panel->SetActive(true);
        game.Step(0.1f);
        for (const auto& button : Find<MysteryBoxHandler>()->Images) {
            const auto box = button->Get<MysteryBoxAssigning>();
            // The flag adds 1 for an item box and 0 for any other.
            items += box->CheckIsItemAssigning;
            if (box->CheckIsCurrencyAssigning) EXPECT_NE(box->ItemOrCurrencyIndex, 1);
        }
        panel->SetActive(false);
    }
    // An exact 3 is safe to expect: at even odds, fewer than three items in 24 boxes has a chance
    // of 301 in 2^24, about 1 in 56,000.
    EXPECT_EQ(items, 3) << "24 boxes dealt, with even odds for each";
    EXPECT_EQ(MysteryBoxHandler::ItemsAssignedCount, 3);
}

TEST_F(MenuTreats, TheBankFilledByALevelBreaksOnTheSecondAdvertForItsWholeSaving) {
    career::OpenLevel(game, 1, 3);
    ASSERT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
    // One won level puts 10 coins in the bank and asks for two adverts to break it.
    EXPECT_EQ(kSaving.Get(), 10);
    EXPECT_EQ(kAdvertsNeeded.Get(), 2);
    game.Open("Menu");
    career::DismissMenuOffers(game);
    game.TapWhenReady("PiggyButton");
    game.TapWhenReady("GotIt");
    EXPECT_TRUE(game.Sees("10 Coins"));
    EXPECT_TRUE(game.Sees("Watch 2 videos"));
    EXPECT_TRUE(game.ObjectAt("Pigs/Whole")->IsActive());

    for (const auto advert : {AdvertBehaviour::Abandon, AdvertBehaviour::Fail, AdvertBehaviour::None}) {
        outside::surroundings.adverts = advert;
        game.TapWhenReady("Break");
        game.Step(5);
        EXPECT_EQ(kAdvertsNeeded.Get(), 2) << "an advert not watched counts nothing";
    }
    outside::surroundings.adverts = AdvertBehaviour::Reward;
    game.TapWhenReady("Break");
    ASSERT_TRUE(game.StepUntil([] { return kAdvertsNeeded.Get() == 1; }, 8));
    EXPECT_TRUE(game.ObjectAt("Pigs/Cracked")->IsActive());
    // Raised between the two adverts, so the payment must read the saving at the moment of
    // breaking: 10 + 10 = 20, not the 10 that stood there at the first advert.
    kSaving.Set(kSaving.Get() + 10);  // another level won meanwhile
    const int coins = Coins();
    game.TapWhenReady("Break");
    ASSERT_TRUE(game.StepUntil([] { return kAdvertsNeeded.Get() == 0; }, 8));
    EXPECT_EQ(Coins(), coins + 20) << "the whole saving, once";
    EXPECT_EQ(kSaving.Get(), 0);
    EXPECT_TRUE(game.ObjectAt("Pigs/Broken")->IsActive());
    EXPECT_FALSE(game.CanTap("Break"));
    EXPECT_FALSE(game.Sees("Watch 0")) << "a paid-out bank asks for no advert it cannot take";
    // The stored count is 0 by now, but the label goes back to the two adverts that the next
    // saving will need.
    EXPECT_TRUE(game.Sees("Watch 2 videos"));
    EXPECT_EQ(game.ObjectAt("/Menu/Wallet/Coins/Label")->Get<Text>()->text, std::to_string(coins + 20));
}

TEST(PiggyBank, AnEmptyBankShowsItBrokenAtStartAndWholeWithNoAdvertWhenOpened) {
    TemporaryFolder data;
    // The folder is declared first and so outlives both runs; the second driver finds there what
    // the first one stored.
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        career::OpenMenu(game);
        kSaving.Set(30);
        kAdvertsNeeded.Set(2);
        game.Open("Menu");
        game.TapWhenReady("PiggyButton");
        game.TapWhenReady("GotIt");
        game.TapWhenReady("Break");
        ASSERT_TRUE(game.StepUntil([] { return kAdvertsNeeded.Get() == 1; }, 8));
    });
    Driver game({.dataFolder = data.Path()});
    career::OpenMenu(game);
    EXPECT_EQ(kAdvertsNeeded.Get(), 1) << "a counted advert is kept across a restart";
    EXPECT_EQ(kSaving.Get(), 30);
    game.TapWhenReady("PiggyButton");
    // No tap on GotIt here, unlike in the first run: Break has to be within reach straight away.
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Break"); }, 2)) << "the explanation comes once";
    EXPECT_TRUE(game.ObjectAt("Pigs/Cracked")->IsActive());

    // Zero in both is the state that a paid-out bank leaves. The menu is opened again so that its
    // start reads them.
    kSaving.Set(0);
    kAdvertsNeeded.Set(0);
    game.Open("Menu");
    game.Step(0.2f);
    // ActiveSelf looks at the object's own flag alone; IsActive would be false here because the
    // closed bank above it is inactive.
    EXPECT_TRUE(game.ObjectAt("Pigs/Broken")->ActiveSelf()) << "set so by the screen's start, behind the closed bank";
    game.TapWhenReady("PiggyButton");
    game.Step(0.5f);
    // Opening the bank swaps the broken pig for a whole one, but with nothing saved there is still
    // no advert to take.
    EXPECT_TRUE(game.ObjectAt("Pigs/Whole")->IsActive());
    EXPECT_FALSE(game.CanTap("Break"));
}

TEST(MysteryBox, TheFreeFirstBoxesComeOnceAndTheDaysOpeningsAreKeptAcrossARestart) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        career::MarkFirstRunDone();
        PreferenceManager::SetFirstTimeMysteryBoxShowing(true);
        game.StartUp(Driver::Game::Career);
        ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("Box1"); }, 10));
        for (const char* box : {"Box1", "Box2", "Box3"}) game.Tap(box);
        // The limit of 10 seconds has to cover the five that No Thanks is held back.
        game.TapWhenReady("NoThanks", 10);
        // Waiting for the menu lets the claim finish before this run ends, so what is kept is a
        // completed payment.
        ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("PlayButton"); }, 10));
    });
    Driver game({.dataFolder = data.Path()});
    game.StartUp(Driver::Game::Career);
    // Gives the boxes time to present themselves, so that their absence means something.
    game.Step(3);
    EXPECT_FALSE(game.ObjectAt("/MysteryBox")->IsActive()) << "presented by itself once only";
    EXPECT_EQ(PreferenceManager::GetMysteryBoxOpenedCount(), 1);
    EXPECT_TRUE(game.CanTap("BoxesButton")) << "later boxes are an advert's";
}

TEST(MysteryBox, TheFreeFirstBoxesOfARunKilledBeforeTheirClaimComeAgain) {
    TemporaryFolder data;
    PlayKilledRun({.dataFolder = data.Path()}, [](Driver& game) {
        career::MarkFirstRunDone();
        PreferenceManager::SetFirstTimeMysteryBoxShowing(true);
        game.StartUp(Driver::Game::Career);
        ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("Box1"); }, 10));
        // One turn short of the three that open the claim, so the run ends with nothing paid.
        for (const char* box : {"Box1", "Box2"}) game.Tap(box);
    });
    Driver game({.dataFolder = data.Path()});
    game.StartUp(Driver::Game::Career);
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Box1"); }, 10)) << "presented again, for nothing";
    for (const char* box : {"Box1", "Box2", "Box3"}) game.Tap(box);
    game.TapWhenReady("NoThanks", 10);
    // The mark is cleared by the payment and not by showing the boxes, which is why the killed run
    // above did not use them up.
    EXPECT_FALSE(PreferenceManager::IsFirstTimeMysteryBoxShowing()) << "once paid, the free boxes are spent";
}

}  // namespace
