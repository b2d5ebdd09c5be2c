#pragma once

#include "engine/game.hpp"

ENUM(MiniGameState, Intro, HexaTapToPlay, Gameplay, Win, Lose, MainMenu, ReviveEnter, ReviveExit);

namespace MiniGame {

// Base of every mini-game's manager, and the hub through which the rest of its scene hears of each change of state.
// All the events are emptied when the scene is left, so listeners need not remove themselves.
class GameManager : public Component {
public:
    float DelayForRevive = 0;

    static inline float RevivePopupDelay = 0;
    static inline Event<> onIntro, onMainMenu, onGameplay, onWin, onLose, onReviveEnter, onRevivedExit;
    // A tournament round's intro is over: its listener starts play without the menu.
    static inline Event<> onDirectLandInGame;
    // Raise this to change the state.
    static inline Event<MiniGameState> changeGameState;

    // Of the scene's manager; Intro when none has started.
    static MiniGameState State();
    static bool IsGameplay() { return State() == MiniGameState::Gameplay; }
    static bool IsDecided() { return State() == MiniGameState::Win || State() == MiniGameState::Lose; }
    // Wins, but only from Gameplay; says whether it did.
    static bool LevelWon();
    static void LevelFailed() { changeGameState(MiniGameState::Lose); }
    // On to play in a tournament, or to the start menu in practice.
    static void FinishIntro();

    void ChangeGameState(MiniGameState state);

    // An override calls these first.
    void OnStart() override;
    void OnDisable() override { NullEvents(); }

protected:
    MiniGameState gameState = MiniGameState::Intro;

private:
    void SetPlayerReviveStatus();
    void NullEvents();
};

}  // namespace MiniGame
