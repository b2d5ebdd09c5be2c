#include "engine/game.hpp"

// Cues of an intro cut-scene that opens on the water and lands in the arena.
class Cinematic2Events : public Component {
public:
    Ref<GameObject> water, environment;

    void EnableWater() { water->SetActive(true); }
    void EnableArena() {
        environment->SetActive(true);
        water->SetActive(false);
    }
};
COMPONENT(Cinematic2Events, Component, FIELDS(water, environment), ACTIONS(EnableWater, EnableArena));

// Plays a cut-scene at another pace than it was keyed at, so that one set of keys serves several paces.
class PlayableDirectorSpeedController : public Component {
public:
    Ref<Timeline> playableDirector;
    double speedMultiplier = 2;

private:
    void OnStart() override {
        if (playableDirector) playableDirector->speed = float(speedMultiplier);
    }
};
COMPONENT(PlayableDirectorSpeedController, Component, FIELDS(playableDirector, speedMultiplier));

// Scene events on the life of its object: one at once and one a little later when it appears, and one when it goes.
class EventOnEnableDisable : public Component {
public:
    Actions OnEnableOBJ, OnEnableNoDelayOBJ, OnDisableOBJ;
    float waitAfterEnable = 0;

    void FireEvent() { OnEnableOBJ(); }

private:
    void OnEnable() override {
        OnEnableNoDelayOBJ();
        Invoke(&EventOnEnableDisable::FireEvent, waitAfterEnable);
    }
    void OnDisable() override { OnDisableOBJ(); }
};
COMPONENT(EventOnEnableDisable, Component, FIELDS(OnEnableOBJ, OnEnableNoDelayOBJ, OnDisableOBJ, waitAfterEnable),
          ACTIONS(FireEvent));
