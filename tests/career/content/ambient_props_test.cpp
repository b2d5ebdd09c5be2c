#include "tests/support/room.hpp"

namespace {

// The games room, walked by moving the player and played by touch.
class AmbientRoom : public Room {
protected:
    AmbientRoom() : Room("AmbientRoom") {}

    void WalkTo(Vec3 place) {
        At("/Player")->transform->SetPosition(place);
        game.StepFrames(2);
    }
};

// The ball keeps its speed between its knocks on the rails (a knock itself may slow it for the frame), and the paddle
// follows it along the table, never past its bounds.
TEST_F(AmbientRoom, TheBallKeepsItsSpeedAndThePaddleFollowsIt) {
    const auto ball = At("/Table/Ball"), paddle = At("/Table/Paddle");
    const float home = paddle->transform->Position().z;
    float farthest = 0;
    int atSpeed = 0;
    for (int frame = 0; frame < 240; ++frame) {
        game.StepFrames();
        const float speed = Length(ball->Get<Rigidbody>()->velocity);
        EXPECT_LT(speed, 3.01f);
        atSpeed += std::abs(speed - 3) < 0.01f;
        farthest = std::max(farthest, std::abs(paddle->transform->Position().z - home));
    }
    EXPECT_GT(atSpeed, 200);
    EXPECT_LE(farthest, 1.6f + 1e-4f);
    EXPECT_LT(std::abs(ball->transform->LocalPosition().x), 1.15f);
    EXPECT_LT(std::abs(ball->transform->LocalPosition().z), 2.15f);
    EXPECT_GT(farthest, 0.1f);
}

// Over many rooms the pile holds one to four gifts, always from its first spot on, gifts and crates both.
TEST_F(AmbientRoom, TheGiftPileFillsItsSpotsFromTheFirst) {
    std::set<int> counts;
    std::set<std::string> kinds;
    for (int seed = 1; seed <= 24; ++seed) {
        Random::Seed(seed);
        game.Open("AmbientRoom");
        List<bool> filled;
        for (const auto& spot : At("/GiftPile/Spots")->transform->Children()) {
            bool here = false;
            for (const auto& root : Scenes::Roots())
                if (Distance(root->Position(), spot->Position()) < 1e-4f) {
                    here = true;
                    kinds.insert(root->object->name);
                    EXPECT_LT(Angle(root->Rotation(), spot->Rotation()), 0.01f);
                }
            filled.Add(here);
        }
        const int count = int(std::ranges::count(filled, true));
        for (int i = 0; i < count; ++i) EXPECT_TRUE(filled[i]) << "seed " << seed;
        counts.insert(count);
    }
    EXPECT_EQ(counts, std::set<int>({1, 2, 3, 4}));
    EXPECT_EQ(kinds.size(), 2u);
}

// The switch lights both lamps and tips its rocker, and puts them out again.
TEST_F(AmbientRoom, TheWallSwitchLightsBothLamps) {
    const auto rocker = At("/Switch/Rocker")->transform;
    game.Tap("Lights");
    game.Step(1.1f);
    EXPECT_TRUE(At("/Lamps/Left")->ActiveSelf());
    EXPECT_TRUE(At("/Lamps/Right")->ActiveSelf());
    EXPECT_LT(Angle(rocker->LocalRotation(), Euler({-38, 0, 0})), 0.1f);
    game.Tap("Lights");
    game.Step(1.1f);
    EXPECT_FALSE(At("/Lamps/Left")->ActiveSelf());
    EXPECT_LT(Angle(rocker->LocalRotation(), Euler({30, 0, 0})), 0.1f);
}

// The glow walks the trail a print each 0.2 s, standing just above the print whose feet it hides.
TEST_F(AmbientRoom, TheGlowWalksTheTrail) {
    const auto glow = At("/Trail/Glow");
    for (int step = 1; step <= 5; ++step) {
        game.Step(0.2f);
        const auto print = At(fmt::format("/Trail/Step{}", (step - 1) % 4 + 1));
        EXPECT_FALSE(print->transform->Child(0)->object->ActiveSelf()) << step;
        EXPECT_LT(
            Distance(glow->transform->Child(1)->Position(), print->transform->Child(1)->Position() + Vec3(0, 0.01f, 0)),
            1e-4f);
        if (step > 1) {
            const auto before = At(fmt::format("/Trail/Step{}", (step - 2) % 4 + 1));
            EXPECT_TRUE(before->transform->Child(0)->object->ActiveSelf()) << step;
        }
    }
}

// At the lab table three cards are dealt to three different spots, and the cards' view comes 4 s later for 4 s;
// leaving puts the table away.
TEST_F(AmbientRoom, TheLabDealsThreeCardsToDifferentSpots) {
    WalkTo({5, 0, 1.5f});
    std::set<std::string> spots;
    for (const auto* card : {"/Lab/Card1", "/Lab/Card2", "/Lab/Card3"}) {
        EXPECT_TRUE(At(card)->ActiveSelf());
        for (const auto& spot : At("/Lab/Spots")->transform->Children())
            if (Distance(spot->Position(), At(card)->transform->Position()) < 1e-4f) spots.insert(spot->object->name);
    }
    EXPECT_EQ(spots.size(), 3u);
    EXPECT_TRUE(At("/Lab/Gloves")->ActiveSelf());
    game.Step(4.1f);
    EXPECT_TRUE(At("/Lab/CardsView")->ActiveSelf());
    game.Step(4);
    EXPECT_FALSE(At("/Lab/CardsView")->ActiveSelf());
    WalkTo({0, 0, -4.5f});
    EXPECT_FALSE(At("/Lab")->ActiveSelf());
}

// Out through the doorway the radio falls silent and the yard door stands.
// The voice behind the wall first calls 25 s in.
TEST_F(AmbientRoom, TheDoorwaySilencesTheRoomAndTheVoiceCallsLate) {
    const auto radio = At("/Radio")->Get<AudioSource>();
    EXPECT_TRUE(radio->IsPlaying());
    WalkTo({-6.5f, 0, -3.5f});
    EXPECT_FALSE(radio->IsPlaying());
    EXPECT_TRUE(At("/YardDoor")->ActiveSelf());
    EXPECT_FALSE(At("/Doorway")->ActiveSelf());

    const auto voice = At("/Behind")->Get<AudioSource>();
    game.Step(24.5f);
    EXPECT_FALSE(voice->IsPlaying());
    game.Step(0.6f);
    EXPECT_TRUE(voice->IsPlaying());
}

// The pizza burns a second after the stove is lit, the glue pours for two seconds, the grave that the player has
// stood on gives up its key when dug, and the pause button stops the game and lets it go again.
TEST_F(AmbientRoom, TheKitchenAndTheYardKeepTheirTimes) {
    game.Tap("Bake");
    game.Tap("Pour");
    EXPECT_TRUE(At("/Glue/Pour")->ActiveSelf());
    game.Step(0.9f);
    EXPECT_TRUE(At("/Oven/Fine")->ActiveSelf());
    game.Step(0.2f);
    EXPECT_FALSE(At("/Oven/Fine")->ActiveSelf());
    EXPECT_TRUE(At("/Oven/Burned")->ActiveSelf());
    EXPECT_TRUE(At("/Glue/Pour")->ActiveSelf());
    game.Step(1);
    EXPECT_FALSE(At("/Glue/Pour")->ActiveSelf());

    WalkTo({4, 0, -2.5f});
    EXPECT_FALSE(At("/Grave")->Get<BoxCollider>()->IsEnabled());
    game.Tap("Dig");
    EXPECT_FALSE(At("/Grave/Mound")->ActiveSelf());
    EXPECT_TRUE(At("/Grave/Key")->ActiveSelf());

    game.Tap("Pause");
    game.StepFrames();
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("Pause");
    game.StepFrames();
    EXPECT_EQ(Time::Scale(), 1);
}

// The match catches at once a second after it is struck and the clothes two seconds later, and the rack goes with
// them; the curtain closes over the seat and hides it two seconds on; walking into the garage doorway plays the
// closing scene, the groaning grave groans once and is gone, and the trail hands over once the cake is eaten.
TEST_F(AmbientRoom, TheYardsMomentsComeInTurn) {
    game.Tap("Light");
    game.Tap("Close");
    game.Step(1.05f);
    EXPECT_TRUE(At("/ClothesRack/MatchFire")->ActiveSelf());
    EXPECT_FALSE(At("/ClothesRack/ClothesFire")->ActiveSelf());
    EXPECT_TRUE(At("/SeatCushion")->ActiveSelf());
    game.Step(1.05f);
    EXPECT_FALSE(At("/SeatCushion")->ActiveSelf());
    game.Step(1);
    EXPECT_TRUE(At("/ClothesRack/ClothesFire")->ActiveSelf());
    EXPECT_FALSE(At("/ClothesRack")->ActiveSelf());

    WalkTo({-6.5f, 0, 3});
    EXPECT_TRUE(At("/ClosingScene")->ActiveSelf());
    WalkTo({-4, 0, -3.5f});
    EXPECT_FALSE(At("/Groan")->ActiveSelf());

    EXPECT_FALSE(At("/SecondSection")->ActiveSelf());
    game.Tap("Eat");
    game.StepFrames(2);
    EXPECT_FALSE(At("/Cake")->ActiveSelf());
    EXPECT_TRUE(At("/SecondSection")->ActiveSelf());
    EXPECT_FALSE(At("/FirstSection")->ActiveSelf());
}

}  // namespace
