/*
 * Connects the scene's buttons and labels to the player and the game manager. TapToPlay and the
 * swipe button both end in SwipeToTurn, which starts the round, the run animation and the camera
 * move. A win or a loss goes through End, which hides the panels and shows the result popup after
 * a delay. The Plus and Minus actions change the player's settings while the game runs. These
 * handlers use the references that OnStart looks up, so they must not run before it.
 */
#include "party/minigames/Shortcut/game_manager.hpp"

class UiManger_ShortCutRun : public MiniGameUI {
public:
    Ref<Text> levelNumber;
    Ref<Button> restartBtn, swipeToTurnBtn;
    Ref<Text> bricksDelay, playerSpeed, playerRotation, waveAmplitude, waveFrequency;

    void TapToPlay() override { SwipeToTurn(); }

    void PauseBtnClick() {
        const Ref<GameObject> popup = PopupsManager::Instance->ShowPopup(PopupName::Pause);
        // Time stops only after 0.2 seconds, and only if the popup still exists, so the game is
        // not frozen without a popup on screen.
        Tween::After(this, 0.2f, [popup] {
            if (popup) Time::SetScale(0);
        });
    }

    // Tune gets a reference to the player's own field, so the change takes effect at once. Minus
    // calls Plus with the sign turned: Minus(0.5) adds -0.5. No limits are applied.
    void DropBricksDelayPlus(float value) { Tune(_player->dropBricksDelayTime, value); }
    void DropBricksDelayMinus(float value) { DropBricksDelayPlus(-value); }
    void PlayerSpeedPlus(float value) { Tune(_player->playerForwardSpeed, value); }
    void PlayerSpeedMinus(float value) { PlayerSpeedPlus(-value); }
    void PlayerRotationPlus(float value) { Tune(_player->horizontalSpeed, value); }
    void PlayerRotationMinus(float value) { PlayerRotationPlus(-value); }
    void JiggleAmountPlus(float value) { Tune(_player->jiggleAmount, value); }
    void JiggleAmountMinus(float value) { JiggleAmountPlus(-value); }
    void JiggleSpeedPlus(float value) { Tune(_player->jiggleSpeed, value); }
    void JiggleSpeedMinus(float value) { JiggleSpeedPlus(-value); }

    // A scene need not have every label.
    void SetTheTextValue() {
        const auto show = [](Ref<Text> label, float value) {
            // Rounding to three decimals hides float drift after repeated steps: 0.30000001
            // becomes 300 / 1000 and shows as 0.3.
            if (label) label->text = fmt::format("{:g}", std::round(value * 1000) / 1000);
        };
        show(bricksDelay, _player->dropBricksDelayTime);
        show(playerSpeed, _player->playerForwardSpeed);
        show(playerRotation, _player->horizontalSpeed);
        show(waveAmplitude, _player->jiggleAmount);
        show(waveFrequency, _player->jiggleSpeed);
    }

private:
    static constexpr float kVictoryDance = 4.5f;

    void OnStart() override {
        AddBtnListners();
        FindObjectReferences();
    }

    void AddBtnListners() {
        restartBtn->clicked.Add(this, &UiManger_ShortCutRun::ReloadScene);
        swipeToTurnBtn->clicked.Add(this, &UiManger_ShortCutRun::SwipeToTurn);
    }

    void FindObjectReferences() {
        _player = Find<PlayerController_ShortcutRun>();
        _manager = Find<GameManager_ShortCutRun>();
    }

    void SwipeToTurn() {
        _manager->TapToPlay();
        const Ref<Animator> animator = _player->Get<Animator>();
        // The rebind comes first, so that isRunning is set on the freshly reset animator.
        animator->Rebind();
        animator->SetBool("isRunning", true);
        _player->cameraScript->MoveToPosition();
        swipeToTurnBtn->SetActive(false);
    }

    void Gameplay() override {
        MiniGameUI::Gameplay();
        levelNumber->text = fmt::format("Level {}", PreferenceHandler::CurrentLevel.Get());
    }

    void OnLevelWin() override {
        _player->LevelComplete();
        // The dance time is added to either delay: without the revive preference the popup waits
        // 0.2 + 4.5 = 4.7 seconds.
        End(PopupName::LevelComplete, EndDelay(levelCompleteDelay) + kVictoryDance);
    }

    void OnLevelFail() override { End(PopupName::LevelFail, EndDelay(levelFailDelay)); }

    static float EndDelay(float delay) { return PreferenceHandler::IsRevivePlayer.Get() ? delay : 0.2f; }

    void End(PopupName popup, float delay) {
        ShowPanels(false, false);
        ShowPracticeResult(popup, delay);
    }

    void ReloadScene() {
        // Saving has to come before the load, which replaces the scene this player belongs to.
        _player->SavePlayerData();
        Scenes::Load("Shortcut");
    }

    void Tune(float& setting, float change) {
        setting += change;
        SetTheTextValue();
    }

    Ref<PlayerController_ShortcutRun> _player;
    Ref<GameManager_ShortCutRun> _manager;
};
COMPONENT(UiManger_ShortCutRun, MiniGameUI,
          FIELDS(levelNumber, restartBtn, swipeToTurnBtn, bricksDelay, playerSpeed, playerRotation, waveAmplitude,
                 waveFrequency),
          ACTIONS(PauseBtnClick, DropBricksDelayPlus, DropBricksDelayMinus, PlayerSpeedPlus, PlayerSpeedMinus,
                  PlayerRotationPlus, PlayerRotationMinus, JiggleAmountPlus, JiggleAmountMinus, JiggleSpeedPlus,
                  JiggleSpeedMinus, SetTheTextValue));
