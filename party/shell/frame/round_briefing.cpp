#include "party/minigame.hpp"

// A tournament round mostly has no start panel, so this says how the game is played until just after it begins. A game
// that opens on its own start panel in every mode shows the same rules there, and this stands aside.
class RoundBriefing : public Component {
public:
    float lingerSeconds = 2;

private:
    void OnCreate() override {
        SetActive(PreferenceHandler::IsTournamentMode.Get());
        MiniGame::GameManager::onGameplay.Add(this, [this] { Tween::Scale(transform, 0, 0.25f).Delay(lingerSeconds); });
        MiniGame::GameManager::onMainMenu.Add(this, [this] { SetActive(false); });
    }
};
COMPONENT(RoundBriefing, Component, FIELDS(lingerSeconds));
