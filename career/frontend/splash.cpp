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

// Puts the HUD's buttons away while a film plays inside a level, and hands back those it put away as the film ends
// (its screen is put away then too): what the level's opening hides stays hidden, and an open tray opens again.
class videoSettings : public Component {
public:
    Ref<VideoPlayer> vp;

private:
    void OnUpdate() override {
        if (!HUD::Instance) return;
        if (vp && vp->IsPlaying())
            PutAway(*HUD::Instance);
        else
            HandBack();
    }
    void OnDisable() override { HandBack(); }
    void OnDestroy() override { HandBack(); }

    void PutAway(HUD& hud) {
        if (putAway_.empty()) trayUp_ = hud.inventoryAnimator && hud.inventoryAnimator->GetBool("Up");
        for (const auto& shown : hud.ObjectsToOffInCinematics) {
            if (!shown || !shown->IsActive()) continue;
            putAway_.Add(shown);
            shown->SetActive(false);
        }
    }
    void HandBack() {
        if (putAway_.empty()) return;
        for (const auto& hidden : putAway_)
            if (hidden) hidden->SetActive(true);
        putAway_.clear();
        // A tray that was put away comes back closed: it is opened again if it stood open.
        if (GameManager::Instance && HUD::Instance && trayUp_) HUD::Instance->EnableInventoryTray();
    }

    List<Ref<GameObject>> putAway_;
    bool trayUp_ = false;
};
COMPONENT(videoSettings, Component, FIELDS(vp));
