#pragma once

#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/experience/xp_data.hpp"

// One stop of the experience road on screen: its prize, its number, and the stretch of bar that leads up to it.
class XpRewardButton : public Component {
public:
    Ref<Image> bgImage, prizeImage, levelImage, rewardTypeImageHolder;
    Ref<GameObject> rewardLocked, rewardUnlocked, rewardGiven, glowImage, glowParticle, sliderHandle;
    Ref<GameObject> prizeCatagorygameObject, startPiece, LastDummyXP;
    Ref<Transform> rewardImageParent;
    Sprite cions, gems, Charatcers, clearedLevel;
    Ref<Text> prizeCategory, prizeName, prizeAmount, characterName, levelNo, xpScoreText;
    Ref<Slider> slider;
    Ref<CharactersData> characterData;
    Ref<XpSystemData> xpSystemDataSo;
    Ref<PlayerXpData> playerXpDataSo;

    void SetRewardData(const RewardData& reward);
    // Shows it as passed, current or still ahead. `xpIndex` counts from 1, like the rank.
    void SetLevelData(int xpIndex);
    // Fills the current stop's bar with the new experience, then asks for the rewards that it has earned.
    void SetCurrentLevelData();
    void SetFirstSliderPosition() { startPiece->SetActive(true); }
    void SetLAstSliderPosition() { LastDummyXP->SetActive(true); }

private:
    void ShowPassed(bool isLatest);
    void ShowScore();
    void ShowLockStatus(bool isLocked);
    Routine SmoothSliderTransition(float to, float duration);

    int currentLevelPoints = 0;
};
