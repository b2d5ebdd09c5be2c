/*
 * Sets the global time scale on enable and puts it back on disable, each behind its own flag, with
 * the pitch of an optional sound following the same number.
 */
#include "engine/game.hpp"

// Slows game time, and one sound with it.
class TimeDillator : public Component {
public:
    float timeScaleToSet = 0.2f;
    bool delayTimeOnStart = true;
    bool restoreTimeOnDisable = true;
    Ref<AudioSource> dillationAudioSource;

    void DelayTime() { SetTimeScale(timeScaleToSet); }
    // Goes to 1, not to whatever scale was in force before DelayTime.
    void RestoreTime() { SetTimeScale(1); }

    void SetTimeScale(float timeScale) {
        Time::SetScale(timeScale);
        if (dillationAudioSource) dillationAudioSource->pitch = timeScale;
    }

private:
    void OnEnable() override {
        if (delayTimeOnStart) DelayTime();
    }

    void OnDisable() override {
        if (restoreTimeOnDisable) RestoreTime();
    }
};
COMPONENT(TimeDillator, Component, FIELDS(timeScaleToSet, delayTimeOnStart, restoreTimeOnDisable, dillationAudioSource),
          ACTIONS(DelayTime, RestoreTime, SetTimeScale));
