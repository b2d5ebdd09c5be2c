#include "party/minigame.hpp"
#include "party/shell/popups/sound_switches_popup.hpp"
#include "party/shell/practice/level_sequence.hpp"

using Sounds = MiniGame::SoundManager;

namespace {

// Leaving a game counts as having played it.
void AbandonGame() {
    PreferenceHandler::CurrentLevel.Add(1);
    Sounds::InvokeStopAllSounds();
    PopupsManager::Instance->LoadScene(EnumName(SceneNames::MainMenu));
}

}  // namespace

// Shown with time stopped; each way out starts it again.
class PausePopup : public SoundSwitchesPopup {
public:
    List<Ref<GameObject>> buttonOverlay;  // during the practice sequence, and after it

    void OnButtonPressed(std::string btnEvent) {
        Sounds::PlayButtonClickSfx();
        if (btnEvent == "Home") {
            GAHandler::LogDesignEvent("Gameplay:Pause:HomeTap:{}", Utilities::currentGameName);
            AbandonGame();
        } else if (btnEvent == "Resume") {
            GAHandler::LogDesignEvent("Gameplay:Pause:ResumeTap");
            OnBackButtonPressed();
        } else if (btnEvent == "Restart") {
            GAHandler::LogDesignEvent("Gameplay:Pause:Restart");
            Sounds::InvokeStopAllSounds();
            Scenes::Reload();
        } else {
            return;
        }
        Time::SetScale(1);
    }

private:
    static constexpr float kClickSeconds = 0.15f;

    void OnEnable() override {
        Sounds::PlayButtonClickSfx();
        GAHandler::LogDesignEvent("Gameplay:Pause:Tap");
        buttonOverlay[LevelSequence::instance->IsFinished()]->SetActive(true);
    }
    void OnStart() override {
        UpdateUI();
        silence_ = Tween::After(this, kClickSeconds, [] { AudioListener::SetPaused(true); });
    }
    void OnDisable() override {
        silence_.Kill();
        AudioListener::SetPaused(false);
    }

    Tween silence_;
};
COMPONENT(PausePopup, SoundSwitchesPopup, FIELDS(buttonOverlay), ACTIONS(OnButtonPressed));

// Asks before a tournament is given up. The round goes on behind it.
class GameQuitPopup : public Component {
public:
    void BackToGameplay() {
        Sounds::PlayButtonClickSfx();
        TournamentEvents::InvokeFreezePlayerControls(false);
    }
    void QuitToMainMenu() {
        GAHandler::LogDesignEvent("Gameplay:HomeTap:Quit{}:Home", Utilities::currentGameName);
        Sounds::PlayButtonClickSfx();
        // Now and not in the menu: a round that has just ended would load its show over the menu's load.
        TournamentManager::instance->ResetTornamentData();
        AbandonGame();
    }
};
COMPONENT(GameQuitPopup, Component, ACTIONS(BackToGameplay, QuitToMainMenu));

// Its bar is only for show: the popup goes with the old scene.
class LoadingPopup : public PopupBase {
public:
    Ref<Image> fillerImage;
    float fillerSpeed = 1;

    void UpdateUI() override {}

private:
    void OnStart() override {
        fillerImage->fill = 0;
        Tween::Fill(fillerImage, 1, 1 / fillerSpeed).Delay(1).Ease(Ease::Linear);
    }
};
COMPONENT(LoadingPopup, PopupBase, FIELDS(fillerImage, fillerSpeed));

class LevelSelectionPopup : public PopupBase {
public:
    Ref<Text> coinsTxt;

    void UpdateUI() override { coinsTxt->text = std::to_string(PreferenceHandler::coins.Get()); }
    void OnButtonClick(std::string btnEvent) {
        Sounds::PlayButtonClickSfx();
        if (btnEvent == "close") OnBackButtonPressed();
    }

private:
    void OnStart() override { UpdateUI(); }
};
COMPONENT(LevelSelectionPopup, PopupBase, FIELDS(coinsTxt), ACTIONS(OnButtonClick));
