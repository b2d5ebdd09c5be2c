/*
 * Puts the rope game's own parts on the shared minigame screens, and plays the scene's music once
 * gameplay begins. Each frame the balance meter reads the lean and its limits from PlayerRope and
 * eases the needle towards them. The win and fail handlers adjust their delay first and then pass
 * on to the base class.
 */
#include "party/minigames/RopeWalk/player_rope.hpp"

using Hub = MiniGame::GameManager;

// The balance meter and the tilt buttons over the usual start panel, HUD and result popups.
class UiManager_RopeGame : public MiniGameUI {
public:
    Ref<Rect> meter, needle;
    List<Ref<Image>> tiltUi;
    Sprite pointerExitTiltSprite;  // a tilt button's look when it is let go
    List<Ref<GameObject>> buttonsV1, buttonsV2;
    Ref<PlayerRope> player;
    Vec2 needlePosition{0};

    // The manager starts play itself, with no count-down.
    void TapToPlay() override {}
    // Zero shows the first set of tilt buttons and any other number the second, so one set is
    // visible at a time.
    void SetUI(int i) {
        for (const auto& button : buttonsV1) button->SetActive(i == 0);
        for (const auto& button : buttonsV2) button->SetActive(i != 0);
    }
    void PauseBtnClick() { Pause(); }

private:
    static constexpr Vec2 kMeterPlace{0, -180};
    static constexpr float kNeedleReach = 240;  // reference pixels at a fall limit
    static constexpr float kNeedleSpeed = 5;
    static constexpr float kVictoryDance = 4.5f;

    void OnCreate() override {
        MiniGameUI::OnCreate();
        Hub::onRevivedExit.Add(this, &UiManager_RopeGame::Revive);
    }

    void Gameplay() override {
        MiniGameUI::Gameplay();
        SetUI(PreferenceHandler::RopeUi.Get());
        meter->SetAnchoredPosition(kMeterPlace);
    }

    void OnLevelFail() override {
        StopSounds();
        if (!PreferenceHandler::IsRevivePlayer.Get()) levelFailDelay = 0.2f;
        MiniGameUI::OnLevelFail();
    }

    void OnLevelWin() override {
        StopSounds();
        MiniGame::SoundManager::InvokePlaySound("PlayerWin");
        levelCompleteDelay += kVictoryDance;
        MiniGameUI::OnLevelWin();
    }

    void StopSounds() {
        // The stop comes a second later, so it also reaches sounds started in between, such as the
        // win tune that OnLevelWin plays right after this call.
        Tween::After(this, 1, [] { MiniGame::SoundManager::InvokeStopAllSounds(); });
    }

    void Revive() {
        // A button held down during the fall would otherwise keep its pressed look after the
        // revival.
        for (const auto& image : tiltUi) image->sprite = pointerExitTiltSprite;
        gameplay->SetActive(true);
    }

    void OnUpdate() override {
        const Vec2 limits = player->GetTiltRange();
        // The sign is turned round: with limits of -60 and 60, a lean of 30 puts the needle at
        // -120. Upright is the middle of the meter only while the two limits are equally far from
        // zero.
        needlePosition = {Utility::Remap(-player->GetCurrentFallAmount(), limits, {-kNeedleReach, kNeedleReach}), 0};
        needle->SetAnchoredPosition(
            Lerp(needle->AnchoredPosition(), needlePosition, Clamp01(Time::Delta() * kNeedleSpeed)));
    }
};
COMPONENT(UiManager_RopeGame, MiniGameUI,
          FIELDS(meter, needle, tiltUi, pointerExitTiltSprite, buttonsV1, buttonsV2, player),
          ACTIONS(SetUI, PauseBtnClick));

// The scene's own music, under the tune that the registry plays.
class SoundManager_RopeGame : public SceneAudio {
public:
    static inline Ref<SoundManager_RopeGame> instance;
    Ref<AudioClip> ambienceMusic, cutsceneSFX;

    void PlayBgMusic() { PlayMusic(ambienceMusic); }
    void PlayCutSceneSound() { PlayEffect(cutsceneSFX); }

private:
    void OnStart() override {
        instance = this;
        Hub::onGameplay.Add(this, &SoundManager_RopeGame::PlayBgMusic);
    }
};
COMPONENT(SoundManager_RopeGame, SceneAudio, FIELDS(ambienceMusic, cutsceneSFX),
          ACTIONS(PlayBgMusic, PlayCutSceneSound));
