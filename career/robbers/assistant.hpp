#pragma once

#include "engine/game.hpp"

class GameManager;
class CameraWaypointMovement;

// The instructions that the assistant shows for the first four episodes: entry n - 1 is level n's.
struct AssistantText {
    static const List<std::string>& InstructionEp1();
    static const List<std::string>& InstructionEp2();
    static const List<std::string>& InstructionEp3();
    static const List<std::string>& InstructionEp4();
};

// The level's intro instruction panel and the skip of its opening cinematic, offered on a level played before.
class Assistant : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<Text> instruction;
    Ref<GameObject> Panel, hudItems, skipBtn;
    float skipCinematicWaitTime = 2;
    Ref<CameraWaypointMovement> CineCam;
    bool startMovement = false;

    void ShowAssistant();
    void CheckCinematicSkipButtonStatus();
    void SkipCinematic();
    void EnableDisableSkipCinematicButton(bool shown);
    void showPanel();

private:
    void OnStart() override;
};

// A level's own short opening, on the object of the level's camera that films it: `length` seconds after the level
// starts, it ends the opening as the skip button does and takes the camera away. A skip before then takes it first.
class OpeningCut : public Component {
public:
    float length = 10;

private:
    void OnEnable() override { Invoke(&OpeningCut::End, length); }
    void OnDisable() override { CancelInvoke(); }
    void End();
};
