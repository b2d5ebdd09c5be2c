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

}  // namespace
