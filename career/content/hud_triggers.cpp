#include "career/frontend/power_ups.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"

// Switches that level templates use to move the instruction line on, hide the HUD in staged moments, hold back the
// power-up offer and play or silence sounds.

namespace {

constexpr int kNoHint = -100;

Ref<HUD> Hud() { return GameManager::Instance ? GameManager::Instance->mhud : nullptr; }

Ref<LevelData> CurrentLevel() {
    const auto hub = GameManager::Instance;
    return hub && hub->levelSpawner ? hub->levelSpawner->currentLevelObject : nullptr;
}

bool InGamePlay() { return Scenes::ActiveName() == "GamePlay"; }

// The power-up offer's timer, when the boxes are on.
Ref<PowerUpsHandler> OfferTimer() {
    if (Constant::isPowerUpBoxes || !GameManager::Instance) return nullptr;
    return GameManager::Instance->powerUpsHandler;
}

bool IsTutorialOfLevelTwo() {
    const auto level = CurrentLevel();
    return Constant::CurrLevel == 2 && level && level->levelVariant == "Tutorial";
}

}  // namespace

// Once, when the player reaches it: moves the instruction line on, then goes.
class HintUpdateOnPlayerTrigger : public Component {
public:
    int hintToUpdate = kNoHint;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag(Constant::TAG::PLAYER)) return;
        if (hintToUpdate >= 0) ContextsQueue::Reveal(hintToUpdate);
        object->SetActive(false);
    }
};
COMPONENT(HintUpdateOnPlayerTrigger, Component, FIELDS(hintToUpdate));

// From the second robber entry on, any entry moves the instruction line on.
class HintUpdateOnBothRobbersTrigger : public Component {
public:
    int hintToUpdate = kNoHint;
    int robberCount = 0;

    void UpdateHint() {
        if (hintToUpdate < 1) return;
        try {
            ContextsQueue::Reveal(hintToUpdate);
        } catch (const std::exception&) {
            Logger::LogError("Exception at instructions");
        }
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Constant::TAG::ENEMY)) ++robberCount;
        if (robberCount >= 2) UpdateHint();
    }
};
COMPONENT(HintUpdateOnBothRobbersTrigger, Component, FIELDS(hintToUpdate), ACTIONS(UpdateHint));

// The HUD's buttons and tray hidden while this is enabled; given back on disable if asked and the HUD is still there.
class DisableHUD : public Component {
public:
    bool EnableHudOnDisableObject = false;

private:
    void OnEnable() override { Show(false); }
    void OnDisable() override {
        if (EnableHudOnDisableObject) Show(true);
    }
    static void Show(bool shown) {
        const auto hud = Hud();
        if (!hud) return;
        hud->ToggleHudItems(shown);
        hud->ToggleInventoryTrayCanvas(shown);
    }
};
COMPONENT(DisableHUD, Component, FIELDS(EnableHudOnDisableObject));

// Shows the HUD's instruction text at its start.
class EnableObjectsInventoryTutorial : public Component {
    void OnStart() override {
        if (HUD::Instance && HUD::Instance->InstructionText) HUD::Instance->InstructionText->SetActive(true);
    }
};
COMPONENT(EnableObjectsInventoryTutorial, Component);

// In the tutorial of level 2, the sit button is blocked from the start, and freed again by the enabler.
class ButtonBlocker : public Component {
    void OnStart() override {
        if (IsTutorialOfLevelTwo() && HUD::Instance && HUD::Instance->SitButtonBlocker)
            HUD::Instance->SitButtonBlocker->SetActive(true);
    }
};
COMPONENT(ButtonBlocker, Component);

class ButtonEnabler : public Component {
    void OnEnable() override {
        if (IsTutorialOfLevelTwo() && HUD::Instance && HUD::Instance->SitButtonBlocker)
            HUD::Instance->SitButtonBlocker->SetActive(false);
    }
};
COMPONENT(ButtonEnabler, Component);

// Holds the power-up offer back while its object is enabled, and lets it go when the object goes.
class PowerUpTimerEnabler : public Component {
    void OnEnable() override {
        if (!InGamePlay()) return;
        if (const auto timer = OfferTimer()) timer->StopPowerupUTimerRoutine();
    }
    void OnDisable() override {
        if (!InGamePlay() || Constant::currentEpisode != 1 || Constant::CurrLevel <= 2) return;
        if (const auto timer = OfferTimer()) timer->StartPowerupUTimerRoutine();
    }
    void OnDestroy() override {
        if (Constant::currentEpisode == 1 && (Constant::CurrLevel == 1 || Constant::CurrLevel == 2)) {
            Logger::Log("Powerup Ability not in these levels");
            return;
        }
        if (!InGamePlay()) return;
        if (const auto timer = OfferTimer()) timer->StartPowerupUTimerRoutine();
    }
};
COMPONENT(PowerUpTimerEnabler, Component);

// Lets the power-up offer go when its object goes, in episode 1 but for level 3.
class PowerUpTimerEnablerForBooster : public Component {
    void OnDisable() override {
        if (Constant::currentEpisode != 1 || Constant::CurrLevel == 3) return;
        const auto timer = OfferTimer();
        if (!timer) return;
        Logger::LogError("called");
        timer->StartPowerupUTimerRoutine();
    }
};
COMPONENT(PowerUpTimerEnablerForBooster, Component);

// At each enable, plays its clips on its source, each after its delay; a later clip cuts off the one before.
class AudioManager : public Component {
public:
    List<Ref<AudioClip>> audioClips;
    List<float> delay;

private:
    void OnCreate() override { source = Get<AudioSource>(); }
    void OnEnable() override {
        for (std::size_t i = 0; i < audioClips.size(); ++i)
            Run(PlayLater(audioClips[i], i < delay.size() ? delay[i] : 0));
    }
    Routine PlayLater(Ref<AudioClip> clip, float wait) {
        co_yield Seconds(wait);
        if (source && clip) source->PlayClip(clip);
    }

    Ref<AudioSource> source;
};
COMPONENT(AudioManager, Component, FIELDS(audioClips, delay));

// Silences every sound playing while it is enabled, and brings the ambience back when it is disabled.
class StopAllAudios : public Component {
public:
    bool enableAudioAfter = true;

    void StopAllAudio() {
        paused = FindAll<AudioSource>();
        for (const auto& source : paused) source->Pause();
    }

private:
    void OnEnable() override { StopAllAudio(); }
    void OnDisable() override {
        if (!enableAudioAfter) return;
        if (const auto ambience = FindWithTag("AmbienceSound"))
            if (const auto source = ambience->Get<AudioSource>()) source->Play();
    }

    List<Ref<AudioSource>> paused;
};
COMPONENT(StopAllAudios, Component, FIELDS(enableAudioAfter), ACTIONS(StopAllAudio));
