#include "career/robbers/lip_sync.hpp"
#include "services/constants/constant.hpp"
#include "tests/support/room.hpp"

namespace {

// The recording studio, played by touch and by walking the player through its porch.
class SoundRoom : public Room {
protected:
    SoundRoom() : Room("SoundRoom") {}
    void TearDown() override { Constant::CurrLevel = 1; }

    Ref<AudioSource> Source(std::string_view path) const { return At(path)->Get<AudioSource>(); }
    void Move(Vec3 place) {
        At("/Player")->transform->SetPosition(place);
        game.Step(0.1f);
    }
};

// The jukebox plays one tune in the odd levels and the other in the even ones.
TEST_F(SoundRoom, TheJukeboxPlaysTheTuneOfTheLevelsParity) {
    for (const int level : {3, 4}) {
        Constant::CurrLevel = level;
        game.Open("SoundRoom");
        const auto jukebox = Source("/Jukebox");
        EXPECT_TRUE(jukebox->IsPlaying()) << level;
        EXPECT_EQ(jukebox->clip, Resources::Load<AudioClip>(level % 2 ? "Sounds/Chase" : "Sounds/SuspenceSFX"))
            << level;
    }
}

// In through the porch the night falls silent, the way out is offered and the porch is done with.
TEST_F(SoundRoom, ThePorchTakesThePlayerOutOfTheNight) {
    EXPECT_TRUE(Source("/Night")->IsPlaying());
    Move({-5, 0, -1.5f});
    EXPECT_FALSE(Source("/Night")->IsPlaying());
    EXPECT_TRUE(At("/WayOut")->ActiveSelf());
    EXPECT_FALSE(At("/Porch")->ActiveSelf());
}

// The scream falls away at 0.8 a second; the radio starts low and comes up at 2 s; the singer starts her own song on
// her cue and sings it again for the encore; the foley table sounds by number; on air, the house's hum is silent until
// the cut.
TEST_F(SoundRoom, TheStudioKeepsItsCues) {
    const auto scream = Source("/Dummy");
    const float pitch = scream->pitch;
    const auto diva = At("/Diva/Voice")->Get<LipSync>();
    EXPECT_NEAR(Source("/Radio")->volume, 0.2f, 1e-4f);
    game.Step(1);
    EXPECT_NEAR(scream->pitch, pitch - 0.8f, 0.02f);
    game.Step(0.4f);
    EXPECT_FALSE(diva->IsSpeaking());
    game.Step(0.2f);
    EXPECT_TRUE(diva->IsSpeaking());
    EXPECT_EQ(diva->Clip(), Resources::Load<AudioClip>("Sounds/Cheer"));
    game.Step(0.5f);
    EXPECT_NEAR(Source("/Radio")->volume, 1, 1e-4f);
    Source("/Diva/Voice")->Stop();
    game.Step(0.8f);
    EXPECT_FALSE(diva->IsSpeaking());
    game.Step(0.2f);
    EXPECT_TRUE(diva->IsSpeaking());

    game.Tap("Honk");
    EXPECT_TRUE(Source("/Foley")->IsPlaying());

    const auto hum = Source("/Hum");
    game.Tap("Record");
    EXPECT_EQ(hum->volume, 0);
    game.Tap("Cut");
    EXPECT_NEAR(hum->volume, 0.8f, 1e-4f);
}

}  // namespace
