/*
 * Answers which items of a category are still locked, and keeps the marks for spins that are paid
 * for but not yet awarded. One template does the filtering for the three catalogues, and the
 * overloads supply the entries and the way to read their saved status.
 */
#include "party/characters/store/locked_items.hpp"

#include "services/prefs/stored.hpp"

namespace {

// Each pair of category and type has its own key, such as "SpinOwedRareEmoji". Renaming an
// enumerator changes the key and loses the marks already saved under it.
std::string OwedKey(CharacterCategory category, UnlockItemType type) {
    return fmt::format("SpinOwed{}{}", EnumName(category), EnumName(type));
}

// Entry and saved status are matched by position, so savedStatus must use the same indices as
// entries. It is a callable because the catalogues name their getters and status fields
// differently.
template <class Entry, class StatusAt>
List<std::string> Locked(const List<Entry>& entries, CharacterCategory category, StatusAt savedStatus) {
    List<std::string> names;
    for (int index = 0; index < entries.Count(); ++index)
        if (entries[index].Category() == category && savedStatus(index) == kLocked) names.Add(entries[index].Name());
    return names;
}

}  // namespace

bool IsSpinOwed(CharacterCategory category, UnlockItemType type) { return Stored<bool>{OwedKey(category, type)}.Get(); }

void SetSpinOwed(CharacterCategory category, UnlockItemType type, bool owed) {
    Stored<bool>{OwedKey(category, type)}.Set(owed);
}

List<std::string> LockedItems(const CharactersData& catalogue, CharacterCategory category) {
    return Locked(catalogue.AllCharacterList.AllCharacters, category,
                  [&](int index) { return catalogue.GetSavedCharacterByIndex(index).UnlockStatus; });
}

List<std::string> LockedItems(const EmojiDataSO& catalogue, CharacterCategory category) {
    return Locked(catalogue.GetAllEmoji(), category,
                  [&](int index) { return catalogue.GetSavedEmojiWithIndex(index).UnlockStatus; });
}

List<std::string> LockedItems(const CharacterAnimationData& catalogue, CharacterCategory category) {
    return Locked(catalogue.GetAllAnimations(), category,
                  [&](int index) { return catalogue.GetAnimationInfoWithIndex(index).unlockStatus; });
}
