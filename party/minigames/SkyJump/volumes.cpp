/*
 * Trigger volumes that steer a diver by writing its request or its arena flag; the diver's own
 * state machine does the rest. Colliders that belong to no diver are ignored.
 */
#include "party/minigames/SkyJump/sky_diver.hpp"

using Request = SkyDiver::Request;

class JumpTrigger : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) SkyDiver::Of(other)->currentState = Request::Jump;
    }
};
COMPONENT(JumpTrigger, Component);

// Once the flag is set, SkyDiver::CheckHeight stops asking for a fall below the wall.
class PlayerInArenaTrigger : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (const auto diver = SkyDiver::Of(other)) diver->inArena = true;
    }
};
COMPONENT(PlayerInArenaTrigger, Component);

class FailTrigger : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (const auto diver = SkyDiver::Of(other)) diver->currentState = Request::Fall;
    }
};
COMPONENT(FailTrigger, Component);

class LandingTrigger : public Component {
    void OnTriggerEnter(Collider& other) override {
        // Only a diver flying under an open parachute lands. One still in Dive or ParachuteOpen
        // gets Fall instead.
        if (const auto diver = SkyDiver::Of(other))
            diver->currentState = diver->currentState == Request::ParachuteFly ? Request::Land : Request::Fall;
    }
};
COMPONENT(LandingTrigger, Component);
