/*
 * Plays the career menu's daily gifts and fortune wheel through a scripted player and compares the
 * stored balances, counters and props with what they were before. Helpers open a popup, then the
 * tests tap, let game time pass and read the result from PreferenceManager, GlobalInventory or the
 * scene. What an advert does is set in one global, which the fixture puts back to paying around
 * its tests. Tests about saving play one run into a temporary folder, end it by a quit or a kill,
 * and start another on the same folder.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "career/frontend/fortune_wheel.hpp"
#include "career/frontend/rewards.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/career.hpp"
#include "tests/players/teaser.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

using outside::AdvertBehaviour;

int Coins() { return PreferenceManager::GetCurrentBalance(); }
int Stars() { return PreferenceManager::CurrentStarsBalance.Get(); }

// Whatever a prize can add to.
int Wealth() {
    // Adds unlike things, so the sum means nothing by itself. It serves for a before and after
    // where the wheel's prize is not known beforehand: 3 stars or 3 props both raise it by 3.
    int total = Coins() + Stars() + PreferenceManager::GetStunCounter();
    for (const ObjectInfo& prop : GlobalInventory::GetDataFromJson()) total += prop.quantity;
    return total;
}

// Gives the first entry of that name, or -1 when the stock has none, which keeps a missing prop
// apart from one whose quantity is 0.
int PropCount(std::string_view name) {
    for (const ObjectInfo& prop : GlobalInventory::GetDataFromJson())
        if (prop.Name == name) return prop.quantity;
    return -1;
}

class CareerGifts : public ::testing::Test {
protected:
    Driver game;

    // The advert behaviour is global and outlives a test. It is set before, so that a test starts
    // with adverts that pay, and after, so that a test stopped halfway by an ASSERT does not leave
    // failing adverts to the next one.
    void SetUp() override { outside::surroundings.adverts = AdvertBehaviour::Reward; }
    void TearDown() override { outside::surroundings.adverts = AdvertBehaviour::Reward; }

    void OpenGifts() {
        career::OpenMenu(game);
        game.TapWhenReady("DailyGiftsButton");
    }
    // Needs the calendar popup open, and leaves it open again in a reloaded menu. Calls add up: 23
    // hours and then 1 make a full day.
    void CloseAndReturnTomorrow(float hours = 24) {
        game.TapWhenReady("DailyGifts/Popup/Panel/Close");
        Calendar::Shift(static_cast<double>(hours) * DateTime::kHour);
        game.Open("Menu");
        game.Step(0.2f);
        // This panel does not come up at every return, so it is closed only if it is there;
        // waiting for it would hold up the other returns.
        if (game.CanTap("SubscriberGift/Panel/Close")) game.Tap("SubscriberGift/Panel/Close");  // a day's bonus
        game.TapWhenReady("DailyGiftsButton");
    }
    // The day counts from 0 and is the card's place in the week, while the scene counts from 1:
    // day 0 reads "Week/Content/Day1/...". In the second week that same card says "Day 8".
    std::string CardText(int day, std::string_view part) {
        return game.ObjectAt(fmt::format("Week/Content/Day{}/{}", day + 1, part))->Get<Text>()->text;
    }

    FortuneWheel& OpenWheel() {
        career::OpenMenu(game);
        game.TapWhenReady("WheelButton");
        return *Find<FortuneWheel>();
    }
    // Waits for the wheel to stop, and takes the prize.
    void TakePrize(FortuneWheel& wheel) {
        // A wheel that has not started yet also counts as stopped, so call this only once the spin
        // is under way.
        EXPECT_TRUE(game.StepUntil([&] { return !wheel.isWheelSpinning; }, 20));
        game.TapWhenReady("Prize/Claim");
        game.Step(1);
    }
};

TEST_F(CareerGifts, EachDayPaysItsGiftOnceAndTheAdvertTakesTomorrowsEarly) {
    OpenGifts();
    const int coins = Coins(), stars = Stars();
    game.Tap("Claim");
    game.Step(1);
    EXPECT_EQ(Coins(), coins + 50) << "the first day's gift is credited";
    EXPECT_FALSE(game.CanTap("Claim"));

    // The button must come back after each of the three outcomes. The index stays at 1, the one
    // gift taken so far, so a failed advert can be tried again.
    for (const auto advert : {AdvertBehaviour::Abandon, AdvertBehaviour::Fail, AdvertBehaviour::None}) {
        outside::surroundings.adverts = advert;
        game.TapWhenReady("ClaimNext");
        game.Step(5);
        EXPECT_EQ(Stars(), stars) << "an advert not watched pays nothing";
        EXPECT_EQ(PreferenceManager::GetLatestDailyRewardIndex(), 1) << "nor uses up tomorrow";
    }
    outside::surroundings.adverts = AdvertBehaviour::Reward;
    game.TapWhenReady("ClaimNext");
    // The second day's gift is 2 stars. The advert takes its time before it pays, so the balance
    // is waited for, and the checks below make sense only once it has come.
    ASSERT_TRUE(game.StepUntil([&] { return Stars() == stars + 2; }, 10));
    game.Step(1);
    EXPECT_EQ(PreferenceManager::GetLatestDailyRewardIndex(), 2);
    EXPECT_FALSE(game.CanTap("ClaimNext")) << "one early gift a day";

    // Day 3 comes 24 hours after the regular claim, not before.
    CloseAndReturnTomorrow(23);
    EXPECT_FALSE(game.CanTap("Claim"));
    // Together with the 23 hours above this makes 24 since the regular claim. The early gift,
    // taken in between, does not push the next day back.
    CloseAndReturnTomorrow(1);
    const int eggs = PropCount("Egg");
    game.TapWhenReady("Claim");
    game.Step(1);
    EXPECT_EQ(PropCount("Egg"), eggs + 3) << "a prop goes into the Teaser stock";
    EXPECT_EQ(Stars(), stars + 2);
    // Event names count days from 1: the index was 2 before this claim, so the gift is the third
    // day's.
    EXPECT_TRUE(game.TakeEventNames().Contains("DailyGift:Claim:Day3"));
}

TEST_F(CareerGifts, AnEarlyClaimNotTakenLapsesWhenTheNextDayComes) {
    OpenGifts();
    game.Tap("Claim");
    game.Step(1);
    CloseAndReturnTomorrow();
    EXPECT_TRUE(game.CanTap("Claim"));
    // The early claim is offered only after the day's own gift is taken, so an offer left over
    // from yesterday must not stand beside today's Claim.
    EXPECT_FALSE(game.CanTap("ClaimNext"));
    EXPECT_EQ(PreferenceManager::GetNextDayRewardWithVideo(), 0);
}

TEST_F(CareerGifts, TheCalendarOpensByItselfOnceAPlayerHasBeenInALevelAndOnceARun) {
    career::OpenMenu(game);
    // Looks the popup up afresh at every call, because the menu is opened again between the
    // checks.
    const auto calendarUp = [&] { return game.ObjectAt("DailyGifts/Popup")->IsActive(); };
    game.Step(1);
    EXPECT_FALSE(calendarUp()) << "not before the first level";
    Stored<int>{"FirstTimeGiftPopUpShown"}.Set(1);  // as the first level's HUD leaves it
    game.Open("Menu");
    game.Step(1);
    EXPECT_TRUE(calendarUp());
    game.Tap("DailyGifts/Popup/Panel/Close");
    // The stored flag is still 1 here, so what keeps the calendar closed is that it has already
    // opened in this run.
    game.Open("Menu");
    game.Step(1);
    EXPECT_FALSE(calendarUp());
}

TEST_F(CareerGifts, TheSecondWeekNumbersItsDaysOnAndDoublesEveryGift) {
    // Seven gifts taken is one full week, so the next is day 8 and gifts count twice: 50 coins
    // become 100, 2 stars 4 and 3 eggs 6. It is stored before the menu opens, so that the cards
    // are filled from it.
    PreferenceManager::SetLatestDailyRewardIndex(7);
    OpenGifts();
    EXPECT_EQ(CardText(0, "Day"), "Day 8");
    EXPECT_EQ(CardText(0, "Amount"), "100 Coins");
    // Each card names what it gives, not only how many.
    EXPECT_EQ(CardText(1, "Amount"), "4 Stars");
    EXPECT_EQ(CardText(2, "Amount"), "6 Eggs");
    EXPECT_EQ(CardText(4, "Amount"), "2 Stun guns");
    const int coins = Coins();
    game.Tap("Claim");
    game.Step(1);
    EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(CareerGifts, TheFirstSpinIsFreeDrawsFromTheSecondListAndPaysOnceWhereTheNeedleStops) {
    auto& wheel = OpenWheel();
    const int coins = Coins(), stars = Stars();
    game.Tap("FreeSpin");
    game.Step(2);
    // The second tap and the back key below prove something only while the wheel still turns, so
    // the test stops here if it does not.
    ASSERT_TRUE(wheel.isWheelSpinning);
    game.Tap("FreeSpin");  // still in sight while it turns
    game.Press(Key::Escape);
    game.Step(0.5f);
    EXPECT_TRUE(game.ObjectAt("FortuneWheel/Popup")->IsActive()) << "the back key leaves a turning wheel alone";
    EXPECT_FALSE(game.ObjectAt("/Menu/Quit")->IsActive());
    ASSERT_TRUE(game.StepUntil([&] { return !wheel.isWheelSpinning; }, 20));

    // The index counts slots from 1. Slot 5 holds 50 coins and slot 8 holds 3 stars, and the exact
    // amounts checked below also show that the second tap paid nothing more.
    ASSERT_TRUE(wheel.index == 5 || wheel.index == 8) << "the first spin ever uses the second attempt";
    const float stop = wheel.fortuneWheel->LocalEulerAngles().z;
    // The remainder lies between -180 and 180, so an angle a hair below a full turn, such as
    // 359.995, comes out as -0.005 and not as far from 0. Full turns drop out as well, which is
    // why the stop angle is asked for with 0 turns.
    EXPECT_NEAR(std::remainder(stop - FortuneWheel::StopAngle(wheel.index, 0), 360.0f), 0, 0.01f);
    const auto& slot = wheel.fortuneWheelSlots[wheel.index - 1];
    // The wheel's turn cancels the slot's own angle, so the winning slot stands upright in the
    // world.
    EXPECT_NEAR(std::remainder(slot->transform->EulerAngles().z, 360.0f), 0, 0.5f)
        << "the won slot is under the needle";
    EXPECT_TRUE(slot->selectedImage->IsActive());
    if (wheel.index == 5)
        EXPECT_EQ(Coins(), coins + 50);
    else
        EXPECT_EQ(Stars(), stars + 3);
    // The first spin used attempt 2, so attempt 3 is next; a second spin started by the extra tap
    // would have moved it further.
    EXPECT_EQ(PreferenceManager::GetSpinCount(), 3);

    game.Tap("FreeSpin");  // before the prize is claimed, the free button is still up
    game.Step(1);
    EXPECT_FALSE(wheel.isWheelSpinning) << "the free spin is spent";
    game.Tap("Prize/Claim");
    game.Step(1.5f);
    EXPECT_FALSE(game.CanTap("FreeSpin"));
    EXPECT_TRUE(game.CanTap("AdvertSpin"));
}

TEST_F(CareerGifts, LaterSpinsAreOneAdvertEachAndNothingWithoutOne) {
    // Storing 9 makes GetSpinCount read 10, as the check after the failed adverts shows.
    PreferenceManager::UpdateSpinCount(9);  // the next attempt is the tenth
    auto& wheel = OpenWheel();
    const int before = Wealth();
    outside::surroundings.adverts = AdvertBehaviour::None;
    game.TapWhenReady("AdvertSpin");
    EXPECT_TRUE(game.StepUntilSeen("Rewarded video is not available", 1));
    for (const auto advert : {AdvertBehaviour::Abandon, AdvertBehaviour::Fail}) {
        outside::surroundings.adverts = advert;
        game.TapWhenReady("AdvertSpin");
        // Long enough for the advert to end, so that a spin wrongly started by it would be seen.
        game.Step(5);
        EXPECT_FALSE(wheel.isWheelSpinning) << "advert " << static_cast<int>(advert);
    }
    EXPECT_EQ(Wealth(), before);
    // An advert that was missing, left or failed does not use up the attempt.
    EXPECT_EQ(PreferenceManager::GetSpinCount(), 10);

    outside::surroundings.adverts = AdvertBehaviour::Reward;
    game.TapWhenReady("AdvertSpin");
    // The advert runs first and the wheel starts after it. TakePrize would take the wheel at rest
    // for a finished spin, so the start is waited for here.
    ASSERT_TRUE(game.StepUntil([&] { return wheel.isWheelSpinning; }, 10));
    TakePrize(wheel);
    EXPECT_GT(Wealth(), before);
    EXPECT_EQ(PreferenceManager::GetSpinCount(), 1) << "after the tenth attempt the first comes";
}

TEST(RewardMerge, CoinsAndStarsGrowWithTheWeekWhilePropsAndChargesDoNot) {
    Driver game;
    career::OpenMenu(game);
    auto& merge = *GlobalInventory::globalInventoryInstance;
    ASSERT_EQ(GlobalInventory::GetDataFromJson().Count(), 13) << "the first start seeds the Teaser stock";
    // Nine gifts taken is past the first week, so coins and stars count twice: 20 coins add 40 and
    // 3 stars add 6, while 2 charges and 4 cakes stay as they are. The menu is already open, so
    // the week has to be read when the reward is merged.
    PreferenceManager::SetLatestDailyRewardIndex(9);
    const int coins = Coins(), stars = Stars(), stun = PreferenceManager::GetStunCounter();
    const int cakes = PropCount("Cake");
    merge.MergeRewardInInventory({RewardItemNames::Coin, 20}, "FortuneWheel");
    merge.MergeRewardInInventory({RewardItemNames::Star, 3}, "FortuneWheel");
    merge.MergeRewardInInventory({RewardItemNames::Stungun, 2}, "FortuneWheel");
    merge.MergeRewardInInventory({RewardItemNames::Cake, 4}, "FortuneWheel");
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(Stars(), stars + 6);
    EXPECT_EQ(PreferenceManager::GetStunCounter(), stun + 2);
    EXPECT_EQ(PropCount("Cake"), cakes + 4);
    // No time passes between the merge and this check, so the label has to follow within the same
    // call.
    EXPECT_EQ(game.ObjectAt("/Menu/Wallet/Coins/Label")->Get<Text>()->text, std::to_string(coins + 40));
    EXPECT_TRUE(PreferenceManager::GetTeaserPropsProgress().starts_with(R"([{"Name":"Egg","index":0,"quantity":)"));
}

// A count of 1 takes the singular. The words are not made from the enumerator: BurgerBomb reads
// "Burger bombs" and GiftBoxWithPunch "Punching gift box".
TEST(RewardMerge, APrizeIsNamedByItsCountAndKind) {
    EXPECT_EQ(RewardLabel(RewardItemNames::Coin, 50), "50 Coins");
    EXPECT_EQ(RewardLabel(RewardItemNames::Stungun, 1), "1 Stun gun");
    EXPECT_EQ(RewardLabel(RewardItemNames::BurgerBomb, 3), "3 Burger bombs");
    EXPECT_EQ(RewardLabel(RewardItemNames::Cockroaches, 2), "2 Cockroaches");
    EXPECT_EQ(RewardLabel(RewardItemNames::GiftBoxWithPunch, 1), "1 Punching gift box");
}

TEST(RewardMerge, TheWheelsSlotsAreTheFormulasOfItsNeedle) {
    // Slot k is centred at 22.5 - 45 (k - 1) degrees.
    for (int slot = 1; slot <= 8; ++slot) {
        // Twelve full turns are added to the stop, and fmod takes them off again. It keeps the
        // sign of its input, so the expected side adds 720 to stay positive: for slot 8, 22.5 -
        // 315 + 720 = 427.5, which leaves 67.5.
        const float stop = FortuneWheel::StopAngle(slot, 12);
        EXPECT_FLOAT_EQ(std::fmod(stop, 360.0f), std::fmod(22.5f - 45.0f * (slot - 1) + 720, 360.0f));
        // StopAngle counts slots from 1 and SlotUnderNeedle from 0, hence the slot - 1.
        EXPECT_EQ(FortuneWheel::SlotUnderNeedle(std::fmod(stop, 360.0f), 8), slot - 1) << slot;
    }
}

TEST(RewardMerge, AGiftClaimedBeforeAQuitStaysClaimedAfterIt) {
    TemporaryFolder data;
    int coins = 0;
    PlayEarlierRun({.dataFolder = data.Path()}, [&](Driver& game) {
        career::OpenMenu(game);
        game.TapWhenReady("DailyGiftsButton");
        game.Tap("Claim");
        game.Step(1);
    });
    // Made only after the earlier run has ended, so it starts from what that run left in the
    // folder.
    Driver game({.dataFolder = data.Path()});
    career::OpenMenu(game);
    coins = Coins();
    EXPECT_EQ(coins, 100) << "the 50 of the start and the first day's 50";
    game.TapWhenReady("DailyGiftsButton");
    EXPECT_FALSE(game.CanTap("Claim"));
    EXPECT_EQ(PreferenceManager::GetLatestDailyRewardIndex(), 1);
}

// From then on no file of this process can be written, as on a disk with no room left, until the room returned is
// given back. A limit on the size of files holds for every user, the administrator too, where a read-only folder would
// not.
rlimit FillTheDisk() {
    // By default, a write beyond the size limit ends the process with this signal. Ignored, the
    // signal lets the write fail with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit drops to 0. The hard one keeps its value, because an ordinary user can
    // lower it but never raise it again, and GiveBack could then not restore the room.
    const rlimit none{0, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    return room;
}

void GiveBack(const rlimit& room) { setrlimit(RLIMIT_FSIZE, &room); }

constexpr char kCannotSave[] = "Progress cannot be saved: the device's storage is full or cannot be written.";

// A gift claimed on a full disk: the player is told once, the claim is saved as soon as there is room, and a run that
// never finds room leaves the gift and its coins both unpaid, so that the next claim pays them once.
TEST(RewardMerge, AGiftClaimedOnAFullDiskIsToldOnceAndSavedOnceThereIsRoom) {
    TemporaryFolder roomLater, neverRoom;
    const auto claimOnAFullDisk = [](Driver& game, bool roomComes) {
        career::OpenMenu(game);
        game.TapWhenReady("DailyGiftsButton");
        // The disk fills only once the calendar is up, so the start of the run is saved as usual
        // and the claim is the first thing to meet the full disk.
        const rlimit room = FillTheDisk();
        game.Tap("Claim");
        EXPECT_TRUE(game.StepUntilSeen(kCannotSave, 1));
        EXPECT_EQ(Coins(), 100) << "the claim is paid in this run";
        game.Step(6);
        EXPECT_FALSE(game.Sees(kCannotSave));
        game.TapWhenReady("DailyGifts/Popup/Panel/Close");
        game.Step(2);
        // By now the first message has gone, so one seen here would be a second telling.
        EXPECT_FALSE(game.Sees(kCannotSave)) << "told once, not at every change that cannot be saved";
        if (roomComes) {
            GiveBack(room);
            game.Step(0.5f);
        }  // else the disk stays full to the run's end
    };
    // Ended by a kill and not by a quit, so the claim can only have been saved by the retry in the
    // half second after the room came back.
    PlayKilledRun({.dataFolder = roomLater.Path()}, [&](Driver& game) { claimOnAFullDisk(game, true); });
    // Ended by a quit with the disk still full, so a save on leaving cannot succeed either.
    PlayEarlierRun({.dataFolder = neverRoom.Path()}, [&](Driver& game) { claimOnAFullDisk(game, false); });
    PlayEarlierRun({.dataFolder = roomLater.Path()}, [](Driver& game) {
        career::OpenMenu(game);
        EXPECT_EQ(Coins(), 100) << "the retry saved the claim once";
        EXPECT_EQ(PreferenceManager::GetLatestDailyRewardIndex(), 1);
    });
    Driver game({.dataFolder = neverRoom.Path()});
    career::OpenMenu(game);
    EXPECT_EQ(Coins(), 50) << "neither the gift nor its coins were saved";
    game.TapWhenReady("DailyGiftsButton");
    game.Tap("Claim");
    game.Step(1);
    // 50 from the start and 50 from the claim, which was still open because its earlier payment
    // was lost with it.
    EXPECT_EQ(Coins(), 100);
}

// In the Teaser classroom the wheel comes in a gift box, shown a few seconds in when an advert is to be had.
TEST_F(CareerGifts, TheClassroomsGiftBoxOpensTheWheelUnlessAPopupIsUpAndGoesWithTheFreeSpin) {
    PreferenceManager::SetTeaserModeFirstEntry(false);
    teaser::OpenFromMenu(game);
    EXPECT_FALSE(game.CanTap("GiftBox")) << "it comes a few seconds in";
    // Waits up to 6 seconds and tells whether the box came. It is asked again after a second
    // visit.
    const auto box = [&] { return game.StepUntil([&] { return game.CanTap("GiftBox"); }, 6); };
    if (!box()) {
        // No advert was to be had as the classroom opened: it asked for one, and the box comes on the next visit.
        game.TapWhenReady("Back");
        game.TapWhenReady("Leave");
        ASSERT_TRUE(game.StepUntilScene("Menu"));
        career::DismissMenuOffers(game);
        teaser::Enter(game);
        ASSERT_TRUE(box());
    }
    auto& wheel = *Find<FortuneWheel>();

    // Under the leaving question the box opens nothing, even reached past the dialog.
    game.Tap("Back");
    // Calls the box's own method, because the dialog lies over the box and a tap would not reach
    // it.
    Find<FortuneWheelAsGift>()->OpenWheel();
    EXPECT_FALSE(wheel.fortuneWheelPopup->IsActive());
    game.TapWhenReady("Stay");

    game.TapWhenReady("GiftBox");
    ASSERT_TRUE(wheel.fortuneWheelPopup->IsActive());
    EXPECT_TRUE(game.TakeEventNames().Contains("TeaserMode:FortuneWheel:Tap"));
    const int before = Wealth();
    game.Tap("FreeSpin");
    // Checked straight after the tap: the box goes when the spin starts, not when the prize is
    // taken.
    EXPECT_FALSE(wheel.giftBoxInTeaserMode->IsActive()) << "the box goes with its spin";
    TakePrize(wheel);
    EXPECT_GT(Wealth(), before);
}

}  // namespace

namespace {

TEST(FortuneWheelKill, AKillHalfASecondIntoTheFreeSpinLeavesTheSpinFreeOrItsPrizePaid) {
    TemporaryFolder data;
    PlayKilledRun({.dataFolder = data.Path()}, [](Driver& game) {
        career::OpenMenu(game);
        game.TapWhenReady("WheelButton");
        game.Tap("FreeSpin");
        game.Step(0.5f);
    });
    Driver game({.dataFolder = data.Path()});
    career::OpenMenu(game);
    // A new player has 50 coins and 10 stars, and the first spin pays one or the other, so either
    // balance above its start means the prize was paid.
    const bool paid = Coins() > 50 || Stars() > 10;
    // A count of -1 means no spin was ever made. This check and the next allow exactly one of the
    // two: the spin still free, or the prize paid.
    EXPECT_TRUE(paid || PreferenceManager::GetSpinCount() == -1) << "neither the spin nor its prize";
    EXPECT_FALSE(paid && PreferenceManager::GetSpinCount() == -1) << "both the spin and its prize";
    game.TapWhenReady("WheelButton");
    // From here on the free spin itself has to be there again, with its prize still to come.
    EXPECT_TRUE(game.CanTap("FreeSpin"));
    game.Tap("FreeSpin");
    auto& wheel = *Find<FortuneWheel>();
    ASSERT_TRUE(game.StepUntil([&] { return !wheel.isWheelSpinning; }, 20));
    EXPECT_TRUE(Coins() > 50 || Stars() > 10) << "the spin that was cut short pays when it is spun again";
    // The same count as after an undisturbed first spin, so the one cut short used up no attempt.
    EXPECT_EQ(PreferenceManager::GetSpinCount(), 3);
}

}  // namespace
