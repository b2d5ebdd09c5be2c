#include "career/frontend/boosters.hpp"

#include "career/robbers/redirect.hpp"
#include "career/robbers/tasks.hpp"

void boostManager::OnCreate() { _instance = this; }
void boostManager::moveRobbers() {}
void boostManager::spawnBoosterPanel() {}
void boostManager::toggleBoosterCanvas(bool) {}

COMPONENT(boostManager, Component, FIELDS(Parvo, boosterborder), ACTIONS(moveRobbers, spawnBoosterPanel), ORDER(-40));
