#pragma once

#include "services/constants/career_names.hpp"

// The in-level guides that the rest of a level calls: hints, tutorials, the footsteps trail, the flying inventory and
// screen markers. Each does the least the career's first levels need; levels without one find it absent.

// The hint panel.
class HintManager : public Component {
public:
    // Closes the panel and lets the player and the robbers move again.
    void HideHintPanel();
    void UpdateHint() {}
};

namespace Vantrel_5 {

// Runs the career's in-level tutorials; absent in levels without any.
class TutorialsHandler : public Component {
public:
    static inline Ref<TutorialsHandler> instance;

    TutorialType currentTutorial = TutorialType::NONE;

    void StartTutorial(TutorialType tutorial);
    void CompleteTutorial(TutorialType tutorial);
    void CompleteCurrentTutorials();
    bool CurrentTutorialIs(TutorialType tutorial) const { return currentTutorial == tutorial; }
};

// A tutorial trigger point in the house.
class TutorialWayPoints : public Component {
public:
    List<Ref<GameObject>> objectsToEnable, objectsToDisable;
    bool completeCurrentTutorial = false;

    virtual void TutorialPointTriggerEvent();
};

}  // namespace Vantrel_5

// The footprint trail to the level's next objective.
class FootstepsGuideManager : public Component {
public:
    static inline Ref<FootstepsGuideManager> instance;

    // Moves the trail on when `pickedItem` is its current target; otherwise remembers the object as used.
    void DisableUsedFootsteps(bool itemCollected, Ref<GameObject> pickedItem);
    void UpdateCounter();
};

// The offer of the level's next item that flies onto the screen.
class FlyinventoryHandler : public Component {
public:
    static inline Ref<FlyinventoryHandler> instance;

    void UpdateCurrentItemIndex_Buddy_OnCurrentLevelItemStatusUpdatedEvent();
};

// A screen marker over an object.
class MarkerHandler : public Component {};
