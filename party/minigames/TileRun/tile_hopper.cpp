/*
 * Moves and animates a runner, for both the player and the bots, and makes a splash when one
 * reaches the water. Hop and Drop return their tween, so that the caller decides what happens at
 * its end.
 */
#include "party/minigames/TileRun/tile_hopper.hpp"

void TileHopper::OnCreate() {
    anim = Get<Animator>();
    _pathSpawner = Get<PathSpawner>();
}

Tween TileHopper::Hop(Vec3 to, float height, float seconds) {
    anim->SetTrigger("Jump");
    // The aim lies one step beyond the landing place, and the turn is over after a third of the
    // hop.
    Tween::Face(transform, to + kForward, seconds / 3);
    return Tween::Jump(transform, to, height, seconds);
}

Tween TileHopper::Drop(float seconds) {
    anim->SetTrigger("Falling");
    return Tween::PositionY(transform, transform->Position().y - 5, seconds).Ease(Ease::InQuad);
}

void TileHopper::Advance() {
    // This goes on counting when no row is left to lay out, which is how IsOnLastRow comes true.
    ++jumpIndex;
    _pathSpawner->SpawnNextPathTile();
}

void TileHopper::StandAt(Vec3 point) {
    transform->SetPose(point, {});
    anim->Rebind();
    Particles::Spawn("Effects/Puff", point + kUp * 0.6f, 0.7f);
}

void TileHopper::Dance() {
    anim->SetTrigger("Dance");
    Tween::Face(transform, transform->Position() - kForward, 0.4f);
}

COMPONENT(TileHopper, Component, FIELDS(jumpIndex));

// The water under the lanes, whose surface is at this object's height.
class TileRunWater : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (!other.Get<TileHopper>()) return;
        const Vec3 above = other.transform->Position();
        Particles::Spawn("Effects/Splash", {above.x, transform->Position().y, above.z});
        Get<AudioSource>()->Play();
    }
};
COMPONENT(TileRunWater, Component);
