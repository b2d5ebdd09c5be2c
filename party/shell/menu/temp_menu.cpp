#include "engine/game.hpp"

// A developer's shortcuts. No scene holds it: these build indexes now belong to other scenes.
class TempMenu : public Component {
public:
    void ChangeSceneToSlapGame() { Scenes::Load(3); }
    void ChangeSceneToStatueRun() { Scenes::Load(2); }
};
COMPONENT(TempMenu, Component, ACTIONS(ChangeSceneToSlapGame, ChangeSceneToStatueRun));
