/*
 * Plays the store through its on-screen controls and checks what purchases and adverts do to the
 * balance and to the locked items. OpenStore fixes the coins before the menu loads; Spin buys one
 * item and leaves its reveal open, so the caller has to close it before going on. The restart
 * tests hand one temporary folder to PlayEarlierRun and then to a second Driver, so the second run
 * starts from what the first one saved.
 */
#include "party/characters/store/locked_items.hpp"
#include "party/characters/store/spin_wheel.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "services/prefs/preference_handler.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/support/earlier_run.hpp"
#include "tests/support/purse.hpp"

namespace {

void OpenStore(Driver& game, int coins) {
    PreferenceHandler::Currency.Set(coins);
    OpenMenu(game);
    game.TapWhenReady("StoreButton");
}

// Buys a spin, and returns the name that the reveal shows.
std::string Spin(Driver& game, const std::string& buyButton) {
    // The two checks straight after the tap hold the store to locking itself during a spin:
    // neither a second purchase nor leaving is possible until the reveal.
    game.TapWhenReady(buyButton);
    EXPECT_FALSE(game.CanTap(buyButton));
    EXPECT_FALSE(game.CanTap("Back"));
    EXPECT_TRUE(game.StepUntilSeen("UNLOCKED!"));
    return game.ObjectAt("PlayerUnlockpanel(Clone)/Name")->Get<Text>()->text;
}

Ref<CharactersData> Characters() { return Resources::Load<CharactersData>("Party/Characters"); }

}  // namespace

TEST(Store, EachSpinWinsAnotherCharacterWhichIsKeptAfterARestart) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        // Two spins take 2500 down to the 100 checked at the end, so each Rare spin costs 1200.
        OpenStore(game, 2500);
        game.TapWhenReady("SkinsTab");
        const std::string first = Spin(game, "SkinsPage/Rare/Buy");
        game.TapWhenReady("Choice/Close");
        game.TapWhenReady("StoreButton");
        game.TapWhenReady("SkinsTab");
        const std::string second = Spin(game, "SkinsPage/Rare/Buy");
        EXPECT_NE(first, second);
        game.TapWhenReady("Equip");
        game.Step(1.2f);
        EXPECT_TRUE(game.CanTap("TournamentButton"));
        EXPECT_EQ(Characters()->GetCurrentPlayerName(), second);
    });
    Driver game({.dataFolder = data.Path()});
    OpenMenu(game);
    // The two characters won here plus two that were owned already make 4.
    const int owned =
        Characters()->GetAllCharacters().Where([](auto& one) { return one.UnlockStatus == kOwned; }).Count();
    EXPECT_EQ(owned, 4);
    EXPECT_EQ(Characters()->GetCurrentCharacterInfo().Category(), CharacterCategory::Rare);
    EXPECT_EQ(Purse::Now().coins, 100);
}

TEST(Store, EmotesAndAnimationsAreWonUntilTheirCardIsSoldOut) {
    Driver game;
    OpenStore(game, 50000);
    const auto emojis = Resources::Load<EmojiDataSO>("Party/Emojis");
    const auto animations = Resources::Load<CharacterAnimationData>("Party/Animations");
    // A reveal ends outside the store, so each further spin has to walk back in from the menu.
    const auto backToExtras = [&] {
        game.TapWhenReady("Onward");
        game.TapWhenReady("StoreButton");
        game.TapWhenReady("ExtraTab");
    };

    game.TapWhenReady("ExtraTab");
    game.TapWhenReady("AnimationsTab");
    const std::string move = Spin(game, "AnimationsWall/Common/Buy");
    EXPECT_EQ(animations->GetAnimationInfoWithIndex(animations->GetAnimationIndexWithName(move)).unlockStatus, kOwned);
    backToExtras();

    // The count is taken once, before the first spin. Each spin lowers the number still locked, so
    // counting again in the condition while also decrementing would stop about halfway.
    for (int left = LockedItems(*emojis, CharacterCategory::Epic).Count(); left > 0; --left) {
        EXPECT_FALSE(game.Sees("More Items Coming Soon"));
        Spin(game, "EmotesWall/Epic/Buy");
        backToExtras();
    }
    EXPECT_TRUE(game.Sees("More Items Coming Soon"));
    EXPECT_FALSE(game.CanTap("EmotesWall/Epic/Buy"));

    const auto emptyWheel = PopupsManager::Instance->SpawnSpinWheel(CharacterCategory::Epic, UnlockItemType::Footsteps);
    // The wheel is expected to remove itself, and the handle is tested only after frames have run.
    game.StepFrames();
    EXPECT_FALSE(emptyWheel);
}

// The first run starts with 600 and quits three seconds into a spin; the second run spins to the
// reveal and ends with 100. One charge of 500 therefore covers both. The second run opens the
// store by hand because OpenStore would overwrite the saved balance that is being tested.
TEST(Store, ASpinCutShortByQuittingIsNotChargedAgain) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        OpenStore(game, 600);
        game.TapWhenReady("SkinsTab");
        game.TapWhenReady("SkinsPage/Common/Buy");
        game.Step(3);
    });
    Driver game({.dataFolder = data.Path()});
    OpenMenu(game);
    game.TapWhenReady("StoreButton");
    game.TapWhenReady("SkinsTab");
    Spin(game, "SkinsPage/Common/Buy");
    EXPECT_EQ(Purse::Now().coins, 100);
}

TEST(Store, ASpinThatCannotBePaidLeadsToTheCoinsTab) {
    Driver game;
    // One coin less than the 500 that a Common spin costs, so this is the highest balance that
    // must still be refused.
    OpenStore(game, 499);
    game.TapWhenReady("SkinsTab");
    game.TapWhenReady("SkinsPage/Common/Buy");
    game.Step(2);
    EXPECT_TRUE(game.CanTap("CoinsPage/Watch"));
    EXPECT_EQ(Purse::Now().coins, 499);
    EXPECT_TRUE(game.TakeEventNames().Contains("Store:Skins:SkinTypeCommon:NotEnoughResource"));
}

TEST(Store, OnlyAnAdvertWatchedToItsEndPaysAndOnlyOnce) {
    using enum outside::AdvertBehaviour;
    Driver game;
    OpenMenu(game);
    for (const auto& [counter, prize] : {std::pair{"Coins", Purse{.coins = 200}}, {"Gems", Purse{.gems = 5}}}) {
        game.TapWhenReady(fmt::format("Wallet/{}/Plus", counter));
        for (const auto outcome : {Abandon, Fail, None, Reward}) {
            outside::surroundings.adverts = outcome;
            game.Step(2);
            // Taken after the two-second step, so that anything still settling from the previous
            // outcome isn't counted as this one's.
            const Purse before = Purse::Now();
            const std::string watch = fmt::format("{}Page/Watch", counter);
            game.TapWhenReady(watch);
            // A second tap, if the button still accepts one, must not pay the prize twice.
            if (game.CanTap(watch)) game.Tap(watch);
            if (outcome == None) EXPECT_TRUE(game.StepUntilSeen("Ad not available!", 2));
            game.Step(8);
            EXPECT_EQ(Purse::Now() - before, outcome == Reward ? prize : Purse());
        }
        game.Press(Key::Escape);
        game.Step(0.5f);
        // The prize tells which currency this pass is about: 200 coins selects the coin balance,
        // while the gem prize has 0 coins and selects the gems.
        const int balance = prize.coins > 0 ? Purse::Now().coins : Purse::Now().gems;
        EXPECT_EQ(game.ObjectAt(fmt::format("Wallet/{}/Label", counter))->Get<Text>()->text, std::to_string(balance));
    }
}
