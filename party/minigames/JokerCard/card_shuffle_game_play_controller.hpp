#pragma once

#include "party/minigame.hpp"

// One row of the round table.
struct Rounds {
    int numberOffShuffles = 0;
    float shuffleDelay = 0;     // the pause after each pass
    float cupShuffleDelay = 0;  // seconds of each of the two legs of a cup's move
    float shuffleSFXPitch = 1;
    int numOfHappyCards = 0, numOfDeadCards = 0;
};
RECORD(Rounds, numberOffShuffles, shuffleDelay, cupShuffleDelay, shuffleSFXPitch, numOfHappyCards, numOfDeadCards);

// A cup over one card. It covers the card while "HideCard" is set and lifts when it is cleared.
class CardShuffleCup : public Component {
public:
    void SetHideBool(bool value) { animator_->SetBool("HideCard", value); }

private:
    void OnCreate() override { animator_ = Get<Animator>(); }

    Ref<Animator> animator_;
};

// The clown's game at the table: shows the cards, covers them with cups, shuffles, and judges the cup that is picked.
class CardShuffle_GamePlayController : public Component {
public:
    List<Ref<GameObject>> cameras;  // exactly one is shown at a time
    Ref<GameObject> clownHammer;
    Ref<Animator> clownAnimator;
    // Each card's first child is its cup. Only the happy card's name holds "Happy".
    Ref<GameObject> happyCard, deadCard;
    Ref<Transform> cardsParent;
    List<Ref<CardShuffleCup>> cups;  // in the order of `cards`, which never changes
    List<Ref<Transform>> cards;
    Ref<GameObject> table;
    List<Rounds> roundsList;
    int currentRound = 1;
    int currentNumberOffShuffles = 0;
    float currentShuffleDelay = 0, currentCupShuffleDelay = 0;
    int currentNoOfHappyCards = 1, currentNoOfDeadCards = 2;
    float distanceBtwCards = 0.7f;

    static inline Event<bool> shuffleComplete;
    static inline Event<bool> enableCardSelectionText;
    static inline Event<bool> fade;
    static inline Event<> enableCrack, deathSequence, giveReward, changeRound;

    void StartRound();
    void GameRounds(int cRound);
    void StartGame();
    void EnableCamera(int index);
    void RoundWin();
    void GameLose();
    void GameWin() { Celebrate(); }
    void ClownAnimatorSetTrigger(std::string val) { clownAnimator->SetTrigger(std::move(val)); }

private:
    void OnCreate() override;
    void OnDisable() override { NullEvents(); }

    void LayOutCards();
    Vec3 NextSlot();
    void ShowCards(bool shown);
    Routine RoundSequence();
    Routine Shuffle();
    Routine DeathSequence();
    void MoveCups(int indexA, int indexB);
    void MoveCup(Ref<Transform> card, Vec3 targetPos, bool isUp);
    void Celebrate();
    static void NullEvents();

    // The row-layout cursor: the next slot is on the right when `right` is set, and each side counts outward from 1.
    bool right = false;
    int leftCount = 1, rightCount = 1;
};

// Lifts the cup that the player taps, once a shuffle is over, and judges the card beneath it.
class CupInputHandler : public Component {
public:
    bool canTakeInput = false;

    void SetInputBool(bool value) { canTakeInput = value; }

private:
    using Controller = CardShuffle_GamePlayController;

    void OnCreate() override;
    void OnUpdate() override;
};
