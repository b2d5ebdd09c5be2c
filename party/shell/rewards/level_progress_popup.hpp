#pragma once

#include "party/characters/catalogue/characters_data.hpp"

// Between a practice game and its reward: a bar that fills game by game, and when full offers a character for an
// advert.
class LevelProgressPopup : public Component {
public:
    static constexpr int LevelsToUnlock = 5;

    Ref<Button> continueButton, equipButton, loseItButton;
    Ref<Image> progressSliderFill, categoryImage, silhouette;
    Ref<Text> progressText, noAdsText, playerName, category;
    Ref<CharactersData> charactersData;
    Ref<Transform> characterContainer;
    Ref<AnimatorController> currentAnimator;
    Ref<GameObject> unlockPanel, lockPanel, confettiParticles;
    List<Sprite> image;  // by category

    // Counts the game just played. Its result goes on to the reward panel.
    void OnLevelComplete(bool won);

    static std::optional<int> FirstLockedCharacter(const CharactersData& catalogue);

private:
    void OnStart() override;
    Routine Fill();
    Tween UpdateProgress();
    void UnlockNextCharacter();
    void DisplayCharacterSelection();
    void ShowLoseItButton() { loseItButton->SetActive(!isEquip); }
    void CheckIfAdCanShow();
    Routine OnEquip();
    void OnLoseIt();
    void ContinueButtonClick();
    void ResetProgress();
    void ClosePanel();

    std::string unlockCharacterName;
    bool isEquip = false;
    bool won_ = false;
};
