#include "career/robbers/sight.hpp"

#include "career/robbers/neighbour_controller.hpp"

void LineOfSight::ResetMeMethod(float) {}
void AlertComponent::Alert(Ref<GameObject>) {}
void AlertComponent::StartLookingForTarget() {}
void AlertComponent::StopLookingForTarget() {}

COMPONENT(LineOfSight, Component, ACTIONS(ResetMeMethod));
COMPONENT(AlertComponent, Component, FIELDS(lineOfSight, NController));
