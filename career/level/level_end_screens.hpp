#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

// Shows the level-complete or the level-fail screen in the scene between two levels.
class Win_Fail_Manager : public Component {
public:
    Ref<GameObject> LevelWin, LevelFail, LevelWinWithCategory, LevelFailWithCategory;
    Ref<GameObject> RateusPanel;
};

// The level-complete screen: pays the reward, opens the next level, offers Next, Retry and Home.
class LevelComplete : public Component {
public:
    Ref<GameObject> innerPopup, FreeCoinButton, lowerBtns, nextBtn, nextBtnRad;
    Ref<Text> rewardTxt, starsTxt;
    Ref<AudioSource> counting;
    Ref<GameObject> coins_Animated, piggyBank, playerCharacter, enemyCharacter;
    Ref<GameObject> Confetti, Confetti1, Confetti2, waitBG, waitBGSimple;
};

// The level-fail screen: says why, and offers Retry, Home and Skip.
class LevelFail : public Component {
public:
    Ref<GameObject> prankFailPopup, prankDetectedPopup, waitBG, waitBGSimple;
};
