/*
 * Checks what the level's HUD shows, counts and stores during play, from the outcome and the
 * instruction line to pausing, keys and the coin and star offers. Calls and key presses go in
 * through the HUD and its screens; results are read from active objects, labels, Constant,
 * preferences and the time scale. Each scene has a hub whose GameManager names the HUD, and the
 * HUD's instance is taken only once the scene has run a frame. Several waits are placed just
 * before and just after a delay, so a changed delay fails the test.
 */
#include "career/level/hud/hud.hpp"
#include "career/content/level_fail_case_manager.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/hud/level_screens.hpp"
#include "career/level/level_end_screens.hpp"
#include "engine/input/feed.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/support/scene.hpp"

namespace {

// The level's HUD with a hub that knows it, in the single game.
class CareerHud : public testing::Test {
protected:
    // The outcome flags and the fail count are static, so a level lost in one test would otherwise
    // make the next one ignore its own outcome.
    void SetUp() override {
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::currentEpisode = 2;
        Constant::CurrLevel = 3;
        Constant::LevelFailCount = 0;
        Constant::IsLevelComplete = Constant::IsLevelFail = false;
        LoadTestScene(R"(
- {name: Hub, GameManager: {mhud: /HUD, levelFail: /Hub}, LevelFailCaseManager: {}}
- use: CareerHud/Hud
)");
        StepFrames();
        if (!GameManager::Instance) GameManager::Instance = ComponentOf<GameManager>("Hub");
        hud = HUD::Instance;
        line = InstructionsManager::instance;
    }

    // Looks by bare name at any depth below the HUD, hidden objects included. The name has to
    // exist, since the result is used without a check.
    bool Shown(std::string_view name) const {
        return FindObject("/HUD")->transform->FindDescendant(name)->object->IsActive();
    }

    Ref<HUD> hud;
    Ref<InstructionsManager> line;
};

TEST_F(CareerHud, TheFirstOutcomeEndsTheLevel) {
    // Only this call may count. The next one has no delay, so had it got through, the cover would
    // be up early; instead it is down at 7.9 seconds and up at 8.1, either side of the 8 given
    // here.
    hud->LevelFailed(8, LevelFailCase::PrankDetected);
    hud->LevelFailed(0, LevelFailCase::PrankFailed);
    hud->ShowLevelWin();
    EXPECT_EQ(Constant::LevelFailCount, 1);
    EXPECT_TRUE(Constant::IsLevelFail);
    EXPECT_FALSE(Constant::IsLevelComplete);
    EXPECT_EQ(GameManager::Instance->levelFail->levelFailCase, LevelFailCase::PrankDetected);
    EXPECT_FALSE(Shown("HUDItems"));
    StepSeconds(7.9f);
    EXPECT_FALSE(Shown("WaitingCover")) << "the level is seen for the fail's delay";
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown("WaitingCover"));
}

TEST_F(CareerHud, AFailAfterAWinIsIgnored) {
    hud->ShowLevelWin();
    hud->LevelFailed(0, LevelFailCase::PrankFailed);
    EXPECT_TRUE(Constant::IsLevelComplete);
    EXPECT_FALSE(Constant::IsLevelFail);
    EXPECT_EQ(Constant::LevelFailCount, 0);
}

TEST_F(CareerHud, ShowingElementsBringsBackOnlyWhatTheListNames) {
    using enum HUDElementsID;
    struct Case {
        List<HUDElementsID> elements;
        List<std::string> shown, hidden;
    };
    // The cases run on one HUD in this order, so each also shows that the elements of the one
    // before are put away. The star chip answers to STORE_BUTTON and not to STARPANEL, and
    // ALL_ELEMENTS leaves the crouch button hidden.
    const List<Case> cases{
        {{ALL_ELEMENTS},
         {"InteractButton", "DropButton", "JumpButton", "Stick", "LookPad", "PauseButton", "EnergyPanel", "StarChip"},
         {"CrouchButton"}},
        {{STARPANEL}, {}, {"StarChip", "InteractButton", "Stick", "CrouchButton"}},
        {{STORE_BUTTON}, {"StarChip"}, {"InteractButton", "JumpButton"}},
        {{JOYSTICK, JUMP_BTN}, {"Stick", "JumpButton"}, {"DropButton", "LookPad"}},
    };
    for (const Case& test : cases) {
        hud->ShowUIElements(test.elements);
        for (const auto& name : test.shown) EXPECT_TRUE(Shown(name)) << name;
        for (const auto& name : test.hidden) EXPECT_FALSE(Shown(name)) << name;
        EXPECT_EQ(hud->hudMode, test.elements.front());
    }
    // An empty list has no front to take the mode from: the mode is JOYSTICK, yet the stick itself
    // stays hidden.
    hud->ShowUIElements({});
    EXPECT_EQ(hud->hudMode, JOYSTICK);
    EXPECT_FALSE(Shown("Stick"));
}

TEST_F(CareerHud, ANewLevelsLineStartsFromItsOwnFirstInstruction) {
    Constant::InstructionsCount = 5;  // where the last level's line stopped
    Constant::previousInstructionIndex = 4;
    line->SetInstructions({"Find the pins", "Put them on his chair"});
    line->ShowCurrentInstruction();
    EXPECT_EQ(line->instructionsText->text, "Find the pins");

    line->ShowNextInstruction(1);
    StepSeconds(1.2f);
    EXPECT_EQ(line->instructionsText->text, "Put them on his chair");
    EXPECT_EQ(Constant::previousInstructionIndex, 0);

    // The list has indexes 0 and 1, so 7 and -1 are both turned down and leave count and text on
    // index 1.
    line->ShowNextInstruction(7);
    line->ShowNextInstruction(-1);
    StepSeconds(1.2f);
    EXPECT_EQ(Constant::InstructionsCount, 1);
    EXPECT_EQ(line->instructionsText->text, "Put them on his chair");
}

// An instruction revealed while a cinematic has the controls away is there when they come back.
TEST_F(CareerHud, AnInstructionRevealedDuringACinematicIsShownAfterIt) {
    line->SetInstructions({"Take the polish", "Smear it on the telescope"});
    line->ShowNextInstruction(0);
    StepSeconds(1.2f);
    hud->OffButtons();
    line->ShowNextInstruction(1);
    StepSeconds(1.2f);
    hud->OnButtons();
    StepSeconds(1.2f);
    EXPECT_EQ(line->instructionsText->text, "Smear it on the telescope");
}

TEST_F(CareerHud, AHeldInstructionComesOutOnlyOnceAllItsPrerequisitesAre) {
    line->SetInstructions({"zero", "one", "two", "three"});
    auto queue = FindObject("/Hub")->Add<ContextsQueue>();
    // Instruction 3 is held until both 1 and 2 are out. Asked for first, it is queued and the line
    // stays on "zero"; 1 shows "one"; 2 completes the pair, and within the same 1.2 seconds the
    // line has gone on to "three", which leaves the queue.
    queue->contextEntities = {{.ContextIndex = 3, .backLogDependencyHints = {1, 2}}};
    const auto lineAfter = [&](int index) {
        queue->RevealInstruction(index);
        StepSeconds(1.2f);
        return line->instructionsText->text;
    };
    line->ShowNextInstruction(0);
    EXPECT_EQ(lineAfter(3), "zero");  // held back
    EXPECT_EQ(lineAfter(1), "one");   // two is still missing
    EXPECT_EQ(lineAfter(2), "three");
    EXPECT_TRUE(queue->CheckIsInstructionRevealed(3));
    EXPECT_FALSE(queue->queuedInstructions.Contains(3));
}

TEST_F(CareerHud, WithoutTheSecondRobberItsViewAndTheSwitchStayHidden) {
    // SetUp chose episode 2, so the episode is changed here to one where HideDunsk holds, and the
    // ASSERT makes sure of it before the views are toggled.
    Constant::currentEpisode = 1;
    ASSERT_TRUE(Constant::HideDunsk());
    for (int press = 0; press < 2; ++press) {
        hud->ToggleCam();
        EXPECT_FALSE(Shown("DunskView"));
        EXPECT_FALSE(Shown("SwitchCamButton"));
        EXPECT_TRUE(Shown("CamToggle"));  // or the views could not be brought back
    }
    EXPECT_TRUE(hud->isSecondaryCamActive);
    EXPECT_TRUE(Shown("ParvoView"));
}

TEST_F(CareerHud, ThePauseScreenStopsTheLevelUntilResume) {
    hud->OnPausePressed();
    StepFrames();
    auto pause = hud->PauseScreen;
    ASSERT_TRUE(pause->IsActive());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Shown("HUDItems"));
    EXPECT_EQ(pause->_sensitivitySlider->min, 50);
    EXPECT_EQ(pause->_sensitivitySlider->max, 550);
    pause->OnResumePressed();
    StepFrames();
    EXPECT_FALSE(pause->IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shown("HUDItems"));
}

TEST_F(CareerHud, APausePutsTheStockPanelAway) {
    GameManager::Instance->stockInventory = ComponentOf<GameplayStockInventory>("/HUD/StockPanel");
    hud->OpenGamePlayStore();
    StepFrames();
    ASSERT_TRUE(Shown("StockPanel"));
    hud->OnPausePressed();
    StepFrames();
    EXPECT_FALSE(Shown("StockPanel"));
    EXPECT_TRUE(hud->PauseScreen->IsActive());
}

TEST_F(CareerHud, KeysPressTheButtonsOfTheirActions) {
    // Holding a key over two frames must still count as one press of E. Space is pressed by hand
    // instead, because IsJump has to be seen both while the key is down and after it is let go.
    const auto press = [](Key key) {
        input::KeyDown(key);
        StepFrames(2);
        input::KeyUp(key);
        StepFrames(2);
    };
    input::KeyDown(Key::Space);
    StepFrames(2);
    EXPECT_TRUE(HUD::IsJump);
    input::KeyUp(Key::Space);
    StepFrames(2);
    EXPECT_FALSE(HUD::IsJump);

    int interactions = 0;
    hud->buttonEvent.Add(hud.Pointer(), [&] { ++interactions; });
    press(Key::E);
    EXPECT_EQ(interactions, 1);

    press(Key::Escape);
    EXPECT_TRUE(hud->PauseScreen->IsActive());
    EXPECT_EQ(Time::Scale(), 0);
    // Escape works both ways, and it has to be heard while the time scale is 0 or the key could
    // not end the pause.
    press(Key::Escape);
    EXPECT_FALSE(hud->PauseScreen->IsActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CareerHud, TheEscapeScreenRunsOutAfterAboutFiveSeconds) {
    auto lock = GameObject::Create("LockIn");
    lock->SetActive(false);
    GameManager::Instance->RobbersLockPlayerCinematic = lock;
    hud->ShowRevivePopup();
    auto escape = hud->reviveScreen;
    ASSERT_TRUE(escape);
    // The lock-in object starts inactive, so its switching on marks the end: 4.8 seconds is still
    // inside the five, and 4.8 + 0.5 = 5.3 is past them.
    StepSeconds(4.8f);
    EXPECT_TRUE(escape->IsActive());
    EXPECT_FALSE(lock->ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(escape->IsActive());
    EXPECT_TRUE(lock->ActiveSelf());
}

}  // namespace

namespace {

// The HUD's coin and star offers, with the adverts of the local service.
class HudRewards : public testing::Test {
protected:
    void SetUp() override {
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::IsLevelComplete = Constant::IsLevelFail = false;
        outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
        LoadTestScene(R"(
- use: Services/Toast
- use: Services/Adverts
- {name: Hub, GameManager: {mhud: /HUD, levelFail: /Hub}, LevelFailCaseManager: {}}
- {name: Won, LevelComplete: {rewardTxt: /Won/Reward}, children: [{name: Reward, Text: {text: "0"}}]}
- use: CareerHud/Hud
  HUD: {LevelWinScreen: /Won}
)");
        StepFrames();
        if (!GameManager::Instance) GameManager::Instance = ComponentOf<GameManager>("Hub");
        hud = HUD::Instance;
        StepSeconds(6);  // an advert loads
    }

    Ref<HUD> hud;
};

TEST_F(HudRewards, ACoinRefillIsRefusedBelowItsPriceAndCostsExactlyItOtherwise) {
    List<std::string> spent;
    outside::surroundings.onAnalytics = [&](const std::string& event) {
        if (event.find("Sink:Coins:EnergyRefill") != std::string::npos) spent.Add(event);
    };
    // The price is 100: 99 and 0 are refused with the balance untouched, 100 leaves 0 and 250
    // leaves 150. An unchanged balance therefore marks a refusal, which must report no spending.
    for (const auto& [balance, after] : {std::pair{99, 99}, {0, 0}, {100, 0}, {250, 150}}) {
        PreferenceManager::SetCurrentBalance(balance);
        hud->ShowEnergyRefillOnCoinsPanel(true);
        EXPECT_EQ(Time::Scale(), 0);
        spent.clear();
        hud->OnSpendCoinsToRefillEnergy();
        EXPECT_EQ(PreferenceManager::GetCurrentBalance(), after) << "from " << balance;
        EXPECT_EQ(spent.Count(), balance == after ? 0 : 1) << "the coins spent are reported, from " << balance;
        // Refused, the offer stays open with the game stopped; taken, it closes.
        EXPECT_EQ(hud->energyRefillPanelOnCoins->ActiveSelf(), balance < HUD::kEnergyRefillPrice);
        // Pressed after a purchase as well, when the panel has already closed; either way time
        // must run again before the next round stops it.
        hud->OnCoinsEnergyRefillNoPressed();
        EXPECT_EQ(Time::Scale(), 1);
    }
    // The callback refers to the local list spent, so it has to go before the test returns.
    outside::surroundings.onAnalytics = nullptr;
}

TEST_F(HudRewards, AnAdvertPaysTheFiftyCoinsTheScreenNamesAndAStar) {
    PreferenceManager::SetCurrentBalance(10);
    hud->ShowRewardedVideoEvent();
    StepSeconds(5);
    EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 60);
    EXPECT_EQ(FindObject("/Won/Reward")->Get<Text>()->text, "50");
    EXPECT_EQ(FindObject("/HUD/HUDItems/CoinChip/Label")->Get<Text>()->text, "60");

    // The fixture does not reset the stars, so the check is for one more than whatever was stored.
    const int stars = PreferenceManager::CurrentStarsBalance.Get();
    hud->GetFreeStars();
    StepSeconds(5);
    EXPECT_EQ(PreferenceManager::CurrentStarsBalance.Get(), stars + 1);
    EXPECT_EQ(FindObject("/HUD/HUDItems/StarChip/Label")->Get<Text>()->text, std::to_string(stars + 1));

    // With no advert to be had, the panel says so and nothing is paid.
    outside::surroundings.adverts = outside::AdvertBehaviour::None;
    hud->ShowRewardedPanel();
    StepFrames();
    hud->HideRewardedPanel();
    hud->GameOverReward();
    // Eight seconds is longer than the five that were enough for a paid advert, so a late payment
    // would show as more than 60.
    StepSeconds(8);
    EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 60);
}

}  // namespace

namespace {

TEST_F(CareerHud, TheDropButtonWaitsForSomethingInTheHands) {
    // All elements are shown first to put the button on the screen: being visible and being usable
    // are separate, and Toggle_DropBtn changes the second.
    hud->ShowUIElements({HUDElementsID::ALL_ELEMENTS});
    StepFrames();
    ASSERT_TRUE(Shown("DropButton"));
    EXPECT_FALSE(hud->dropItemBtn->interactable) << "the hands are empty as a level starts";
    hud->Toggle_DropBtn(true);
    EXPECT_TRUE(hud->dropItemBtn->interactable);
}

}  // namespace
