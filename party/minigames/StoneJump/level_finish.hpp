#pragma once

#include "party/shell/frame/custom_control.hpp"

// The far shore. The player who reaches it dances and wins.
class StoneJump_LevelFinish : public Component {
public:
    static inline Event<> AI_Intelligence_On_Player_Win_StoneJump;

    Ref<CustomControl> customControl;
    Actions won;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { AI_Intelligence_On_Player_Win_StoneJump.Clear(); }
    Routine DanceWait();

    RoutineHandle dancing_;
};
