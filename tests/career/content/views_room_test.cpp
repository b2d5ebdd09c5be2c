#include "services/constants/constant.hpp"
#include "tests/support/room.hpp"

namespace {

// The studio of cameras and looks, played by touch.
class ViewsRoom : public Room {
protected:
    ViewsRoom() : Room("ViewsRoom") {}

    Vec3 Where(std::string_view path) const { return At(path)->transform->Position(); }
};

// Watched, the wall opens a window where it stands between the view and the player, popping in from nothing; once
// the player steps out from behind it the window goes, and comes back when the wall is between again.
TEST_F(ViewsRoom, TheWallOpensAWindowOnlyWhileItHidesThePlayer) {
    const auto cutOut = At("/CutOut");
    game.StepFrames(2);
    EXPECT_FALSE(cutOut->ActiveSelf()) << "nothing before the watch starts";
    game.Tap("WatchButton");
    game.StepFrames(1);
    ASSERT_TRUE(cutOut->ActiveSelf());
    EXPECT_NEAR(cutOut->transform->Position().z, 0.9f, 0.01f) << "on the wall's near face";
    game.Step(0.1f);
    EXPECT_LT(cutOut->transform->LocalScale().x, 0.01f);
    game.Step(0.7f);
    EXPECT_NEAR(cutOut->transform->LocalScale().x, 2, 1e-3f);

    for (const auto* path : {"/Player", "/Aim"}) At(path)->transform->Translate({4, 0, 0});
    game.StepFrames(1);
    EXPECT_FALSE(cutOut->ActiveSelf());
    for (const auto* path : {"/Player", "/Aim"}) At(path)->transform->Translate({-4, 0, 0});
    game.StepFrames(1);
    EXPECT_TRUE(cutOut->ActiveSelf());
    EXPECT_LT(cutOut->transform->LocalScale().x, 0.01f);
}

// The lamp's stand turns to the player while its head only tilts; the sign faces the way the view looks; the light
// above the door blinks, 0.7 s off and 0.7 s on.
TEST_F(ViewsRoom, TheLampFollowsThePlayerTheSignFacesTheViewAndTheLightBlinks) {
    game.StepFrames(2);
    const auto pivot = At("/Lamp/Pivot")->transform;
    const Vec3 toPlayer = Where("/Player") - pivot->Position();
    const Vec3 facing = pivot->Forward();
    EXPECT_GT(Dot(Normalized(Vec3(facing.x, 0, facing.z)), Normalized(Vec3(toPlayer.x, 0, toPlayer.z))), 0.999f);
    EXPECT_NEAR(At("/Lamp/Pivot/Head")->transform->LocalEulerAngles().y, 0, 0.01f);
    EXPECT_GT(Dot(At("/Sign")->transform->Forward(), At("/View")->transform->Forward()), 0.9999f);
    EXPECT_NEAR(Where("/Sign").y, 1.8f, 1e-4f) << "lifted as it came on";

    const auto lit = At("/OnAir/Lit");
    ASSERT_TRUE(game.StepUntil([&] { return !lit->ActiveSelf(); }, 2));
    game.Step(0.6f);
    EXPECT_FALSE(lit->ActiveSelf());
    game.Step(0.2f);
    EXPECT_TRUE(lit->ActiveSelf());
}

// Seven seconds in the hen leaves its coop with its camera in the corner of the screen; 22 s later the camera is put
// away and the hen is home again. The studio's button shows and hides the hen's camera.
TEST_F(ViewsRoom, TheHenWandersWithItsCameraAndComesHome) {
    const Vec3 coop = Where("/Coop");
    game.Step(6.9f);
    EXPECT_FALSE(Shown("/HenView"));
    game.Step(3);
    EXPECT_TRUE(Shown("/HenView"));
    EXPECT_TRUE(Shown("/Overlay/HenFrame"));
    EXPECT_GT(Distance(Where("/Hen"), coop), 1);
    EXPECT_LT(Distance(Where("/HenView"), Where("/Hen") + Vec3(0, 2.5f, -3)), 1.5f) << "the camera keeps up";
    game.Tap("HenCamButton");
    EXPECT_FALSE(Shown("/HenView"));
    game.Tap("HenCamButton");
    EXPECT_TRUE(Shown("/HenView"));
    game.Step(19.15f);
    EXPECT_FALSE(Shown("/Overlay/HenFrame"));
    EXPECT_LT(Distance(Where("/Hen"), coop), 0.5f) << "put back at its coop";
}

// The paint button dresses the armchair in the painter's cover; the flash rises nearly to white, holds and fades away;
// the flip-book turns a page every quarter of a second.
TEST_F(ViewsRoom, ThePaintTheFlashAndTheFlipBook) {
    const auto chair = At("/Armchair")->Get<Renderer>();
    const auto cover = chair->material;
    game.Tap("PaintButton");
    EXPECT_NE(chair->material, cover);

    const auto flash = At("/Overlay/Flash")->Get<Image>();
    game.Tap("FlashButton");
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.StepFrames(1);
        highest = std::max(highest, flash->color.a);
    }
    EXPECT_NEAR(highest, 0.95f, 0.01f);
    game.Step(1.5f);
    EXPECT_LE(flash->color.a, 0.001f);

    const auto book = At("/Overlay/Flipbook")->Get<Image>();
    List<Sprite> pages;
    for (int page = 0; page < 5; ++page) {
        pages.push_back(book->sprite);
        game.Step(0.25f);
    }
    EXPECT_EQ(pages.size(), 5u);
    EXPECT_FALSE(pages[0] == pages[1]);
    EXPECT_TRUE(pages[0] == pages[4]) << "four pages round";
}

}  // namespace

namespace {

// In the bend the robber's camera rig takes its place and turns to its angle; leaving, it goes back to its place. In
// episode 5 the bend turns nothing, but leaving still puts the rig back.
TEST_F(ViewsRoom, TheRobbersCameraTakesTheBendsAngle) {
    const auto robber = At("/Robber");
    const auto rig = At("/Robber/Rig")->transform;
    struct Case {
        int episode;
        bool turns;
    };
    for (const Case c : {Case{1, true}, Case{5, false}}) {
        Constant::currentEpisode = c.episode;
        rig->SetLocalPosition({0, 0, 3});
        robber->transform->SetPosition({-6.5f, 0, 4.5f});
        game.Step(0.3f);
        SCOPED_TRACE(c.episode);
        if (c.turns) {
            EXPECT_LT(Distance(rig->LocalPosition(), {0.5f, 0.3f, -1}), 1e-4f);
            EXPECT_NEAR(rig->LocalEulerAngles().y, 60, 0.01f);
        } else {
            EXPECT_EQ(rig->LocalPosition(), Vec3(0, 0, 3));
        }
        robber->transform->SetPosition({-6.5f, 0, 1.5f});
        game.StepFrames(2);
        EXPECT_EQ(rig->LocalPosition(), Vec3(0, 0, 0));
    }
    Constant::currentEpisode = 1;
}

}  // namespace
