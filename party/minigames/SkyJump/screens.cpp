#include "party/minigames/SkyJump/game_manager_sky_dive.hpp"

// On the player: runs the altitude bar down from the aircraft to the ground.
class AltitudeAndDistanceCalculator : public Component {
public:
    // The same for the bar that ends at the lowest pick-up.
    void ParachuteHeightData() {
        parachuteSlider = GameManager_SkyDive::instance->parachuteDistanceSlider;
        Prepare(*parachuteSlider, *GameManager_SkyDive::instance->parachuteCollectHeight);
    }
    void ParachuteDistance() { Follow(*parachuteSlider); }

private:
    void OnStart() override {
        altitudeSlider = GameManager_SkyDive::instance->altitudeSlider;
        Prepare(*altitudeSlider, *GameManager_SkyDive::instance->landingArea);
    }
    void OnUpdate() override { Follow(*altitudeSlider); }

    void Prepare(Slider& bar, const Transform& bottom) const {
        bar.min = bottom.Position().y;
        bar.value = bar.max = transform->Position().y;
    }

    void Follow(Slider& bar) const {
        if (bar.value == bar.min)
            bar.SetActive(false);
        else
            bar.SetValue(transform->Position().y);
    }

    Ref<Slider> altitudeSlider, parachuteSlider;
};
COMPONENT(AltitudeAndDistanceCalculator, Component, ACTIONS(ParachuteHeightData, ParachuteDistance));

// The game is no tournament round, so its screens are the same in every mode.
class UIManager_SkyDive : public Component {
public:
    Ref<GameObject> mainMenu, gameplay;
    Ref<Text> levelNo;
    float levelCompleteDelay = 3, levelFailDelay = 2.5f;

    void PauseBtnClick() { PopupsManager::Instance->ShowPause(); }
    void ReloadScene() { Scenes::Load(EnumName(GameName::SkyJump)); }
    void LeaveToMenu() { PopupsManager::Instance->LoadScene(EnumName(SceneNames::MainMenu)); }

private:
    // The manager asks for the menu as it starts, so listening cannot wait until then.
    void OnCreate() override {
        using Hub = MiniGame::GameManager;
        Hub::onMainMenu.Add(this, &UIManager_SkyDive::MainMenu);
        Hub::onGameplay.Add(this, &UIManager_SkyDive::Gameplay);
        Hub::onWin.Add(this, &UIManager_SkyDive::OnLevelWin);
        Hub::onLose.Add(this, &UIManager_SkyDive::OnLevelFail);
    }

    void MainMenu() {
        ActivePanel(false, true);
        levelNo->text = fmt::format("Level {}", PreferenceHandler::CurrentLevel.Get());
    }
    void Gameplay() { ActivePanel(true, false); }
    void OnLevelWin() { ShowResult(PopupName::LevelComplete, levelCompleteDelay); }
    void OnLevelFail() { ShowResult(PopupName::LevelFail, levelFailDelay); }

    void ShowResult(PopupName popup, float delay) {
        ActivePanel(false, false);
        Invoke([popup] { PopupsManager::Instance->ShowPopup(popup); }, delay);
    }

    void ActivePanel(bool playing, bool home) {
        gameplay->SetActive(playing);
        mainMenu->SetActive(home);
    }
};
COMPONENT(UIManager_SkyDive, Component, FIELDS(mainMenu, gameplay, levelNo, levelCompleteDelay, levelFailDelay),
          ACTIONS(PauseBtnClick, ReloadScene, LeaveToMenu));
