#pragma once

#include "engine/game.hpp"

// What one participant stands on while the round's result is shown.
class QualifyingTile : public Component {
public:
    bool canFall = false;
    bool IsPlayer = false;
    List<Ref<GameObject>> tiles;  // standing, winner, falling
    Ref<GameObject> confetti, cloudBlast, splash;
    Ref<GameObject> playerMark;

    void Fall();
    void Dance();

private:
    enum Look { Standing, Winner, Falling };

    void OnStart() override;
    void Show(Look look);
    Routine SplashOnTheWay();
};
