#include "career/core/player/locomotion.hpp"
#include "engine/ui/controls.hpp"
#include "services/constants/constant.hpp"
#include "tests/support/scene.hpp"

namespace {

// The component of that class on the object, found by its class name.
Component* Named(std::string_view path, std::string_view type) {
    for (const auto& component : FindObject(path)->Components())
        if (component->Describe().ends_with(fmt::format(":{}", type))) return component.get();
    return nullptr;
}

// A stick lesson of the look-at shot's level hides itself while the shot holds the view, but the shot of a level that
// has been left behind holds nothing.
TEST(PlayerProps, TheLookAtShotOfAnUnloadedLevelCountsAsNone) {
    Constant::currentEpisode = 1;
    Constant::CurrLevel = 2;
    LoadTestScene(R"(
- {name: Shot, LookAtBattery: {freeze: true}}
- {name: StickLesson, active: false, JoystickSettings: {}}
)");
    FindObject("/StickLesson")->SetActive(true);
    EXPECT_FALSE(FindObject("/StickLesson")->ActiveSelf());
    LoadTestScene("- {name: StickLesson, active: false, JoystickSettings: {}}");
    FindObject("/StickLesson")->SetActive(true);
    EXPECT_TRUE(FindObject("/StickLesson")->ActiveSelf());
    Constant::CurrLevel = 1;
}

// The first pick-up holds the player still and the view turned to the item from the moment the view comes in until
// the press, which hands both back and starts the looking lesson.
TEST(PlayerProps, TheGuidedPickUpHoldsThePlayerUntilThePress) {
    LoadTestScene(R"(
- {name: Player, tag: Player, JoyStickNew.Controller3DExample: {enabled: false, movementSpeed: 3}}
- {name: View, tag: MainCamera, Camera: {}, JoyStickNew.CameraFollowExample: {}}
- {name: Eye, tag: PlayerCam, at: [0, 1.6, -6], SphereCollider: {radius: 0.2, trigger: true}, Rigidbody: {kinematic: true}}
- {name: Take, active: false, Button: {}}
- {name: LookLesson, active: false}
- {name: Torch, at: [3, 0.5, 4]}
- name: Pickup
  at: [0, 1, 0]
  BoxCollider: {size: [4, 3, 4], trigger: true}
  TutorialCollect: {mObject: /Torch, interactionBtn: /Take, rotateJoystickTutorial: /LookLesson}
)");
    const auto walker = ComponentOf<JoyStickNew::Controller3DExample>("/Player");
    const auto look = ComponentOf<JoyStickNew::CameraFollowExample>("/View");
    const auto eye = FindObject("/Eye");
    eye->transform->SetPosition({0, 1.6f, -1});
    StepFrames(3);
    EXPECT_EQ(walker->movementSpeed, 0);
    EXPECT_FALSE(look->IsEnabled());
    EXPECT_FALSE(FindObject("/Take")->ActiveSelf());
    StepSeconds(1.1f);
    EXPECT_TRUE(FindObject("/Take")->ActiveSelf());
    const Vec3 toTorch = Vec3(3, 0.5f, 4) - eye->transform->Position();
    EXPECT_LT(Angle(eye->transform->Forward(), toTorch), 1);
    StepSeconds(3);
    EXPECT_EQ(walker->movementSpeed, 0);
    EXPECT_FALSE(look->IsEnabled());

    FindObject("/Take")->Get<Button>()->clicked();
    EXPECT_EQ(walker->movementSpeed, 3);
    EXPECT_TRUE(look->IsEnabled());
    EXPECT_TRUE(FindObject("/LookLesson")->ActiveSelf());
    EXPECT_FALSE(FindObject("/Take")->ActiveSelf());

    // Once is all: coming back in leaves the player free.
    eye->transform->SetPosition({0, 1.6f, -6});
    StepFrames(3);
    eye->transform->SetPosition({0, 1.6f, -1});
    StepFrames(3);
    EXPECT_EQ(walker->movementSpeed, 3);
}

// Switched on, the mark turns the first robber's chest to itself for its time, then lets it go; a figure that makes
// its own ragdoll has one at once, and the maker is gone.
TEST(PlayerProps, TheRobbersBodyTurnsToAMarkForAWhileAndAFigureMakesItsRagdoll) {
    LoadTestScene(R"(
- name: Parvo
  tag: Enemy
  NeighbourController: {enabled: false, myBodyForRotation: ./Body}
  children:
    - {name: Body, RotateHumanBodyToLook: {enabled: false}}
- {name: Mark, at: [2, 1, 2], active: false, MakeHumanBodyLookAtMe: {target: ., offset: [0, 20, 0], timeForLookAtMe: 2}}
- {name: Figure, CreateRagdoll: {}}
)");
    const auto turn = Named("/Parvo/Body", "RotateHumanBodyToLook");
    ASSERT_TRUE(turn);
    EXPECT_FALSE(turn->IsEnabled());
    FindObject("/Mark")->SetActive(true);
    EXPECT_TRUE(turn->IsEnabled());
    StepSeconds(1.9f);
    EXPECT_TRUE(turn->IsEnabled());
    StepSeconds(0.2f);
    EXPECT_FALSE(turn->IsEnabled());

    EXPECT_TRUE(FindObject("/Figure")->Get<Ragdoll>());
    EXPECT_FALSE(Named("/Figure", "CreateRagdoll"));
}

}  // namespace
