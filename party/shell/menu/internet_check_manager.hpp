#pragma once

#include "engine/game.hpp"

// When the remote values ask for it, stops the game behind a panel while there is no network. Kept across scenes.
class InternetCheckManager : public Component {
public:
    static inline Event<> enableButtonsInteractibility;

    Ref<GameObject> noInternetPanel;
    Ref<Button> home, tryAgain;

    // For whoever has just disabled every button of the scene.
    static void InvokeNoInternetButtonsEnable() { enableButtonsInteractibility(); }

    void SetInteractable();
    void CheckInternet();
    void Home();
    void TryAgain();
    void PlaySound();

private:
    static inline Ref<InternetCheckManager> first_;

    void OnCreate() override;
    void OnStart() override { Run(KeepChecking()); }
    Routine KeepChecking();
};
