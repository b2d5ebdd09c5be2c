/*
 * Moves a box by tweens, sequences and glides, and compares its place at chosen moments with
 * values worked out by hand. Callbacks made by Note each add one letter to a string, so a single
 * comparison shows which of them ran, how often and in what order. The box is the usual target and
 * a second object owns most of the callbacks, so that the lifetimes of the two can be tested
 * apart.
 */
#include "tests/support/scene.hpp"

namespace {

class Tweens : public testing::Test {
protected:
    auto Note(char mark) {
        return [this, mark] { notes += mark; };
    }
    float X() const { return box->Position().x; }

    Ref<Transform> box = GameObject::Create("Box")->transform;
    Transform* owner = GameObject::Create("Owner")->transform.Pointer();
    std::string notes;
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (Ease ease : EnumValues<Ease>())
        for (int i = 0; i < 2000; ++i)
            ASSERT_NEAR(Eased(ease, i / 2000.0f), Eased(ease, (i + 1) / 2000.0f), 0.04f) << EnumName(ease) << i;
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75, and InOutCubic 4 * 0.25^3 = 0.0625.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    const Tween move = Tween::PositionX(box, 10, 1).Delay(0.5f).OnStart(owner, Note('s')).OnComplete(owner, Note('c'));
    StepSeconds(0.25f);
    // Moved during the delay, so the tween must start from x = 2 and leave y alone.
    box->SetPosition({2, 7, 0});
    EXPECT_EQ(notes, "");
    StepSeconds(0.75f);
    // Half the tween's second has passed; the default ease is then at 0.75, and 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(X(), 8, 1e-3f);
    StepSeconds(0.5f);
    EXPECT_EQ(box->Position(), Vec3(10, 7, 0));
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, Loops) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Loop, 1, 4}, {LoopType::PingPong, 3, 0}, {LoopType::Incremental, 5, 16}};
    for (const auto& [type, inSecondRun, atEnd] : cases) {
        box->SetPosition(kZero);
        notes.clear();
        Tween::PositionX(box, 4, 1)
            .Ease(Ease::Linear)
            .Loops(4, type)
            .OnStep(owner, Note('.'))
            .OnComplete(owner, Note('c'));
        StepSeconds(1.25f);
        // A quarter into the second run: Loop starts over and is at 1, PingPong is on its way back
        // from 4 at 3, and Incremental goes on from 4 to 5.
        EXPECT_NEAR(X(), inSecondRun, 1e-3f);
        StepSeconds(3);
        EXPECT_EQ(X(), atEnd);
        EXPECT_EQ(notes, "....c");
    }
}

TEST_F(Tweens, OnlyRealTimeRunsWhileTheGameIsPaused) {
    Time::SetScale(0);
    Tween::PositionX(box, 1, 0.1f);
    Tween::PositionY(box, 1, 0.1f).OnPhysicsStep();
    // Here 12 is a speed: 6 m at 12 m/s take the half second of the pause.
    Tween::PositionZ(box, 6, 12).SpeedBased().OnPhysicsStep().RealTime();
    Tween::After(owner, 0.2f, Note('r'));
    // After counts real time unless told otherwise, so this one waits for the scale to return and
    // its letter comes second.
    Tween::After(owner, 0.2f, Note('g')).GameTime();
    StepSeconds(0.5f);
    EXPECT_EQ(box->Position(), Vec3(0, 0, 6));
    Time::SetScale(1);
    StepSeconds(0.5f);
    EXPECT_EQ(box->Position(), Vec3(1, 1, 6));
    EXPECT_EQ(notes, "rg");
}

TEST_F(Tweens, ArePausedAndKilledByTargetAndDieWithIt) {
    Tween::PositionX(box, 1, 1).OnComplete(owner, Note('a'));
    Tween::Pause(box);
    StepSeconds(2);
    EXPECT_EQ(X(), 0);
    Tween::Kill(box->object);
    EXPECT_FALSE(Tween::IsTweening(box));

    Tween::PositionX(box, 1, 1).OnComplete(owner, Note('b'));
    // Three ties to the box: as a tween's target, as the owner of a wait and as the owner of a
    // callback. The last does not stop the tween itself, so the other object still reaches its
    // scale of 2.
    Tween::After(box.Pointer(), 1, Note('c'));
    Tween::Scale(owner, 2, 1).OnComplete(box.Pointer(), Note('d'));
    Destroy(box->object);
    StepSeconds(2);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(owner->LocalScale(), Vec3(2));
}

TEST_F(Tweens, AFaultEndsOnlyItsOwnTween) {
    // The value that is not a number faults this tween; y stays 0 while the tween along x runs to
    // its end.
    Tween::PositionY(box, NAN, 1);
    Tween::PositionX(box, 1, 1);
    StepSeconds(1);
    EXPECT_EQ(Faults::Take(), 1);
    EXPECT_EQ(box->Position(), Vec3(1, 0, 0));
}

TEST_F(Tweens, RotationTargetsAreNotWrapped) {
    // The angles themselves are interpolated, not the shortest turn: 0 to 270 passes 135, not -45,
    // and a full turn does not stand still. The cases at -90 look straight up, where yaw and roll
    // turn about the same axis.
    const std::array<Vec3, 3> cases[] = {
        // from, to, halfway
        {kZero, {0, 270, 0}, {0, 135, 0}},
        {kZero, {0, 0, -360}, {0, 0, 180}},
        {Vec3(0, -10, 0), {0, 10, 0}, kZero},
        {Vec3(-90, 0, 0), {-90, 100, 0}, {-90, 50, 0}},
        {Vec3(-90, 100, 0), {-90, 0, 0}, {-90, 50, 0}},
        {Vec3(120, 0, 0), kZero, {60, 0, 0}},
        {kZero, {0, 180, 180}, {0, 90, 90}},
    };
    for (const auto& [from, to, halfway] : cases) {
        box->SetLocalEulerAngles(from);
        Tween::LocalRotation(box, to, 1).Ease(Ease::Linear);
        StepSeconds(0.5f);
        EXPECT_LT(Angle(box->Rotation(), Euler(halfway)), 0.5f) << from.x << " " << to.y;
        Tween::Kill(box);
    }
}

TEST_F(Tweens, ASequenceKeepsItsOrderEvenInLongFrames) {
    Tween::Sequence(owner)
        .Call(owner, Note('a'))
        .Then(Tween::PositionX(box, 1, 0.03f).OnComplete(owner, Note('b')))
        .With(Tween::PositionY(box, 5, 0.01f))
        .Wait(0.01f)
        .Then(Tween::PositionX(box, 3, 0.03f).OnStart(owner, [&] { notes += X() == 1 ? 'c' : '?'; }))
        .Call(owner, Note('d'))
        .Loops(2)
        .OnComplete(owner, Note('e'));
    // One run lasts 0.03 + 0.01 + 0.03 = 0.07 s, so the first step of 0.1 finishes it and goes
    // 0.03 into the second.
    World::Step(0.1f);
    World::Step(0.1f);
    // The c is missing from the second run because a tween's OnStart fires once, while OnComplete
    // fires in each run.
    EXPECT_EQ(notes, "abcdabde");
    EXPECT_EQ(box->Position(), Vec3(3, 5, 0));
}

TEST_F(Tweens, ASequenceRunsBackwards) {
    const Tween sweep = Tween::Sequence(owner)
                            .Then(Tween::PositionX(box, 4, 1))
                            .Then(Tween::PositionX(box, 6, 1).Ease(Ease::Linear))
                            .Forever(LoopType::PingPong);
    // The first leg eases out, so its halfway point is 4 * 0.75 = 3; the second is linear, from 4
    // to 6. Both are passed at the same places on the way back.
    for (float expected : {3, 4, 5, 6, 5, 4, 3, 0, 3, 4, 5}) {
        StepSeconds(0.5f);
        EXPECT_NEAR(X(), expected, 1e-3f);
    }
    sweep.Kill();
    StepSeconds(1);
    EXPECT_NEAR(X(), 5, 1e-3f);
}

TEST_F(Tweens, APathReportsItsWaypointsAndFacesItsWay) {
    const auto reached = [&](int index) { notes += std::to_string(index); };
    Tween::Path(box, {kZero, {0, 0, 2}, {4, 0, 2}}, 2, {.face = true, .onWaypoint = reached}).SpeedBased();
    // At 2 m/s the box has gone 4 m: the first leg of 2 and half of the second, which leads to the
    // right.
    StepSeconds(2);
    EXPECT_LT(Distance(box->Position(), {2, 0, 2}), 1e-3f);
    EXPECT_LT(Angle(box->Forward(), kRight), 0.1f);
    EXPECT_EQ(notes, "01");
    StepSeconds(1);
    EXPECT_EQ(notes, "012");
}

TEST_F(Tweens, OverlappingShakesEndWhereTheyBegan) {
    // Each round begins while the last shake still displaces the box, so a shake that took the
    // current place as its rest would leave an offset behind.
    for (int i = 0; i < 3; ++i) {
        Tween::ShakePosition(box, kOne, 0.5f);
        Tween::ShakeRotation(box, {0, 0, 50}, 0.5f);
        StepFrames(5);
        EXPECT_GT(Length(box->Position()), 0.05f);
    }
    StepSeconds(1);
    EXPECT_LT(Length(box->Position()), 1e-4f);
    EXPECT_LT(Angle(box->Rotation(), Quat()), 0.1f);
}

TEST_F(Tweens, AGlideReplacesItsKindAndEndsOnDeactivation) {
    Glide::MoveTo(box->object, {.x = -9, .oncomplete = Note('a')});
    Glide::ScaleTo(
        box->object,
        {.scale = Vec3(2), .time = 0.1f, .delay = 0.2f, .looptype = LoopType::Loop, .oncomplete = Note('s')});
    // Replaces the first MoveTo, whose letter therefore never appears, but not the scaling, which
    // is of another kind.
    Glide::MoveTo(box->object, {.x = 8, .speed = 4, .easetype = Ease::Linear});
    StepSeconds(1);
    box->SetActive(false);
    StepFrames();
    box->SetActive(true);
    StepSeconds(2);
    EXPECT_NEAR(X(), 4, 1e-3f);
    // The delay is repeated in each loop: rounds of 0.2 + 0.1 s end at 0.3, 0.6 and 0.9, three
    // before the object is switched off.
    EXPECT_EQ(notes, "sss");
}

TEST(PathFollower, MovesOnlyWhileEnabledAndStaysAtTheEnd) {
    LoadTestScene(R"yaml(
- {name: Flag, active: false}
- name: Runner
  PathFollower: {points: [[0, 0, 0], [0, 0, 10], [10, 0, 10]], speed: 5, arrived: ["/Flag:SetActive(true)"]}
)yaml");
    const auto runner = ComponentOf<PathFollower>("Runner");
    StepSeconds(1);
    runner->SetEnabled(false);
    StepSeconds(1);
    EXPECT_NEAR(Length(runner->transform->Position()), 5, 0.1f);
    runner->SetEnabled(true);
    // The path is 20 m long and 5 are done, so the other 15 take 3 s; the remaining time shows
    // that the runner stays at the end.
    StepSeconds(5);
    EXPECT_EQ(runner->transform->Position(), Vec3(10, 0, 10));
    EXPECT_LT(Angle(runner->transform->Forward(), kRight), 10);
    EXPECT_TRUE(FindObject("/Flag")->IsActive());
}

}  // namespace
