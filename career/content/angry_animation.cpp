/*
 * A trigger that ends a level once an enemy-tagged collider walks in: in level 3 at once, in level
 * 5 only after the bottles are mixed, and in both cases with the win shown 5 s later.
 */
#include "career/content/angry_animation.hpp"

#include "career/content/prank_props.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"

void AngryAnimation::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Constant::TAG::ENEMY)) return;
    if (Constant::CurrLevel == 5) {
        const auto bottles = Find<BottleMixing>();
        // Coming in before the mix is ready changes nothing, so a later entry can still set off
        // the ending.
        if (!bottles || !bottles->mixed) return;
        // The collider may sit on a child of the robber, so the controller is looked for upwards.
        if (const auto robber = other.object->GetInParent<NeighbourController>()) {
            if (robber->secondaryCamera) robber->secondaryCamera->SetActive(true);
            if (robber->wayPointMovement && robber->wayPointMovement->SecondaryCamera)
                if (const auto camera = robber->wayPointMovement->SecondaryCamera->GetInChildren<Camera>())
                    camera->fieldOfView = 30;
        }
        if (camToOff) camToOff->SetActive(false);
        Invoke(&AngryAnimation::LevelComplete, 5);
    } else if (Constant::CurrLevel == 3) {
        Invoke(&AngryAnimation::LevelComplete, 5);
    }
}

void AngryAnimation::LevelComplete() {
    if (HUD::Instance) HUD::Instance->ShowLevelWin();
}

COMPONENT(AngryAnimation, Component, FIELDS(camToOff), ACTIONS(LevelComplete));
