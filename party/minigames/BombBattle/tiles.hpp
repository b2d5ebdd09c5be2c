#pragma once

#include "engine/game.hpp"

// One piece of the raft. Its origin is the middle of its top.
class DestructibleTiles : public Component {
public:
    bool isWooden = false;
    int noOfExplosions = 1;  // the hits that break it
    int currentExplosion = 0;
    bool Indestructable = false;
    Actions damaged;  // by a hit that it survives

    // Takes one hit.
    void DestroyTile();
};

class TilesManager : public Component {
public:
    static inline Event<Ref<Transform>> RemoveTile;

    List<Ref<Transform>> tilesTransform;
    bool indestructable = false;

    void AllTilesIndestructable();
    // A win may come in the middle of a jump or a fall: this lands the winner on the nearest tile, facing the camera.
    void HopToSafety(Ref<Transform> winner) const;

private:
    void OnStart() override;
    void OnDisable() override { RemoveTile.Clear(); }
    void RemoveDestryedTile(Ref<Transform> tileT) { tilesTransform.Remove(tileT); }
};
