#pragma once

#include "engine/game.hpp"

// `All` serves only the buttons that show every category.
ENUM(CharacterCategory, Common, Rare, Epic, All = -1);
ENUM(UnlockType, None, UnlockWithCurrency, UnlockWithRAds, Both);

// The unlock status of a saved record.
inline constexpr int kLocked = 0, kOnTrial = 1, kOwned = 2;

// What characters, idle animations and emojis have in common.
class IUnlockableItem {
public:
    virtual ~IUnlockableItem() = default;
    virtual std::string Name() const = 0;
    virtual CharacterCategory Category() const = 0;
    virtual int UnlockStatus() const = 0;  // the one it starts with, not the saved one
};

// One record for each entry of a catalogue, in its order, with the status that was stored under its name. The records
// of entries that the catalogue no longer has are kept at the end.
template <class Entry, class Record>
List<Record> MatchRecords(const List<Entry>& catalogue, List<Record> stored, std::string Record::* name) {
    List<Record> records;
    for (const Entry& entry : catalogue) {
        records.Add({entry.Name(), entry.UnlockStatus()});
        const auto known = std::ranges::find(stored, entry.Name(), name);
        if (known == stored.end()) continue;
        records.back().UnlockStatus = Clamp(known->UnlockStatus, kLocked, kOwned);
        stored.erase(known);
    }
    records.insert(records.end(), stored.begin(), stored.end());
    return records;
}
