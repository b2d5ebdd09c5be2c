#include "career/robbers/cameras.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "tests/support/room.hpp"

namespace {

// The set of camera rigs, played by its buttons while the robbers walk by navigation.
class CamerasRoom : public Room {
protected:
    CamerasRoom() : Room("CamerasRoom") {}

    Vec3 Where(std::string_view path) const { return At(path)->transform->Position(); }
    // Sends a robber walking to a point and waits until he is there.
    void Walk(std::string_view robber, Vec3 point) {
        At(robber)->Get<NavAgent>()->SetDestination(point);
        ASSERT_TRUE(game.StepUntil([&] { return Distance(Where(robber), point) < 0.3f; }, 10)) << robber;
        game.StepFrames(2);
    }
};

// With a clear line the follow camera keeps its offset behind the toy; a wall across that line sends it halfway up
// to the point above the toy, the first place whose line clears the wall, still looking at the toy; cleared, it
// comes back down.
TEST_F(CamerasRoom, TheFollowCameraClimbsOverAWallAndComesBack) {
    const Vec3 toy = Where("/Toy"), behind = toy + Vec3(0, 2, -3), halfway = toy + Vec3(0, 2.55f, -1.5f);
    const auto view = At("/FollowView")->transform;
    game.Step(2);
    EXPECT_LT(Distance(view->Position(), behind), 0.01f);

    game.Tap("WallButton");
    game.Step(3);
    EXPECT_LT(Distance(view->Position(), halfway), 0.05f);
    EXPECT_GT(Dot(view->Forward(), Normalized(toy - view->Position())), 0.999f);

    game.Tap("ClearButton");
    game.Step(3);
    EXPECT_LT(Distance(view->Position(), behind), 0.05f);
}

// The porch camera films until a robber walks onto its mat, and stays off after he leaves.
TEST_F(CamerasRoom, ARobberOnTheMatSwitchesThePorchCameraOff) {
    game.Step(0.5f);
    EXPECT_TRUE(Shown("/PorchView"));
    Walk("/Parvo", {5, 0, 1.6f});
    EXPECT_FALSE(Shown("/PorchView"));
    Walk("/Parvo", {3, 0, -2});
    EXPECT_FALSE(Shown("/PorchView"));
}

// The close-up puts away Parvo's small view and the level's items and follows his head; when a robber reaches the
// cue, the view of the first robber comes back whoever walked in (here Dunsk), and the close-up goes half a second on.
TEST_F(CamerasRoom, TheCloseUpFollowsParvoAndHandsBackToTheFirstRobbersView) {
    for (const char* walker : {"/Parvo", "/Dunsk"}) {
        SCOPED_TRACE(walker);
        game.Open("CamerasRoom");
        game.StepFrames(2);
        ASSERT_TRUE(Shown("/Parvo/Views"));
        ASSERT_TRUE(Shown("/Screen/Items"));
        game.Tap("ActionButton");
        game.StepFrames(2);
        EXPECT_FALSE(Shown("/Parvo/Views"));
        EXPECT_FALSE(Shown("/Screen/Items"));
        const auto closeUp = At("/CloseUp")->transform;
        At("/Parvo")->Get<NavAgent>()->SetDestination({0, 0, 1});
        game.Step(0.6f);
        EXPECT_GT(Dot(closeUp->Forward(), Normalized(Where("/Parvo/Head") - closeUp->Position())), 0.999f);

        Walk(walker, Where("/Cue"));
        EXPECT_TRUE(Shown("/Parvo/Views"));
        EXPECT_FALSE(Shown("/Dunsk/Views")) << "only the first robber's view comes back";
        EXPECT_TRUE(Shown("/CloseUp"));
        game.Step(0.5f);
        EXPECT_FALSE(Shown("/CloseUp"));
    }
}

// A blanket thrown onto the cue turns the close-up onto Dunsk's body with a jolt that settles in half a second.
TEST_F(CamerasRoom, AThrownBlanketTurnsTheCloseUpOntoDunsk) {
    game.Tap("ActionButton");
    game.StepFrames(2);
    game.Tap("BlanketButton");
    game.Step(0.6f);
    const auto closeUp = At("/CloseUp")->transform;
    EXPECT_EQ(At("/Cue")->Get<LookAtTargetUpdated>()->target, At("/Dunsk/Body")->transform);
    game.Step(0.5f);
    EXPECT_GT(Dot(closeUp->Forward(), Normalized(Where("/Dunsk/Body") - closeUp->Position())), 0.999f);
    EXPECT_TRUE(Shown("/CloseUp")) << "a blanket is no robber";
    EXPECT_FALSE(Shown("/Parvo/Views"));
}

}  // namespace
