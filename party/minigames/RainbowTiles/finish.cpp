/*
 * Hands out places beyond the finish and reacts to whoever crosses the line. A player sets off the
 * bots' boost at once and the win after a short delay, while a bot is just told to enter its
 * winning state.
 */
#include "party/minigames/RainbowTiles/finish.hpp"

#include "party/minigame.hpp"
#include "party/minigames/RainbowTiles/ai_controller.hpp"

Ref<Transform> RainBowTiles_EnvManager::GetRandomWinPoint(Ref<Transform> botPos) const {
    if (aiWinningPoints.empty()) return nullptr;
    // Searched from the back, so of two equally near places the later in the list is taken.
    return *std::ranges::min_element(aiWinningPoints.rbegin(), aiWinningPoints.rend(), {}, [&](Ref<Transform> point) {
        return Distance(point->Position(), botPos->Position());
    });
}

void RainBowTiles_LevelComplete::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) {
        AI_Intelligence_On_Player_Win_RainbowTiles();
        customControl = other.Get<CustomControl>();
        if (customControl) Invoke(&RainBowTiles_LevelComplete::Win, 0.5f);
    } else if (other.HasTag("Bot")) {
        Invoke([bot = other.Get<AI_Controller>()] { bot->currentState = RainBowAIStates::Win; }, 0.4f);
    }
}

void RainBowTiles_LevelComplete::Win() {
    // If the manager does not grant the win, there is no dance and won is not raised.
    if (!MiniGame::GameManager::LevelWon()) return;
    customControl->DanceOnLine(transform->Position().y);
    won();
}

COMPONENT(RainBowTiles_EnvManager, Component, FIELDS(aiWinningPoints));
COMPONENT(RainBowTiles_LevelComplete, Component, FIELDS(won));
