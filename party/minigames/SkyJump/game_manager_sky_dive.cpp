/*
 * Starts the round and holds what its sky objects share. Objects that descend through Sink stay
 * still until TapToPlay sets moveItems.
 */
#include "party/minigames/SkyJump/game_manager_sky_dive.hpp"

#include "party/minigames/SkyJump/parachutes.hpp"

void GameManager_SkyDive::OnCreate() {
    if (!instance) instance = this;
}

void GameManager_SkyDive::OnStart() {
    GameManager::OnStart();
    restartButton->SetActive(false);
    changeGameState(MiniGameState::MainMenu);
}

void GameManager_SkyDive::TapToPlay() {
    changeGameState(MiniGameState::Gameplay);
    moveItems = true;
}

void GameManager_SkyDive::AircraftOff() {
    // The aircraft is hidden only when its ten-second flight to local z -120 is over, so it does
    // not vanish in view.
    Tween::LocalPositionZ(aircraft->transform, -120, 10).OnComplete(this, [this] { aircraft->SetActive(false); });
}

void GameManager_SkyDive::Sink(Transform& item, float speed) const {
    if (moveItems) item.Translate(kDown * speed * Time::Delta());
}

COMPONENT(GameManager_SkyDive, MiniGame::GameManager,
          FIELDS(wallHeight, parachuteCollectHeight, altitudeSlider, parachuteDistanceSlider, restartButton,
                 landingArea, landingPoints, aircraft, parachuteSpawnManager),
          ACTIONS(TapToPlay));
