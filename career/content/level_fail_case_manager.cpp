#include "career/content/level_fail_case_manager.hpp"

// It outlives its scene, so that the level-end scene can read the reason; the next level's holder replaces it.
void LevelFailCaseManager::OnStart() {
    if (instance && instance.Pointer() != this) Destroy(instance->object);
    instance = this;
    object->Keep();
}

COMPONENT(LevelFailCaseManager, Component, FIELDS(levelFailCase));
