#include "career/core/doors.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/support/scene.hpp"

namespace {

TEST(TutorialProps, ItemsTradePlacesOnTimeAndThePopupPlaysOn) {
    LoadTestScene(R"(
- {name: Old}
- {name: New, active: false}
- {name: Swap, FlyingInventoryEnabler: {PreviousItem: /Old, NextItem: /New, Time: 2}}
- {name: Popup, LevelEndPopupsMiniGame: {parentPanel: /Popup/Panel}, children: [{name: Panel}]}
- {name: Lesson, active: false, TutorialPanel: {}}
)");
    StepSeconds(1.9f);
    EXPECT_TRUE(FindObject("/Old")->ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(FindObject("/Old")->ActiveSelf());
    EXPECT_TRUE(FindObject("/New")->ActiveSelf());

    FindObject("/Lesson")->SetActive(true);
    EXPECT_EQ(Time::Scale(), 0);
    FindObject("/Lesson")->SetActive(false);
    EXPECT_EQ(Time::Scale(), 1);
}

// The first levels' doors are kept shut by the level that the episode has reached, not by the one being played: a
// replay of level 1 once level 5 is reached keeps none shut.
TEST(TutorialProps, TheReachedLevelKeepsItsOwnDoorsShut) {
    Constant::currentEpisode = 1;
    struct Case {
        int reached;
        bool first, second;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{5, false, false}}) {
        PreferenceManager::setCurrentLevel(c.reached);
        LoadTestScene(R"(
- {name: Front, DoorManual: {}}
- {name: Back, DoorManual: {}}
- {name: Bounds, LevelBoundedArea: {level1Doors: [/Front], level2Doors: [/Back]}}
)");
        SCOPED_TRACE(c.reached);
        EXPECT_EQ(ComponentOf<DoorManual>("/Front")->isClosedDoor, c.first);
        EXPECT_EQ(ComponentOf<DoorManual>("/Back")->isClosedDoor, c.second);
    }
    PreferenceManager::setCurrentLevel(1);
}

}  // namespace
