#pragma once

#include "party/minigame.hpp"
#include "tests/players/hands.hpp"

// Plays one mini-game. It may read anything, but acts only through its hands. A new one is made for each scene load.
class GamePlayer {
public:
    virtual ~GamePlayer() = default;

    // One frame of good play, while InPlay.
    virtual void Play(Hands& hands) = 0;
    // Whether the game waits for play. Most games say so by their state; one that keeps to the start state says
    // otherwise.
    virtual bool InPlay() const { return MiniGame::GameManager::IsGameplay(); }
    // One frame in any state until the game is decided, for the idle player too: gives the presses that the game waits
    // for, other than the start panel's.
    virtual void Prompt(Hands&) {}
};

using PlayerMakers = std::map<GameName, std::unique_ptr<GamePlayer> (*)()>;
PlayerMakers& GamePlayers();

// At namespace scope: `const PlayerOf<StatueRunner> kPlayer{GameName::StatueRun};`
template <class Player>
struct PlayerOf {
    explicit PlayerOf(GameName game) {
        GamePlayers()[game] = []() -> std::unique_ptr<GamePlayer> { return std::make_unique<Player>(); };
    }
};
