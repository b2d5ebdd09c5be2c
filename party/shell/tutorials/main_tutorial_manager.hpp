#pragma once

#include "engine/game.hpp"

class SequentialButtonAnimation;

// Decides which of the menu's first-run steps may begin: the character offer after the first purchase, and the
// tournament once the practice games are done. Each step is a component on the screen that it teaches.
class MainTutorialManager : public Component {
public:
    static inline Ref<MainTutorialManager> Instance;

    bool tutorialCompleted = false, tournamentTutorialComplete = false, isCarnivalGameVGPCompleted = false;
    int tutorialStep = 0;
    Ref<::SequentialButtonAnimation> sequentialButtonAnimation;
    Ref<GameObject> mainMenuTutorial, tournamentTutorial;
    bool testingMode = false;  // opens the menu far into the game, with every step done
    Tween Sequence;

    // Every button of the scene, hidden ones too, is made deaf or live; those of the kept objects stay live.
    static void DisableSceneButtons(bool status);
    static List<Ref<Button>> SceneButtons();

    void CheckIfTournamentTutorialCanStart();
    void CompleteTutorial();
    void LoadTutorialState();
    void SaveTutorialState();
    void StartTutorial() { tutorialStep = 0; }
    void PanelHandler(bool status, float endVal);
    void InstantiateCarnivalGameVGP() { PanelHandler(false, 0); }
    void CarnivalGameVGPCallBack();
    void OnCarnivalCharacterVGpClose() { CheckIfTournamentTutorialCanStart(); }
    void OnClickDailyRewardBckButton();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    bool PracticeFinished() const;
    bool TournamentTutorialDue() const;
};
