#include "career/core/props.hpp"
#include "tests/career/core/room.hpp"

namespace {

using namespace Vantrel_5;

// Uses what the crosshair rests on, as the player does: aim, wait for the view to bind it, press interact.
void Use(Vec3 point) {
    LookAt(point);
    StepSeconds(0.2f);
    InteractButton()->clicked();
}

float Yaw(std::string_view path) { return DeltaAngle(0, FindObject(path)->transform->LocalEulerAngles().y); }

TEST(Props, TheBellButtonComesBackASecondAfterEachPress) {
    LoadRoom(R"(
- name: Bell
  at: [0, 1.5, 2]
  BoxCollider: {size: 0.3, trigger: true}
  DoorBellRang: {BellButton: ./Button, BellRotationValue: [0, 40, 0]}
  children: [{name: Button}]
)");
    Use({0, 1.5f, 2});
    StepSeconds(0.3f);
    Use({0, 1.5f, 2});  // 0.5 s after the first
    StepSeconds(0.45f);
    EXPECT_NEAR(Yaw("/Bell/Button"), 40, 1);
    StepSeconds(0.35f);  // the first press's return is under way, not put off by the second press
    EXPECT_LT(Yaw("/Bell/Button"), 35);
    StepSeconds(1.2f);
    EXPECT_NEAR(Yaw("/Bell/Button"), 0, 1);
}

// The car and the mat go out and back; the car comes back to where it stood, in its own room's frame.
TEST(Props, TheToyCarAndTheDoorMatGoAndComeBack) {
    LoadRoom(R"(
- name: Nursery
  at: [10, 0, 10]
  children:
    - {name: Car, at: [-10, 1.3, -8], BoxCollider: {size: 0.3, trigger: true}, DriveToyCar: {CarMovementValue: [-10.8, 1.3, -8]}}
    - {name: Mat, at: [-9, 1.3, -8], BoxCollider: {size: 0.3, trigger: true}, DoorMatInteraction: {MattMovementValue: [-9, 1.3, -7.6], PreviousPositionOfMatt: [-9, 1.3, -8]}}
)");
    const auto car = FindObject("/Nursery/Car")->transform, mat = FindObject("/Nursery/Mat")->transform;
    Use(car->Position());
    StepSeconds(1.6f);
    EXPECT_LT(Distance(car->LocalPosition(), {-10.8f, 1.3f, -8}), 0.01f);
    Use(car->Position());
    StepSeconds(1.6f);
    EXPECT_LT(Distance(car->LocalPosition(), {-10, 1.3f, -8}), 0.01f);
    Use(mat->Position());
    StepSeconds(1.6f);
    EXPECT_LT(Distance(mat->LocalPosition(), {-9, 1.3f, -7.6f}), 0.01f);
    Use(mat->Position());
    StepSeconds(1.6f);
    EXPECT_LT(Distance(mat->LocalPosition(), {-9, 1.3f, -8}), 0.01f);
}

// The horse rocks between its two tilts until it is stopped where it is, and starts again; the clock's pendulum too.
TEST(Props, TheRockingHorseAndThePendulumSwingUntilStoppedInPlace) {
    LoadRoom(R"(
- {name: Horse, at: [0, 1.5, 2], BoxCollider: {size: 0.4, trigger: true}, ToyHorseMovement: {HorseRotationValue: [0, 0, 10], HorseRotationValue2: [0, 0, -10]}}
- name: Clock
  at: [1, 1.5, 2]
  BoxCollider: {size: 0.4, trigger: true}
  PendulumMovement: {Pendulum: ./Pendulum, pendulumMoveValue: [0, 0, 15]}
  children: [{name: Pendulum}]
)");
    const auto horse = FindObject("Horse")->transform;
    const auto roll = [&] { return DeltaAngle(0, horse->LocalEulerAngles().z); };
    Use(horse->Position());
    float low = 0, high = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        StepFrames();
        low = std::min(low, roll()), high = std::max(high, roll());
    }
    EXPECT_GT(high, 9.5f);
    EXPECT_LT(low, -9.5f);
    Use(horse->Position());
    const float stopped = roll();
    StepSeconds(1.5f);
    EXPECT_NEAR(roll(), stopped, 0.01f);
    Use(horse->Position());
    StepSeconds(0.5f);
    EXPECT_GT(std::abs(roll() - stopped), 1);

    const auto pendulum = FindObject("/Clock/Pendulum")->transform;
    Use({1, 1.5f, 2});
    StepSeconds(1.5f);
    const float swinging = pendulum->LocalEulerAngles().z;
    EXPECT_GT(DeltaAngle(0, swinging), 1);
    Use({1, 1.5f, 2});
    const float held = pendulum->LocalEulerAngles().z;
    StepSeconds(0.5f);
    EXPECT_NEAR(pendulum->LocalEulerAngles().z, held, 0.01f);
}

// A clip that ends puts the radio off; a looping one keeps it on while it plays; switching off cancels the clip's
// timer, so that a radio switched off and on again is not put off by the first clip's end.
TEST(Props, TheRadioCountsAsOnExactlyWhileItPlays) {
    LoadRoom(R"(
- {name: Radio, at: [0, 1.5, 2], BoxCollider: {size: 0.3, trigger: true}, AudioSource: {playOnEnable: false}, RadioOperator: {Sound: ., EnabledObjectSounds: [Sounds/Bell]}}
)");
    const auto radio = ComponentOf<RadioOperator>("Radio");
    const float length = Resources::Load<AudioClip>("Sounds/Bell")->Length();
    Use({0, 1.5f, 2});
    EXPECT_TRUE(radio->isRadioOn);
    EXPECT_TRUE(radio->Sound->IsPlaying());
    StepSeconds(length + 0.1f);
    EXPECT_FALSE(radio->isRadioOn);

    Use({0, 1.5f, 2});
    StepSeconds(length / 2);
    Use({0, 1.5f, 2});
    EXPECT_FALSE(radio->isRadioOn);
    EXPECT_FALSE(radio->Sound->IsPlaying());
    StepSeconds(0.1f);
    Use({0, 1.5f, 2});
    StepSeconds(length * 0.6f);  // past the end of the first clip's time
    EXPECT_TRUE(radio->isRadioOn);

    radio->isSoundLoop = true;
    radio->StartRadio();  // off
    radio->StartRadio();  // on, looping
    StepSeconds(length * 2.5f);
    EXPECT_TRUE(radio->isRadioOn);
    EXPECT_TRUE(radio->Sound->IsPlaying());
    Use({0, 1.5f, 2});
    EXPECT_FALSE(radio->Sound->IsPlaying());
}

// The piano plays a tune from its own speaker and runs none of the item's own interaction: it stays offered and
// switches nothing. The TV and the tap switch their object on and off.
TEST(Props, ThePianoOnlyPlaysAndTheTVAndTapSwitchTheirObjects) {
    LoadRoom(R"(
- {name: Flag, active: false}
- {name: Picture, active: false}
- {name: Water, active: false}
- {name: Piano, at: [0, 1.5, 2], BoxCollider: {size: 0.3, trigger: true}, AudioSource: {playOnEnable: false}, PianoPlay: {PianoSounds: [Sounds/Bell], TimeToDisableSoundRange: 0.5, isIterative: false, objectCollider: ., objectsToEnable: [/Flag]}}
- {name: TV, at: [1, 1.5, 2], BoxCollider: {size: 0.3, trigger: true}, InteractWithTV: {EnabledObject: /Picture}}
- {name: Tap, at: [-1, 1.5, 2], BoxCollider: {size: 0.3, trigger: true}, Vantrel_5.FixedItemsInteractable: {EnabledObject: /Water}}
)");
    Use({0, 1.5f, 2});
    const auto speaker = ComponentOf<AudioSource>("Piano");
    EXPECT_TRUE(speaker->IsPlaying());
    StepSeconds(0.6f);
    EXPECT_FALSE(speaker->IsEnabled());
    EXPECT_FALSE(FindObject("/Flag")->IsActive());
    EXPECT_TRUE(ComponentOf<PianoPlay>("Piano")->isInteractable);
    EXPECT_FALSE(FindObject("Piano")->Get<BoxCollider>()->IsEnabled());  // as `isIterative` says

    for (const auto& [prop, point, shown] : {std::tuple{"Picture", Vec3(1, 1.5f, 2), true},
                                             {"Picture", Vec3(1, 1.5f, 2), false},
                                             {"Water", Vec3(-1, 1.5f, 2), true},
                                             {"Water", Vec3(-1, 1.5f, 2), false}}) {
        Use(point);
        StepFrames();
        EXPECT_EQ(FindObject(std::string("/") + prop)->IsActive(), shown) << prop;
        LookAt({0, 5, -5});
        StepSeconds(0.2f);
    }
}

// A dependency prop does its work only while the player holds its item; without it, it is a plain prop, or it only
// changes the player's state when it names one.
TEST(Props, ADependencyPropWorksOnlyWithItsItemInHand) {
    LoadRoom(R"(
- {name: Lid, active: false}
- {name: Plain, active: false}
- {name: Box, at: [0, 1.5, 2], BoxCollider: {size: 0.3, trigger: true}, DependencyBasedEnvironmentInteractable: {dependencyObject: {dependancyToCollect: NEEDLE}, objectsToEnable: [/Plain], objectsToEnableOnDependencyMet: [/Lid], timeForObjectsToEnableOnDependencyMet: [0.3]}}
- {name: Pins, at: [2, 1, 1], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.ItemCollection: {itemName: NEEDLE, isInventoryItem: true}}
)");
    const auto box = ComponentOf<DependencyBasedEnvironmentInteractable>("Box");
    Use({0, 1.5f, 2});
    StepSeconds(0.4f);
    EXPECT_TRUE(FindObject("/Plain")->IsActive());
    EXPECT_FALSE(FindObject("/Lid")->IsActive());

    FindObject("/Plain")->SetActive(false);
    box->dependencyObject.changePlayerState = PlayerState::CROUCH;
    Use({0, 1.5f, 2});
    StepSeconds(0.4f);
    EXPECT_FALSE(FindObject("/Plain")->IsActive());
    EXPECT_EQ(ComponentOf<PlayerController>("Player")->_playerState, PlayerState::CROUCH);

    ComponentOf<ItemCollection>("Pins")->OnInteraction();
    StepSeconds(1.1f);
    Use({0, 1.5f, 2});
    StepSeconds(0.2f);
    EXPECT_FALSE(FindObject("/Lid")->IsActive());
    StepSeconds(0.2f);
    EXPECT_TRUE(FindObject("/Lid")->IsActive());
    EXPECT_TRUE(FindObject("/Plain")->IsActive());
}

}  // namespace

namespace {

// A house prop takes its level twin's settings and the twin goes; two playable props that touch leave each other alone.
TEST(Props, AHousePropCopiesOnlyFromItsLevelTwin) {
    LoadRoom(R"(
- {name: Lid, active: false}
- {name: Box, at: [0, 1.5, 2], BoxCollider: {size: 0.3, trigger: true}, DependencyBasedEnvironmentInteractable: {}}
- {name: Other, at: [0, 1.5, 2.25], BoxCollider: {size: 0.3, trigger: true}, DependencyBasedEnvironmentInteractable: {dependencyObject: {dependancyToCollect: HAMMER}}}
- {name: Twin, at: [0, 1.5, 1.8], BoxCollider: {size: 0.3, trigger: true}, DependencyBasedEnvironmentInteractable: {isLevelObject: true, dependencyObject: {dependancyToCollect: NEEDLE}, objectsToEnableOnDependencyMet: [/Lid]}}
)");
    const auto box = ComponentOf<DependencyBasedEnvironmentInteractable>("Box");
    EXPECT_EQ(box->dependencyObject.dependancyToCollect, ItemName::NEEDLE);
    EXPECT_EQ(box->objectsToEnableOnDependencyMet->Count(), 1);
    EXPECT_FALSE(FindObject("/Twin")->IsActive());
    EXPECT_EQ(ComponentOf<DependencyBasedEnvironmentInteractable>("Other")->dependencyObject.dependancyToCollect,
              ItemName::HAMMER);
}

}  // namespace
