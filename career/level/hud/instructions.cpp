#include "career/level/hud/instructions.hpp"

void InstructionsManager::ShowNextInstruction(int) {}
void ContextsQueue::RevealInstruction(int) {}

COMPONENT(InstructionsManager, Component, ACTIONS(ShowNextInstruction));
COMPONENT(ContextsQueue, Component, ACTIONS(RevealInstruction));
