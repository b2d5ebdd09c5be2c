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
