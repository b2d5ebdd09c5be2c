#include "engine/video/video_player.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

// Plays the film before the menu. It can be skipped once it has been seen to its end.
class IntroVideoHandler : public Component {
public:
    Ref<VideoPlayer> videoSource;
    Ref<GameObject> mainMenu, skipButton;

    void TurnOffVideo() {
        mainMenu->SetActive(true);
        videoSource->SetActive(false);
    }

private:
    void OnStart() override {
        videoSource->SetActive(true);
        videoSource->ended.Add(this, &IntroVideoHandler::OnVideoEnd);
        skipButton->SetActive(PreferenceHandler::isIntroPlayedOnce.Get() != 0);
    }

    void OnVideoEnd() {
        TurnOffVideo();
        MiniGame::SoundManager::InvokePlaySound("MainMenuBG");
        PreferenceHandler::isIntroPlayedOnce.Set(1);
    }
};
COMPONENT(IntroVideoHandler, Component, FIELDS(videoSource, mainMenu, skipButton), ACTIONS(TurnOffVideo));
