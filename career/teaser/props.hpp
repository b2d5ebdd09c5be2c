#pragma once

#include "engine/game.hpp"

class SoundManager;
class TeaserAnimationEvents;

// The base of every Teaser prop. A copy is placed in front of the camera when the tray selects it; a thrown prop waits
// for a tap on the teacher, a self-acting one starts at once.
class PropGenericReaction : public Component {
public:
    Ref<AudioSource> hitSource;
    Ref<AudioClip> throwItemClip;
    List<Ref<AudioClip>> propHitOnFaceDialogue, propHitOnBodyDialogue;
    bool IsObjectHit = false;
    float forceToHit = 200;
    float destroyTimeForFaceHit = 2;  // seconds the prop lives after a face tap
    float destroyTimeForBodyHit = 2;
    Ref<SoundManager> soundManager;

    // A tap on one of her body zones while this prop is selected.
    virtual void ApplyObject(const RayHit& hit);
    // The end of a thrown prop: lifts the input block and destroys the prop.
    virtual void DestroyObject();

protected:
    void OnCreate() override;
    // A tap on a leg is refused: the block set by the tap is lifted and the prop stays selected.
    static bool RefusedOn(const std::string& tag);
    void Throw(Vec3 target, float multiplier);
    void PlayThrowSound();
    void PlayHit();
    // The first child holds what is seen.
    void ShowMesh(bool shown);
    void Land(bool kinematic);
    static Ref<TeaserAnimationEvents> TeacherEvents();
    using AnchorLookup = Vec3 (TeaserAnimationEvents::*)(Vec3);
    // Throws at her face collider itself, or at the anchor on her body nearest to the tap, and schedules the end
    // after the lifetime of that kind of tap.
    void ThrowAtFaceOrAnchor(const RayHit& hit, AnchorLookup nearestOnBody);
};

// Bobs a waiting prop about where it was placed.
class FloatingEffect : public Component {
public:
    float speed = 0.3f;
    float height = 0.15f;
    Vec3 tempPos;

private:
    void OnStart() override { tempPos = transform->Position(); }
    void OnUpdate() override;
};

// Thrown at the tapped point; the teacher reacts where it lands.
class ChalkAction : public PropGenericReaction {
public:
    void ApplyObject(const RayHit& hit) override;

private:
    void OnTriggerEnter(Collider& other) override;
};

class PaperAction : public PropGenericReaction {
public:
    void ApplyObject(const RayHit& hit) override;

private:
    void OnTriggerEnter(Collider& other) override;
};

class PaperBallAction : public PropGenericReaction {
public:
    void ApplyObject(const RayHit& hit) override;
    void DestroyObject() override { Destroy(object); }

private:
    void OnTriggerEnter(Collider& other) override;
};

// Flies at her face, or at the egg anchor on her body nearest to the tap, and breaks there.
class EggAction : public PropGenericReaction {
public:
    void ApplyObject(const RayHit& hit) override;
    void PropHitDialogue();
    void PropHitDialogueForBody();

private:
    void OnTriggerEnter(Collider& other) override;
};

class CakeAction : public PropGenericReaction {
public:
    void ApplyObject(const RayHit& hit) override;
    void DisableMesh() { ShowMesh(false); }

private:
    void OnTriggerEnter(Collider& other) override;
};

class ThrowItemFromSling;

// Shoots one of its berries at the anchor nearest to the tap.
class SlingShotAction : public PropGenericReaction {
public:
    Ref<ThrowItemFromSling> throwItemFromSlingObj;
    Ref<Animator> slingAnimator;
    float DisableTimeForFace = 3, DisableTimeForBody = 3;
    Vec3 pointToThrow;
    Ref<GameObject> EnableBerry;

    void ApplyObject(const RayHit& hit) override;
    void DisableObject();
    void DestroyObject() override;

private:
    void OnStart() override;
    Routine PlayAnimationForBerry(std::string bodyPart);
};

// The sling's pouch: a berry of a random kind, let go by the shooting clip.
class ThrowItemFromSling : public Component {
public:
    List<Ref<GameObject>> items;
    Ref<SlingShotAction> slingShotAction;
    int itemIndex = 0;

    void ThrowItemToTeacher();

private:
    void OnEnable() override;
};
