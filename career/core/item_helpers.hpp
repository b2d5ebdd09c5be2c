#pragma once

#include "career/core/items.hpp"
#include "career/robbers/animation_states.hpp"
#include "career/robbers/observation.hpp"

namespace Vantrel_5 {

// A bare marker of something the robbers may notice.
class ObservableItem : public Item {};

// Something the robbers notice only while it rings, within its sphere of hearing.
class EnemyObserveableItemBySound : public EnemyObserveableItem {
public:
    int rangeOfSound = 5;
    int timeForSoundRinging = 5;    // seconds
    bool hasEnemyDetectMe = false;  // nothing reads it

    void LowerColliderRadius();
    void DisableMe() { SetActive(false); }

protected:
    void OnEnable() override;
};

// On a throwable pickup: whether it flies fast enough to hit a robber.
class ItemHitReaction : public Component {
public:
    Ref<ItemCollection> myItem;
    Ref<AudioSource> hitSource;
    List<Ref<AudioClip>> propHitOnFaceDialogue, propHitOnBodyDialogue;
    List<Enemy_States> animationsOnFaceHit, animationsOnBodyHit;
    bool IsObjectHit = false;
    bool canImpactTeacher = false;

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

class BigItemsHitReaction : public ItemHitReaction {
protected:
    void OnTriggerEnter(Collider&) override {}
};
class CakeHitReaction : public ItemHitReaction {};
class SmallItemsHitReaction : public ItemHitReaction {};

// The items that reported their presence.
class ItemRefs : public Component {
public:
    static inline Ref<ItemRefs> instance;
    List<Ref<Item>> items;

    void Report(Item& item) { items.Add(&item); }

protected:
    void OnCreate() override { instance = this; }
};

// Moves an object onto the items' layer when switched on.
class ChangeLayer : public Component {
public:
    Ref<GameObject> objectToChangeLayer;

protected:
    void OnEnable() override;
};

// The player tasks completed so far.
class PlayerTaskManager : public Component {
public:
    static inline Ref<PlayerTaskManager> Instance;
    List<PlayerTaskName> task;

    void AddToCompletedTasks(PlayerTaskName taskName) { task.Add(taskName); }

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace Vantrel_5
