#include <gtest/gtest.h>

#include "career/level/game_manager.hpp"
#include "career/robbers/sight.hpp"
#include "engine/audio/device.hpp"
#include "services/constants/constant.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"
#include "tests/support/listening.hpp"

namespace {

// With these sources muted, what else is heard in the music group, once the mute has had a moment to be heard.
float PeakBeneath(Driver& game, const List<Ref<AudioSource>>& muted) {
    for (const auto& source : muted) source->mute = true;
    MusicPeak(game, 0.8f);
    const float beneath = MusicPeak(game, 1.5f);
    for (const auto& source : muted) source->mute = false;
    return beneath;
}

// Everything that the scene itself plays: what is left is what the scenes before left behind.
List<Ref<AudioSource>> TheScenesOwn() {
    List<Ref<AudioSource>> own;
    for (const auto& source : FindAll<AudioSource>(Inactive::Include))
        if (!source->object->IsKept()) own.Add(source);
    return own;
}

// From the party's menu into the career's: the party's tune ends and the career's menu plays its own, alone.
TEST(CareerMusic, TheCareerMenuEndsThePartysTuneAndPlaysItsOwn) {
    career::MarkFirstRunDone();
    Driver game;
    OpenMenu(game);
    audio::OpenLoopback();
    EXPECT_GT(MusicPeak(game, 1), 0.02f) << "the party's menu has its tune";
    game.TapWhenReady("CareerButton");
    ASSERT_TRUE(game.StepUntilScene("Menu"));

    EXPECT_EQ(FindObject("/Menu/Music")->Get<AudioSource>()->clip,
              Resources::Load<AudioClip>("Sounds/CareerMenuTheme"));
    game.Step(1);
    EXPECT_GT(MusicPeak(game, 1), 0.02f);
    EXPECT_LT(PeakBeneath(game, TheScenesOwn()), 1e-4f) << "the party's tune is over";
}

// A level plays the tune of its number's parity, alone.
void OpenLevelAndHearItsTune(Driver& game, int level) {
    career::OpenLevel(game, 1, level);
    audio::OpenLoopback();
    const auto music = FindObject("/Music")->Get<AudioSource>();
    EXPECT_EQ(music->clip, Resources::Load<AudioClip>(level % 2 ? "Sounds/CareerLevelOdd" : "Sounds/CareerLevelEven"));
    EXPECT_GT(MusicPeak(game, 1), 0.02f) << level;
    EXPECT_LT(PeakBeneath(game, {music}), 1e-4f) << "nothing plays beneath the level's tune";
}

// The player begins on the lawn, in the yard's catch zone, where the night outside is heard.
TEST(CareerMusic, AnEvenLevelPlaysTheEvenTuneAndTheYardItsNight) {
    Driver game;
    OpenLevelAndHearItsTune(game, 2);
    const auto outdoors = GameManager::Instance->exteriorSound;
    ASSERT_TRUE(outdoors && outdoors->IsActive());
    EXPECT_TRUE(outdoors->Get<AudioSource>()->IsPlaying());
    EXPECT_EQ(outdoors->Get<AudioSource>()->clip, Resources::Load<AudioClip>("Sounds/Outdoors"));
}

// A chase's tune stands in for the level's and loops, and the level's comes back when the chase is over.
TEST(CareerMusic, AnOddLevelPlaysTheOddTuneAndAChaseStandsInForIt) {
    Driver game;
    OpenLevelAndHearItsTune(game, 1);
    const auto parvo = FindWithTag(Constant::TAG::ENEMY)->Get<AlertComponent>();
    parvo->PlayChaseSound();
    const auto chase = parvo->chaseSound;
    EXPECT_LT(PeakBeneath(game, {chase}), 1e-4f) << "the level's tune waits beneath the chase's";
    game.Step(chase->clip->Length());
    EXPECT_TRUE(chase->IsPlaying()) << "the chase's tune goes round while the chase lasts";

    parvo->StopLookingForTarget();
    EXPECT_GT(MusicPeak(game, 1.5f), 0.02f) << "and the level's comes back";
    EXPECT_TRUE(FindObject("/Music")->Get<AudioSource>()->IsPlaying());
}

}  // namespace
