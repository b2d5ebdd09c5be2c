#pragma once

#include "party/minigames/Shortcut/runner.hpp"

// Decides what a drowning costs, and stands a revived runner on its last checkpoint.
class PlayerRevive_ShortcutRun : public Component {
public:
    Ref<Button> ReviveButton;  // sets the runner going again
    Vec3 respawnPoint;

    void CheckReviveStatus();
    void Revive();

private:
    void OnEnable() override;
    void OnStart() override;
    void ResetPlayerProperties();
    void ResetAnimations();
    void DeactivateButton() { ReviveButton->SetActive(false); }

    Ref<PlayerController_ShortcutRun> playerControl;
    Ref<Transform> playerBody;
};
