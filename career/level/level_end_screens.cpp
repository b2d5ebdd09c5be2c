#include "career/level/level_end_screens.hpp"

COMPONENT(Win_Fail_Manager, Component,
          FIELDS(LevelWin, LevelFail, LevelWinWithCategory, LevelFailWithCategory, RateusPanel));
COMPONENT(LevelComplete, Component,
          FIELDS(innerPopup, FreeCoinButton, lowerBtns, nextBtn, nextBtnRad, rewardTxt, starsTxt, counting,
                 coins_Animated, piggyBank, playerCharacter, enemyCharacter, Confetti, Confetti1, Confetti2, waitBG,
                 waitBGSimple));
COMPONENT(LevelFail, Component, FIELDS(prankFailPopup, prankDetectedPopup, waitBG, waitBGSimple));
