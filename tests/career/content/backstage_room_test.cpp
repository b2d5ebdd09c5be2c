#include "career/core/doors.hpp"
#include "career/core/level_items.hpp"
#include "career/level/hud/hud.hpp"
#include "engine/physics/rigidbody.hpp"
#include "services/constants/constant.hpp"
#include "tests/support/room.hpp"

namespace {

// Backstage of the film set, played by touch and by walking the player, the guard and the car about.
class BackstageRoom : public Room {
protected:
    BackstageRoom() : Room("BackstageRoom") {}

    Vec3 Where(std::string_view path) const { return At(path)->transform->Position(); }
    void Move(std::string_view path, Vec3 place) {
        At(path)->transform->SetPosition(place);
        game.Step(0.1f);
    }
};

// The throw leaves a hat on its stool alone; put on the dummy's head it sits on its crown, and the throw sends it
// off under its own weight and gone two seconds later.
TEST_F(BackstageRoom, TheHatSitsOnTheHeadAndFliesOffAtTheThrow) {
    const auto hat = At("/Hat");
    game.Tap("Throw");
    game.Step(0.5f);
    EXPECT_FALSE(hat->transform->Parent());
    EXPECT_LT(Distance(hat->transform->Position(), Vec3(-4.2f, 0.75f, 3)), 1e-3f);

    Move("/Hat", Where("/Dummy/Head"));
    EXPECT_EQ(hat->transform->Parent(), At("/Dummy/Head")->transform);
    EXPECT_LT(Distance(hat->transform->Position(), Where("/Dummy/Head/Crown")), 1e-4f);
    game.Tap("Throw");
    EXPECT_FALSE(hat->transform->Parent());
    EXPECT_TRUE(hat->Get<Rigidbody>()->useGravity);
    EXPECT_TRUE(hat->Get<ConstantForce>()->IsEnabled());
    game.Step(1);
    EXPECT_LT(hat->transform->Position().y, 1.9f);
    game.Step(1.1f);
    EXPECT_FALSE(hat);
}

// The locker swings open as the player steps on its mat; the doorstop opens the set door and wedges it.
TEST_F(BackstageRoom, TheLockerAndTheSetDoorOpen) {
    Move("/Player", {-2.5f, 0, 4.4f});
    game.Step(2.1f);
    EXPECT_NEAR(DeltaAngle(At("/Locker/LockerDoor")->transform->EulerAngles().y, -90), 0, 0.5f);

    const auto door = At("/SetDoor")->Get<DoorManual>();
    const auto leaf = door->doorPivot;
    EXPECT_GT(Angle(leaf->LocalRotation(), Euler(door->doorOpeningValue)), 10);
    game.Tap("Wedge");
    game.Step(2.1f);
    EXPECT_LT(Angle(leaf->LocalRotation(), Euler(door->doorOpeningValue)), 0.5f);
    EXPECT_FALSE(door->IsEnabled());
}

// The prop table takes props only from three seconds into the scene.
TEST_F(BackstageRoom, ThePropTableOpensAWhileIn) {
    const auto table = At("/PropTable")->Get<Vantrel_5::LevelBasedItemPlacer>();
    game.Step(2.9f);
    EXPECT_FALSE(table->IsEnabled());
    game.Step(0.2f);
    EXPECT_TRUE(table->IsEnabled());
}

// A finger dragged up the screen slides the paddle away, never more than its metre; the jelly reads the frame's
// length, 10.5 at 60 frames a second.
TEST_F(BackstageRoom, ThePaddleFollowsTheFingerWithinItsBoundAndTheJellyTheFrame) {
    const float home = Where("/Paddle").z;
    game.Drag({640, 500}, {640, 420}, 0.3f);
    const float moved = Where("/Paddle").z;
    EXPECT_GT(moved, home + 0.1f);
    game.Drag({640, 600}, {640, 100}, 0.3f);
    game.Drag({640, 600}, {640, 100}, 0.3f);
    EXPECT_NEAR(Where("/Paddle").z, home + 1, 1e-4f);
    game.Drag({640, 100}, {640, 700}, 0.3f);
    game.Drag({640, 100}, {640, 700}, 0.3f);
    game.Drag({640, 100}, {640, 700}, 0.3f);
    EXPECT_NEAR(Where("/Paddle").z, home - 1, 1e-4f);
    EXPECT_NEAR(At("/Jelly")->Get<Animator>()->GetFloat("scaleY"), 10.5f, 1e-3f);
}

// The guard at the sill swings the window open half a second later and tips the bucket; the getaway car in the garage
// brings him back to his spot, and the scene is won ten seconds on.
TEST_F(BackstageRoom, TheGuardSpringsTheWindowAndTheCarBringsHimBack) {
    const auto bucket = At("/WindowFlat/Bucket")->Get<Animator>();
    Move("/Guard", {-6, 0, 4.6f});
    game.Step(0.3f);
    EXPECT_FALSE(bucket->IsEnabled());
    game.Step(1.3f);
    EXPECT_TRUE(bucket->IsEnabled());
    EXPECT_NEAR(DeltaAngle(0, At("/WindowFlat/Sash")->transform->LocalEulerAngles().y), -90, 0.5f);

    At("/Guard")->SetActive(false);
    Move("/Car", {6.5f, 0, -2});
    EXPECT_TRUE(At("/Guard")->ActiveSelf());
    EXPECT_LT(Distance(Where("/Guard"), Where("/Garage/Spot")), 1e-4f);
    const auto hud = At("/Hud")->Get<HUD>();
    game.Step(9.7f);
    EXPECT_FALSE(hud->isLevelCompleted);
    game.Step(0.3f);
    EXPECT_TRUE(hud->isLevelCompleted);
}

}  // namespace

namespace {

// The cake is out of reach until the fridge is opened; the crate rides off on the car that comes through the bay; the
// ticket mat counts each visit of the player; the meat goes off at the first touch of anything.
TEST_F(BackstageRoom, TheFridgeTheBayTheTicketsAndTheMeat) {
    const auto cake = At("/Fridge/Cake")->Get<SphereCollider>();
    game.Step(0.5f);
    EXPECT_FALSE(cake->IsEnabled());
    game.Tap("OpenFridge");
    game.Step(0.5f);
    EXPECT_TRUE(cake->IsEnabled());

    const auto crate = At("/Crate");
    const auto bay = At("/Bay");
    Move("/Car", {6.5f, 0, -4});
    EXPECT_EQ(crate->transform->Parent(), At("/Car")->transform);
    EXPECT_FALSE(bay);
    const Vec3 offset = crate->transform->Position() - Where("/Car");
    Move("/Car", {6.5f, 0, -2});
    EXPECT_LT(Distance(crate->transform->Position() - Where("/Car"), offset), 1e-4f);

    const int count = Constant::objectsCounter;
    for (int visit = 1; visit <= 2; ++visit) {
        Move("/Player", {1.5f, 0, -1.5f});
        Move("/Player", {0, 0, -4});
        EXPECT_EQ(Constant::objectsCounter, count + visit);
    }
    EXPECT_TRUE(At("/Meat")->Get<BoxCollider>()->IsEnabled());
    Move("/Guard", {-1.5f, 0, -1.5f});
    EXPECT_FALSE(At("/Meat")->Get<BoxCollider>()->IsEnabled());
}

// The generator starts humming from its button; lifted off the floor, the HUD's note about it goes and is emptied.
TEST_F(BackstageRoom, TheGeneratorHumsAndItsNoteGoesWhenItIsLifted) {
    game.Step(0.5f);
    game.Tap("Start");
    EXPECT_TRUE(At("/Generator")->Get<AudioSource>()->IsPlaying());
    EXPECT_TRUE(At("/Screen/Note")->ActiveSelf());
    Move("/Generator", {3.5f, 1.5f, -1.5f});
    EXPECT_FALSE(At("/Screen/Note")->ActiveSelf());
    EXPECT_EQ(At("/Screen/Note/Line")->Get<Text>()->text, "");
}

}  // namespace
