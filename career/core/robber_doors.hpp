#pragma once

#include "engine/game.hpp"

class DoorManual;

// A doorway that only a robber works: it opens a hinged door, a sliding door or a fridge as he comes and closes it
// behind him. A hinged or sliding door shares its open flag with the house door it names, so what the player opened
// is not moved again, and what the robber closes is closed for the player too. A fridge keeps no flag.
class EnemyDoorInteraction : public Component {
public:
    Ref<DoorManual> doorObj;
    Ref<Transform> doorPivot, doorPivot2;  // the second may be missing
    bool isSlider = false;                 // the leaves slide apart by 1.3 along x
    bool isFridge = false;                 // the door turns to -90 about z

    void OpenDoor();
    void CloseDoor();

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// On a door leaf: its collider comes back once the leaf has swung shut.
class CallbackDoor : public Component {
public:
    void enableDoorCollider();
};

// A double door whose leaves turn 90 degrees apart as a robber comes, and shut 4 s after he has gone.
class DoorController : public Component {
public:
    Ref<GameObject> LeftDoor, RightDoor;
    bool DoorOpenState = false;

    void DoorOpen();
    void DoorClose();

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void LeafColliders(bool enabled);
};

// A double door that each robber flips as he comes; level scripts open and close it too, and keep `doorValue` in
// step.
class OpenDoor : public Component {
public:
    Ref<GameObject> leftDoor, RightDoor;
    int doorValue = 0;  // 0 closed, 1 open

    void DoorTrigger();
    void DoorTriggerClose();
    void DoorTriggerNeighbour() { DoorTrigger(); }
    void DoorTriggerCloseNeighbour() { DoorTriggerClose(); }

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void Turn(float left, float right);
};

// The basement's double door, which the basement key opens: the key's object touching this trigger names the door.
class OpenDoorBasement : public Component {
public:
    Ref<GameObject> doorObject;

    // Opens the named door once; nothing before a key has named one.
    void OpenDoor();

protected:
    void OnTriggerEnter(Collider& other) override;
};
