/*
 * Shows the card game's screens and plays its scene clips. The UI component listens to two
 * senders: the play controller's events drive the cup prompt, the fade and the crack, while the
 * hub's events switch panels and end the level. A win and a loss take the same path: both panels
 * go off, then a routine waits and opens the matching popup. The sound component works apart from
 * it and passes each clip, with one of four audio sources and a volume, through one shared
 * starter.
 */
#include "party/minigames/JokerCard/card_shuffle_game_play_controller.hpp"

// The game's panels, the prompt to pick a cup, the death scene's fade and cracked screen, and the end popups, which
// it shows in every mode.
class CardShufle_UIManager : public Component {
public:
    Ref<GameObject> mainMenu, gameplay;
    Ref<Image> fadeImage, crackImage;
    Ref<Text> levelNo, cupSelectionText;
    // In seconds, from the end of the level to its popup.
    float levelCompleteDelay = 2, levelFailDelay = 2;

    void PauseBtnClick() { PopupsManager::Instance->ShowPause(); }
    void ReloadScene() { Scenes::Load(Scenes::ActiveName()); }
    void LeaveToMenu() { PopupsManager::Instance->LoadScene(EnumName(SceneNames::MainMenu)); }

private:
    using Hub = MiniGame::GameManager;
    using Controller = CardShuffle_GamePlayController;

    // Before the manager's start, which asks for the start panel.
    void OnStart() override {
        Controller::enableCardSelectionText.Add(this, &CardShufle_UIManager::EnableCupSelectionText);
        Controller::fade.Add(this, &CardShufle_UIManager::Fade);
        Controller::enableCrack.Add(this, &CardShufle_UIManager::EnableCrack);
        Hub::onMainMenu.Add(this, &CardShufle_UIManager::MainMenu);
        Hub::onGameplay.Add(this, &CardShufle_UIManager::Gameplay);
        Hub::onWin.Add(this, &CardShufle_UIManager::OnLevelWin);
        Hub::onLose.Add(this, &CardShufle_UIManager::OnLevelFail);
        levelNo->text = fmt::format("Level {}", PreferenceHandler::CurrentLevel.Get());
    }

    // The flags are independent: the two ends of a level pass false twice, which clears both
    // panels and leaves the scene in view until the popup.
    void ActivePanel(bool gameplayP, bool home) {
        gameplay->SetActive(gameplayP);
        mainMenu->SetActive(home);
    }
    void MainMenu() { ActivePanel(false, true); }
    void Gameplay() { ActivePanel(true, false); }
    void OnLevelWin() {
        ActivePanel(false, false);
        Run(ShowResult(PopupName::LevelComplete, levelCompleteDelay));
    }
    void OnLevelFail() {
        ActivePanel(false, false);
        Run(ShowResult(PopupName::LevelFail, levelFailDelay));
    }

    // True brings the image to full alpha and false to none, over half a second either way.
    void Fade(bool val) { Tween::Fade(fadeImage, val ? 1.0f : 0.0f, 0.5f); }
    void EnableCrack() { crackImage->SetActive(true); }
    void EnableCupSelectionText(bool value) { cupSelectionText->SetActive(value); }

    // The ambience stops at once, but the crack and the fade stay up through the delay. They go
    // off just before the popup, so they don't lie over it. With the default of 2, the sound ends
    // at 0 seconds and the popup opens at 2.
    Routine ShowResult(PopupName popup, float delay) {
        MiniGame::SoundManager::InvokeStopSound("JokerCardAmbienceSFX");
        co_yield Seconds(delay);
        crackImage->SetActive(false);
        fadeImage->SetActive(false);
        PopupsManager::Instance->ShowPopup(popup);
    }
};
// The order of -1 is what starts this component early enough; with a later one, the request for
// the start panel could find no listener.
COMPONENT(CardShufle_UIManager, Component,
          FIELDS(mainMenu, gameplay, fadeImage, crackImage, levelNo, cupSelectionText, levelCompleteDelay,
                 levelFailDelay),
          ACTIONS(PauseBtnClick, ReloadScene, LeaveToMenu), ORDER(-1));

// The scene's own clips, for its animation events; the game's code plays its sounds through the party's registry.
class CardShuffle_SoundManager : public Component {
public:
    // Set in OnStart, so it is empty until this component has started.
    static inline Ref<CardShuffle_SoundManager> instance;

    Ref<AudioClip> clapSFX, cupShuffleAudio, cardHideSFX, cardPlaceSFX, ambienceMusic, playerWinSFX, screenCrack,
        breathing, whatGameShouldWePlay;
    Ref<AudioSource> musicAudioSource, cardsAudioSource, playerAudioSource, clownAudioSource;

    // Quiet under the registry's tune: nothing until the music is set above 0.9.
    void PlayMusic(Ref<AudioClip> audio, Ref<AudioSource> source, bool loop) {
        // A setting of 1.0 plays at about 0.1, while 0.5 gives -0.4, which is raised to 0.
        Start(audio, source, loop, std::max(0.0f, PreferenceHandler::MusicVolume.Get() - 0.9f));
    }
    void PlaySound(Ref<AudioClip> audio, Ref<AudioSource> source, bool loop) {
        Start(audio, source, loop, PreferenceHandler::SoundVolume.Get());
    }

    void PlayClownIntroSFX() { PlaySound(whatGameShouldWePlay, clownAudioSource, false); }
    // The clap loops, so it goes on until another clip takes over clownAudioSource, as the crack
    // does.
    void PlayClapSFX() { PlaySound(clapSFX, clownAudioSource, true); }
    void PlayCrackSFX() {
        // The crack plays on the clown's source, so starting it would not end the breathing on the
        // player's.
        playerAudioSource->Stop();
        PlaySound(screenCrack, clownAudioSource, false);
    }
    void PlayBreathing() { PlaySound(breathing, playerAudioSource, false); }
    void PlayCardHideSFX() { PlaySound(cardHideSFX, cardsAudioSource, false); }
    void PlayCardPlaceSFX() { PlaySound(cardPlaceSFX, cardsAudioSource, false); }
    void PlayerWinSFX() { PlaySound(playerWinSFX, playerAudioSource, false); }
    // False stops the whole source, which also cuts off a hide or place sound, since those share
    // cardsAudioSource.
    void PlayCardShuffleSFX(bool loop) {
        if (loop)
            PlaySound(cupShuffleAudio, cardsAudioSource, true);
        else
            cardsAudioSource->Stop();
    }

private:
    void OnStart() override {
        instance = this;
        PlayMusic(ambienceMusic, musicAudioSource, true);
    }

    // A source holds one clip, so a new sound replaces the one before it. The volume is read when
    // the clip starts; a setting changed later is not applied here until the next call.
    static void Start(Ref<AudioClip> audio, Ref<AudioSource> source, bool loop, float volume) {
        source->clip = nullptr;
        source->clip = audio;
        source->loop = loop;
        source->volume = volume;
        source->Play();
    }
};
COMPONENT(CardShuffle_SoundManager, Component,
          FIELDS(clapSFX, cupShuffleAudio, cardHideSFX, cardPlaceSFX, ambienceMusic, playerWinSFX, screenCrack,
                 breathing, whatGameShouldWePlay, musicAudioSource, cardsAudioSource, playerAudioSource,
                 clownAudioSource),
          ACTIONS(PlayClownIntroSFX, PlayClapSFX, PlayCrackSFX, PlayBreathing, PlayCardHideSFX, PlayCardPlaceSFX,
                  PlayerWinSFX, PlayCardShuffleSFX));
