/*
 * Keeps the HUD's guidance line in step with play. Triggers and delayed utilities name an
 * instruction by its index; a level with a queue passes the request through it, so that an
 * instruction is held until its prerequisites are out, while other levels go straight to the line.
 * The line then records its new place in `Constant::InstructionsCount` and types the text or sets
 * it at once. That place is shared static state, so a new level's list has to come in through
 * `SetInstructions`, which resets it. The `canUpdateContext` flag on the game manager freezes the
 * line's moves.
 */
#include "career/level/hud/instructions.hpp"

#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "services/analytics/career_log.hpp"
#include "services/helpers/utility_methods.hpp"

namespace {

// Without a game manager nothing can freeze the line, so it may move.
bool ContextMayChange() { return !GameManager::Instance || GameManager::Instance->canUpdateContext; }

}  // namespace

void InstructionsManager::OnCreate() { instance = this; }

void InstructionsManager::OnStart() { Constant::HintCount = 0; }

void InstructionsManager::SetInstructions(List<std::string> list) {
    instructions = std::move(list);
    // The last level's place in its own list means nothing in this one.
    Constant::InstructionsCount = 0;
    Constant::previousInstructionIndex = 0;
}

// Requests may go forwards or backwards in the list. With the line at 2, asking for 2 again does
// nothing, so a running text is not restarted. Index 0 is let through because the place is already
// 0 after a reset, and the first text could otherwise not be shown.
void InstructionsManager::ShowNextInstruction(int index) {
    if (!ContextMayChange()) return;
    if (index == Constant::InstructionsCount && index != 0) return;
    if (index < 0 || index >= instructions.Count()) {
        Constant::LogWarning(fmt::format("No instruction {} in this level", index));
        return;
    }
    // Has to be saved before the place is overwritten two lines down.
    Constant::previousInstructionIndex = Constant::InstructionsCount;
    if (index >= 1) Constant::LogDesignEvent(fmt::format("GamePlay:Level{}:Step{}_Done", Constant::CurrLevel, index));
    Constant::InstructionsCount = index;
    ShowTextAtInstruction(instructions[index]);
}

void InstructionsManager::ShowTextAtInstruction(std::string text) {
    // The footsteps are not offered for the last instruction.
    if (!instructions.empty() && text == instructions.back()) {
        if (auto guide = FootstepsGuideManager::instance; guide && guide->footstepsButton)
            guide->footstepsButton->SetActive(false);
    }
    // Stopped before either branch, or the earlier routine could go on writing into the same text.
    typing_.Stop();
    // Typed while the controls are in view; set at once while a cinematic has them away, so that they come back with
    // the new line and not an empty one.
    if (!TrayShowing()) {
        instructionsText->text = std::move(text);
        return;
    }
    instructionsText->text.clear();
    typing_ = Run(Vantrel_5::UtilityMethods::TypeProceduralText(instructionsText, text, hintTime));
}

// Judged by the parent of the tray's animator. With no HUD, animator or parent to ask, the
// controls count as in view and the text is typed.
bool InstructionsManager::TrayShowing() const {
    const auto hud = HUD::Instance;
    if (!hud || !hud->inventoryAnimator) return true;
    const auto group = hud->inventoryAnimator->transform->Parent();
    return !group || group->object->IsActive();
}

// Puts the whole current text back without moving the line, so neither the frozen flag nor the
// repeat check applies. An empty list leaves the text as it is.
void InstructionsManager::ShowCurrentInstruction() {
    const int index = Constant::InstructionsCount;
    if (index < 0 || index >= instructions.Count()) return;
    typing_.Stop();
    instructionsText->text = instructions[index];
}

void InstructionsManager::ChangeInstructionText(std::string text) {
    typing_.Stop();
    instructionsText->text = std::move(text);
}

COMPONENT(InstructionsManager, Component, FIELDS(hintTime, instructionsText, instructions),
          ACTIONS(ShowNextInstruction, ShowCurrentInstruction));

void ContextsQueue::OnStart() {
    if (auto hub = GameManager::Instance; hub && hub->levelSpawner && hub->levelSpawner->currentLevelObject)
        hub->levelSpawner->currentLevelObject->contextQueue = this;
}

// True for an empty list: no prerequisites means nothing to wait for.
bool ContextsQueue::AllRevealed(const List<int>& indexes) const {
    return std::ranges::all_of(indexes, [this](int i) { return CheckIsInstructionRevealed(i); });
}

// Say 5 depends on 2 and 3. Revealing 5 first only queues it. Revealing 2 shows 2, as 3 is still
// out. Revealing 3 then records both 3 and 5 and moves the line straight to 5, so the text of 3 is
// passed over.
void ContextsQueue::RevealInstruction(int index) {
    const auto held = std::ranges::find_if(contextEntities, [index](const ContextEntity& entity) {
        return entity.ContextIndex == index && !entity.backLogDependencyHints.empty();
    });
    if (held != contextEntities.end() && !AllRevealed(held->backLogDependencyHints)) {
        queuedInstructions.push_back(index);
        return;
    }
    std::optional<int> candidate;
    const ContextEntity* dependent = nullptr;
    for (const ContextEntity& entity : contextEntities) {
        // No break here: if several entities wait for this index, the last one in the list is the
        // one considered.
        if (entity.backLogDependencyHints.Contains(index)) dependent = &entity;
    }
    // Recorded before the check below, which would otherwise find this very prerequisite still
    // unmet.
    revealedInstructions.push_back(index);
    // A held instruction comes out only once every one of its prerequisites is out.
    if (dependent && queuedInstructions.Contains(dependent->ContextIndex) &&
        AllRevealed(dependent->backLogDependencyHints)) {
        candidate = dependent->ContextIndex;
        // Takes out every copy, since an instruction revealed twice while held is queued twice.
        std::erase(queuedInstructions, *candidate);
        revealedInstructions.push_back(*candidate);
    }
    if (auto line = InstructionsManager::instance) line->ShowNextInstruction(candidate.value_or(index));
}

void ContextsQueue::PopAndShowInstruction(int instructionIndex) {
    std::erase(queuedInstructions, instructionIndex);
    if (auto line = InstructionsManager::instance) line->ShowNextInstruction(instructionIndex);
}

bool ContextsQueue::CheckIsInstructionRevealed(int instructionIndex) const {
    return revealedInstructions.Contains(instructionIndex);
}

void ContextsQueue::Reveal(int index) {
    auto hub = GameManager::Instance;
    auto level = hub && hub->levelSpawner ? hub->levelSpawner->currentLevelObject : nullptr;
    if (level && level->contextQueue) {
        level->contextQueue->RevealInstruction(index);
    } else if (auto line = InstructionsManager::instance) {
        line->ShowNextInstruction(index);
    }
}

COMPONENT(ContextsQueue, Component, FIELDS(contextEntities, revealedInstructions, queuedInstructions),
          ACTIONS(RevealInstruction));

// Reveals an instruction a little after it is switched on.
class HintUpdateUtility : public Component {
public:
    int hintToUpdate = 0;
    bool alterContextUpdation = false;
    float waitBeforeHintUpdation = 0;

    void UpdateHint() {
        if (hintToUpdate > 0) ContextsQueue::Reveal(hintToUpdate);
        // Frozen only after the reveal above; the other way round, the flag would block this
        // object's own instruction.
        if (alterContextUpdation && GameManager::Instance) GameManager::Instance->canUpdateContext = false;
    }

private:
    void OnEnable() override { Invoke(&HintUpdateUtility::UpdateHint, waitBeforeHintUpdation); }
};
COMPONENT(HintUpdateUtility, Component, FIELDS(hintToUpdate, alterContextUpdation, waitBeforeHintUpdation),
          ACTIONS(UpdateHint));

// Shows an instruction the first time the player walks in.
class UpdateHintOnPlayerTrigger : public Component {
public:
    int HintIndex = 0;

private:
    // Goes to the line directly and not through the level's queue. Switching the box off is what
    // makes it happen once; other colliders leave it armed.
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag(Constant::TAG::PLAYER)) return;
        if (auto line = InstructionsManager::instance) line->ShowNextInstruction(HintIndex);
        if (auto box = Get<BoxCollider>()) box->SetEnabled(false);
    }
};
COMPONENT(UpdateHintOnPlayerTrigger, Component, FIELDS(HintIndex));
