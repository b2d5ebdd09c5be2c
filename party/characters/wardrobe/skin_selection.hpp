/*
 * Feeds the characters to the shared wardrobe screen. The base class asks for the number of items
 * and for each one, then sends clicks back as an index, and that same index finds the saved record
 * in CharactersData. A tile click goes through the public select handler, while the use button
 * sets the current character directly.
 */
#pragma once

#include "party/characters/wardrobe/character_customization.hpp"

// The characters' tab: buy one, try one for an advert, or choose one.
class SkinSelection : public CharacterCustomization {
public:
    Ref<::CharactersData> CharactersData;
    Ref<::CurrentCharacter> CurrentCharacter;
    Ref<GameObject> Cofetti;
    Ref<GameObject> broolJourneyToast;  // for a character that is earned on the experience road

    void InitializeSkins();
    void OnClickCharacterSelectButton(int index);

private:
    int ItemCount() const override { return CharactersData->GetCharactersCount(); }
    Item ItemAt(int index) const override;
    void OnTileClicked(int index) override { OnClickCharacterSelectButton(index); }
    void OnUseClicked(int index) override { SetCurrentCharacter(index); }
    void Close() override;

    // Asks CharactersData at each call, so this class holds no status of its own to update.
    int StatusOf(int index) const { return CharactersData->GetSavedCharacterByIndex(index).UnlockStatus; }
    void UpdateCharacterSelection(int index);
    void UnlockWithCurrencyListener(int index);
    void UnlockByRAD(int index);
    void UnlockByRADListener(int index);
    void SetCurrentCharacter(int index);
    Routine Celebrate(int index);
    void StopCelebrating();
    void ShowUnlocked();
    void ButtonsInteractiblity(bool status);
    void Report(std::string_view what, int index) const;

    RoutineHandle celebration_;
};
