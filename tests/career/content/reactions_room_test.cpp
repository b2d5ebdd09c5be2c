#include "career/level/hud/hud.hpp"
#include "career/robbers/lip_sync.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "tests/support/room.hpp"

namespace {

// The rehearsal hall, walked by moving the stand-ins, the player and the hand about.
class ReactionsRoom : public Room {
protected:
    ReactionsRoom() : Room("ReactionsRoom") {}

    void Move(std::string_view who, Vec3 place) {
        At(who)->transform->SetPosition(place);
        game.Step(0.1f);
    }
    bool Won() const { return At("/Hud")->Get<HUD>()->isLevelCompleted; }
};

// The mark sends the robber on to the far door; the trunk swallows the first robber who comes near and snaps its lid,
// and lets the second be; the boxes stop being in the way of the one who reaches them; on the chalk he stands and
// stares.
TEST_F(ReactionsRoom, TheRobbersAreSentOnSwallowedLetThroughAndStopped) {
    const auto parvo = At("/Parvo")->Get<NavAgent>();
    Move("/Parvo", {-5, 0, 0});
    game.Step(2);
    EXPECT_GT(At("/Parvo")->transform->Position().z, 1.5f);
    EXPECT_LT(Distance(parvo->Destination(), At("/FarDoor")->transform->Position()), 0.5f);

    Move("/Parvo", {-2.5f, 0, 3});
    EXPECT_FALSE(At("/Parvo")->ActiveSelf());
    EXPECT_TRUE(At("/Trunk")->Get<Animator>()->IsEnabled());
    Move("/Dunsk", {-2.5f, 0, 3});
    EXPECT_TRUE(At("/Dunsk")->ActiveSelf());

    EXPECT_TRUE(At("/Boxes/Pile")->Get<BoxCollider>()->IsEnabled());
    Move("/Dunsk", {0, 0, 3});
    EXPECT_FALSE(At("/Boxes/Pile")->Get<BoxCollider>()->IsEnabled());

    const auto dunsk = At("/Dunsk")->Get<NavAgent>();
    EXPECT_GT(dunsk->speed, 0);
    Move("/Dunsk", {2.5f, 0, 3});
    EXPECT_EQ(dunsk->speed, 0);
}

// On the rug the first robber says his line half a second after he steps on, and only the first time.
TEST_F(ReactionsRoom, TheRugHasTheRobberSayHisLineOnce) {
    const auto voice = At("/Parvo/Voice")->Get<LipSync>();
    Move("/Parvo", {5, 0, 3});
    EXPECT_FALSE(voice->IsSpeaking());
    game.Step(0.5f);
    EXPECT_TRUE(voice->IsSpeaking());
    EXPECT_FALSE(At("/Rug")->Get<BoxCollider>()->IsEnabled());
}

// The player through the tripwire arms the trap's point and the wire is gone; the cue lights come on at 1.5 s.
TEST_F(ReactionsRoom, TheTripwireArmsTheTrapAndTheCuesComeOnByThemselves) {
    game.Step(1.3f);
    EXPECT_FALSE(At("/Cues/Left")->ActiveSelf());
    Move("/Player", {-2.5f, 0, -1});
    EXPECT_TRUE(At("/TrapPoint")->ActiveSelf());
    EXPECT_FALSE(At("/Tripwire")->ActiveSelf());
    game.Step(0.2f);
    EXPECT_TRUE(At("/Cues/Left")->ActiveSelf());
    EXPECT_TRUE(At("/Cues/Right")->ActiveSelf());
}

// A robber under the blanket wins the scene five seconds on; so does the hand that takes the mouse trap, which leaves
// the floor for the hand.
TEST_F(ReactionsRoom, TheBlanketAndTheMouseTrapWinTheSceneFiveSecondsOn) {
    for (const bool byBed : {true, false}) {
        game.Open("ReactionsRoom");
        if (byBed) {
            Move("/Dunsk", {5.5f, 0, 0});
        } else {
            Move("/RightHand", {1, 0.05f, -1.5f});
            EXPECT_FALSE(At("/MouseTrap/OnFloor")->ActiveSelf());
            EXPECT_TRUE(At("/RightHand/Held")->ActiveSelf());
        }
        game.Step(4.7f);
        EXPECT_FALSE(Won()) << byBed;
        game.Step(0.3f);
        EXPECT_TRUE(Won()) << byBed;
    }
}

}  // namespace
