#include "party/minigames/StatueRun/carnival_game_manager.hpp"
#include "party/minigames/StatueRun/player_movement.hpp"

namespace MiniGame {

// The bar at the end of a stage. The last one is the finish.
class LevelComplete : public Component {
public:
    Actions crossed;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Player")) return;
        // At once, or a player who is thrown back over the bar would pass two stages with it.
        Destroy(Get<Collider>());
        crossed();
        const Ref<PlayerMovement> player = other.Get<PlayerMovement>();
        if (CarnivalGameManager::Instance->CurrentLevel() < CarnivalGameManager::kLastStage) {
            SoundManager::InvokePlaySound("MinilevelCompleteStatueRun");
            player->UpdateDeathPosition();
            Invoke(&LevelComplete::LoadNextLevel, 0.5f);
        } else {
            player->PlayerWin();
            CarnivalGameManager::Instance->LevelComplete();
        }
    }

    void LoadNextLevel() {
        CarnivalGameManager::Instance->LoadNextLevel();
        Get<Model>()->tint = Color{0, 1, 0};
    }
};
COMPONENT(LevelComplete, Component, FIELDS(crossed));

}  // namespace MiniGame
