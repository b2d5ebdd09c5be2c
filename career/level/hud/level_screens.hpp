#pragma once

#include "engine/game.hpp"

// A full-screen screen of a level's own: while it is open the HUD is away and the player stands still.
class LevelBasedUI : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Stops the level behind it; offers Resume, Restart and Home, and the look speed.
class PauseScreen : public Component {
public:
    Ref<Slider> _sensitivitySlider, disabledSliderComponent;
    Ref<GameObject> enabledSlider, disabledSlider;
    Ref<Toggle> sensitivityToggle;
    Ref<GameObject> hudItem, waitBG, ObjectiveScreen, joystick;

    void OnResumePressed();
    void OnHomePressed();
    void OnRetryPressed();
    void SensitivitySlider(float value);
    void SensitivityToggle();
    void LoadMenu();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void RobberSoundsAndCameras(bool on);
    void ApplySensitivity();
};

// After a catch: a few seconds to slip away for free, or the robbers lock the player in.
class ReviveScreen : public Component {
public:
    Ref<Transform> pointForParvoUpper, pointForParvoLower, pointForDunskUpper, pointForDunskLower;
    Ref<GameObject> freeEscape, escapeWithRad;
    Ref<Image> reviveFiller, reviveFiller2;
    List<Sprite> caughtSprite;  // one for each player character
    Ref<Image> caughtImage, caughtImageRad;

    void Revive();

private:
    void OnEnable() override;
    Routine CountDown();
};
