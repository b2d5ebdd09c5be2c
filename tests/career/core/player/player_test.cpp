/*
 * Plays the player's scene with keys, drags and stepped time, and compares positions, states,
 * energy and stored preferences with worked-out numbers. Most tests share a fixture that opens the
 * room and keeps references to the controller, its movement, its look and the camera pivot; those
 * on time away, look rate, the run point and animator parameters set up their own scene. Energy
 * starts out unlimited, so a test about its cost must limit it first, and again after reopening
 * the room. Expected distances follow from speed times time, so the steps and tolerances belong
 * together.
 */
#include <gtest/gtest.h>

#include "career/core/hands.hpp"
#include "career/core/player/body.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/input/feed.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/support/scene.hpp"
#include "tools/driver/driver.hpp"

namespace {

using JoyStickNew::CameraFollowExample;
using JoyStickNew::Controller3DExample;
using Vantrel_5::EnergyManager;
using Vantrel_5::TimeBasedPerksManager;

// The player in its room, played by keys and drags.
class PlayerRoom : public testing::Test {
protected:
    void SetUp() override { Open(); }
    // Kept apart from SetUp so that a test can start the room afresh halfway. It looks up the
    // fixture's references again; anything a test fetched for itself before the call must be
    // fetched anew.
    void Open() {
        game.Open("PlayerRoom");
        game.StepFrames(2);
        player = Find<PlayerController>();
        movement = player->controller3DExample;
        look = player->cameraFollowExample;
        pivot = player->cameraPivot->transform;
    }
    Vec3 Place() const { return player->transform->Position(); }
    // Turns the camera pivot and not the body, because walking follows the look. Setting the whole
    // angle also clears any pitch left by earlier drags, and the two frames let the controller
    // settle at the new place.
    void PutAt(Vec3 place, float yaw = 0) {
        player->transform->SetPosition(place);
        pivot->SetLocalEulerAngles({0, yaw, 0});
        game.StepFrames(2);
    }
    // Steps one frame past the release so that the key-up is taken in before the caller reads
    // positions or presses again.
    void Hold(Key key, float seconds) {
        input::KeyDown(key);
        game.Step(seconds);
        input::KeyUp(key);
        game.StepFrames();
    }
    static Ref<EnergyManager> Energy() { return EnergyManager::Instance; }
    static void LimitEnergy() { TimeBasedPerksManager::instance->isUnlimitedEnergyMode = false; }

    Driver game;
    Ref<PlayerController> player;
    Ref<Controller3DExample> movement;
    Ref<CameraFollowExample> look;
    Ref<Transform> pivot;
};

TEST_F(PlayerRoom, WalksWhereItLooksSprintsAndStopsAtAWall) {
    Hold(Key::W, 1);
    EXPECT_NEAR(Place().z, 3, 0.1f) << "3 m/s";
    EXPECT_NEAR(Place().x, 0, 0.01f);

    PutAt({0, 0, 0}, 90);
    Hold(Key::W, 1);
    EXPECT_NEAR(Place().x, 3, 0.1f) << "along the look, not the body";
    // Facing +x, left is +z: half a second at 3 m/s gives 1.5 m.
    Hold(Key::A, 0.5f);
    EXPECT_NEAR(Place().z, 1.5f, 0.1f);

    PutAt({-29, 0, -20}, 90);
    movement->SprintStart();
    // Five seconds at 9 m/s would be 45 m; the bound of 44 leaves room for getting up to speed.
    game.Step(5);
    EXPECT_GT(Place().x + 29, 44) << "the sprint button runs straight ahead at 9 m/s for as long as it is held";
    movement->SprintEnd();
    const float stop = Place().x;
    game.Step(1);
    EXPECT_NEAR(Place().x, stop, 0.01f) << "let go, the player stands";

    PutAt({0, 0, 0});
    // Unhindered, 4.5 s would carry the player 13.5 m, past the wall. It stops at 12 - 0.15 - 0.35
    // = 11.5 instead.
    Hold(Key::W, 4.5f);
    EXPECT_NEAR(Place().z, 11.5f, 0.02f) << "the wall is 0.15 thick at z 12, the capsule 0.35 wide";
    EXPECT_NEAR(movement->movementSpeed, movement->originalSpeed, 0.01f);
}

// A lesson holds the player still by a walking speed of zero, whatever is held, until it sets a speed again.
TEST_F(PlayerRoom, AWalkingSpeedOfZeroHoldsThePlayer) {
    movement->movementSpeed = 0;
    Hold(Key::W, 1);
    EXPECT_NEAR(Place().z, 0, 0.01f);
    // The pair restores a walking speed by itself: nothing here sets movementSpeed back before the
    // next walk covers 3 m.
    player->StopPlayerMovement();
    player->ResumePlayerMovement();
    Hold(Key::W, 1);
    EXPECT_NEAR(Place().z, 3, 0.1f) << "resumed, it walks from the floor";
    movement->movementSpeed = 3;
    Hold(Key::W, 1);
    EXPECT_NEAR(Place().z, 6.2f, 0.1f) << "a speed set again walks, easing back to the floor";
}

TEST_F(PlayerRoom, JumpsAboutAMetreOncePerPress) {
    for (int press = 0; press < 2; ++press) {
        input::KeyDown(Key::Space);
        float highest = 0;
        int takeOffs = 0;
        bool airborne = false;
        for (int frame = 0; frame < 120; ++frame) {
            game.StepFrames();
            highest = std::max(highest, Place().y);
            // Counts a take-off only on the change from ground to air. The gap between 0.05 and
            // 0.01 keeps small wobbles from counting: heights 0.06, 0.03, 0.07 are one take-off,
            // and only a drop below 0.01 arms the next. The exchange runs only when the height
            // test holds, so airborne is not set on the ground.
            if (Place().y > 0.05f && !std::exchange(airborne, true)) ++takeOffs;
            if (Place().y < 0.01f) airborne = false;
        }
        input::KeyUp(Key::Space);
        game.StepFrames(2);
        EXPECT_NEAR(highest, 0.95f, 0.05f);
        EXPECT_EQ(takeOffs, 1) << "holding the key is one jump";
    }
    movement->ToggleCrouchMode();
    game.Step(0.5f);
    Hold(Key::Space, 0.5f);
    EXPECT_LT(Place().y, 0.01f) << "no jump while crouched";
}

TEST_F(PlayerRoom, CrouchesUnderTheBeamAndStandsUpAgain) {
    PutAt({-14, 0, 0});
    // Two seconds would reach z 6 in the open, so staying below 3 means the beam blocked the way.
    Hold(Key::W, 2);
    EXPECT_LT(Place().z, 3) << "standing, the beam at 1.2 m stops it";
    PutAt({-14, 0, 0});
    player->ToggleCrouchMode();
    EXPECT_EQ(player->_playerState, PlayerState::CROUCH);
    game.Step(0.5f);
    EXPECT_NEAR(movement->GetCharacterController()->height, 1.1f, 0.01f);
    EXPECT_LT(pivot->LocalPosition().y, 1);
    Hold(Key::W, 4);
    EXPECT_GT(Place().z, 4);
    player->ToggleCrouchMode();
    game.Step(0.5f);
    EXPECT_EQ(player->_playerState, PlayerState::NORMAL);
    EXPECT_NEAR(pivot->LocalPosition().y, 1.6f, 0.01f);
}

TEST_F(PlayerRoom, ClimbsStairsAndTheLadderButNotASteepSlope) {
    const struct {
        const char* what;
        Vec3 start;
        float top;
    } climbs[] = {{"stairs", {-8, 0, -1}, 3.24f}, {"ladder", {8, 0, -1}, 2.5f}, {"steep slope", {14, 0, -1}, 0}};
    for (const auto& climb : climbs) {
        SCOPED_TRACE(climb.what);
        PutAt(climb.start);
        input::KeyDown(Key::W);
        float highest = 0;
        // Records the highest point rather than the last, as the player may walk on over the top
        // and come down within the 150 frames. The comma keeps both the step and the measurement
        // inside the loop.
        for (int frame = 0; frame < 150; ++frame) game.StepFrames(), highest = std::max(highest, Place().y);
        input::KeyUp(Key::W);
        EXPECT_NEAR(highest, climb.top, 0.05f);
    }
}

TEST_F(PlayerRoom, LooksByDragsAndPitchStaysWithinItsLimits) {
    const Vec2 middle{640, 360};
    game.Drag(middle, middle + Vec2(200, 0));
    const float yaw = pivot->LocalEulerAngles().y;
    EXPECT_GT(yaw, 5);
    EXPECT_LT(yaw, 180) << "a drag to the right turns right";

    game.Drag(middle, middle + Vec2(0, 40));
    EXPECT_LT(pivot->Forward().y, -0.05f) << "a drag down looks down, with a positive pitch";
    EXPECT_GT(pivot->LocalEulerAngles().x, 0);
    EXPECT_LT(pivot->LocalEulerAngles().x, 75);
    // Four drags of 600 pixels ask for more than the range allows, so the pitch comes to rest on
    // its limit.
    for (int i = 0; i < 4; ++i) game.Drag(middle - Vec2(0, 300), middle + Vec2(0, 300));
    EXPECT_NEAR(pivot->LocalEulerAngles().x, 75, 0.5f);
    for (int i = 0; i < 4; ++i) game.Drag(middle + Vec2(0, 300), middle - Vec2(0, 300));
    EXPECT_NEAR(pivot->LocalEulerAngles().x, 315, 0.5f) << "-45 reads back as 315";

    player->StopPlayerRotation();
    const Quat before = pivot->Rotation();
    game.Drag(middle, middle + Vec2(200, 0));
    EXPECT_LT(Angle(pivot->Rotation(), before), 0.01f) << "the look's switch holds though the speed comes back";
    player->ResumePlayerRotation();
    game.Drag(middle, middle + Vec2(200, 0));
    EXPECT_GT(Angle(pivot->Rotation(), before), 5);
}

TEST_F(PlayerRoom, SetsTheLookSpeedFromTheFirstScreenOnly) {
    const struct {
        int width, height;
        float speed;
    } screens[] = {{1280, 720, 300}, {1080, 2400, 600}, {2000, 1500, 800}};
    for (const auto& screen : screens) {
        // Zero counts as nothing stored yet. Without this reset the first screen's speed would be
        // kept for the other two.
        Stored<int>{"CustomSensitivty", 0}.Set(0);
        game.Resize(screen.width, screen.height);
        look->SetSensitivityWithResolution();
        EXPECT_EQ(look->RotationSpeed, screen.speed) << screen.width << "x" << screen.height;
        EXPECT_EQ(PreferenceManager::GetSensitivityValue(), screen.speed);
    }
    // Back at the size that gave 300, the stored 800 from the last screen still wins.
    game.Resize(1280, 720);
    look->SetSensitivityWithResolution();
    EXPECT_EQ(look->RotationSpeed, 800) << "once stored, never worked out again";
}

TEST_F(PlayerRoom, StepsAndHardLandingsCostEnergyOnlyWhileItIsLimited) {
    EXPECT_EQ(Energy()->Energy(), 100);
    // Starts 4 m up and walks off the edge, so even a hard landing is shown to be free while
    // energy is unlimited.
    PutAt({20, 4, 0});
    Hold(Key::W, 2);
    EXPECT_LT(Place().y, 0.01f);
    EXPECT_EQ(Energy()->Energy(), 100) << "energy is unlimited from the start";

    LimitEnergy();
    PutAt({0, 0, 0});
    Hold(Key::W, 2);
    // About six steps in two seconds at 0.1 each take 0.6 from 100; the tolerance allows for two
    // steps more or less.
    EXPECT_NEAR(Energy()->Energy(), 99.4f, 0.25f) << "a tenth for each step";
    EXPECT_EQ(player->playerSoundsHandler->CurrentlyPlayingSound(), SoundType::WALK);

    const float walked = Energy()->Energy();
    Hold(Key::Space, 0.2f);
    game.Step(1.5f);
    EXPECT_NEAR(Energy()->Energy(), walked - 0.3f, 0.01f) << "a jump on the level costs only the jump";

    PutAt({20, 4, 0});
    const float before = Energy()->Energy();
    // The walk off the edge also costs a few steps, which the tolerance of 0.5 takes up; the
    // landing itself accounts for the 10.
    Hold(Key::W, 0.8f);
    game.Step(1);
    EXPECT_NEAR(Energy()->Energy(), before - 10, 0.5f) << "a fall of 4 m is a hard landing";
    EXPECT_FALSE(movement->isFalling);
}

TEST_F(PlayerRoom, LowEnergySlowsThePlayerAndADrinkFromStockLiftsIt) {
    LimitEnergy();
    PreferenceManager::IsEnergyTutorialPlayed.Set(true);
    PreferenceManager::SetItemCountInStock(ItemName::ENERGY_DRINK, 1);
    // 25 is under the low mark of 30, so the one drink in stock is used at once: 25 + 30 = 55.
    Energy()->SetEnergy(25);
    game.Step(0.2f);
    EXPECT_NEAR(Energy()->Energy(), 55, 0.01f) << "one drink from stock, taken by itself";
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK), 0);
    EXPECT_EQ(player->_playerState, PlayerState::NORMAL);

    // Same level again, but with the stock now empty the player drops into the low-energy state
    // instead.
    Energy()->SetEnergy(25);
    game.Step(0.5f);
    EXPECT_EQ(player->_playerState, PlayerState::LOW_ENERGY);
    EXPECT_TRUE(player->playerEnergyHandler->isDrain);
    EXPECT_FALSE(movement->canJump);
    Hold(Key::W, 1);
    EXPECT_NEAR(Place().z, 1.4f * 1.3f, 0.15f) << "the low-energy pace";
    movement->ToggleLowEnergyMode(true);
    EXPECT_EQ(player->_playerState, PlayerState::LOW_ENERGY) << "a second request changes nothing";
}

TEST_F(PlayerRoom, EnergyStaysWithinItsBoundsAndItsThresholds) {
    LimitEnergy();
    int updates = 0;
    Energy()->onEnergyUpdated.Add(player.Pointer(), [&] { ++updates; });
    const struct {
        float start, change, expected;
    } changes[] = {{90, 500, 100}, {0, -5, 0}, {3, -5, 0}, {50, -5, 45}};
    for (const auto& change : changes) {
        Energy()->SetEnergy(change.start);
        // Cleared after the starting level is set, so that only notices from the change itself are
        // counted.
        updates = 0;
        if (change.change > 0)
            Energy()->AddToEnergy(change.change);
        else
            Energy()->ConsumeEnergy(-change.change);
        EXPECT_EQ(Energy()->Energy(), change.expected);
        // From 90, adding 500 goes out as 590 and then as 100; from 3, taking 5 goes out as -2 and
        // then as 0. At 0 there is nothing left to take and no notice goes out.
        EXPECT_EQ(updates, change.start == 0 ? 0 : 2) << "the raw value, then the clamped one";
    }
    // Both limits are strict: low means below 30 and refillable means below 70.
    Energy()->SetEnergy(29.9f);
    EXPECT_TRUE(Energy()->IsLowEnergy());
    Energy()->SetEnergy(30);
    EXPECT_FALSE(Energy()->IsLowEnergy());
    Energy()->SetEnergy(69.9f);
    EXPECT_TRUE(Energy()->CanRefillEnergy());
    Energy()->SetEnergy(70);
    EXPECT_FALSE(Energy()->CanRefillEnergy());
    EXPECT_EQ(PreferenceManager::Player_Energy.Get(), 70);
}

TEST_F(PlayerRoom, AHazardTipsThePlayerOverAndTheOthersOnlyStoreTheState) {
    for (PlayerState state : {PlayerState::FALLEN, PlayerState::NONE}) {
        player->ChangePlayerState(state);
        game.Step(1.5f);
        EXPECT_EQ(player->_playerState, state);
        EXPECT_NEAR(player->transform->LocalEulerAngles().x, 0, 0.01f);
    }
    player->ChangePlayerState(PlayerState::BEES_BITTEN);
    EXPECT_TRUE(player->itemsHolder->beesParticleOnScreen->IsActive());
    // 1.6 s falls just short of 1 + 0.7 = 1.7 s, when the tipping starts; the next 3 s let it
    // finish.
    game.Step(1.6f);
    EXPECT_NEAR(player->transform->LocalEulerAngles().x, 0, 0.01f)
        << "the bees sting for a second, the fall waits 0.7 s";
    game.Step(3);
    EXPECT_NEAR(player->transform->LocalEulerAngles().x, 90, 0.01f);
}

TEST_F(PlayerRoom, TheBodyIsHeldStillByItsStaticConstraintsForHalfTheDelay) {
    const auto body = player->Get<Rigidbody>();
    // Half of the 2 s delay is 1 s, so at 1.1 s the position is free while the rotation stays
    // frozen.
    player->RigidbodyFixer(2);
    EXPECT_EQ(body->freezePosition, Axes::All);
    game.Step(1.1f);
    EXPECT_EQ(body->freezePosition, Axes::None);
    EXPECT_EQ(body->freezeRotation, Axes::All);
    player->RigidbodyFixer(-1);
    game.Step(2);
    EXPECT_EQ(body->freezePosition, Axes::All) << "without a delay they stay";
    player->SetRigidybodyKinematic(true);
    EXPECT_TRUE(body->kinematic);
}

TEST_F(PlayerRoom, FreezingThePlayerHoldsItInTheAirAndResumingRestoresTheFloorSpeed) {
    player->StopPlayerMovement();
    // Placed 2 m up, a stopped player neither falls nor walks; the comparison below is with the
    // exact starting place.
    PutAt({0, 2, 0});
    Hold(Key::W, 1);
    EXPECT_EQ(Place(), Vec3(0, 2, 0));
    player->ResumePlayerMovement();
    game.Step(1);
    EXPECT_LT(Place().y, 0.01f);
    Hold(Key::W, 1);
    EXPECT_NEAR(Place().z, 3, 0.1f) << "the speed floor is the one taken at start";
}

}  // namespace

namespace {

using Vantrel_5::PerkCollectible;

template <class T>
Ref<T> ComponentOf(std::string_view name) {
    return FindObject(name)->Get<T>();
}

TEST_F(PlayerRoom, APerkPaysOnceHoweverOftenItIsTappedWhileItFlies) {
    const int stars = PreferenceManager::CurrentStarsBalance.Get();
    const auto star = ComponentOf<PerkCollectible>("Star");
    // Only the first tap may pay: the star is still in flight during the next two, and the balance
    // is read before it has gone.
    for (int tap = 0; tap < 3; ++tap) star->OnInteraction(), game.StepFrames(5);
    EXPECT_EQ(PreferenceManager::CurrentStarsBalance.Get(), stars + 1);
    EXPECT_EQ(Constant::STARS, 1);
    game.Step(2.5f);
    EXPECT_FALSE(FindObject("/Pickups/Star"));
    EXPECT_TRUE(PreferenceManager::IsObjectCollected("Star"));

    LimitEnergy();
    // 75 lies above the refill limit of 70, so the can goes into the stock and the energy stays
    // put.
    Energy()->SetEnergy(75);
    const auto can = ComponentOf<PerkCollectible>("Can");
    for (int tap = 0; tap < 3; ++tap) can->OnInteraction(), game.Step(0.4f);
    game.Step(1);
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK), 1) << "one can, one drink into the stock";
    EXPECT_EQ(Energy()->Energy(), 75);
}

TEST_F(PlayerRoom, ACanIsDrunkAtOnceWhenEnergyIsLowOrDrained) {
    LimitEnergy();
    Energy()->SetEnergy(65);
    ComponentOf<PerkCollectible>("Can")->OnInteraction();
    game.Step(1.5f);
    EXPECT_EQ(Energy()->Energy(), 95) << "below 70 a can is drunk: +30";

    Open();
    LimitEnergy();
    PreferenceManager::IsEnergyTutorialPlayed.Set(true);
    Energy()->SetEnergy(10);
    game.Step(0.5f);
    ASSERT_TRUE(player->playerEnergyHandler->isDrain) << "no drink in stock";
    ComponentOf<PerkCollectible>("Can")->OnInteraction();
    game.Step(1.5f);
    // 10 + 30 = 40. The can puts one drink in and the player takes one out, so the stock ends at
    // 0.
    EXPECT_EQ(Energy()->Energy(), 40) << "a drained player drinks from the stock, which may go below 0";
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK), 0);
    EXPECT_FALSE(player->playerEnergyHandler->isDrain);
}

TEST_F(PlayerRoom, TheEnergyTutorialPointLeavesUnlimitedEnergyAlone) {
    const auto point = ComponentOf<Vantrel_5::EnergyTutorialPoint>("EnergyTip");
    point->TutorialPointTriggerEvent();
    EXPECT_EQ(Energy()->Energy(), 100);
    Hold(Key::Space, 0.2f);
    game.Step(1);
    EXPECT_GT(player->transform->Position().y, -0.01f);
    EXPECT_TRUE(movement->canJump) << "not slowed to low energy";

    Open();
    LimitEnergy();
    // With energy limited, the same event sets the level to 14, well under the low mark of 30.
    ComponentOf<Vantrel_5::EnergyTutorialPoint>("EnergyTip")->TutorialPointTriggerEvent();
    EXPECT_EQ(Energy()->Energy(), 14);
}

// A clock put back, or a new time zone, makes the last close lie in the future: no energy is taken for that.
TEST(Energy, AStoredCloseTimeInTheFutureTakesNoEnergy) {
    Driver game;
    // Both preferences must be set before the scene opens, because the time away is settled as it
    // opens; the result is read without a single step.
    PreferenceManager::Player_Energy.Set(50);
    PreferenceManager::Last_Game_Close_Time.Set(Constant::ConvertDateTimeToString(Calendar::Now() + DateTime::kHour));
    game.Open("EnergyShelf");
    EXPECT_EQ(EnergyManager::Instance->Energy(), 50);
}

TEST(Energy, TimeAwayRefillsAMinuteAPoint) {
    Driver game;
    PreferenceManager::Player_Energy.Set(50);
    PreferenceManager::Last_Game_Close_Time.Set(
        Constant::ConvertDateTimeToString(Calendar::Now() + -10 * DateTime::kMinute));
    game.Open("EnergyShelf");
    EXPECT_NEAR(EnergyManager::Instance->Energy(), 60, 0.05f);
    game.Step(61.5f);
    EXPECT_NEAR(EnergyManager::Instance->Energy(), 61, 0.05f) << "and one more after 61 s of play";
}

}  // namespace

namespace {

TEST_F(PlayerRoom, TheMeterShowsCellsOrTheInfinitySign) {
    const auto meter = FindObject("EnergyPanel")->Get<Vantrel_5::EnergyMeter>();
    // Turns the bar into a string, one letter a cell in order: F filled, R red, a dot for any
    // other sprite.
    const auto cells = [&] {
        std::string shown;
        for (const auto& cell : meter->energyBarElements)
            shown += cell->sprite == meter->filledSprite ? 'F' : cell->sprite == meter->redSprite ? 'R' : '.';
        return shown;
    };
    game.Step(1.2f);
    EXPECT_EQ(cells(), "FFFFFFFFFF");
    EXPECT_TRUE(meter->infiniteSymbol->IsActive());
    EXPECT_FALSE(meter->durationTime->IsActive());
    EXPECT_FALSE(meter->energyCanCount->IsActive());

    LimitEnergy();
    const struct {
        float energy;
        const char* shown;
    } levels[] = {{37, "FFF......."}, {20.5f, "FF........"}, {20, "RR........"}, {0, ".........."}};
    for (const auto& level : levels) {
        Energy()->SetEnergy(level.energy);
        // Read without a step, so the cells must already have changed when SetEnergy returns; the
        // countdown below is given time to appear.
        EXPECT_EQ(cells(), level.shown) << level.energy;
    }
    EXPECT_FALSE(meter->infiniteSymbol->IsActive());
    Energy()->SetEnergy(50);
    game.Step(1.2f);
    EXPECT_TRUE(meter->durationTime->IsActive()) << "the countdown shows while a drink may be taken";
    EXPECT_TRUE(meter->durationTime->text.starts_with("00 : "));
}

}  // namespace

namespace {

// The look pad reports each frame's drag; a slow frame holds several physics steps, and each used to turn by it again.
TEST(Look, ADragTurnsAsFarAtTwentyFramesASecondAsAtSixty) {
    Driver game;
    game.Open("PlayerRoom");
    const auto pivot = Find<PlayerController>()->cameraPivot->transform;
    // Drags 200 pixels to the right over half a second at the given frame rate and returns the
    // yaw. At 20 frames a second that is 10 moves of 20 pixels, at 60 it is 30 moves of about 6.7.
    // The three frames after the release let any remaining turn come through.
    const auto turnBy = [&](float framesPerSecond) {
        pivot->SetLocalEulerAngles({0, 0, 0});
        const int frames = RoundToInt(framesPerSecond / 2);
        input::FingerDown(0, {640, 360});
        World::Step(1 / framesPerSecond);
        for (int i = 1; i <= frames; ++i) {
            input::FingerMove(0, {640.0f + 200.0f * float(i) / float(frames), 360});
            World::Step(1 / framesPerSecond);
        }
        input::FingerUp(0, {840, 360});
        for (int i = 0; i < 3; ++i) World::Step(1 / framesPerSecond);
        return pivot->LocalEulerAngles().y;
    };
    const float atSixty = turnBy(60);
    EXPECT_GT(atSixty, 10);
    EXPECT_NEAR(turnBy(20), atSixty, atSixty * 0.1f);
}

}  // namespace

namespace {

// A level's run point: the player runs by itself, straight at it, and gets the controls back on arrival.
TEST(RunPoint, RunsThePlayerToThePointAndHandsBackTheControls) {
    Driver game;
    content::AddFile("RunPointRoom.scene.yaml", R"(
- {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
- {name: Hub, GameManager: {player: /Player, playerController: /Player, camObject: /Player/Pivot}}
- {use: CareerPlayer/Player}
- {name: Prize, active: false}
- name: RunPoint
  at: [6, 0, 6]
  active: false
  BoxCollider: {size: [1.5, 2, 1.5], center: [0, 1, 0], trigger: true}
  PlayerRunPoint: {objectToShowOnReach: /Prize, waitBeforeShow: 0.5}
)");
    game.Open("RunPointRoom");
    game.StepFrames(2);
    const auto player = Find<PlayerController>();
    // The point starts inactive, so the run begins here and not while the scene loads.
    FindObject("/RunPoint")->SetActive(true);
    game.Step(0.6f);
    EXPECT_TRUE(player->controller3DExample->isAutonomousRun);
    EXPECT_FALSE(GameManager::Instance->IsInputAllowed);
    EXPECT_NEAR(player->cameraPivot->transform->EulerAngles().y, 45, 1) << "turned to face the point";
    game.Step(3);
    EXPECT_FALSE(player->controller3DExample->isAutonomousRun);
    // The height is dropped so that only ground distance counts; the trigger is 1.5 m across, so
    // the run can end short of its centre.
    EXPECT_LT(Distance(WithY(player->transform->Position(), 0), {6, 0, 6}), 1.6f) << "it stops on reaching the point";
    EXPECT_FALSE(FindObject("/RunPoint")->IsActive()) << "the point is spent";
    EXPECT_TRUE(FindObject("/Prize")->IsActive());
    EXPECT_TRUE(GameManager::Instance->IsInputAllowed);
}

}  // namespace

namespace {

TEST(BodyParameters, EachKindIsSetAsTheTableTypesIt) {
    LoadTestScene(
        "- {name: Body, Animator: {controller: {states: {Idle: {}, Busy: {clip: none, during: FORWARD > 9 or TURN > 9 "
        "or JUMP}}}}}");
    PlayerAnimatorController table;
    table.Init(ComponentOf<Animator>("Body"));
    const auto value = [&](AnimationType type) { return table._animator->GetFloat(EnumName(type)); };

    // animationsType is still empty, so both values take the whole-number path: 0.5 becomes 0 and
    // -2.7 becomes 2, sign dropped and fraction cut.
    table.PlayAnimationType(AnimationType::FORWARD, 0.5f);
    EXPECT_EQ(value(AnimationType::FORWARD), 0) << "an unlisted kind is a whole number";
    table.PlayAnimationType(AnimationType::TURN, -2.7f);
    EXPECT_EQ(value(AnimationType::TURN), 2) << "of the magnitude";

    // FORWARD is listed twice: taken as BOOL, 0.5 would read back as 0, so getting 0.5 proves that
    // the FLOAT entry won.
    table.animationsType = {{ParameterType::FLOAT, AnimationType::FORWARD},
                            {ParameterType::BOOL, AnimationType::JUMP},
                            {ParameterType::BOOL, AnimationType::FORWARD}};
    table.PlayAnimationType(AnimationType::FORWARD, 0.5f);
    EXPECT_EQ(value(AnimationType::FORWARD), 0.5f) << "the first entry counts";
    table.PlayAnimationType(AnimationType::JUMP, 0.5f);
    EXPECT_EQ(value(AnimationType::JUMP), 0) << "only 1 is true";
    // Here true converts to the number 1, the one value a BOOL entry takes as set.
    table.PlayAnimationType(AnimationType::JUMP, true);
    EXPECT_EQ(value(AnimationType::JUMP), 1);
}

}  // namespace
