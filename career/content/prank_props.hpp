#pragma once

#include "career/core/interactables.hpp"

// Holds a bottle's drop; it changes nothing by itself.
class DropScript : public Component {
public:
    Ref<GameObject> drop, dropCont;
};

// Two bottles poured together: each press pours again and moves the hint on.
class BottleMixing : public Interactable {
public:
    Ref<GameObject> anim, bottle, leftBottle, enemyEnabledCollider;
    bool mixed = false;

    bool getMixedBool() const { return mixed; }
    void OnInteraction() override;
    void DisableBottle() {
        if (leftBottle) leftBottle->SetActive(false);
    }
};
