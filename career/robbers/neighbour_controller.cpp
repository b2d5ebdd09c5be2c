#include "career/robbers/neighbour_controller.hpp"

#include "career/robbers/animation.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/way_point_movement.hpp"

void NeighbourController::SetEnemyTasksForLevel(const List<EnemyTasksInLevel>&, float) {}
void NeighbourController::StopContinuousChase() {}
void NeighbourController::EnableLineOfSight() { LineOfSight::deactive = false; }
void NeighbourController::DisableLineOfSight() { LineOfSight::deactive = true; }
void NeighbourController::ToggleNavComponent(bool) {}
void NeighbourController::PlayLevelFailCinematic() {}
void NeighbourController::onLevelFailed() {}

COMPONENT(NeighbourController, Component,
          FIELDS(EnemyAnimator, animationController, robberName, NavAgent, audioSource, enemyAnimationEvents, alert,
                 wayPointMovement, secondaryCamera, ClothMesh, bodyMesh, myBodyForRotation),
          ACTIONS(StopContinuousChase, EnableLineOfSight, DisableLineOfSight, ToggleNavComponent,
                  PlayLevelFailCinematic));
COMPONENT(ParvoController, NeighbourController);
COMPONENT(DunskController, NeighbourController);
