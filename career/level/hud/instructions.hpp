#pragma once

#include "engine/game.hpp"

// The HUD's one line of guidance. Each level brings an ordered list of texts, and play moves the line between them by
// index; `Constant::InstructionsCount` is where it stands.
class InstructionsManager : public Component {
public:
    static inline Ref<InstructionsManager> instance;

    float hintTime = 1;  // real seconds over which a new instruction is typed
    Ref<Text> instructionsText;
    List<std::string> instructions;

    // Moves the line to that instruction. Showing the current one again is ignored, but for the first.
    void ShowNextInstruction(int index);
    void ShowTextAtInstruction(std::string text);
    // At once, without typing.
    void ShowCurrentInstruction();
    void ChangeInstructionText(std::string text);
    // A new level's list: the line starts over at its first instruction.
    void SetInstructions(List<std::string> list);

private:
    void OnCreate() override;
    void OnStart() override;
    bool TrayShowing() const;

    RoutineHandle typing_;
};

// Instructions that wait for others: `ContextIndex` is shown only once all of `backLogDependencyHints` have been.
struct ContextEntity {
    int ContextIndex = 0;
    List<int> backLogDependencyHints;
};
RECORD(ContextEntity, ContextIndex, backLogDependencyHints);

// On a level template: holds back instructions revealed before their prerequisites.
class ContextsQueue : public Component {
public:
    List<ContextEntity> contextEntities;
    List<int> revealedInstructions;
    List<int> queuedInstructions;

    void RevealInstruction(int index);
    void PopAndShowInstruction(int instructionIndex);
    bool CheckIsInstructionRevealed(int instructionIndex) const;

    // Reveals through the level's queue when it has one, else straight on the instruction line.
    static void Reveal(int index);

private:
    void OnStart() override;
    bool AllRevealed(const List<int>& indexes) const;
};
