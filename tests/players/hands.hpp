#pragma once

#include "tools/driver/driver.hpp"

// A scripted player's fingers. What they hold stays held from frame to frame. Points are window pixels from the top
// left.
class Hands {
public:
    explicit Hands(Driver& driver) : game(driver) {}
    ~Hands() { LetGo(); }

    // Puts a finger down at that point, or moves it there.
    void Hold(Vec2 point);
    void Release();
    // Holds or releases a finger on an empty part of the screen.
    void SetHolding(bool holding);
    // Pushes the on-screen stick: right and up, at most 1 long.
    void PushStick(Vec2 value);
    // The same, towards a direction of the world as the main camera sees it.
    void Steer(Vec3 direction);
    // Taps the control if a player could right now. It takes a few frames.
    bool TryTap(std::string_view control);
    void LetGo();

    // Where the main camera shows a point of the world.
    static Vec2 OnScreen(Vec3 point);

    Driver& game;

private:
    struct Finger {
        int id;
        std::optional<Vec2> at;

        void MoveTo(Vec2 point);
        void Lift();
    };

    Finger free_{1}, thumb_{2};
    Vec2 stickCenter_;
    bool thumbMissed_ = false;
    Ref<Joystick> stick_;
    int searchWait_ = 0;
};
