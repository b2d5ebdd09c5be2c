/*
 * Runs the rounds of the card game. StartRound clears the old cards, loads the round's row, lays
 * out new cards and starts the timed show, which covers them with cups and shuffles. The shuffle
 * ends by raising shuffleComplete, after which a pick comes back through changeRound or
 * deathSequence. A win leads to the next round or the Win state, a loss to the hammer scene and
 * the Lose state.
 */
#include "party/minigames/JokerCard/card_shuffle_game_play_controller.hpp"

namespace {

using MiniGame::SoundManager;

constexpr float kDetour = 0.82f;  // how far in front of and behind the row a swapped card passes

void Play(const std::string& sound) { SoundManager::InvokePlaySound(sound); }

}  // namespace

void CardShuffle_GamePlayController::OnCreate() {
    deathSequence.Add(this, &CardShuffle_GamePlayController::GameLose);
    changeRound.Add(this, &CardShuffle_GamePlayController::RoundWin);
    EnableCamera(0);
    currentRound = 1;
}

void CardShuffle_GamePlayController::StartRound() {
    // The layout cursor is reset along with the cards, or the new row would begin farther out than
    // one step from the middle.
    right = false;
    leftCount = rightCount = 1;
    // A cup goes with its card.
    for (const auto& card : cards) Destroy(card->object);
    cards.clear();
    cups.clear();
    GameRounds(currentRound);
    StartGame();
}

void CardShuffle_GamePlayController::GameRounds(int cRound) {
    // Rounds count from 1 and rows from 0, so round 1 reads row 0. The round must lie between 1
    // and the size of the list; RoundWin stops counting at the last row.
    const Rounds& row = roundsList[cRound - 1];
    currentNumberOffShuffles = row.numberOffShuffles;
    currentShuffleDelay = row.shuffleDelay;
    currentCupShuffleDelay = row.cupShuffleDelay;
    currentNoOfHappyCards = row.numOfHappyCards;
    currentNoOfDeadCards = row.numOfDeadCards;
    SoundManager::InvokeSetPitch("CupShuffleSFX", row.shuffleSFXPitch);
}

void CardShuffle_GamePlayController::StartGame() {
    LayOutCards();
    Run(RoundSequence());
}

void CardShuffle_GamePlayController::EnableCamera(int index) {
    for (const auto& camera : cameras) camera->SetActive(false);
    cameras[index]->SetActive(true);
}

void CardShuffle_GamePlayController::LayOutCards() {
    const auto deal = [this](const Ref<GameObject>& original) {
        // The cup is fetched from the same copy, which keeps `cups` and `cards` in the same order.
        const Ref<GameObject> card = Instantiate(original, cardsParent);
        cards.Add(card->transform);
        cups.Add(card->transform->Child(0)->Get<CardShuffleCup>());
    };
    for (int i = 0; i < currentNoOfHappyCards; ++i) deal(happyCard);
    for (int i = 0; i < currentNoOfDeadCards; ++i) deal(deadCard);
    // Happy cards are dealt first, so the first of them starts in the middle; the shuffle is what
    // hides it. Five cards at a distance of 0.7 land at 0, -0.7, 0.7, -1.4 and 1.4.
    for (int slot = 0; slot < cards.Count(); ++slot) cards[slot]->SetLocalPosition(slot == 0 ? kZero : NextSlot());
}

// Alternates outward from the middle, left first: -d, +d, -2d, +2d, ...
Vec3 CardShuffle_GamePlayController::NextSlot() {
    const float x = right ? distanceBtwCards * static_cast<float>(rightCount++)
                          : -distanceBtwCards * static_cast<float>(leftCount++);
    right = !right;
    return {x, 0, 0};
}

void CardShuffle_GamePlayController::ShowCards(bool shown) {
    for (const auto& card : cards) card->object->SetActive(shown);
}

// Cards appear one second into the spread and are covered after the remaining 1 + 3 + 2 seconds,
// which gives the player about six seconds to memorise them.
Routine CardShuffle_GamePlayController::RoundSequence() {
    ClownAnimatorSetTrigger("HoldCards");
    Play("WhatGameShouldWePlay");
    co_yield Seconds(1);

    ClownAnimatorSetTrigger("SpreadCards");
    Tween::After(this, 0.8f, [] { Play("CardPlaceSFX"); });
    Tween::After(this, 1, [this] { ShowCards(true); });
    co_yield Seconds(2);

    EnableCamera(1);
    co_yield Seconds(3);
    EnableCamera(2);
    co_yield Seconds(2);

    Play("CardHideSFX");
    for (const auto& cup : cups) {
        cup->SetActive(true);
        cup->SetHideBool(true);
    }
    Run(Shuffle());
}

Routine CardShuffle_GamePlayController::Shuffle() {
    co_yield Seconds(1);
    Play("CupShuffleSFX");
    const int n = cards.Count();
    for (int pass = 0; pass < currentNumberOffShuffles; ++pass) {
        // A single card has nothing to swap with.
        for (int i = 0; n >= 2 && i < n; ++i) {
            // Draws from one value fewer than there are cards, then steps over i. With three cards
            // and i = 1, a draw of 0 stays 0 and 1 becomes 2, so a card never swaps with itself
            // and the others are equally likely.
            int j = Random::Range(0, n - 1);
            if (j >= i) ++j;
            MoveCups(i, j);
            // Both legs of the swap must end before the next one starts, because MoveCups reads
            // live positions; a shorter wait could take a card in mid-flight as a target and lose
            // the slots.
            co_yield Seconds(2 * currentCupShuffleDelay);
        }
        co_yield Seconds(currentShuffleDelay);
    }
    SoundManager::InvokeStopSound("CupShuffleSFX");
    shuffleComplete(true);
    enableCardSelectionText(true);
}

void CardShuffle_GamePlayController::MoveCups(int indexA, int indexB) {
    // Read before any move is started, so both cards trade the places they held at the same
    // moment. Only positions change, not the order in the lists.
    const Vec3 placeOfA = cards[indexA]->LocalPosition();
    MoveCup(cards[indexA], cards[indexB]->LocalPosition(), true);
    MoveCup(cards[indexB], placeOfA, false);
}

void CardShuffle_GamePlayController::MoveCup(Ref<Transform> card, Vec3 targetPos, bool isUp) {
    // The first leg leads to the middle of the row, offset to one side, and the second to the
    // target. The partner passes on the opposite side, so the two do not meet there.
    Tween::Sequence(card)
        .Then(Tween::LocalPosition(card, {0, isUp ? kDetour : -kDetour, 0}, currentCupShuffleDelay))
        .Then(Tween::LocalPosition(card, targetPos, currentCupShuffleDelay));
}

void CardShuffle_GamePlayController::Celebrate() {
    ClownAnimatorSetTrigger("TurnFront");
    ClownAnimatorSetTrigger("Clap");
    Tween::After(this, 2, [] { Play("PlayerWinCash"); });
    Tween::After(this, 2.8f, [] { Play("FastClapSFX"); });
    Tween::After(this, 2, [this] {
        ShowCards(false);
        giveReward();
    });
}

void CardShuffle_GamePlayController::RoundWin() {
    Celebrate();
    // The last round keeps its number, so `currentRound` never points past the table.
    if (currentRound >= roundsList.Count()) {
        MiniGame::GameManager::changeGameState(MiniGameState::Win);
    } else {
        ++currentRound;
        // Later than the last of Celebrate's timers at 2.8 seconds, so the old cards are hidden
        // and the reward given before StartRound destroys them.
        Tween::After(this, 3.5f, [this] { StartRound(); });
    }
}

void CardShuffle_GamePlayController::GameLose() { Run(DeathSequence()); }

// The table, camera and cards are swapped 0.3 seconds after fade(true) and before fade(false), so
// the fade covers the change. The Lose state follows about 6.4 seconds after the pick, once the
// crack is shown.
Routine CardShuffle_GamePlayController::DeathSequence() {
    ClownAnimatorSetTrigger("TurnFront");
    Play("CrowdBooing");
    co_yield Seconds(1.3f);
    Play("NiceTryKid");
    co_yield Seconds(2);
    fade(true);
    co_yield Seconds(0.3f);

    table->SetActive(false);
    EnableCamera(3);
    ShowCards(false);
    ClownAnimatorSetTrigger("HitWithHammer");
    clownHammer->SetActive(true);
    co_yield Seconds(1);
    fade(false);
    co_yield Seconds(1.5f);

    Play("ScreenCrack");
    co_yield Seconds(0.3f);
    enableCrack();
    MiniGame::GameManager::changeGameState(MiniGameState::Lose);
}

// The events are static and outlive this object; handlers left in them would carry over into the
// next game. Clearing drops the handlers of other components too, so those have to subscribe
// again.
void CardShuffle_GamePlayController::NullEvents() {
    for (Event<bool>* event : {&shuffleComplete, &enableCardSelectionText, &fade}) event->Clear();
    for (Event<>* event : {&enableCrack, &deathSequence, &giveReward, &changeRound}) event->Clear();
}

COMPONENT(CardShuffle_GamePlayController, Component,
          FIELDS(cameras, clownHammer, clownAnimator, happyCard, deadCard, cardsParent, cups, cards, table, roundsList,
                 currentRound, currentNumberOffShuffles, currentShuffleDelay, currentCupShuffleDelay,
                 currentNoOfHappyCards, currentNoOfDeadCards, distanceBtwCards),
          ACTIONS(StartRound, EnableCamera, RoundWin, GameLose, GameWin, ClownAnimatorSetTrigger));

COMPONENT(CardShuffleCup, Component, ACTIONS(SetHideBool));
