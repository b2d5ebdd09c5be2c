#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "engine/video/video_player.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

// The start-up's first scene: it waits, in real time, and moves on to the menus. A player who has not yet passed the
// first level, and has already been shown an advert or an outside page, is given longer.
class Splash : public Component {
public:
    float waitingBeforeLoading = 5;  // real seconds

private:
    void OnStart() override {
        Constant::LogDesignEvent("Splash");
        PreferenceManager::ReturnHeldHeistFee();
        PreferenceManager::ReturnStockInHands();
        const bool longer = PreferenceManager::getLevelLockingIndexEP(1) <= 1 && Constant::isAppOpenAd_NoDisplay;
        Run(LoadMainMenuScene(longer ? 10 : waitingBeforeLoading));
    }

    Routine LoadMainMenuScene(float duration) {
        co_yield RealSeconds(duration);
        Scenes::LoadAsync("IntermediateToMenu");
    }
};
COMPONENT(Splash, Component, FIELDS(waitingBeforeLoading));

// Puts the HUD's buttons away while a film plays inside a level.
class videoSettings : public Component {
public:
    Ref<VideoPlayer> vp;

private:
    void OnUpdate() override {
        if (!HUD::Instance) return;
        if (vp && vp->IsPlaying())
            HUD::Instance->OffButtons();
        else
            HUD::Instance->OnButtons();
    }
    // A film's screen is put away as its film ends, so the buttons come back then too, not only when it goes.
    void OnDisable() override { ShowButtons(); }
    void OnDestroy() override { ShowButtons(); }
    static void ShowButtons() {
        if (GameManager::Instance && HUD::Instance) HUD::Instance->OnButtons();
    }
};
COMPONENT(videoSettings, Component, FIELDS(vp));
