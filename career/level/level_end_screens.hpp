#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

// Shows the level-complete or the level-fail screen in the scene between two levels.
class Win_Fail_Manager : public Component {
public:
    Ref<GameObject> LevelWin, LevelFail, LevelWinWithCategory, LevelFailWithCategory;
    Ref<GameObject> RateusPanel;

private:
    void OnStart() override;
};

// The level-complete screen: pays the reward, opens the next level, offers Next, Retry and Home.
class LevelComplete : public Component {
public:
    Ref<GameObject> innerPopup, FreeCoinButton, lowerBtns, nextBtn, nextBtnRad;
    Ref<Text> rewardTxt, starsTxt;
    Ref<Text> unlockedTxt;  // names the level that winning opened
    Ref<AudioSource> counting;
    Ref<GameObject> coins_Animated, piggyBank, playerCharacter, enemyCharacter;
    Ref<GameObject> Confetti, Confetti1, Confetti2, waitBG, waitBGSimple;

    void DoubleReward();
    void OnNextPressed();
    void OnNextRAD();
    void OnRetryPressed();
    void OnHomePressed();
    void RewardAfterNEXTBtnRad();
    void OnNEXTBtnAdShown();
    void LoadMenu();

    // Whether the episode has a level after this one.
    static bool HasNextLevel(int episode, int level);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnRewardDouble();
    void LeaveFor(const char* scene);
    Routine Appear();
    Routine CountReward(int reward);
    Routine CountStars(int multiple);
};

// The level-fail screen: says why, and offers Retry, Home and Skip.
class LevelFail : public Component {
public:
    Ref<GameObject> prankFailPopup, prankDetectedPopup, waitBG, waitBGSimple;

    void OnRetryPressed();
    void OnHomePressed();
    // On to the next level, unopened; there is none after an episode's last.
    void SkipLevel();
    void LoadMenu();

private:
    void OnEnable() override;
    void OnDisable() override;
};
