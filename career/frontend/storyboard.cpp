#include "career/frontend/episodes.hpp"
#include "engine/render/frame.hpp"
#include "engine/video/video_player.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

namespace {

// More white than this on the screen means the film is not showing.
constexpr int kMostWhitePixels = 10;

int PureWhitePixels(const Bitmap& picture) {
    int count = 0;
    for (std::size_t at = 0; at + 2 < picture.rgba.size(); at += 4) {
        const float r = 1 - picture.rgba[at] / 255.0f, g = 1 - picture.rgba[at + 1] / 255.0f,
                    b = 1 - picture.rgba[at + 2] / 255.0f;
        if (r * r + g * g + b * b < 1e-10f) ++count;
    }
    return count;
}

}  // namespace

// The story of the first play: a film of `videoLength` seconds with its own sound in place of the menu's music, then
// level 1 of episode 1. A low-end device, or a film that does not show, goes straight on to the level.
class VideoStreaming : public Component {
public:
    Ref<MainMenu> mainMenu;
    Ref<GameObject> StoryBoard;
    Ref<Image> rawImg;
    Ref<VideoPlayer> videoPlayer;
    float videoLength = 10;
    Ref<AudioSource> audioClip, menuBg;
    Ref<GameObject> skip;  // shown once the film is seen to play

    // True while the film shows.
    bool CheckIfVideoIsPlaying() const { return videoPlayer && videoPlayer->IsPlaying(); }

    void ProceedToGameplay() {
        if (audioClip) audioClip->Stop();
        GoOn();
    }

private:
    void OnStart() override {
        if (Constant::isLowEndDevice) return ProceedToGameplay();
        Run(PlayVideo());
    }

    Routine PlayVideo() {
        if (!videoPlayer || !videoPlayer->clip) co_yield Seconds(1);
        if (rawImg) rawImg->SetEnabled(true);
        if (videoPlayer) videoPlayer->Play();
        if (menuBg) menuBg->Stop();
        if (audioClip) audioClip->Play();
        co_yield Seconds(0.5f);
        co_yield EndOfFrame();
        if (PureWhitePixels(render::ReadPixels()) > kMostWhitePixels) {
            Constant::LogError("the story's film does not show");
            co_return ProceedToGameplay();
        }
        if (skip) skip->SetActive(true);
        co_yield Seconds(videoLength);
        GoOn();
    }

    // On to level 1 of episode 1, once.
    void GoOn() {
        if (std::exchange(done, true)) return;
        if (StoryBoard) StoryBoard->SetActive(false);
        if (const Ref<MainMenu> menu = mainMenu ? mainMenu : MainMenu::Instance) {
            menu->GameplayAfterStoryBoard();
            return;
        }
        // Shown outside the career menu, as the Teaser mode does: straight on to the first level.
        PreferenceManager::SetIsGamePlayedFirstTime();
        Constant::currentEpisode = 1;
        Constant::CurrLevel = 1;
        Scenes::Load("LoadingScene");
    }

    bool done = false;
};
COMPONENT(VideoStreaming, Component,
          FIELDS(mainMenu, StoryBoard, rawImg, videoPlayer, videoLength, audioClip, menuBg, skip),
          ACTIONS(ProceedToGameplay));
