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
