#include <cmath>

#include "career/core/interactables.hpp"
#include "services/constants/constant.hpp"
#include "tests/career/core/room.hpp"

namespace {

// The older scheme's button is the HUD's interaction button; the player's camera walks into and out of triggers.
constexpr std::string_view kButton = R"(
- {name: Button, Canvas: {}, children: [{name: Panel, children: [{name: Press, active: false, Rect: 100, Button: {}, children: [{name: Label}]}]}]}
- {name: Cam, tag: PlayerCam, at: [9, 1.5, 0], SphereCollider: {radius: 0.2}, Rigidbody: {kinematic: true}}
)";

void CamTo(Vec3 position) {
    FindObject("Cam")->transform->SetPosition(position);
    StepFrames(2);
}
Ref<Button> Press() { return ComponentOf<Button>("/Button/Panel/Press"); }

// Entering binds the button; leaving unbinds it, so a later press does nothing; a press switches its objects.
TEST(OlderInteractables, TheButtonIsBoundOnlyWhileTheCameraIsInside) {
    LoadRoom(std::string(kButton) + R"(
- {name: Lamp, active: false}
- {name: Shade}
- {name: Switch, at: [0, 1.5, 3], BoxCollider: {size: 1, trigger: true}, Interactable: {interactionBtn: /Button/Panel/Press, objCol: ., objectsToEnable: [/Lamp], objectsEnableTime: [0.3], objectsToDisable: [/Shade], objectsDisableTime: [0]}}
)");
    CamTo({0, 1.5f, 3});
    EXPECT_TRUE(FindObject("/Button/Panel/Press")->IsActive());
    CamTo({9, 1.5f, 0});
    EXPECT_FALSE(FindObject("/Button/Panel/Press")->IsActive());
    Press()->clicked();
    StepSeconds(0.4f);
    EXPECT_FALSE(FindObject("/Lamp")->IsActive());

    CamTo({0, 1.5f, 3});
    Press()->clicked();
    EXPECT_TRUE(FindObject("/Shade")->IsActive());  // switched at the next frame, not during the press
    StepFrames(1);
    EXPECT_FALSE(FindObject("/Shade")->IsActive());
    StepSeconds(0.4f);
    EXPECT_TRUE(FindObject("/Lamp")->IsActive());
    EXPECT_FALSE(FindObject("Switch")->Get<BoxCollider>()->IsEnabled());
}

// A door of the older scheme that is not iterative opens once and hides the button for good.
TEST(OlderInteractables, AOnceOnlyDoorOpensAndTheButtonIsGone) {
    LoadRoom(std::string(kButton) + R"(
- name: Door
  at: [0, 1, 3]
  BoxCollider: {size: 1.5, trigger: true}
  InteractableAsDoor: {interactionBtn: /Button/Panel/Press, door: [./Leaf], doorOpenValue: [[0, 90, 0]]}
  children: [{name: Leaf}]
)");
    CamTo({0, 1.5f, 3});
    Press()->clicked();
    StepSeconds(1.1f);
    EXPECT_NEAR(DeltaAngle(0, FindObject("/Door/Leaf")->transform->LocalEulerAngles().y), 90, 1);
    EXPECT_FALSE(FindObject("/Button/Panel/Press")->IsActive());
    Press()->clicked();
    StepSeconds(1.1f);
    EXPECT_TRUE(ComponentOf<InteractableAsDoor>("Door")->isDoorOpen);
}

// The crowbar door offers its button only while the hub holds its key, and leaving unbinds it.
TEST(OlderInteractables, TheCrowbarDoorIsOfferedOnlyWithItsKey) {
    LoadRoom(std::string(kButton) + R"(
- {name: Lock, active: false, at: [0, 1.5, 3], BoxCollider: {size: 1, trigger: true}, DoorOpenByCrowBar: {interactionBtn: /Button/Panel/Press, DependencyObjectId: 41}}
)");
    FindObject("Hub")->tag = Constant::TAG::MANAGER;
    FindObject("/Lock")->SetActive(true);
    StepFrames(2);
    const auto label = FindObject("/Button/Panel/Press/Label");
    label->SetActive(false);
    CamTo({0, 1.5f, 3});
    EXPECT_FALSE(FindObject("/Button/Panel/Press")->IsActive());
    CamTo({9, 1.5f, 0});

    GameManager::Instance->AddKeyToInventory(41);
    CamTo({0, 1.5f, 3});
    EXPECT_TRUE(FindObject("/Button/Panel/Press")->IsActive());
    EXPECT_TRUE(label->IsActive());
    CamTo({9, 1.5f, 0});
    EXPECT_FALSE(FindObject("/Button/Panel")->IsActive());
    FindObject("/Button/Panel")->SetActive(true);
    FindObject("/Button/Panel/Press")->SetActive(true);
    Press()->clicked();  // no longer bound: nothing is hidden
    EXPECT_TRUE(FindObject("/Button/Panel/Press")->IsActive());
}

// Level-tied door helpers: the knockable door is usable outside episode 5 level 4; the basement door stands open, the
// way it swings, in level 7; the secret door is gone in level 5.
TEST(LevelDoorScripts, EachActsOnlyInItsLevel) {
    struct Case {
        int episode, level;
        bool knockable, doorUsable, basementOpen, secretThere;
    };
    for (const Case& c : {Case{5, 4, true, false, false, true}, Case{5, 4, false, true, false, true},
                          Case{4, 4, true, true, false, true}, Case{1, 7, true, true, true, true},
                          Case{2, 5, true, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.episode << "/" << c.level << " " << c.knockable);
        Constant::currentEpisode = c.episode, Constant::CurrLevel = c.level;
        LoadRoom(fmt::format(R"(
- {{name: Knock, active: false, DoorManual: {{}}, KnockableDoor: {{IsDoorKnockable: {}}}}}
- {{name: Basement, DoorManual: {{doorOpeningValue: [0, -100, 0]}}}}
- {{name: BasementLeaf, OpenBasementDoor: {{basementDoor: /Basement}}}}
- {{name: Secret, SecretDoorEnable: {{}}}}
)",
                             c.knockable));
        FindObject("/Knock")->SetActive(true);
        EXPECT_EQ(ComponentOf<DoorManual>("/Knock")->IsEnabled(), c.doorUsable);
        EXPECT_EQ(ComponentOf<DoorManual>("/Basement")->isOpen, c.basementOpen);
        // 75 degrees open, the way the door swings.
        if (c.basementOpen)
            EXPECT_NEAR(std::remainder(FindObject("/BasementLeaf")->transform->EulerAngles().y + 75, 360.0f), 0, 0.1f);
        EXPECT_EQ(FindObject("/Secret")->IsActive(), c.secretThere);
    }
    Constant::currentEpisode = 1, Constant::CurrLevel = 0;
}

}  // namespace

#include "career/robbers/way_point_movement.hpp"

namespace {

// The ghost paper goes up only with its key; what follows depends on the key: the hung paper arms the robber's
// points, the jelly does not.
TEST(GhostPaper, ThePrankNeedsItsKeyAndArmsThePointsItsKeySays) {
    for (const int id : {41, 46}) {
        SCOPED_TRACE(id);
        LoadRoom(std::string(kButton) + fmt::format(R"(
- {{name: Point, at: [5, 0, 5], BoxCollider: {{size: 1, trigger: true, enabled: false}}, WayPoint: {{enabled: false}}}}
- {{name: Robber, tag: Enemy, NeighbourController: {{enabled: false, wayPointMovement: .}}, WayPointMovement: {{enabled: false, wayPointsData: [/Point]}}}}
- {{name: Paper, active: false}}
- {{name: Spot, active: false, at: [0, 1.5, 3], BoxCollider: {{size: 1, trigger: true}}, GhostPaperPlacement: {{interactionBtn: /Button/Panel/Press, DependencyObjectId: {}, paper: /Paper, objCol: .}}}}
)",
                                                    id));
        FindObject("Hub")->tag = Constant::TAG::MANAGER;
        FindObject("/Spot")->SetActive(true);
        StepFrames(2);
        CamTo({0, 1.5f, 3});
        Press()->clicked();
        EXPECT_FALSE(FindObject("/Paper")->IsActive());  // no key yet
        GameManager::Instance->AddKeyToInventory(id);
        Press()->clicked();
        EXPECT_TRUE(FindObject("/Paper")->IsActive());
        EXPECT_TRUE(GhostPaperPlacement::getVandalizeBool());
        EXPECT_EQ(FindObject("/Point")->Get<BoxCollider>()->IsEnabled(), id == 41);
    }
}

}  // namespace

namespace {

// The look-round lesson ends when its mark comes into view, once; a mark whose renderer is off is not seen.
TEST(Tutorials, TheLookRoundLessonEndsWhenItsMarkComesIntoView) {
    LoadRoom(R"(
- {name: Shown, active: false}
- {name: Mark, at: [0, 1.5, -4], Model: {enabled: false, parts: [{sphere: 0.2}]}, ActionAfterRotateTutorial: {shouldEnableTarget: true, target: /Shown}}
)");
    LookAt({0, 1.5f, -4});
    StepFrames(2);
    EXPECT_FALSE(FindObject("/Shown")->IsActive()) << "drawn by nothing";
    LookAt({0, 1.5f, 4});
    FindObject("/Mark")->Get<Renderer>()->SetEnabled(true);
    StepFrames(2);
    EXPECT_FALSE(FindObject("/Shown")->IsActive());
    LookAt({0, 1.5f, -4});
    StepFrames(2);
    EXPECT_TRUE(FindObject("/Shown")->IsActive());
    EXPECT_TRUE(ComponentOf<ActionAfterRotateTutorial>("Mark")->logSent);
}

}  // namespace

namespace {

// The key-card door follows its card, also when something switches its collider off meanwhile; the lever tips its
// panel and opens the secret door a second later.
TEST(LevelDoorScripts, TheCardDoorFollowsItsCardAndTheLeverOpensTheSecretDoor) {
    LoadRoom(std::string(kButton) + R"(
- {name: Card, CardState: {}}
- {name: CardDoor, BoxCollider: {size: 1, enabled: false}, DoorState: {doorCard: /Card}}
- {name: Panel}
- {name: Secret}
- {name: Lever, at: [0, 1.5, 3], BoxCollider: {size: 1, trigger: true}, DoorLiver: {interactionBtn: /Button/Panel/Press, panel: /Panel, secretDoor: /Secret}}
)");
    const auto box = FindObject("CardDoor")->Get<BoxCollider>();
    StepSeconds(0.1f);
    EXPECT_FALSE(box->IsEnabled());
    ComponentOf<CardState>("Card")->cardValue = true;
    StepFrames(2);
    EXPECT_TRUE(box->IsEnabled());
    box->SetEnabled(false);
    StepFrames(2);
    EXPECT_TRUE(box->IsEnabled());

    CamTo({0, 1.5f, 3});
    Press()->clicked();
    StepSeconds(0.9f);
    EXPECT_NEAR(DeltaAngle(0, FindObject("/Panel")->transform->LocalEulerAngles().x), -38, 1);
    EXPECT_NEAR(DeltaAngle(0, FindObject("/Secret")->transform->LocalEulerAngles().y), 0, 1);
    StepSeconds(1.2f);
    EXPECT_NEAR(DeltaAngle(0, FindObject("/Secret")->transform->LocalEulerAngles().y), 90, 1);
    EXPECT_FALSE(FindObject("/Button/Panel/Press")->IsActive());
}

}  // namespace
