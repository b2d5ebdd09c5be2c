#include "tests/support/room.hpp"

namespace {

// The effects room, whose screen effects are set going by touch.
class EffectsRoom : public Room {
protected:
    EffectsRoom() : Room("EffectsRoom") {}

    List<Vec3> PointsOf(std::string_view path) const { return At(path)->Get<LineRenderer>()->points; }
    // Seconds of game time until the condition holds, stepping a frame at a time.
    float SecondsUntil(const std::function<bool()>& condition, float limit = 15) {
        const double from = game.Elapsed();
        EXPECT_TRUE(game.StepUntil(condition, limit));
        return float(game.Elapsed() - from);
    }
};

void ExpectNear(Vec3 seen, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_LT(Distance(seen, expected), tolerance) << fmt::format("({}, {}, {})", seen.x, seen.y, seen.z) << " against "
                                                   << fmt::format("({}, {}, {})", expected.x, expected.y, expected.z);
}

// The string grows out of its nail in two seconds; the trail's head runs its three points, 2 s a segment, with what is
// still to come hidden under it.
TEST_F(EffectsRoom, LinesGrowOutOfTheirFirstPointAlongTheirPath) {
    const Vec3 nail{-5, 2.6f, 5.9f}, end{-2.5f, 1.2f, 5.9f};
    const Vec3 a{-5.5f, 0.02f, 1}, b{-3.5f, 0.02f, 3}, c{-1.5f, 0.02f, 1};
    EXPECT_LT(Distance(PointsOf("/String")[1], nail), 0.1f);
    for (const Vec3& point : PointsOf("/Trail")) EXPECT_LT(Distance(point, a), 0.1f);
    game.Step(1);
    ExpectNear(PointsOf("/String")[1], Lerp(nail, end, 0.5f), 0.1f);
    ExpectNear(PointsOf("/Trail")[1], Lerp(a, b, 0.5f), 0.1f);
    ExpectNear(PointsOf("/Trail")[2], PointsOf("/Trail")[1]);
    game.Step(1.1f);
    ExpectNear(PointsOf("/String")[1], end);
    ExpectNear(PointsOf("/Trail")[1], b);
    ExpectNear(PointsOf("/Trail")[2], Lerp(b, c, 0.05f), 0.1f);
    game.Step(2);
    ExpectNear(PointsOf("/Trail")[2], c);
    ExpectNear(PointsOf("/Trail")[0], a);
}

// The ghost waits 1.1 s and then comes up in about 0.9 s; the gift swells to its size in 2 s; the pool melts 1 s in.
TEST_F(EffectsRoom, TheRoomsEffectsKeepTheirTimes) {
    const auto ghost = At("/Ghost")->Get<SpriteRenderer>();
    const auto box = At("/Gift/Box")->transform;
    const auto pool = At("/Pool")->Get<Animator>();
    const double opened = game.Elapsed();
    game.Step(0.9f);
    EXPECT_EQ(ghost->opacity, 0);
    EXPECT_EQ(pool->StateName(), "Frozen");
    EXPECT_GT(box->LocalScale().x, 0.8f);
    EXPECT_LT(box->LocalScale().x, 1.2f);
    game.Step(0.3f);
    EXPECT_EQ(pool->StateName(), "Melted");
    EXPECT_TRUE(game.StepUntil([&] { return ghost->opacity >= 1; }));
    EXPECT_NEAR(game.Elapsed() - opened, 2.0, 0.1);
    EXPECT_EQ(ghost->tint, Color(1, 1, 1, 1));
    ExpectNear(box->LocalScale(), Vec3(1.6f));
}

// The flash's border comes at 2 s, the white is full 0.2 s later, and is gone again 0.8 s after the border; the
// border is put away with it.
TEST_F(EffectsRoom, TheFlashRisesHoldsAndFades) {
    game.Tap("OpenFlash");
    const auto white = At("/Screen/Flash/White")->Get<Image>();
    EXPECT_NEAR(SecondsUntil([&] { return Shown("/Screen/Flash/Border"); }), 2, 0.1f);
    EXPECT_NEAR(SecondsUntil([&] { return white->color.a >= 1; }), 0.2f, 0.05f);
    EXPECT_NEAR(SecondsUntil([&] { return white->color.a <= 0; }), 0.6f, 0.05f);
    game.Step(0.5f);
    EXPECT_FALSE(Shown("/Screen/Flash"));
}

// The film runs its four pictures round every 0.1 s, and goes on from the next one after a stop.
TEST_F(EffectsRoom, TheFilmRunsRoundAndGoesOnWhereItStopped) {
    const auto image = At("/Screen/Film")->Get<Image>();
    List<Sprite> sprites;
    for (const auto* name : {"Icons/Star", "Icons/Heart", "Icons/Gift", "Icons/Flag"}) sprites.Add(Sprite::Load(name));
    const auto shown = [&] { return int(std::ranges::find(sprites, image->sprite) - sprites.begin()); };
    image->sprite = nullptr;
    game.Tap("OpenFilm");
    ASSERT_EQ(shown(), 0);
    List<int> seen;
    for (int step = 0; step < 6; ++step) {
        seen.Add(shown());
        game.Step(0.1f);
    }
    EXPECT_EQ(seen, List<int>({0, 1, 2, 3, 0, 1}));
    game.Tap("StopFilm");
    const int last = shown();
    game.Tap("OpenFilm");
    EXPECT_EQ(shown(), (last + 1) % 4);
}

// Thirty letters at one each half second: twenty are typed when the note goes away at 10 s.
TEST_F(EffectsRoom, TheTypewriterGoesAwayAtItsTimeWhetherDoneOrNot) {
    game.Tap("OpenNote");
    const auto line = At("/Screen/Note/Line")->Get<Text>();
    game.Step(2.1f);
    EXPECT_EQ(line->text, "Dear ");
    EXPECT_NEAR(SecondsUntil([&] { return !Shown("/Screen/Note"); }), 7.9f, 0.1f);
    EXPECT_EQ(line->text, "Dear Parvo, the cake");
}

// The menu's buttons raise its actions and show or hide its objects by index; an unset or missing index does nothing.
TEST_F(EffectsRoom, TheMenuSwitchesByIndex) {
    game.Tap("ShowBadge");
    const auto badge = At("/Screen/Badge")->transform;
    EXPECT_TRUE(Shown("/Screen/Badge"));
    EXPECT_LT(badge->LocalScale().x, 0.6f);
    game.Step(0.6f);
    ExpectNear(badge->LocalScale(), Vec3(1));
    game.Tap("HideBadge");
    EXPECT_FALSE(Shown("/Screen/Badge"));
    game.Tap("OpenFlash");
    EXPECT_TRUE(Shown("/Screen/Flash"));
}

// The cupboard door swings about its hinge and back, keeping the tilt it rests at on its other axes.
TEST_F(EffectsRoom, ADoorSwingsOpenAndShutKeepingItsRestingTilt) {
    const auto hinge = At("/Cupboard/Hinge")->transform;
    const Quat rest = hinge->LocalRotation();
    game.Tap("OpenDoor");
    game.Step(4);
    EXPECT_LT(Angle(hinge->LocalRotation(), Euler({0, 100, 4})), 0.5f);
    game.Tap("OpenDoor");
    game.Step(4);
    EXPECT_LT(Angle(hinge->LocalRotation(), rest), 0.5f);
}

// Stars fly to their counter and land there, one after the other; a loose star slides onto the counter; the effect
// goes away 1.5 s after it came.
TEST_F(EffectsRoom, StarsFlyToTheirCounter) {
    game.Tap("OpenStars");
    const auto one = At("/Screen/Stars/One"), two = At("/Screen/Stars/Two");
    const float start = Distance(Vec2(two->transform->Position()), {-860, 0});
    game.Step(1.1f);
    EXPECT_FALSE(one->ActiveSelf());
    EXPECT_TRUE(two->ActiveSelf());
    EXPECT_LT(Distance(Vec2(two->transform->Position()), {-860, 0}), start * 0.15f);
    game.Step(0.2f);
    EXPECT_FALSE(two->ActiveSelf());
    EXPECT_LT(Distance(At("/Screen/Stars/Flyer")->transform->Position(),
                       At("/Screen/Layout/SideBar/Counter")->transform->Position()),
              5);
    EXPECT_TRUE(Shown("/Screen/Stars"));
    game.Step(0.3f);
    EXPECT_FALSE(Shown("/Screen/Stars"));
}

// Drawn for 4:3, the layout is stretched by the screen's shape and its side bar shrunk back.
TEST_F(EffectsRoom, TheLayoutFitsTheScreensShape) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        game.Resize(width, height);
        game.Open("EffectsRoom");
        const float r = (float(width) / float(height)) / (4.0f / 3.0f);
        EXPECT_NEAR(At("/Screen/Layout")->transform->LocalScale().x, r, 1e-5f);
        EXPECT_NEAR(At("/Screen/Layout/SideBar")->transform->LocalScale().x, 1 / r, 1e-5f);
    }
}

}  // namespace
