#include "engine/game.hpp"

// The scene's fog is on for as long as this object is active.
class EnvFogOnOff : public Component {
public:
    void FogOnOff(bool onOff) { Environment::Current()->fog = onOff; }

private:
    void OnEnable() override { FogOnOff(true); }
    void OnDisable() override { FogOnOff(false); }
};
COMPONENT(EnvFogOnOff, Component, ACTIONS(FogOnOff));

// Scrolls a water material along x, a step every tenth of a second.
class MoveWater : public Component {
public:
    Ref<Material> mat;
    float offset = 0;

private:
    void OnStart() override { Run(MoveOffSet()); }

    Routine MoveOffSet() {
        for (;;) {
            co_yield Seconds(0.1f);
            offset += 3 * Time::Delta();
            mat->offset = {offset, 0};
        }
    }
};
COMPONENT(MoveWater, Component, FIELDS(mat, offset));
