/*
 * Keeps what the player owns of a character catalogue and puts character models into menu
 * containers. Loading lines the saved records up with the catalogue entries by name, so that one
 * index serves both lists, and status changes are saved as they happen. CurrentCharacter answers
 * the menu events by asking the catalogue for a model and fitting it into the container. A trial
 * is a temporary status plus the name in the preferences, and the two have to change together.
 */
#include "party/characters/catalogue/characters_data.hpp"

#include "party/characters/catalogue/emoji_data.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "services/prefs/preference_handler.hpp"

namespace {

using Records = List<CharactersUnlockData>;

// Older versions saved the whole catalogue. Reading such a save also retires it.
std::optional<Records> TakeOldSave() {
    // Read before the next line overwrites it. The overwriting happens even if the text could not
    // be read, but the tutorial preferences are cleared only for a readable save.
    const auto old = ReadRecord<AllCharacterList>(PreferenceHandler::AllCharactersInfo);
    if (PreferenceHandler::AllCharactersInfo.Exists()) PreferenceHandler::AllCharactersInfo.Set("");
    if (!old) return std::nullopt;
    PreferenceHandler::ClearTutorialPrefs();
    Records records;
    for (const CharacterInfo& entry : old->AllCharacters) records.Add({entry.CharacterName, entry.unlockStatus});
    return records;
}

}  // namespace

void CharactersData::OnLoad() {
    LoadCharacters();
    // An index beyond the catalogue, for instance after entries were removed, falls back to the
    // first character. A catalogue without a CurrentCharacter skips this.
    if (CurrentCharacter && !AllCharacterList.AllCharacters.HasIndex(PreferenceHandler::CurrentCharacter.Get()))
        CurrentCharacter->SetValue(0);
}

void CharactersData::LoadCharacters() {
    const auto saved = ReadRecord<SavedCharactersData>({saveKey});
    Records stored = saved ? saved->AllCharacterProgress : Records();
    // Only the catalogue that uses the main key takes over the old save, which then wins over the
    // newer records. Other catalogues would otherwise receive characters that are not theirs.
    if (saveKey == PreferenceHandler::CharactersUnlockData.key) stored = TakeOldSave().value_or(stored);
    // With entries A, B, C and stored records C owned, Z owned, A locked, the result is A locked,
    // B with its starting status, C owned, and Z at the end.
    charactersSavedData.AllCharacterProgress =
        MatchRecords(AllCharacterList.AllCharacters, stored, &CharactersUnlockData::CharacterName);
    SaveCharacters();
}

void CharactersData::SaveCharacters() const { Stored<std::string>{saveKey}.Set(ToJson(charactersSavedData)); }

List<CharactersUnlockData> CharactersData::GetAllCharacters() const {
    const Records& records = charactersSavedData.AllCharacterProgress;
    // Cuts off the records kept for entries that have left the catalogue: with 12 entries and 14
    // records, the first 12 are returned.
    return {records.begin(), records.begin() + GetCharactersCount()};
}

const CharactersUnlockData& CharactersData::GetSavedCharacterByIndex(int index) const {
    return charactersSavedData.AllCharacterProgress[index];
}

int CharactersData::GetCharacterIndexWithName(std::string_view name) const {
    for (int index = 0; index < GetCharactersCount(); ++index)
        if (GetCharacterName(index) == name) return index;
    return 0;
}

int CharactersData::GetCharacterUnlockStatusByName(std::string_view name) const {
    for (const CharactersUnlockData& record : charactersSavedData.AllCharacterProgress)
        if (record.CharacterName == name) return record.UnlockStatus;
    return kLocked;
}

void CharactersData::UnlockCharacterByName(const std::string& name) {
    SetStatus(name, kOwned);
    // If the name stayed here, the next StartTrial would take this character for the former loan
    // and move the player off it, although it is now owned.
    if (PreferenceHandler::Trialcharacter.Get() == name) PreferenceHandler::Trialcharacter.Set("");
}

int CharactersData::UnlockCharacterandReturnIndexByName(const std::string& name) {
    UnlockCharacterByName(name);
    return GetCharacterIndexWithName(name);
}

void CharactersData::StartTrial(const std::string& name) {
    // Fetched before the new name replaces it. The former loan is locked first, so lending the
    // same character again ends with it on trial and not locked.
    const std::string former = PreferenceHandler::Trialcharacter.Get();
    LockCharacter(former);
    // The player cannot keep a character that has just been locked, so the choice goes back to the
    // first one.
    if (former == GetCurrentPlayerName()) CurrentCharacter->SetValue(0);
    UnlockCharacterByNameForRAD(name);
    PreferenceHandler::Trialcharacter.Set(name);
    PreferenceHandler::GetSessionLevelforTrial.Set(PreferenceHandler::CurrentLevel.Get());
}

// What is owned stays owned.
void CharactersData::SetStatus(const std::string& name, int status) {
    for (CharactersUnlockData& record : charactersSavedData.AllCharacterProgress) {
        if (record.CharacterName != name || record.UnlockStatus == kOwned) continue;
        record.UnlockStatus = status;
        SaveCharacters();
    }
}

Ref<GameObject> CharactersData::GetCharacterPrefabWithName(const std::string& name) const {
    return Instantiate(Resources::Load(resourcesPath + name));
}

Ref<GameObject> CharactersData::GetRagdollCharacterPrefabWithName(const std::string& name) {
    // Remembered for GetBotCharactername, which is why this method is not const.
    BotCharacterName = name;
    return Instantiate(Resources::Load(resourcesRagdollPath + name));
}

void CurrentCharacter::OnLoad() {
    using Container = Ref<Transform>;
    using Controller = Ref<AnimatorController>;
    Value = PreferenceHandler::CurrentCharacter.Get();
    // The handlers capture this asset, so it has to outlive their registration. They read Value
    // when the event fires, so a choice made later is respected.
    MainMenuEvents::SpawnCurrentCharacter.Add(
        [this](Container stand, Controller moves) { Place(Value, stand, moves); });
    MainMenuEvents::SpawnCurrentCharacterWithEmoji.Add(
        [this](Container stand, Controller moves, Container overhead, int emoji) {
            const int blend = EmojiData->GetEmojiInfoWithIndex(emoji).animationIndex;
            // Place comes first because it makes the model and gives its animator the controller
            // that Blend is meant for.
            Place(Value, stand, moves)->GetInChildren<Animator>(Inactive::Include)->SetInteger("Blend", blend);
            EmojiData->SpawnLastingEmoji(emoji, overhead);
        });
    MainMenuEvents::SpawnUnlockedCharacterSpinWheel.Add(
        [this](Container stand, Controller moves, int index) { Place(index, stand, moves); });
    MainMenuEvents::SpawnCurrentCharacterXpReward.Add([this](Container stand, Controller moves, std::string character) {
        // An unknown name gives index 0, so the first character is shown.
        Place(charactersData->GetCharacterIndexWithName(character), stand, moves);
    });
}

void CurrentCharacter::SetValue(int value) { PreferenceHandler::CurrentCharacter.Set(Value = value); }

Ref<GameObject> CurrentCharacter::Place(int index, Ref<Transform> container, Ref<AnimatorController> controller) const {
    const float scale = charactersData->GetCharacterInfoWithIndex(index).CharacterScale;
    // Walks a copy of the child list, so changes to the container cannot disturb the loop.
    for (const auto& former : List<Ref<Transform>>(container->Children())) {
        former->SetActive(false);  // it is only gone at the end of the frame
        Destroy(former->object);
    }
    const Ref<GameObject> model = charactersData->SpawnCharacter(index);
    model->transform->SetParent(container, false);
    // Multiplies the template's own scale: a model made at 1.2 with a CharacterScale of 0.5 ends
    // at 0.6.
    model->transform->SetLocalScale(model->transform->LocalScale() * scale);
    model->GetInChildren<Animator>(Inactive::Include)->controller = controller;
    return model;
}

Ref<GameObject> CurrentCharacter::Present(int index, Ref<Transform> container,
                                          Ref<AnimatorController> controller) const {
    const Ref<GameObject> model = Place(index, container, controller);
    model->GetInChildren<Animator>(Inactive::Include)->SetFloat("Selection", Random::Pick<float>({0, 0.5f, 1}));
    return model;
}

ASSET(CharactersData, Asset, FIELDS(AllCharacterList, CurrentCharacter, resourcesPath, resourcesRagdollPath, saveKey));
ASSET(CurrentCharacter, Asset, FIELDS(charactersData, EmojiData));
