#pragma once

#include "engine/game.hpp"

class SoundManager;
class TeaserModeUIController;
class TeaserAnimationController;

// Turns touches into contacts with the teacher: a tap on a body zone hits her, or applies the selected prop there; a
// press on a slap zone beside her face and a quick swipe towards the face slaps her.
class DragAndTouch : public Component {
public:
    Ref<SoundManager> soundObject;
    Ref<TeaserModeUIController> mUIController;
    Ref<TeaserAnimationController> teaserAnimationController;
    Ref<AudioClip> Slap, PunchOnFace, PunchOnBelly, FootHitSound, DialogueOnContinuousHits;
    float swipeCheckForSlap = 2;  // in "Mouse X" units: how fast the finger must move
    float touchStartAxisX = 0;
    bool checkForLeftSlap = false, checkForRightSlap = false;
    int countOfHits = 0;

    // Only in the frame a touch begins over a control of the screen.
    static bool IsPointerOverUI();
    // The body zone or slap zone under a screen point, if any.
    static std::optional<RayHit> TouchedAt(Vec2 pointer);

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void Press();
    void Hold();
    void SlapHer(int reaction);
};
