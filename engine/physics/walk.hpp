#pragma once

#include "engine/physics/character_controller.hpp"
#include "engine/physics/space.hpp"

namespace engine::physics {

// One move of a character controller: the capsule advances in short stretches and is pushed back out of whatever each
// stretch ran it into.
class Walk {
public:
    Walk(const CharacterController& walker, Vec3 motion, bool wasGrounded);

    Vec3 Travelled() const { return centre_ - start_; }

    Ref<Collider> floor;
    bool hitCeiling = false;
    std::vector<ControllerHit> hits;

private:
    void Advance(Vec3 stretch);
    void KeepToGround();
    void PushOut(const Proxy& solid, const Gap& gap, Vec3 stretch);
    std::optional<float> StepTop(const Proxy& solid, const Gap& gap, Vec3 stretch) const;

    const btCollisionShape* capsule_;
    Vec3 start_, centre_, heading_;
    float radius_, halfHeight_, stepHeight_;
    float flatEnough_;  // the least height of a floor's normal
    bool wasGrounded_;
    std::string_view climbTag_;
    bool onLadder_ = false;  // in this stretch
    std::vector<Proxy*> solids_;
};

}  // namespace engine::physics
