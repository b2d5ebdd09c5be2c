#include "party/shell/menu/main_menu_events.hpp"

// Spins its object while a finger drags across the screen, and lets it coast afterwards.
class RotateCharacter : public Component {
public:
    float rotationSpeed = 5;    // degrees a second, for each pixel dragged in a frame
    float decreaseFactor = 50;  // how many of those pixels it loses in a second of coasting
    bool isUISensitive = false;

    void ResetRotation() {
        swipeDelta = 0;
        transform->SetLocalRotation(initialRotation);
    }

private:
    void OnStart() override {
        initialRotation = transform->LocalRotation();
        MainMenuEvents::ResetCharacterRotation.Add(this, &RotateCharacter::ResetRotation);
    }

    void OnUpdate() override {
        if (Input::PointerPressed()) beganOverUi_ = IsPointerOverUi();
        // Resting with no finger down, it stays at rest wherever the pointer is: the interface need not be asked.
        if (!Input::PointerHeld() && swipeDelta == 0) return;
        if (isUISensitive && (beganOverUi_ || IsPointerOverUi()))
            swipeDelta = 0;
        else if (Input::PointerHeld())
            swipeDelta = Input::PointerPressed() ? 0 : Input::PointerDelta().x;
        else
            swipeDelta = MoveTowards(swipeDelta, 0.0f, decreaseFactor * Time::Delta());
        if (swipeDelta != 0) transform->Rotate({0, -rotationSpeed * swipeDelta * Time::Delta(), 0});
    }

    Quat initialRotation;
    float swipeDelta = 0;  // pixels to the right
    bool beganOverUi_ = false;
};
COMPONENT(RotateCharacter, Component, FIELDS(rotationSpeed, decreaseFactor, isUISensitive), ACTIONS(ResetRotation));

// An area of the screen in which a drag turns a container about its own z axis.
class RotateUIObject : public Touchable {
public:
    Ref<Transform> CharacterContainer;
    float rotationSpeed = 5;

    void OnDrag(const Pointer& pointer) override {
        CharacterContainer->Rotate({0, 0, pointer.delta.x * rotationSpeed * Time::Delta()});
    }

private:
    void OnStart() override {
        const Quat rest = CharacterContainer->LocalRotation();
        MainMenuEvents::ResetCharacterRotation.Add(this, [this, rest] { CharacterContainer->SetLocalRotation(rest); });
    }
};
COMPONENT(RotateUIObject, Touchable, FIELDS(CharacterContainer, rotationSpeed));
