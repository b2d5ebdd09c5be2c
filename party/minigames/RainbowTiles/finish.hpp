#pragma once

#include "party/shell/frame/custom_control.hpp"

// The places beyond the finish where bots stop.
class RainBowTiles_EnvManager : public Component {
public:
    static inline Ref<RainBowTiles_EnvManager> instance;

    List<Ref<Transform>> aiWinningPoints;  // those still free

    // The nearest, or none when all are taken.
    Ref<Transform> GetRandomWinPoint(Ref<Transform> botPos) const;
    void PointToRemove(Ref<Transform> point) { aiWinningPoints.Remove(point); }

private:
    void OnStart() override {
        if (!instance) instance = this;
    }
};

// The finish line.
class RainBowTiles_LevelComplete : public Component {
public:
    static inline Event<> AI_Intelligence_On_Player_Win_RainbowTiles;

    Actions won;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { AI_Intelligence_On_Player_Win_RainbowTiles.Clear(); }
    void Win();

    Ref<CustomControl> customControl;
};
