/*
 * Counts practice games towards a character and offers that character once the bar is full.
 * OnLevelComplete stores the result, raises levelsPlayed and starts Fill, which stops after the
 * bar's animation until the count reaches LevelsToUnlock. From there the player can take the
 * character through an advert or give it up, and both reset the count. Every way out goes through
 * ClosePanel, which passes the stored result to TrainingReward. The count lives in
 * PreferenceHandler, so it outlasts this popup.
 */
#include "party/shell/rewards/level_progress_popup.hpp"

#include "party/shell/popups/advert_notice.hpp"
#include "party/shell/rewards/training_reward.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

using PreferenceHandler::levelsPlayed;

std::optional<int> LevelProgressPopup::FirstLockedCharacter(const CharactersData& catalogue) {
    for (int index = 0; index < catalogue.GetCharactersCount(); ++index)
        if (catalogue.GetSavedCharacterByIndex(index).UnlockStatus == kLocked) return index;
    return std::nullopt;
}

void LevelProgressPopup::OnStart() {
    continueButton->clicked.Add(this, &LevelProgressPopup::ContinueButtonClick);
    equipButton->clicked.Add(this, &LevelProgressPopup::CheckIfAdCanShow);
    loseItButton->clicked.Add(this, &LevelProgressPopup::OnLoseIt);
    GAHandler::LogDesignEvent("CharacterRewardPopup:Show");
    MediationHandler::Instance->LoadRewardedVideo();
    // The game's own music ended with it: the character is shown over the menu's tune.
    MiniGame::SoundManager::InvokePlaySound("MainMenuBG");
}

void LevelProgressPopup::OnLevelComplete(bool won) {
    won_ = won;
    // The bar starts from the count before this game, because the increment takes effect after the
    // read. With 2 games played it starts at 0.4, the count becomes 3, and UpdateProgress then
    // moves it to 0.6.
    progressSliderFill->fill = Clamp01(static_cast<float>(levelsPlayed++) / LevelsToUnlock);
    // Index 0 is only a fallback for a catalogue with nothing locked; LevelEndPopup opens this
    // popup only when a locked character exists.
    silhouette->sprite = charactersData->GetCharacterSprite(FirstLockedCharacter(*charactersData).value_or(0));
    Run(Fill());
}

Routine LevelProgressPopup::Fill() {
    MiniGame::SoundManager::InvokePlaySound("Sparkle");
    co_yield UpdateProgress().Done();
    // OnLevelComplete has already counted this game, so the fifth one gets past this line.
    if (levelsPlayed < LevelsToUnlock) co_return;
    lockPanel->SetActive(false);
    unlockPanel->SetActive(true);
    UnlockNextCharacter();
    DisplayCharacterSelection();
    MiniGame::SoundManager::InvokePlaySound("Ding");
    // The button comes a second after the offer. If OnEquip has run by then, isEquip keeps it
    // hidden.
    Invoke(&LevelProgressPopup::ShowLoseItButton, 1);
}

Tween LevelProgressPopup::UpdateProgress() {
    // Capped because the count can pass the goal: at 7 the text still reads 5/5 and the bar stops
    // at 1.
    const int steps = std::min(levelsPlayed, LevelsToUnlock);
    progressText->text = fmt::format("{}/{}", steps, LevelsToUnlock);
    return Tween::Fill(progressSliderFill, static_cast<float>(steps) / LevelsToUnlock, 0.5f);
}

// Only records which character is on offer; OnEquip does the unlocking. With nothing locked, the
// index stored earlier stays.
void LevelProgressPopup::UnlockNextCharacter() {
    if (const auto index = FirstLockedCharacter(*charactersData))
        PreferenceHandler::UnlockedCharacter_PregressionPanel.Set(*index);
}

void LevelProgressPopup::DisplayCharacterSelection() {
    const int index = PreferenceHandler::UnlockedCharacter_PregressionPanel.Get();
    const CharacterInfo& offered = charactersData->GetCharacterInfoWithIndex(index);
    playerName->text = unlockCharacterName = offered.CharacterName;
    category->text = EnumName(offered.characterCategory);
    // Indexed by the category's enum value, so the list needs a sprite for each category in enum
    // order.
    categoryImage->sprite = image[static_cast<int>(offered.characterCategory)];
    charactersData->CurrentCharacter->Place(index, characterContainer, currentAnimator);
}

void LevelProgressPopup::CheckIfAdCanShow() {
    MiniGame::SoundManager::PlayButtonClickSfx();
    // The result only chooses the event to log. The character is granted by the callback, which
    // starts OnEquip.
    const bool shown = ShowAdvertOrNotice(RewardedPlacement::CharacterUnlockProgression,
                                          {this, [this] { Run(OnEquip()); }}, noAdsText);
    GAHandler::LogDesignEvent(shown ? "CharacterRewardPopup:CharacterUnlockOnRad"
                                    : "CharacterRewardPopup:NoAdAvailable");
}

Routine LevelProgressPopup::OnEquip() {
    // Sets the flag and reads its old value in one step, so a repeated callback ends here and
    // cannot unlock twice.
    if (std::exchange(isEquip, true)) co_return;
    for (const auto& button : {loseItButton, continueButton, equipButton}) button->SetActive(false);
    charactersData->UnlockCharacterByName(unlockCharacterName);
    GAHandler::LogDesignEvent("CharacterRewardPopup:CharacterUnlockOnRad:{}", unlockCharacterName);
    characterContainer->GetInChildren<Animator>()->SetTrigger("UnlockCharacter");
    confettiParticles->SetActive(true);
    MiniGame::SoundManager::InvokePlaySound("UnlockCharacterSound");
    // Leaves three seconds for the animation and confetti before the panel closes.
    co_yield Seconds(3);
    ResetProgress();
    ClosePanel();
}

// Turning the offer down costs the progress too: the next bar starts from zero.
void LevelProgressPopup::OnLoseIt() {
    GAHandler::LogDesignEvent("CharacterRewardPopup:MissOut");
    ResetProgress();
    ClosePanel();
}

// Unlike the other two ways out, this keeps the count.
void LevelProgressPopup::ContinueButtonClick() {
    GAHandler::LogDesignEvent("CharacterRewardPopup:Continue");
    ClosePanel();
}

void LevelProgressPopup::ResetProgress() { levelsPlayed = 0; }

// Hidden at once, so that a second touch cannot open a second reward.
void LevelProgressPopup::ClosePanel() {
    if (!object->IsActive()) return;
    SetActive(false);
    Destroy(object);
    TrainingReward::Show(won_);
}

COMPONENT(LevelProgressPopup, Component,
          FIELDS(continueButton, equipButton, loseItButton, progressSliderFill, categoryImage, silhouette, progressText,
                 noAdsText, playerName, category, charactersData, characterContainer, currentAnimator, unlockPanel,
                 lockPanel, confettiParticles, image));
