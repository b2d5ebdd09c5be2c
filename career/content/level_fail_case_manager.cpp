/*
 * Reads the fail reason from the live instance, else from the copy its disabling saved.
 */
#include "career/content/level_fail_case_manager.hpp"

void LevelFailCaseManager::OnDisable() {
    if (instance.Pointer() == this) carried = levelFailCase;
}

LevelFailCase LevelFailCaseManager::LastFailCase() { return instance ? instance->levelFailCase : carried; }

COMPONENT(LevelFailCaseManager, Component, FIELDS(levelFailCase));
