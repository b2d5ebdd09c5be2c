#pragma once

#include "engine/game.hpp"

class CharactersData;

// Who takes part in a round. The character's name tells participants apart.
struct TournamentCharacter {
    bool IsPlayer = false;
    std::string CharacterName;
    bool IsQualified = false;
    bool isOut = false;  // seen to drop out of this round
};

// For a bot's controller, so that the bot stops showing emotes once it is out.
class IContestant {
public:
    virtual ~IContestant() = default;
    virtual bool IsStillInGame() const = 0;
};

// The part of a player or bot that wears a character. It belongs on the object with the tag and the collider.
class TournamentCharactersData : public Component {
public:
    Ref<Transform> baseTransform;  // the model goes under it
    float childrenScale = 1, adultScale = 1;

    const TournamentCharacter& GetData() const { return tournamentCharacters; }
    virtual void SetInitialData() = 0;
    // Empty until it is dressed.
    Ref<GameObject> WornModel() const { return model_; }
    static void SetLayerAllChildren(Ref<Transform> root, int layer);

protected:
    // Logs what is missing.
    bool CanDress(Ref<CharactersData> catalogue, Ref<Animator> animator) const;
    void Wear(Ref<GameObject> model, const std::string& name, Animator& animator);

    TournamentCharacter tournamentCharacters;

private:
    Ref<GameObject> model_;
};

// Dresses the player in the chosen character as soon as it is created. The animator is on `baseTransform`.
class CharacterSpawner : public TournamentCharactersData {
public:
    Ref<CharactersData> characterData;
    float baseTransformYOffset = 0;
    bool isPlayer = true;
    bool IsRagdollCharacter = false;
    // The usual one, then the teacher's own if she has one. With none, the animator keeps its controller.
    List<Ref<AnimatorController>> animationControllers;

    void SetInitialData() override;
    bool GetPlayerBool() const { return isPlayer; }

private:
    void OnCreate() override;
    void SpawnAndTransferAvatars();
};

// Dresses a bot when its spawner says so. The animator is on the bot's own object.
class ModelSetter : public TournamentCharactersData {
public:
    Ref<CharactersData> charactersData;
    bool IsRagdollCharacters = false;
    std::string spawningCharacterName;

    void SetAiSkin(const std::string& characterName);
    void SetInitialData() override;

private:
    void TransferAvatars();
};
