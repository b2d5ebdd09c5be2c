#include "career/content/level_fail_case_manager.hpp"

void LevelFailCaseManager::OnStart() { instance = this; }

COMPONENT(LevelFailCaseManager, Component, FIELDS(levelFailCase));
