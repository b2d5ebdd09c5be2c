/*
 * Carries a parachute from pick-up to open canopy. Touching a pick-up opens a bot's parachute at
 * once, while the player gets a button that opens it later. Both ways end in DiverParachute::Open,
 * which moves the diver's state on from the dive. A used pick-up leaves the manager's list, from
 * which bots choose their targets.
 */
#include "party/minigames/SkyJump/parachutes.hpp"

#include "party/minigames/SkyJump/game_manager_sky_dive.hpp"
#include "party/minigames/SkyJump/player_sky_dive_controller.hpp"

void DiverParachute::OpenCloseParachute(bool open) {
    parachuteBag->SetActive(open);
    parachute->SetActive(open);
}

void DiverParachute::Open() {
    const Ref<SkyDiver> diver = Get<SkyDiver>();
    if (parachuteOpen || diver->currentState != SkyDiver::Request::Dive) return;
    parachuteOpen = true;
    diver->currentState = SkyDiver::Request::ParachuteOpen;
    OpenCloseParachute(true);
    // The canopy starts squeezed and grows to full size in 0.6 seconds; OutBack overshoots
    // slightly before it settles.
    parachute->transform->SetLocalScale({0.1f, 0.4f, 0.1f});
    Tween::Scale(parachute->transform, 1, 0.6f).Ease(Ease::OutBack);
}

void PlayerParachute::OpenPlayerParachute() {
    Open();
    parachuteButton->SetActive(false);
}

Ref<GameObject> ParachuteSpawnManager::ReturnAvailableParachute() const {
    // Null tells a bot that nothing is left, and its Move then heads straight down.
    return parachutes.empty() ? nullptr : Random::Pick(parachutes);
}

void ParachuteSpawnManager::SpawnParachute() {
    for (const auto& pickUp : parachutes) {
        const Vec3 spawnPos{Random::Range(-spawnLimitX, spawnLimitX), 0, Random::Range(-spawnLimitZ, spawnLimitZ)};
        Instantiate(pickUp, transform)->transform->SetLocalPosition(spawnPos);
    }
}

void ParachuteSpawnManager::OnUpdate() { GameManager_SkyDive::instance->Sink(*transform, parachuteSpeed); }

// A pick-up. A bot always takes it; the player only the first.
class ParachuteCollector : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (taken_) return;
        if (other.HasTag("SkyDive_AI")) {
            other.Get<AiParachute>()->OpenAIParachute();
        } else if (const auto player = other.Get<PlayerSkyDiveController>(); player && !player->hasParachute) {
            other.Get<PlayerParachute>()->ParachuteButton();
            player->hasParachute = true;
            player->collected();
        } else {
            // Anyone else, including a player who already has a parachute, leaves the pick-up in
            // place for the next diver.
            return;
        }
        Particles::Spawn("Effects/Sparkle", transform->Position(), 3);
        taken_ = true;
        // It leaves the list before it is destroyed, so ReturnAvailableParachute cannot hand a bot
        // a pick-up that is going away.
        GameManager_SkyDive::instance->parachuteSpawnManager->RemoveFromList(object);
        Destroy(object);
    }

    bool taken_ = false;  // two divers may touch it before it is gone
};

COMPONENT(DiverParachute, Component, FIELDS(parachuteBag, parachute));
COMPONENT(PlayerParachute, DiverParachute, FIELDS(parachuteButton), ACTIONS(OpenPlayerParachute));
COMPONENT(AiParachute, DiverParachute);
COMPONENT(ParachuteSpawnManager, Component, FIELDS(spawnLimitX, spawnLimitZ, parachutes, parachuteSpeed),
          ACTIONS(SpawnParachute));
COMPONENT(ParachuteCollector, Component);
