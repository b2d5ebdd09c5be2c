#include "career/content/angry_animation.hpp"

#include "career/level/hud/hud.hpp"
#include "services/constants/constant.hpp"

void AngryAnimation::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Constant::TAG::ENEMY) || Constant::CurrLevel != 3) return;
    Invoke(&AngryAnimation::LevelComplete, 5);
}

void AngryAnimation::LevelComplete() {
    if (HUD::Instance) HUD::Instance->ShowLevelWin();
}

COMPONENT(AngryAnimation, Component, FIELDS(camToOff), ACTIONS(LevelComplete));
