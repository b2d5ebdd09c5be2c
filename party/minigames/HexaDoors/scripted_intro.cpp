/*
 * Plays the opening in two linked steps: a lamp blinks to the alarm, and its end event sets off
 * the clown's entrance. The clown walks in, speaks and laughs, then the camera changes and the
 * intro is declared finished. Both steps take their clips from the shared HexaGame_SoundManager,
 * which must exist by then.
 */
#include "party/minigames/HexaDoors/hexa_sound_manager.hpp"

// Flashes a lamp to the sound of the alarm.
class LightBlinker : public Component {
public:
    Ref<GameObject> _light;
    float blinkDelay = 0.3f;
    int no_OfBlinks = 3;
    Event<> blinkerStopped;

private:
    void OnStart() override { Run(Blink()); }

    Routine Blink() {
        const auto sounds = HexaGame_SoundManager::instance;
        sounds->PlayEffect(sounds->alarm);
        // Each blink waits before lighting and again before darkening, so three blinks at 0.3
        // seconds take 1.8 seconds and leave the lamp off. The field itself counts down to zero.
        for (; no_OfBlinks > 0; --no_OfBlinks) {
            for (const bool lit : {true, false}) {
                co_yield Seconds(blinkDelay);
                _light->SetActive(lit);
            }
        }
        blinkerStopped();
        sounds->StopEffects();
        SetEnabled(false);
    }
};
COMPONENT(LightBlinker, Component, FIELDS(_light, blinkDelay, no_OfBlinks));

// A longer opening than the fly-by: after the alarm a clown comes through a door and greets the players.
class IntroHandler : public Component {
public:
    Ref<Transform> destination, clown, door;
    Ref<Animator> clownAnimator;
    Ref<GameObject> introCam, transitionCam;

private:
    void OnStart() override {
        const Ref<LightBlinker> lightBlinker = Find<LightBlinker>();
        lightBlinker->SetEnabled(true);
        // With blinks to wait for, the event is still ahead when the blinker has just been
        // enabled, so this handler is not late.
        lightBlinker->blinkerStopped.Add(this, &IntroHandler::MoveClown);
    }

    void MoveClown() { Run(Greet()); }

    Routine Greet() {
        clownAnimator->SetFloat("Movement", 0.5f);
        clownAnimator->speed = 1;
        Tween::LocalRotation(door, {0, 100, 0}, 0.4f);
        // Holds the routine until the walk is done, so the door does not close on the clown.
        co_yield Tween::Position(clown, destination->Position(), 2).Done();
        clownAnimator->SetFloat("Movement", 0);
        Tween::LocalRotation(door, kZero, 0.4f);
        co_yield Seconds(1);
        const auto sounds = HexaGame_SoundManager::instance;
        for (const Ref<AudioClip> line : {sounds->allTheFunWewillHave, sounds->simpleLaughter}) {
            sounds->PlayEffect(line);
            // Waiting out each clip keeps the laugh from starting over the spoken line.
            co_yield Seconds(line->Length());
        }
        introCam->SetActive(false);
        transitionCam->SetActive(true);
        co_yield Seconds(2);
        MiniGame::GameManager::FinishIntro();
    }
};
COMPONENT(IntroHandler, Component, FIELDS(destination, clown, door, clownAnimator, introCam, transitionCam));
