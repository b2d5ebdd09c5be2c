/*
 * Lets the player preview characters, unlock them with currency or try them after an advert, and
 * equip them. Both ways of unlocking change the saved data first and then run Celebrate, which
 * locks the buttons, plays the effects and redraws the panel. Another tap on a tile, equipping or
 * a change of tab goes through StopCelebrating, which completes the redraw if it was cut short. A
 * status can be neither kLocked nor kOwned; such a character can be equipped and still be bought.
 */
#include "party/characters/wardrobe/skin_selection.hpp"

#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

CharacterCustomization::Item SkinSelection::ItemAt(int index) const {
    return {CharactersData->GetCharacterName(index), CharactersData->GetCharacterSprite(index),
            CharactersData->GetCharacterCatagory(index), StatusOf(index), index == CurrentCharacter->Value};
}

void SkinSelection::InitializeSkins() {
    Open();
    // Since Open has cleared lookedAt_, this counts as a new look and puts the equipped character
    // back on the preview.
    OnClickCharacterSelectButton(CurrentCharacter->Value);
}

void SkinSelection::Close() {
    StopCelebrating();
    broolJourneyToast->SetActive(false);
}

void SkinSelection::OnClickCharacterSelectButton(int index) {
    // Before the check for a repeated look, so that a tap on the same tile also ends the
    // celebration, and before lookedAt_ changes, as the redraw needs the old one.
    StopCelebrating();
    if (index == lookedAt_) return;
    MainMenuEvents::ResetCharacterRotation();
    _characterSelection->UpdateDisplayCharacter(index);
    UpdateUI(index);
    UpdateCharacterSelection(index);
    broolJourneyToast->SetActive(CharactersData->GetCharacterInfoWithIndex(index).IsBroolJourneyCharacter &&
                                 StatusOf(index) != kOwned);
}

// A character with UnlockType::Both shows Buy and Try while it is locked. Once its status is
// neither kLocked nor kOwned, Try goes and Buy stays; when it is owned, both are hidden.
void SkinSelection::UpdateCharacterSelection(int index) {
    const CharacterSelection& panel = *_characterSelection;
    const CharacterInfo& info = CharactersData->GetCharacterInfoWithIndex(index);
    const auto allows = [&](UnlockType way) { return info.UnlockType == way || info.UnlockType == UnlockType::Both; };
    panel.BuyButton->Get<BuyButtonDataSet>()->SetButtonDetails(info.currencyType, info.Price);
    Offer(panel.BuyButton, allows(UnlockType::UnlockWithCurrency) && StatusOf(index) != kOwned,
          {this, [this, index] { UnlockWithCurrencyListener(index); }});
    Offer(panel.TryButton, allows(UnlockType::UnlockWithRAds) && StatusOf(index) == kLocked,
          {this, [this, index] { UnlockByRAD(index); }});
}

void SkinSelection::UnlockWithCurrencyListener(int index) {
    // Keeps a further tap from charging for a character that is already owned.
    if (StatusOf(index) == kOwned) return;
    const CharacterInfo& info = CharactersData->GetCharacterInfoWithIndex(index);
    // Leaves before the unlock when the player is short; Charge has shown the message, so only the
    // event is logged here.
    if (!_characterSelection->Charge(info.currencyType, info.Price, CurrencyPlacement::CharacterUnlock))
        return Report("NotEnough" + EnumName(info.currencyType), index);
    CharactersData->UnlockCharacterByName(info.CharacterName);
    celebration_ = Run(Celebrate(index));
    Report("UnlockBy" + EnumName(info.currencyType), index);
}

// Unlocks nothing itself: the trial starts in UnlockByRADListener, which is handed to the advert.
// With no advert ready, the player gets a message over Try and a load is started for a later tap.
void SkinSelection::UnlockByRAD(int index) {
    MediationHandler& adverts = *MediationHandler::Instance;
    if (adverts.IsRewardedAdReady())
        return adverts.ShowRewardedVideo(RewardedPlacement::CharacterUnlock,
                                         {this, [this, index] { UnlockByRADListener(index); }});
    Report("AdNotAvailable", index);
    _characterSelection->CantPlayGameText(Utilities::AdsNotAvailableText(), CharacterSelection::kOverTry);
    adverts.LoadRewardedVideo();
}

void SkinSelection::UnlockByRADListener(int index) {
    CharactersData->StartTrial(CharactersData->GetCharacterName(index));
    celebration_ = Run(Celebrate(index));
    Report("UnlockByRad", index);
    // The advert has been used, so the next one is loaded ahead.
    MediationHandler::Instance->LoadRewardedVideo();
}

void SkinSelection::SetCurrentCharacter(int index) {
    // Stops only kLocked, so a character on trial can be equipped too.
    if (StatusOf(index) == kLocked) return;
    StopCelebrating();
    CurrentCharacter->SetValue(index);
    UpdateUI(index);
    _characterSelection->PreviewAnimator()->SetBool("UnlockCharacter", true);
    MiniGame::SoundManager::InvokePlaySound("Yay");
    Report("Use", index);
}

// Holds back for 1 second, starts the confetti, sound and animation, and 0.2 seconds later redraws
// the panel. Buy and the tabs can't be tapped for those 1.2 seconds. The run is kept in
// celebration_ so that StopCelebrating can end it at either wait.
Routine SkinSelection::Celebrate(int index) {
    _characterSelection->TryButton->SetActive(false);
    ButtonsInteractiblity(false);
    co_yield Seconds(1);
    Cofetti->SetActive(true);
    MiniGame::SoundManager::InvokePlaySound("UnlockCharacterSound");
    _characterSelection->PreviewAnimator()->SetBool("UnlockCharacter", true);
    co_yield Seconds(0.2f);
    ShowUnlocked();
    SetUnlockParticles(index);
}

void SkinSelection::StopCelebrating() {
    // Stopped after 0.6 seconds, say, Celebrate never reaches its own ShowUnlocked, and Buy and
    // the tabs would stay disabled. The condition also matters when nothing runs: lookedAt_ may
    // then be -1, which is no tile.
    if (celebration_.IsRunning()) ShowUnlocked();
    celebration_.Stop();
    Cofetti->SetActive(false);
    SetUnlockParticles(-1);
}

void SkinSelection::ShowUnlocked() {
    UpdateUI(lookedAt_);
    // Hidden even if the character was only unlocked by an advert; UpdateCharacterSelection can
    // offer it again at the next look.
    _characterSelection->BuyButton->SetActive(false);
    ButtonsInteractiblity(true);
}

void SkinSelection::ButtonsInteractiblity(bool status) {
    _characterSelection->BuyButton->interactable = status;
    _characterSelection->CutsomizeButtonInteractibility(status);
}

void SkinSelection::Report(std::string_view what, int index) const {
    GAHandler::LogDesignEvent("Customization:CharacterSelection:{}:{}", what, CharactersData->GetCharacterName(index));
}

COMPONENT(SkinSelection, CharacterCustomization, FIELDS(CharactersData, CurrentCharacter, Cofetti, broolJourneyToast),
          ACTIONS(InitializeSkins));
