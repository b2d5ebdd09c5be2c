/*
 * Makes doors sound, give way to the player and come to rest. CollisionHandler pushes a body only
 * while it is not kinematic, and SwingDoors sets that flag on its leaves, so they can be pushed
 * while somebody is in the doorway or has just left it.
 */
#include "party/minigame.hpp"

class DoorAudioPlayer : public Component {
public:
    void PlayDoorSound() {
        // Calls within 1.2 seconds of the last accepted one are dropped. The trigger below goes
        // straight to Creak and neither obeys nor starts this pause.
        if (!std::exchange(canPlayDoorSound, false)) return;
        Creak();
        Invoke([this] { canPlayDoorSound = true; }, 1.2f);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player") || other.HasTag("Bot")) Creak();
    }
    void Creak() { MiniGame::SoundManager::InvokePlaySound("DoorOpen", transform->Position()); }

    bool canPlayDoorSound = true;
};
COMPONENT(DoorAudioPlayer, Component, ACTIONS(PlayDoorSound));

// Lets the player push doors open.
class CollisionHandler : public Component {
public:
    float pushPower = 2;

private:
    void OnControllerHit(const ControllerHit& hit) override {
        if (!hit.collider->HasTag("Door") || !hit.body || hit.body->kinematic || hit.moveDirection.y < -0.3f) return;
        // Sets the speed instead of adding to it, so contact over many frames does not build it
        // up.
        hit.body->velocity = WithY(hit.moveDirection, 0) * pushPower;
    }
};
COMPONENT(CollisionHandler, Component, FIELDS(pushPower));

// On a doorway's trigger. Its leaves are simulated only while somebody passes and until they have swung shut.
class SwingDoors : public Component {
    static constexpr float kSettleSeconds = 3.5f;

    void OnTriggerEnter(Collider&) override {
        ++passing_;
        // Someone who comes in during the 3.5 seconds cancels the pending freeze.
        settling_.Stop();
        SetResting(false);
    }
    void OnTriggerExit(Collider&) override {
        // With two inside, the first to leave brings the count to 1 and the leaves stay loose.
        if (--passing_ == 0) settling_ = Run(Settle());
    }

    Routine Settle() {
        co_yield Seconds(kSettleSeconds);
        SetResting(true);
    }
    void SetResting(bool resting) {
        for (const Ref<Rigidbody>& leaf : GetAllInChildren<Rigidbody>()) leaf->kinematic = resting;
    }

    int passing_ = 0;
    RoutineHandle settling_;
};
COMPONENT(SwingDoors, Component);
