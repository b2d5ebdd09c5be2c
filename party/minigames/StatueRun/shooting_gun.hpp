#pragma once

#include "engine/game.hpp"

// A jack-in-the-box that springs up and fires a cork. Its delays are in real time, so slow motion does not stretch
// them.
class ShootingGun : public Component {
public:
    static constexpr float kAimSeconds = 1;
    static constexpr int kShotAtPlayerLayer = 24;

    Ref<Transform> cannon, bulletSpawnPoint, boxLid;
    Ref<GameObject> bulletPrefab;
    Actions opened, fired;

    void ShootBullet(Ref<Transform> target);

private:
    void DispatchBullet(Ref<Transform> target);
};
