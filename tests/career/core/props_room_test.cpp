/*
 * Drives the real props room through the interact button and checks that the props listed in one
 * table respond. Each row names a prop, an aim point and one kind of evidence: a transform that
 * must change, or a predicate that must hold. The loop aims the eye, waits, records the pose if
 * something should move, taps the button and checks after 0.6 s. The rows share one running scene,
 * so a prop stays as its row left it while later ones are tried.
 */
#include "career/core/props.hpp"
#include "services/constants/constant.hpp"
#include "tools/driver/driver.hpp"

namespace {

using namespace Vantrel_5;

// Every prop of the house in the props room, used by touch: the player looks at it and presses interact, and the
// prop answers as a player would see or hear it.
TEST(PropsRoom, EveryPropAnswersTheInteractButton) {
    Driver game;
    CentralVariables::GAME_TYPE = CentralVariables::gType::single;
    game.Open("PropsRoom");
    game.Step(0.5f);
    const auto at = [&](std::string_view path) { return game.ObjectAt(path)->transform; };
    const auto moved = [](Vec3 before, Vec3 after) { return Distance(before, after) > 0.01f; };
    const auto sounding = [&](std::string_view path) { return game.ObjectAt(path)->Get<AudioSource>()->IsPlaying(); };

    struct Case {
        const char* prop;
        Vec3 aim;           // from the prop's origin
        const char* moves;  // what moves, when something does
        // Left empty in rows that set `moves`; a row without `moves` must fill it, since calling
        // an empty std::function throws.
        std::function<bool()> answered;
    };
    Vec3 before;
    const Case cases[] = {
        {"/Gong", {0, 0.9f, 0}, "/Gong/Disc", {}},
        {"/PendulumClock", {0, 1.6f, 0}, "/PendulumClock/Pendulum", {}},
        {"/Piano", {0, 0.9f, 0}, nullptr, [&] { return sounding("/Piano"); }},
        {"/TV", {0, 0.9f, 0}, nullptr, [&] { return game.ObjectAt("/TV/Screen")->IsActive() && sounding("/TV"); }},
        {"/Radio", {0, 0.15f, 0}, nullptr, [&] { return sounding("/Radio"); }},
        {"/Commode", {0, 0.4f, 0}, nullptr, [&] { return sounding("/Commode"); }},
        {"/RockingHorse", {0, 0.7f, 0}, "/RockingHorse/Horse", {}},
        {"/ToyCar", {0, 0.1f, 0}, "/ToyCar", {}},
        {"/Sink", {0, 1.05f, 0}, nullptr, [&] { return game.ObjectAt("/Sink/Tap/Water")->IsActive(); }},
        {"/DoorBell", {0, 0, 0}, "/DoorBell/Button", {}},
        {"/Picture", {0, 0, 0}, "/Picture", {}},
        {"/DoorMat", {0, 0.03f, 0}, "/DoorMat", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        game.ObjectAt("/Player/Eye")->transform->LookAt(at(c.prop)->Position() + c.aim);
        game.Step(0.25f);
        // Angles and position are summed so that one comparison catches a turn or a slide. The
        // pose is taken after the aiming wait, so movement during that wait does not count as an
        // answer.
        if (c.moves) before = at(c.moves)->LocalEulerAngles() + at(c.moves)->LocalPosition();
        game.Tap("InteractButton");
        game.Step(0.6f);
        if (c.moves)
            EXPECT_TRUE(moved(before, at(c.moves)->LocalEulerAngles() + at(c.moves)->LocalPosition()));
        else
            EXPECT_TRUE(c.answered());
    }
}

}  // namespace
