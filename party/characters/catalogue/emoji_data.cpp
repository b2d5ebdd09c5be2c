/*
 * Keeps the player's four emoji slots and the ownership of the emoji catalogue, and spawns the
 * emotes. Slots hold catalogue indexes, while ownership is stored under names and matched to the
 * catalogue on load. Each change is written to the preferences at once, and the slots are read
 * from there every time instead of being cached.
 */
#include "party/characters/catalogue/emoji_data.hpp"

#include "services/prefs/preference_handler.hpp"

namespace {

constexpr Stored<std::string> SAVED_EMOJI{"SavedEmoji", ""};
const List<int> kFirstSlots{0, 1, 2, 3};

struct IntArrayWrapper {
    List<int> array;
};
RECORD(IntArrayWrapper, array);

}  // namespace

List<int> CurrentEmoji::LoadIntArray() const {
    const auto saved = ReadRecord<IntArrayWrapper>(SAVED_EMOJI);
    // Anything but exactly four saved slots is replaced by the first four emojis, so callers can
    // index 0 to 3 without a check.
    return saved && saved->array.Count() == kFirstSlots.Count() ? saved->array : kFirstSlots;
}

void CurrentEmoji::SaveIntArray(const List<int>& array) { SAVED_EMOJI.Set(ToJson(IntArrayWrapper{array})); }

void CurrentEmoji::SetValues(int buttonIndex, int imageValue) {
    List<int> slots = LoadIntArray();
    // The button index has to be 0 to 3; the emoji index is stored unchecked, and KeepWithin tests
    // it at the next load.
    slots[buttonIndex] = imageValue;
    SaveIntArray(slots);
}

void CurrentEmoji::KeepWithin(int emojiCount) {
    // One bad slot resets all four: with 20 emojis, a slot holding 20 is already out, as the last
    // index is 19.
    if (std::ranges::any_of(LoadIntArray(), [=](int emoji) { return emoji < 0 || emoji >= emojiCount; }))
        SaveIntArray(kFirstSlots);
}

void EmojiDataSO::OnLoad() {
    LoadProgress();
    CurrentEmoji->KeepWithin(GetTotalEmojiCount());
}

void EmojiDataSO::LoadProgress() {
    List<EmojiUnlockData> stored;
    // Older versions saved the whole catalogue.
    if (const auto old = ReadRecord<::AllEmojiList>(PreferenceHandler::AllEmojiInfo)) {
        // The statuses are copied out before the old save is overwritten. The newer records are
        // read only when there is no readable old save.
        for (const EmojiInfo& entry : old->allEmojis) stored.Add({entry.EmojiName, entry.unlockStatus});
        PreferenceHandler::AllEmojiInfo.Set("");
    } else if (const auto saved = ReadRecord<SavedEmojiData>(PreferenceHandler::EmojiUnlockData)) {
        stored = saved->allEmojiData;
    }
    emojiSavedData.allEmojiData = MatchRecords(GetAllEmoji(), stored, &EmojiUnlockData::emojiName);
    SaveProgress();
}

void EmojiDataSO::SaveProgress() const { PreferenceHandler::EmojiUnlockData.Set(ToJson(emojiSavedData)); }

void EmojiDataSO::UnlockEmojiByIndex(int index) {
    // Tested against the records, which can outnumber the catalogue because those of removed
    // entries are kept.
    if (!GetAllSavedEmojis().HasIndex(index)) return Log::Warning("Index Out of Range Emoji Data {}", index);
    emojiSavedData.allEmojiData[index].UnlockStatus = kOwned;
    SaveProgress();
}

int EmojiDataSO::UnlockEmojiandReturnIndexByName(const std::string& name) {
    // The names come from the saved records, whose first part follows the catalogue. Stopping at
    // the catalogue's count leaves out removed emojis.
    for (int index = 0; index < GetTotalEmojiCount(); ++index) {
        if (GetEmojiName(index) != name) continue;
        UnlockEmojiByIndex(index);
        return index;
    }
    return 0;
}

Ref<GameObject> EmojiDataSO::SpawnEmoji(int index, Ref<Transform> parent) const {
    const Ref<GameObject> emote = Instantiate(Resources::Load(resourcesPathEmojiPrefab + GetEmojiName(index)), parent);
    emote->Get<Animator>()->SetEnabled(GetEmojiInfoWithIndex(index).type == EmoteType::AnimatedEmoji);
    return emote;
}

Ref<GameObject> EmojiDataSO::SpawnLastingEmoji(int index, Ref<Transform> parent) const {
    const Ref<GameObject> emote = SpawnEmoji(index, parent);
    const Ref<Particles> effect = emote->Get<Particles>();
    effect->Clear();
    // Every emitter in the emote has to loop, or parts of it would show only once. The effect is
    // cleared before and started after, so that it begins afresh with the new setting.
    for (const auto& emitter : emote->GetAllInChildren<Particles>()) emitter->loop = true;
    effect->Play();
    return emote;
}

ASSET(EmojiDataSO, Asset, FIELDS(AllEmojiList, CurrentEmoji, resourcesPathEmojiPrefab));
ASSET(CurrentEmoji, Asset);
