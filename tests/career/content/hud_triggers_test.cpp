/*
 * Loads one room with the real HUD and checks how mats, cutscenes, sounds and lessons act on it.
 * Walkers are placed on a mat by position and given frames for the trigger to fire, while other
 * props are set off by activating their objects. Results are read from the HUD's objects, from
 * Constant::InstructionsCount and from the time scale, the last two being global.
 */
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "services/constants/constant.hpp"
#include "tests/support/scene.hpp"

namespace {

// The room under the real HUD, with walkers moved onto its mats.
class HudKitRoom : public testing::Test {
protected:
    void SetUp() override {
        // The game type is set before the load, so that objects starting with the scene already
        // find it.
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Scenes::Load("HudKitRoom");
        StepFrames();
        // The instance is pointed at the room's own hub by hand, and the HUD is then reached
        // through it.
        GameManager::Instance = ComponentOf<GameManager>("/Hub");
        StepFrames();
        hud = GameManager::Instance->mhud;
        hud->instructionManager->SetInstructions({"Sneak in", "Find the pins", "Hide", "Watch"});
        // Leaves InstructionsCount at 3, while the mats below move it to 0 or 2, so a count still
        // at 3 means that no hint has been shown.
        hud->instructionManager->ShowNextInstruction(3);
        StepFrames();
    }

    static void Walk(std::string_view who, std::string_view to) {
        FindObject(who)->transform->SetPosition(FindObject(to)->transform->Position());
        StepFrames(2);
    }
    static void Leave(std::string_view who) {
        FindObject(who)->transform->SetPosition({0, 0, -4});
        StepFrames(2);
    }

    Ref<HUD> hud;
};

TEST_F(HudKitRoom, ThePlayersMatShowsItsHintOnceAndIgnoresRobbers) {
    Walk("Parvo", "/HintMat");
    EXPECT_EQ(Constant::InstructionsCount, 3);
    EXPECT_TRUE(FindObject("/HintMat")->IsActive());
    Walk("Player", "/HintMat");
    EXPECT_EQ(Constant::InstructionsCount, 0);
    EXPECT_FALSE(FindObject("/HintMat")->IsActive());
}

TEST_F(HudKitRoom, TheRobbersMatShowsItsHintFromTheSecondRobberEntryOn) {
    Walk("Parvo", "/RobbersMat");
    Walk("Player", "/RobbersMat");
    // Had the player been counted, this would have been the second entry and the hint would be out
    // already. Only Parvo's counts so far, and Dunsk's makes two.
    EXPECT_EQ(Constant::InstructionsCount, 3);
    Walk("Dunsk", "/RobbersMat");
    EXPECT_EQ(Constant::InstructionsCount, 2);
}

TEST_F(HudKitRoom, ACutsceneHidesTheHudButtonsAndGivesThemBack) {
    ASSERT_TRUE(hud->HUDITems->IsActive());
    const auto cutscene = FindObject("/Cutscene");
    cutscene->SetActive(true);
    EXPECT_FALSE(hud->HUDITems->IsActive());
    cutscene->SetActive(false);
    EXPECT_TRUE(hud->HUDITems->IsActive());
}

TEST_F(HudKitRoom, HushPausesEverySoundAndBringsOnlyTheAmbienceBack) {
    const auto radio = ComponentOf<AudioSource>("/Radio"), ambience = ComponentOf<AudioSource>("/Ambience");
    ASSERT_TRUE(radio->IsPlaying() && ambience->IsPlaying());
    const auto hush = FindObject("/Hush");
    hush->SetActive(true);
    EXPECT_FALSE(radio->IsPlaying() || ambience->IsPlaying());
    hush->SetActive(false);
    EXPECT_TRUE(ambience->IsPlaying());
    EXPECT_FALSE(radio->IsPlaying());
}

TEST_F(HudKitRoom, ASpeakerPlaysItsClipsEachAfterItsDelay) {
    const auto speaker = FindObject("/Speaker");
    const auto source = speaker->Get<AudioSource>();
    speaker->SetActive(true);
    // The samples fall at 0.4, 0.6 and 1.6 s: silence, then the first clip, then the second.
    StepSeconds(0.4f);
    EXPECT_FALSE(source->IsPlaying());
    StepSeconds(0.2f);
    EXPECT_EQ(source->clip, Resources::Load<AudioClip>("Sounds/Chase"));
    StepSeconds(1);
    EXPECT_EQ(source->clip, Resources::Load<AudioClip>("Sounds/SuspenceSFX"));
    EXPECT_TRUE(source->IsPlaying());
}

// While a staged moment holds, the HUD's buttons stay off whatever shows them; the stock button put away stays away
// after it; the level's start brings the HUD's items back; the inventory lesson clears the description box, and the
// tray lesson brings back the instruction line that a lesson put away.
TEST_F(HudKitRoom, StagedMomentsKeepTheButtonsOffAndTheLevelsStartBringsTheHudBack) {
    const auto buttons = hud->ObjectsToOffInCinematics;
    // An ASSERT, because the fourth button is read by index further down.
    ASSERT_GE(buttons.size(), 4u);
    FindObject("/Staging")->SetActive(true);
    hud->OnButtons();
    StepFrames();
    for (const auto& button : buttons)
        if (button) EXPECT_FALSE(button->ActiveSelf()) << button->name;
    FindObject("/Staging")->SetActive(false);
    // The staged moment is over, so the buttons are shown again first; otherwise the stock button
    // could be off for the wrong reason.
    hud->OnButtons();
    FindObject("/NoStock")->SetActive(true);
    StepFrames();
    EXPECT_FALSE(buttons[3]->ActiveSelf()) << "the stock button";
    EXPECT_TRUE(buttons[0]->ActiveSelf());

    hud->HUDITems->SetActive(false);
    FindObject("/LevelStarted")->SetActive(true);
    StepFrames();
    EXPECT_TRUE(hud->HUDITems->ActiveSelf());

    hud->descriptionBox->SetActive(true);
    FindObject("/CleanLesson")->SetActive(true);
    // Sampled at 0.05 s and 0.15 s, since the lesson clears the box after a short delay and not at
    // once.
    StepSeconds(0.05f);
    EXPECT_TRUE(hud->descriptionBox->ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(hud->descriptionBox->ActiveSelf());

    hud->InstructionText->SetActive(false);
    FindObject("/TrayLesson")->SetActive(true);
    StepFrames();
    EXPECT_TRUE(hud->InstructionText->ActiveSelf());
}

// The first robber on the hand mat stops the game and points the hand at the HUD; the second robber does not.
TEST_F(HudKitRoom, TheFirstRobberOnTheHandMatStopsTheGameForTheHand) {
    // Dunsk steps on first and nothing happens, so the mat goes by which robber it is and not by
    // the order of entry.
    Walk("Dunsk", "/HandMat");
    EXPECT_FALSE(hud->handIcon->ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
    Leave("Dunsk");
    Walk("Parvo", "/HandMat");
    EXPECT_TRUE(hud->handIcon->ActiveSelf());
    // The hand is up before the game stops; the time scale is read a frame later.
    StepFrames();
    EXPECT_EQ(Time::Scale(), 0);
    // The time scale outlives the test, and left at 0 it would hold up those that follow.
    Time::SetScale(1);
}

}  // namespace
