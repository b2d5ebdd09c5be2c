/*
 * Moves the stones under the runners and adds the scenery around them. A stone's triggers only
 * choose a target and a speed, and its physics step does the moving, so a stone can turn round at
 * any height. DestroyTile and TileReset are a pair: the first hides the stone and sets a timer for
 * the second. Floating rocks and the splash work on their own.
 */
#include "party/minigames/StoneJump/stones.hpp"

#include "party/minigame.hpp"

namespace {

bool IsRunner(const Collider& other) { return other.HasTag("Player") || other.HasTag("Bot"); }

}  // namespace

void StoneJump_SinkingTile::OnStart() {
    // Set in code on every start. At 0.65 units a second a stone that lies 1.3 above its bottom
    // gets there in 2 seconds.
    sinkSpeed = 0.65f;
    tileCollider = Get<Collider>();
    tileTopPos = transform->Position();
    tileBottomPos = WithY(tileTopPos, tileBottomValue);
    targetPos = tileTopPos;
}

// On the physics step, so that it carries whoever stands on it.
void StoneJump_SinkingTile::OnFixedUpdate() {
    transform->SetPosition(MoveTowards(transform->Position(), targetPos, speed * Time::FixedDelta()));
}

void StoneJump_SinkingTile::OnTriggerEnter(Collider& other) {
    if (!IsRunner(other)) return;
    // Counts bots and the player alike. With two runners on, the first to leave brings it to 1 and
    // the stone goes on sinking; it rises only when the second has gone.
    ++playersOnTile;
    if (other.HasTag("Player")) {
        MiniGame::SoundManager::InvokePlaySound("RockShakeSFX");
        MiniGame::SoundManager::InvokePlaySound("RockSinkSFX");
    }
    // Set by a bot as well as by the player, whatever the name says; OnTriggerExit relies on it to
    // count bots out.
    isPlayerOnTile = true;
    targetPos = tileBottomPos;
    speed = sinkSpeed;
    // The model shakes, so that the stone itself keeps its course.
    Tween::After(this, 0.15f, [this] {
        if (tileModel) Tween::ShakePosition(tileModel->transform, Vec3(0.12f), 0.2f, 60);
    });
}

void StoneJump_SinkingTile::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Player") && !(other.HasTag("Bot") && isPlayerOnTile)) return;
    // Held at zero, so that an exit without a matching entry cannot make the count negative and
    // spoil the next landing.
    playersOnTile = std::max(playersOnTile - 1, 0);
    if (other.HasTag("Player")) {
        MiniGame::SoundManager::InvokeStopSound("RockShakeSFX");
        MiniGame::SoundManager::InvokeStopSound("RockSinkSFX");
    }
    if (playersOnTile > 0) return;
    isPlayerOnTile = false;
    targetPos = tileTopPos;
    speed = floatSpeed;
}

void StoneJump_SinkingTile::DestroyTile() {
    // The collider goes together with the model, so nobody can stand on a stone that is not seen.
    tileCollider->SetEnabled(false);
    if (tileVFX) tileVFX->Play();
    tileModel->SetActive(false);
    Tween::After(this, tileResetDelay, [this] { TileReset(); });
}

void StoneJump_SinkingTile::TileReset() {
    // Moved back before the collider and the model return, so that it reappears at the top and not
    // where it broke.
    transform->SetPosition(tileTopPos);
    tileCollider->SetEnabled(true);
    if (tileVFX) tileVFX->Stop();
    tileModel->SetActive(true);
}

COMPONENT(StoneJump_SinkingTile, Component,
          FIELDS(floatSpeed, tileResetDelay, tileBottomValue, tileVFX, tileModel, playersOnTile, isPlayerOnTile),
          ACTIONS(DestroyTile, TileReset));

// A rock of the scenery, each at a height of its own.
class FloatingRocks : public Component {
public:
    Vec2 heightRange;  // lowest and highest

private:
    void OnStart() override {
        // Only the height is drawn; x and z stay as placed in the scene.
        transform->SetPosition(WithY(transform->Position(), Random::Range(heightRange.x, heightRange.y)));
    }
};
COMPONENT(FloatingRocks, Component, FIELDS(heightRange));

// The water's surface, at this object's height: whoever goes in throws up a splash.
class RiverSplash : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (!IsRunner(other)) return;
        const Vec3 above = other.transform->Position();
        // Takes x and z from the runner and the height from the water: a runner at (3, 2, 7) over
        // water at height 0 splashes at (3, 0, 7).
        Particles::Spawn("Effects/Splash", {above.x, transform->Position().y, above.z});
        // The sound is optional: without an AudioSource the splash is silent.
        if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->Play();
    }
};
COMPONENT(RiverSplash, Component);
