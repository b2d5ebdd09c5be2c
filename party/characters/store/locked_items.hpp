#pragma once

#include "party/characters/catalogue/animation_data.hpp"
#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/catalogue/emoji_data.hpp"

ENUM(UnlockItemType, Skins, Emoji, Animation, Footsteps);

// A spin is owed from its payment until its award, so that one cut short by quitting can be had again for nothing.
bool IsSpinOwed(CharacterCategory category, UnlockItemType type);
void SetSpinOwed(CharacterCategory category, UnlockItemType type, bool owed);

// The names of a category's entries that the player neither owns nor has on trial, in the catalogue's order.
List<std::string> LockedItems(const CharactersData& catalogue, CharacterCategory category);
List<std::string> LockedItems(const EmojiDataSO& catalogue, CharacterCategory category);
List<std::string> LockedItems(const CharacterAnimationData& catalogue, CharacterCategory category);
