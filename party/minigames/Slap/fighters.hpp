#pragma once

#include "engine/game.hpp"

// One fighter's strength. A hit lowers MaxHealth itself, which may go below 0.
struct SlapMaster {
    int MaxPower = 0;
    int MaxHealth = 0;
    int LevelNo = 0, healthLevel = 0, PowerLevel = 0;  // read only by the growth operations
};
RECORD(SlapMaster, MaxPower, MaxHealth, LevelNo, healthLevel, PowerLevel);

// Both fighters of the duel, read from the stored statistics when the scene is made.
class slapMaster : public Component {
public:
    static inline Ref<slapMaster> instance;

    SlapMaster PlayerSlapMaster, AiSlapMaster;

    // Nothing they change is stored.
    void AddPower();
    void AddHealth();
    void AiData();

private:
    void OnCreate() override;
};
