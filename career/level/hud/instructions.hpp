#pragma once

#include "engine/game.hpp"

// The HUD's instruction line.
class InstructionsManager : public Component {
public:
    // Shows instruction `index` of the level when instructions may move on and the index is new.
    void ShowNextInstruction(int index);
};

// A level's instructions that wait for the hints they depend on.
class ContextsQueue : public Component {
public:
    // Reveals the instruction, or holds it until every instruction it depends on has been revealed.
    void RevealInstruction(int index);
};
