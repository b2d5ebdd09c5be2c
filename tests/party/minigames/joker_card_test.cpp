/*
 * Plays the card shuffle against the clock: it deals a row, waits until a cup may be picked, taps
 * one and checks the outcome. Most tests go through Start, which puts in its own round table and
 * then uses Deal to time the showing and the shuffle. The expected durations therefore depend on
 * the numbers in the round constants as well as on the game's code.
 */
#include <gtest/gtest.h>

#include "party/minigames/JokerCard/card_shuffle_game_play_controller.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using Hub = MiniGame::GameManager;

class JokerCard : public testing::Test {
protected:
    // Plays with this round table, and keeps the row as it was dealt; returns the seconds from the deal to the end of
    // the first shuffle.
    double Start(List<Rounds> rounds) {
        OpenPractice(game, GameName::JokerCard);
        // The table is replaced before the play button is tapped, so that the first row is already
        // dealt from it.
        Table()->roundsList = std::move(rounds);
        game.TapWhenReady("StartPanel/PlayButton");
        return Deal();
    }
    // Returns as soon as the table holds cards, so in a later round it may be called only after
    // the old row is gone; otherwise it would time the old cards.
    double Deal() {
        EXPECT_TRUE(game.StepUntil([] { return Table()->cards.Count() > 0; }, 5));
        const double dealt = game.Elapsed();
        dealtRow = RowX();
        EXPECT_TRUE(AwaitPick(30));
        return game.Elapsed() - dealt;
    }
    [[nodiscard]] bool AwaitPick(float limit) {
        return game.StepUntil([] { return Find<CupInputHandler>()->canTakeInput; }, limit);
    }
    static Ref<CardShuffle_GamePlayController> Table() { return Find<CardShuffle_GamePlayController>(); }
    // Picks the first card whose object name does, or does not, contain "Happy", and gives null
    // when there is none, so TapCup needs a dealt row.
    static Ref<Transform> Card(bool happy) {
        for (const auto& card : Table()->cards)
            if ((card->object->name.find("Happy") != std::string::npos) == happy) return card;
        return nullptr;
    }
    void TapCup(bool happy) { game.TapAt(Hands::OnScreen(Card(happy)->Child(0)->Position() + Vec3(0, 0.3f, 0))); }
    static List<float> RowX() {
        List<float> xs;
        for (const auto& card : Table()->cards) xs.Add(card->LocalPosition().x);
        return xs;
    }

    Driver game;
    List<float> dealtRow;
};

// The last number is one less than the cards dealt: 2 gives a row of three, 4 a row of five, and 0
// a lone card.
const Rounds kEasy{2, 0.5f, 0.25f, 1, 1, 2}, kHard{3, 0.3f, 0.2f, 1.2f, 1, 4};

TEST_F(JokerCard, LaysTheRowOutFromTheMiddleAndShufflesForItsPasses) {
    // Eight seconds of showing the cards, then the shuffle.
    EXPECT_NEAR(Start({kEasy, kHard}), 8 + 5, 0.2);
    // Slots are 0.7 apart and are filled from the middle, left before right.
    EXPECT_EQ(dealtRow, (List<float>{0, -0.7f, 0.7f}));
    List<float> shuffled = RowX();
    // The shuffle may leave the cards in any order, so only the set of occupied slots is compared.
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, (List<float>{-0.7f, 0, 0.7f})) << "a swap left a card between slots";

    const Ref<Transform> first = Table()->cards[0];
    TapCup(true);
    // The reference turns false when its card is destroyed, which shows that the first row has
    // been cleared and Deal can wait for the second.
    ASSERT_TRUE(game.StepUntil([&] { return !first; }, 5));
    EXPECT_NEAR(Deal(), 8 + 7.9, 0.2);
    EXPECT_EQ(dealtRow, (List<float>{0, -0.7f, 0.7f, -1.4f, 1.4f}));
    EXPECT_EQ(Hub::State(), MiniGameState::Gameplay);
}

TEST_F(JokerCard, ALoneCardIsNotShuffledButStillPicked) {
    EXPECT_NEAR(Start({{2, 0.5f, 0.25f, 1, 1, 0}}), 8 + 2, 0.2);
    EXPECT_EQ(RowX(), (List<float>{0}));
    TapCup(true);
    EXPECT_EQ(Hub::State(), MiniGameState::Win);
}

TEST_F(JokerCard, TheHappyCupInTheLastRoundWinsAtOnce) {
    Start({kEasy});
    TapCup(true);
    EXPECT_EQ(Hub::State(), MiniGameState::Win);
    EXPECT_TRUE(Card(true)->object->ActiveSelf());
    game.Step(2.2f);
    EXPECT_FALSE(Card(true)->object->ActiveSelf()) << "the cards stay on the table";
    // Three more seconds would give a wrongly started next round time to show itself.
    game.Step(3);
    EXPECT_EQ(Table()->currentRound, 1);
    EXPECT_FALSE(Find<CupInputHandler>()->canTakeInput);
}

TEST_F(JokerCard, ADeadCupEndsTheGameAfterTheClownsBlow) {
    Start({kEasy, kHard});
    TapCup(false);
    const double picked = game.Elapsed();
    TapCup(true);  // one pick a round
    ASSERT_TRUE(game.StepUntil(Hub::IsDecided, 10));
    EXPECT_EQ(Hub::State(), MiniGameState::Lose);
    EXPECT_NEAR(game.Elapsed() - picked, 6.4, 0.2);
    EXPECT_TRUE(FindObject("Crack")->ActiveSelf());
    EXPECT_FALSE(FindObject("/Table")->ActiveSelf());
}

TEST_F(JokerCard, TapsBeforeTheShuffleEndsOrBesideTheCupsDoNothing) {
    OpenPractice(game, GameName::JokerCard);
    game.TapWhenReady("StartPanel/PlayButton");
    // The cups are already out but the shuffle still runs, so a tap that lands on a cup must be
    // ignored.
    ASSERT_TRUE(game.StepUntil([] { return Table()->cups.Count() > 0 && Table()->cups[0]->IsActive(); }, 12));
    TapCup(true);
    game.TapAt({20, static_cast<float>(Screen::Height()) - 20});
    ASSERT_TRUE(AwaitPick(30));
    // Picking is open now, yet a tap near the screen's edge must not use up the round's one pick.
    game.TapAt({20, static_cast<float>(Screen::Height()) - 20});
    EXPECT_TRUE(Find<CupInputHandler>()->canTakeInput);
    EXPECT_EQ(Table()->currentRound, 1);
    EXPECT_EQ(Hub::State(), MiniGameState::Gameplay);
}

}  // namespace
