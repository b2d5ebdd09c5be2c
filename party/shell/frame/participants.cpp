/*
 * Puts a character model on a player or a bot and records who that participant is. Both kinds pass
 * through CanDress and then Wear; they differ in where the name comes from and which object holds
 * the animator. The player is dressed on creation, the bot when SetAiSkin is called.
 */
#include "party/shell/frame/participants.hpp"

#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/model_info.hpp"

namespace {
// Matched as a part of the model's name, so a longer name that contains it also counts.
constexpr std::string_view kTeacher = "Gorwen";
}

void TournamentCharactersData::SetLayerAllChildren(Ref<Transform> root, int layer) {
    // Inactive parts are included, so one that is switched on later already has the right layer.
    for (const auto& part : root->GetAllInChildren<Transform>(Inactive::Include)) part->object->layer = layer;
}

// Logs one problem at a time: a missing animator is reported once the transform and catalogue are
// there.
bool TournamentCharactersData::CanDress(Ref<CharactersData> catalogue, Ref<Animator> animator) const {
    if (!baseTransform || !catalogue)
        Log::Error("Base transform or modelPrefabs not properly set!");
    else if (!animator)
        Log::Error("No Animator component found on the base transform!");
    return baseTransform && catalogue && animator;
}

// The model must carry a ModelInfo, which is used without a check.
void TournamentCharactersData::Wear(Ref<GameObject> model, const std::string& name, Animator& animator) {
    model_ = model;
    const Ref<ModelInfo> info = model->Get<ModelInfo>();
    info->characterName = name;
    const float modelScale = info->isAdult ? adultScale : childrenScale;
    model->transform->SetParent(baseTransform, false);
    // Multiplies the model's own scale instead of replacing it: a model at 2 with adultScale 1.5
    // ends at 3.
    model->transform->SetLocalScale(model->transform->LocalScale() * modelScale);
    SetLayerAllChildren(model->transform, object->layer);
    animator.Adopt(model);
}

void CharacterSpawner::OnCreate() {
    SpawnAndTransferAvatars();
    SetInitialData();
}

void CharacterSpawner::SpawnAndTransferAvatars() {
    const Ref<Animator> animator = baseTransform ? baseTransform->Get<Animator>() : nullptr;
    if (!CanDress(characterData, animator)) return;
    const std::string modelName = characterData->GetCurrentPlayerName();
    // The condition becomes index 0 or 1. A teacher with just one controller in the list gets
    // index 0, and an empty list fails HasIndex below.
    const int controller = modelName.find(kTeacher) != modelName.npos && animationControllers.Count() > 1;
    if (animationControllers.HasIndex(controller)) animator->controller = animationControllers[controller];
    Wear(IsRagdollCharacter ? characterData->GetRagdollCurrentCharacter() : characterData->GetCurrentCharacter(),
         modelName, *animator);
    // Follows Wear, which sets the model that WornModel returns.
    WornModel()->transform->Translate(kUp * baseTransformYOffset);
}

void CharacterSpawner::SetInitialData() {
    // Assigns a whole new record, so IsQualified and isOut go back to false as well.
    tournamentCharacters = {.IsPlayer = true, .CharacterName = characterData->GetCurrentPlayerName()};
}

void ModelSetter::SetAiSkin(const std::string& characterName) {
    // Stored first, because both calls below read the name from this field.
    spawningCharacterName = characterName;
    TransferAvatars();
    SetInitialData();
}

void ModelSetter::TransferAvatars() {
    const Ref<Animator> animator = Get<Animator>();
    if (!CanDress(charactersData, animator)) return;
    const std::string& name = spawningCharacterName;
    Wear(IsRagdollCharacters ? charactersData->GetRagdollCharacterPrefabWithName(name)
                             : charactersData->GetCharacterPrefabWithName(name),
         name, *animator);
    WornModel()->transform->SetSiblingIndex(0);
    // Runs last, once the model has its final place in the hierarchy.
    animator->Rebind();
}

void ModelSetter::SetInitialData() { tournamentCharacters = {.CharacterName = spawningCharacterName}; }

COMPONENT(TournamentCharactersData, Component, FIELDS(baseTransform, childrenScale, adultScale));
// Early, so that the player's other components find the model when they are created.
COMPONENT(CharacterSpawner, TournamentCharactersData,
          FIELDS(characterData, baseTransformYOffset, isPlayer, IsRagdollCharacter, animationControllers), ORDER(-5));
COMPONENT(ModelSetter, TournamentCharactersData, FIELDS(charactersData, IsRagdollCharacters, spawningCharacterName));
