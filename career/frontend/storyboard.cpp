#include "career/frontend/episodes.hpp"
#include "services/prefs/preference_manager.hpp"

// The story of the first play: its cards in turn over `videoLength` seconds, then level 1 of episode 1.
class VideoStreaming : public Component {
public:
    float videoLength = 10;
    List<Ref<GameObject>> cards;

    void ProceedToGameplay() {
        if (done) return;
        done = true;
        object->SetActive(false);
        if (MainMenu::Instance) {
            MainMenu::Instance->GameplayAfterStoryBoard();
            return;
        }
        // Shown outside the career menu, as the Teaser mode does: straight on to the first level.
        PreferenceManager::SetIsGamePlayedFirstTime();
        Constant::currentEpisode = 1;
        Constant::CurrLevel = 1;
        Scenes::Load("LoadingScene");
    }

private:
    void OnEnable() override {
        done = false;
        Run(Play());
    }

    Routine Play() {
        const float each = cards.empty() ? videoLength : videoLength / static_cast<float>(cards.Count());
        for (const auto& card : cards) {
            for (const auto& other : cards)
                if (other) other->SetActive(other == card);
            co_yield Seconds(each);
        }
        if (cards.empty()) co_yield Seconds(videoLength);
        ProceedToGameplay();
    }

    bool done = false;
};
COMPONENT(VideoStreaming, Component, FIELDS(videoLength, cards), ACTIONS(ProceedToGameplay));
