#pragma once

#include "party/characters/catalogue/animation_data.hpp"
#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/catalogue/emoji_data.hpp"

ENUM(UnlockItemType, Skins, Emoji, Animation, Footsteps);

// The names of a category's entries that the player neither owns nor has on trial, in the catalogue's order.
List<std::string> LockedItems(const CharactersData& catalogue, CharacterCategory category);
List<std::string> LockedItems(const EmojiDataSO& catalogue, CharacterCategory category);
List<std::string> LockedItems(const CharacterAnimationData& catalogue, CharacterCategory category);
