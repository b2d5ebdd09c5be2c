/*
 * Plays the gift-box heist in two ways: as whole matches driven by touch from the menu, and as
 * single pieces loaded from small scenes written inline. The match tests open the heist with a
 * Driver, then hand over to Autoplay or to a list of moves, and judge the result by screen text,
 * scene and global state such as Constant and GameManager::Instance. The HeistPieces tests step
 * the scene themselves and call components directly. Analytics, the network switch and the time
 * scale are global too, so a test that changes them affects what runs after it.
 */
#include "career/content/gift_box.hpp"

#include <gtest/gtest.h>

#include "career/level/game_manager.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"
#include "tests/support/scene.hpp"

namespace {

// The heist as a player finds it: from the career menu's heist button, through the search for an opponent.
// A match of the heist under that seed, entered with the fee in hand.
Outcome PlayHeist(Driver& game, std::uint64_t seed, Style style) {
    PreferenceManager::SetCurrentBalance(50);
    // The seed is set before the heist opens, so that draws made during the opening fall under it
    // as well.
    Random::Seed(seed);
    career::OpenHeist(game);
    return Autoplay(game, style, 300).outcome;
}

TEST(Heist, TheGoodPlayerGetsAwayWithTheBoxInMostMatchesAndTheIdleOneNever) {
    Driver game;
    int won = 0;
    // The comparison binds tighter than +=, so each match adds 1 for a win and 0 for any other
    // outcome.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) won += PlayHeist(game, seed, Style::Win) == Outcome::Win;
    EXPECT_GE(won, 7);
    for (std::uint64_t seed = 1; seed <= 2; ++seed)
        EXPECT_NE(PlayHeist(game, seed, Style::Idle), Outcome::Win) << "seed " << seed;
}

// Once the match has started: into the hall by the front door, and on towards wherever the guard is.
List<career::Move> MeetTheGuard() {
    // The tap may miss while the panel is not there yet, so its result is ignored and the move is
    // done only when input is allowed. Instance is tested first because it can still be null at
    // that point.
    const career::Move ready = [](Hands& hands) {
        hands.TryTap("Traps/Panel/Body/Ok");
        return GameManager::Instance && GameManager::Instance->IsInputAllowed;
    };
    const career::Move towardsTheGuard = [](Hands& hands) {
        // The guard's position is read again on each call and a fresh walk is made towards it, so
        // the player follows a guard who moves. A walk built once would head for the place where
        // he first stood.
        const GameManager* hub = GameManager::Instance.Pointer();
        return hub && career::WalkTo(hub->neighbourController[0]->transform->Position(), 0.1f)(hands);
    };
    // The move that waits for input must stay first: ThePlayerBesideTheBoxIsToldToCollectIt takes
    // it alone, as element 0.
    return {ready, career::GoTo({8.6f, 0.3f, 16.2f}), towardsTheGuard};
}

TEST(Heist, IsWonAndLostByTouchWithARematchAndTheWayHome) {
    Driver game;
    // Unlike PlayHeist, this sets no balance beforehand, so ending at 0 also shows that the player
    // began with exactly the fee.
    career::OpenHeist(game);
    EXPECT_EQ(PreferenceManager::currentBalance(), 0) << "the fee of 50 is paid from the first 50 coins";
    ASSERT_EQ(Autoplay(game, Style::Win, 300).outcome, Outcome::Win);
    EXPECT_TRUE(game.Sees("GOT AWAY!"));

    game.TapWhenReady("GotAway/Panel/Rematch/Button");
    ASSERT_TRUE(game.StepUntil([&] { return game.Sees("GIFT-BOX HEIST"); }));
    // The flag is a global that outlives the won match, so the rematch has to clear it.
    EXPECT_FALSE(Constant::IsGiftBoxAlreadyCollected) << "a new match, with the box back in its place";
    // Whether the moves run to their end does not matter, as being caught may cut them short; the
    // next line checks for the lost match instead.
    std::ignore = career::PlayMoves(game, MeetTheGuard(), 120);
    ASSERT_TRUE(game.StepUntil([] { return career::AtLevelFail(); }, 5));
    EXPECT_TRUE(game.Sees("CAUGHT!"));

    game.TapWhenReady("Caught/Panel/Home");
    EXPECT_TRUE(game.StepUntilScene("Menu"));
}

// The line keeps the objective while the box waits on its table, and asks for the box once the player is beside it.
TEST(Heist, ThePlayerBesideTheBoxIsToldToCollectIt) {
    Driver game;
    career::OpenHeist(game);
    // The label is looked up anew at each call rather than kept, so each check reads the object
    // that is in the scene at that moment.
    const auto line = [] { return FindObject("InstructionLine")->transform->FindChild("Label")->object->Get<Text>(); };
    const career::Move ready = MeetTheGuard()[0];
    // The extra wait after input opens gives the box's placing time to write to the line, if it
    // were going to.
    ASSERT_TRUE(career::PlayMoves(game, {ready, career::Wait(1)}, 30));
    EXPECT_NE(line()->text, "Collect the GiftBox.") << "placing the box on its table wrote nothing";
    ASSERT_TRUE(career::PlayMoves(game, {career::GoBeside("/Layout/GiftBox")}, 60));
    EXPECT_EQ(line()->text, "Collect the GiftBox.");
}

TEST(Heist, PausingStopsTheMatchAndLeavingGoesToTheMenu) {
    Driver game;
    career::OpenHeist(game);
    List<std::string> events;
    // Set after the heist has opened, so the list holds only what is sent from here on.
    outside::surroundings.onAnalytics = [&](const std::string& event) { events.Add(event); };
    game.TapWhenReady("Traps/Panel/Body/Ok");
    ASSERT_TRUE(game.StepUntil([] { return GameManager::Instance && GameManager::Instance->IsInputAllowed; }));
    game.TapWhenReady("PauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    game.TapWhenReady("PauseScreen/Panel/Body/Resume");
    EXPECT_EQ(Time::Scale(), 1);
    // The Home button sits on the pause screen, so the resumed match has to be paused a second
    // time to leave it.
    game.Tap("PauseButton");
    game.TapWhenReady("PauseScreen/Panel/Body/ButtonRow/Home");
    EXPECT_TRUE(game.StepUntilScene("Menu"));
    outside::surroundings.onAnalytics = nullptr;
    const auto said = [&](std::string_view name) {
        // A name counts as said when it occurs anywhere in an event, so text before or after it
        // does not matter.
        return std::ranges::any_of(events,
                                   [&](const std::string& event) { return event.find(name) != std::string::npos; });
    };
    EXPECT_TRUE(said("Multiplayer:Pause:Show"));
    EXPECT_TRUE(said("Multiplayer:Pause:Resume"));
}

// A plate chosen in the briefing, stepped on in the hall: the alarm shows over it, the guard comes running, and the
// plate can only go off again two seconds later.
TEST(Heist, AChosenPlateCallsTheGuardAndGoesOffAgainOnlyTwoSecondsLater) {
    Driver game;
    career::OpenHeist(game);
    game.TapWhenReady("Plates/Plate1");
    game.Tap("Traps/Panel/Body/Ok");
    ASSERT_TRUE(game.StepUntil([] { return GameManager::Instance->IsInputAllowed; }));
    const Ref<GameObject> plate = game.ObjectAt("/Layout/Traps/Hall");
    ASSERT_TRUE(plate->IsActive());
    EXPECT_FALSE(game.ObjectAt("/Layout/Traps/Kitchen")->IsActive()) << "only the chosen plates are laid";
    const auto marker = plate->transform->FindChild("Radar")->object->Get<SpriteRenderer>();
    const auto trigger = plate->Get<Collider>();
    // The marker is tested before the walk, so once the alarm shows the move is done and the
    // player is steered no further. The lambda is mutable because the captured walk would
    // otherwise be const.
    const career::Move onToThePlate = [walk = career::GoTo(plate->transform->Position(), 0.3f),
                                       marker](Hands& hands) mutable { return marker->IsEnabled() || walk(hands); };
    ASSERT_TRUE(career::PlayMoves(game, {onToThePlate}, 30));
    ASSERT_TRUE(marker->IsEnabled());
    // Taken as soon as the marker is seen, since the two seconds below are measured from this
    // moment.
    const double sprung = game.Elapsed();
    // The plate is kept from going off again by its collider being off while the alarm shows.
    EXPECT_FALSE(trigger->IsEnabled());
    game.StepFrames(2);
    EXPECT_TRUE(GameManager::Instance->neighbourController[0]->isAlert);
    // The player has to be off the plate before its collider returns; still standing there, they
    // could spring it again and the marker would not be seen to go out.
    ASSERT_TRUE(career::PlayMoves(game, {career::WalkTo({8.6f, 0.3f, 14.6f}, 0.3f)}, 5)) << "off the plate";
    ASSERT_TRUE(game.StepUntil([&] { return trigger->IsEnabled(); }, 3));
    EXPECT_NEAR(game.Elapsed() - sprung, 2, 0.1);
    EXPECT_FALSE(marker->IsEnabled());
}

// The layout's pieces on their own, in small scenes.
class HeistPieces : public testing::Test {
protected:
    void SetUp() override {
        outside::surroundings.onAnalytics = [this](const std::string& event) { events.Add(event); };
    }
    // Runs even when a test stops at a failed ASSERT, so the handler, which points into this
    // fixture, and a network left off do not reach the next test.
    void TearDown() override {
        outside::surroundings.onAnalytics = nullptr;
        outside::surroundings.networkOn = true;
    }
    List<std::string> events;
};

TEST_F(HeistPieces, TheSpotIsDrawnTenTimesInThirtyNineOrNineForTheLastAndEachBoxGoesToItsOwnGroup) {
    LoadTestScene(R"(
- name: Layout
  LevelDataMultiplayer: {relocatePositions: [./A, ./B], mCollectable: [./BoxA, ./BoxB], Objective: [Take it]}
  children:
    - {name: A, children: [{at: [0, 0, 0]}, {at: [1, 0, 0]}, {at: [2, 0, 0]}, {at: [3, 0, 0]}]}
    - {name: B, children: [{at: [0, 0, 5]}, {at: [1, 0, 5]}, {at: [2, 0, 5]}, {at: [3, 0, 5]}]}
    - {name: BoxA}
    - {name: BoxB}
)");
    LevelDataMultiplayer& layout = *ComponentOf<LevelDataMultiplayer>("Layout");
    // One draw serves both boxes: the spot is the child's index within a group, and also its x.
    // For spot 2, BoxA goes to (2, 0, 0) in group A and BoxB to (2, 0, 5) in group B.
    std::array<int, 4> count{};
    // A multiple of 39 makes the expected counts whole: 39,000 * 10 / 39 = 10,000 for spots 0 to
    // 2, and 39,000 * 9 / 39 = 9,000 for spot 3. The tolerance is 390.
    constexpr int kMatches = 39'000;
    for (int match = 0; match < kMatches; ++match) {
        // Emptied for each match, so that the count of two below covers this match alone.
        events.clear();
        EXPECT_EQ(layout.SpawnLevel(), "Take it");
        const int spot = Constant::GiftBoxLocationIndex[0];
        ++count[spot];
        EXPECT_EQ(FindObject("BoxA")->transform->Position(), Vec3(spot, 0, 0));
        EXPECT_EQ(FindObject("BoxB")->transform->Position(), Vec3(spot, 0, 5));
        // An ASSERT, because the next lines index both events and must not run on a shorter list.
        ASSERT_EQ(events.Count(), 2);
        EXPECT_TRUE(events[0].find(fmt::format("Multiplayer:1_GiftboxPlaced:{}", spot)) != std::string::npos);
        EXPECT_TRUE(events[1].find(fmt::format("Multiplayer:2_GiftboxPlaced:{}", spot)) != std::string::npos);
    }
    for (int spot = 0; spot < 4; ++spot)
        EXPECT_NEAR(count[spot], kMatches * (spot < 3 ? 10 : 9) / 39, kMatches / 100) << "spot " << spot;
}

TEST_F(HeistPieces, AGiftRoomsDoorwayChangesTheInstructionOnce) {
    LoadTestScene(R"(
- {name: Line, Text: {text: ""}}
- {name: Doorway, BoxCollider: {size: [2, 2, 2], trigger: true}, RoomEnterCheck: {AssistantText: /Line}}
- {name: Eye, tag: PlayerCam, at: [0, 0, 5], SphereCollider: {radius: 0.2, trigger: true}}
)");
    const Ref<GameObject> eye = FindObject("Eye");
    const auto line = ComponentOf<Text>("Line");
    // The doorway reaches 1 unit from the origin, so the eye is well outside at z = 5. The frames
    // after each move let the trigger notice the entry and the exit.
    const auto visit = [&] {
        eye->transform->SetPosition({0, 0, 0});
        StepFrames(3);
        eye->transform->SetPosition({0, 0, 5});
        StepFrames(3);
    };
    visit();
    EXPECT_EQ(line->text, "Collect the GiftBox.");
    // A different text is put in by hand, since a second write of the same instruction could not
    // be told from none.
    line->text = "elsewhere";
    visit();
    EXPECT_EQ(line->text, "elsewhere") << "the second visit changed nothing";
    EXPECT_FALSE(ComponentOf<BoxCollider>("Doorway")->IsEnabled());
}

TEST_F(HeistPieces, TheCallToGetOutBlinksASecondOnAndASecondOffAndStartsAnewWhenSwitchedBackOn) {
    LoadTestScene("- {name: Caution, Image: {}, EscapeCaution: {}}");
    const auto image = ComponentOf<Image>("Caution");
    Component* caution = FindObject("Caution")->Components().back().get();  // the caution, after its image
    // The steps add up, so the samples fall at 0.5, 1.5, 2.5 and 3.5 s, each half a second away
    // from a switch.
    const auto shownAt = [&](float seconds) {
        StepSeconds(seconds);
        return image->IsEnabled();
    };
    EXPECT_TRUE(shownAt(0.5f));
    EXPECT_FALSE(shownAt(1));
    EXPECT_TRUE(shownAt(1));
    EXPECT_FALSE(shownAt(1));
    // Switched off while the image is hidden, so seeing it next shows that switching off brings it
    // back.
    caution->SetEnabled(false);
    EXPECT_TRUE(shownAt(1.5f)) << "off, it stops blinking and stays shown";
    EXPECT_TRUE(shownAt(1));
    caution->SetEnabled(true);
    EXPECT_TRUE(shownAt(0.5f)) << "on again, it starts with its image shown";
    EXPECT_FALSE(shownAt(1));
}

TEST_F(HeistPieces, ASeatedBodyStaysSeatedUntilItWalks) {
    LoadTestScene(
        "- {name: Body, Animator: {controller: {states: {Idle: {}, Walk: {during: State == 1}}}}, AnimController: {}}");
    AnimController& body = *ComponentOf<AnimController>("Body");
    body.setAnim(AnimController::AnimState::SIT);
    body.setAnim(AnimController::AnimState::IDLE);
    EXPECT_EQ(body.currAnim, AnimController::AnimState::SIT);
    body.setAnim(AnimController::AnimState::WALK);
    EXPECT_EQ(body.currAnim, AnimController::AnimState::WALK);
    // The refused IDLE left no trace: the previous state is still SIT.
    EXPECT_EQ(body.prevAnim, AnimController::AnimState::SIT);
    EXPECT_EQ(body.mAnimator->GetFloat("State"), 1);
}

TEST_F(HeistPieces, NoMorePlatesThanTheMostAreChosenAndReadyEndsTheChoice) {
    LoadTestScene(R"(
- name: Traps
  TrapSelect: {maxTrap: 2}
  children:
    - {name: P0, ToggleButton: {id: 0, mTrapSelect: /Traps, enableState: ./On}, children: [{name: "On", active: false}]}
    - {name: P1, ToggleButton: {id: 1, mTrapSelect: /Traps, enableState: ./On}, children: [{name: "On", active: false}]}
    - {name: P2, ToggleButton: {id: 2, mTrapSelect: /Traps, enableState: ./On}, children: [{name: "On", active: false}]}
)");
    StepFrames();
    TrapSelect& choice = *ComponentOf<TrapSelect>("Traps");
    for (const char* plate : {"P0", "P1", "P2"}) ComponentOf<ToggleButton>(plate)->onTap();
    // The third tap is refused outright: the counter stays at 2, the plate's flag stays false and
    // its On mark stays hidden.
    EXPECT_EQ(choice.counter, 2);
    EXPECT_TRUE(choice.mtraps[0] && choice.mtraps[1] && !choice.mtraps[2]);
    EXPECT_FALSE(ComponentOf<ToggleButton>("P2")->enableState->IsActive());
    ComponentOf<ToggleButton>("P0")->onTap();  // one off makes room for another
    ComponentOf<ToggleButton>("P2")->onTap();
    EXPECT_TRUE(!choice.mtraps[0] && choice.mtraps[2]);

    // Waiting alone does not close the choice; it goes within 2.1 s of the button being pressed.
    StepSeconds(3);
    ASSERT_TRUE(choice.object->IsActive());
    choice.OKBtnPressed();
    StepSeconds(2.1f);
    EXPECT_FALSE(choice.object->IsActive());
}

TEST_F(HeistPieces, TheRematchRunsOutAndTheConnectionCountsAsLostOnlyAfterTwoFailedRequests) {
    LoadTestScene(R"(
- name: Screens
  children:
    - name: End
      active: false
      LevelCompleteFailMultiplayer: {Filler: ./Fill, RematchBtn: ./Rematch, disabledFormRematchBtn: ./Expired, disableTimer: 4, ErrorPanel: ./Error, connectivityAddress: "http://example.test/"}
      children: [{name: Fill}, {name: Rematch}, {name: Expired}, {name: Error, active: false}]
)");
    LevelCompleteFailMultiplayer& end =
        *FindObject("Screens")->transform->FindChild("End")->Get<LevelCompleteFailMultiplayer>();
    // Activating the screen starts the offer: the filler shrinks from an x scale of 3.1 to 0 over
    // the 4 s of disableTimer, and then the expired button takes over.
    end.object->SetActive(true);
    EXPECT_EQ(end.Filler->LocalScale(), Vec3(3.1f, 1, 1));
    EXPECT_FALSE(end.disabledFormRematchBtn->IsActive());
    StepSeconds(4.1f);
    EXPECT_NEAR(end.Filler->LocalScale().x, 0, 1e-3f);
    EXPECT_TRUE(end.disabledFormRematchBtn->IsActive()) << "the offer has run out";

    // The first request fails, the second goes through.
    outside::surroundings.networkOn = false;
    end.InternetConnectionDoubleCheck();
    // One frame is enough for the first request to fail; the network must be back before the
    // second is made.
    StepFrames();
    outside::surroundings.networkOn = true;
    StepFrames(3);
    EXPECT_TRUE(end.isInternetAvailable);
    EXPECT_FALSE(end.ErrorPanel->IsActive());

    outside::surroundings.networkOn = false;
    end.InternetConnectionDoubleCheck();
    // With the network off throughout, these frames cover both requests, and only then do the flag
    // and the panel change.
    StepFrames(4);
    EXPECT_FALSE(end.isInternetAvailable);
    EXPECT_TRUE(end.ErrorPanel->IsActive());
    EXPECT_EQ(end.errorMessage(), "Internet Not Available");
}

}  // namespace
