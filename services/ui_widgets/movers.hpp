#pragma once

#include "engine/game.hpp"

// Flies one coin or star to a point, then hides it and puts it back.
class CoinsAnimation : public Component {
public:
    Vec2 finalPosition;
    float time = 0;
    float Delay = 0;
    bool isStar = false;  // finalPosition is in the world, not anchored

private:
    void OnStart() override;
    void OnEnable() override;
    Routine Fly();
    void Land();

    Vec3 startPos;
};

// Turns about its own axes.
class Rotate : public Component {
public:
    Vec3 rotateAngle;  // degrees a second
    float speed = 1;

private:
    virtual float Delta() const { return Time::Delta(); }
    void OnUpdate() override { transform->Rotate(rotateAngle * Delta() * speed); }
};
