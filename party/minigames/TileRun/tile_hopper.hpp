#pragma once

#include "party/minigames/TileRun/path_spawner.hpp"

// What the player and the bots have in common: they hop along a lane of their own, fall off it, and dance at its end.
class TileHopper : public Component {
public:
    int jumpIndex = 1;  // the row that the next hop goes to

    bool IsOnLastRow() const { return jumpIndex >= _pathSpawner->GetPathCount(); }
    Vec3 NextPoint() const { return _pathSpawner->GetJumpPosition(jumpIndex); }

    void OnCreate() override;

protected:
    Tween Hop(Vec3 to, float height, float seconds);
    Tween Drop(float seconds);
    // Counts the row that was reached, and lays out one more.
    void Advance();
    void StandAt(Vec3 point);
    void Dance();

    Ref<Animator> anim;
    Ref<PathSpawner> _pathSpawner;
};
