#pragma once

#include <deque>

#include "party/minigames/TileRun/carnival_tile.hpp"
#include "party/minigames/TileRun/tile_hopper.hpp"

// Hops one row for each press of a colour. Presses made during a hop wait their turn.
class TileRunPlayer : public TileHopper {
public:
    static inline Event<CarnivalTileType> playerJump;
    static inline Event<> playerFall;  // the tile underfoot has given way
    static inline Event<> OnPlayerWin;

    float jumpHeight = 1, jumpDuration = 0.4f;
    Actions fell, revived, won;
    Vec3 tileCache;  // where the tile touched last lies

    bool IsReady() const { return !isJumping && !isDead; }
    void CheckReviveStatus();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FreezePlayerControls(bool freeze) { freezeControls = freeze; }
    void EnqueueJump(CarnivalTileType type);
    void ExecuteNextJump();
    void Jump(CarnivalTileType nextGivenInput);
    void AlternateJump(CarnivalTileType nextGivenInput);
    Tween HopTo(Vec3 point);
    void Land(Ref<CarnivalTile> tile, bool holds);
    void Fall();
    Routine FallRoutine();
    void Revive();
    void EnablePlayerInput() { isJumping = isDead = false; }
    void Win();

    std::deque<CarnivalTileType> jumpQueue;
    bool isJumping = false, isDead = false, freezeControls = false;
    bool hasWon_ = false;
    bool canCrack = false;  // the last hop was to the cracked one of two tiles
    float playerYPosition = 0;
    CarnivalTileType lastTileType = CarnivalTileType::Green;
};
