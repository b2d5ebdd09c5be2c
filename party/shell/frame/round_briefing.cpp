#include "party/minigame.hpp"

// A tournament round has no start panel, so this says how the game is played until just after it begins.
class RoundBriefing : public Component {
public:
    float lingerSeconds = 2;

private:
    void OnCreate() override {
        SetActive(PreferenceHandler::IsTournamentMode.Get());
        MiniGame::GameManager::onGameplay.Add(this, [this] { Tween::Scale(transform, 0, 0.25f).Delay(lingerSeconds); });
    }
};
COMPONENT(RoundBriefing, Component, FIELDS(lingerSeconds));
