#include "engine/game.hpp"

// Walks from one random place to the next, and looks down every frame as the games' bots do.
class CrowdWalker : public Component {
public:
    float range = 18;

private:
    void OnStart() override { agent_ = Get<NavAgent>(); }

    void OnUpdate() override {
        if (!Physics::Raycast(transform->Position() + kUp, kDown, 3)) throw Fault("walked off the floor");
        if (!agent_->HasPath()) agent_->SetDestination({Random::Range(-range, range), 0, Random::Range(-range, range)});
        Get<Animator>()->SetFloat("Speed", Length(agent_->Velocity()));
    }

    Ref<NavAgent> agent_;
};
COMPONENT(CrowdWalker, Component, FIELDS(range));

// A body that never stays at rest: it hops towards the middle now and then, and out of every trigger.
class CrowdHopper : public Component {
    void OnStart() override { InvokeRepeating(&CrowdHopper::Hop, Random::Value(), 2.5f); }
    void OnTriggerEnter(Collider&) override { Hop(); }

    void Hop() {
        const Vec3 inwards = -0.2f * WithY(transform->Position(), 0);
        Get<Rigidbody>()->velocity = inwards + 3.0f * Random::InsideUnitSphere() + 3.0f * kUp;
    }
};
COMPONENT(CrowdHopper, Component);
