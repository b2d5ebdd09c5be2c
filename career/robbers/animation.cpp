#include "career/robbers/animation.hpp"

void EnemyAnimationController::ChangeAnimationState(Enemy_States, float, Enemy_Face_States,
                                                    Enemy_Hold_Item_WithTwoHands) {}
void EnemyAnimationController::OnAlert() {}
void AnimationEvents::DisableAllHoldingItems() {}

COMPONENT(EnemyAnimationController, Component, FIELDS(animator), ACTIONS(OnAlert));
COMPONENT(AnimationEvents, Component, ACTIONS(DisableAllHoldingItems));
