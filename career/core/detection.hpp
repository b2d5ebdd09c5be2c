#pragma once

#include "engine/game.hpp"

class PlayerController;
class DoorManual;
class InteractableMultiplayer;
namespace Vantrel_5 {
class InteractableItem;
class ItemPlacer;
}  // namespace Vantrel_5

// Looks along the screen centre ten times a second and binds what lies within reach to the interact button: a pickup
// or prop, a placer that takes the held item, or a door.
class InteractionWithView : public Component {
public:
    Ref<GameObject> objectUnderView;
    Ref<Vantrel_5::InteractableItem> interactableItem;
    Ref<Vantrel_5::ItemPlacer> itemPlacer;
    Ref<DoorManual> doorScript;
    Vec3 observingPoint;  // where the ray hit; zero after a miss
    LayerMask layerContainingObjects;
    bool isCheckingWithView = false;
    float viewDistance = 3;
    float CheckingRoutineWait = 0.1f;  // seconds between two looks
    Ref<PlayerController> _playerController;
    bool IsPlacerMatched = false;  // the view rests on a placer that takes the held item
    bool isDetected = false;       // the throw is bound to the interact button
    Ref<Vantrel_5::InteractableItem> currentlyDetectedItem;
    bool canDetect = true;

    virtual void Toggle_CheckingWith_View(bool checking);
    void CheckWithRaycast();
    void NullifyPickable();
    void NullifyPlacer();
    void NullifyDoor();
    void NullifyDoorExplicit(Ref<DoorManual> door);
    virtual void OnDetectedForThrow(bool detected);
    void ToggleDetectionFalseForThrow();
    bool IsDetected() const { return isDetected; }

    static bool IsCollectableItem(const GameObject& object);
    static bool IsPlacerItem(const GameObject& object);
    static bool IsEnivronmentInteractable(const GameObject& object);
    static bool IsDoor(const GameObject& object);
    static bool IsTeacher(const GameObject& object);  // one of the robbers

protected:
    void OnStart() override;
    // Each look: what the ray met within reach, or nothing.
    virtual void OnLook(const Ref<GameObject>&) {}
    // Binds the throw of the held item to the interact button, or unbinds it.
    void BindThrow(bool detected);

private:
    Routine CheckWithRoutine();
    RoutineHandle checking_;
};

// The gift-box heist's look: the career's, which also hands the gift box under the crosshair its detection. Turning
// the look off leaves the crosshair as it is, and a throw binds only the throw.
class InteractionWithViewMultiplayer : public InteractionWithView {
public:
    Ref<InteractableMultiplayer> giftBoxScript;

    void Toggle_CheckingWith_View(bool checking) override;
    void OnDetectedForThrow(bool detected) override;

protected:
    void OnLook(const Ref<GameObject>& seen) override;
};
