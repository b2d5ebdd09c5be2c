/*
 * Drives the power-up boxes, their rewarded adverts and the features they grant through a running
 * game, and checks that whatever an offer or feature takes away (time, player control, the
 * robbers' movement, the HUD) comes back. The usual path is to open a level, open a box by a
 * direct call or by walking up to it, tap its advert button, tap the feature's button on the HUD,
 * and step the game past the feature's end. The switches in Constant, the stored tutorial flag and
 * outside::surroundings are global and outlive a test, so setup sets what it relies on and changed
 * switches are put back afterwards. Smaller tests cover the box's light, the launch velocity and
 * the desk shooter without the shared fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/boosters.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/outside/local.hpp"
#include "engine/platform/screen.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/career/core/room.hpp"
#include "tests/players/career.hpp"

namespace {

// A null reference counts as not shown. EXPECT_TRUE(Shown(x)) therefore also proves that x exists,
// while EXPECT_FALSE(Shown(x)) passes for a missing object as well as for an inactive one.
bool Shown(const Ref<GameObject>& object) { return object && object->IsActive(); }

// Tests call Open, or repeat its steps themselves, before they touch GameManager or the offer
// manager. The members are destroyed in reverse order, so events is gone before game shuts down.
class PowerUps : public ::testing::Test {
protected:
    Driver game;
    // Holds only the analytics events whose text contains "Powerups", in the order they were sent.
    List<std::string> events;
    // Null until Open has found the glue box, so OpenGlueBox depends on Open having run.
    Ref<SurpriseOfferCollider> glue;

    void SetUp() override {
        outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
        outside::surroundings.onAnalytics = [this](const std::string& event) {
            if (event.find("Powerups") != std::string::npos) events.Add(event);
        };
    }
    void TearDown() override {
        // Open raises this delay to 1000 and some tests set their own; being global, it would
        // carry over into the next test.
        Constant::AutoPowerUpUITime = 10;
        // The callback captures this fixture, and an event sent after the test would be added to a
        // list that no longer exists.
        outside::surroundings.onAnalytics = nullptr;
        outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
    }

    // Loads a level of episode 1, clears the booster panel out of the way and returns the offer
    // manager. Level 3 already shows the yard's boxes except the glass, which needs level 4.
    // Passing false for tutorialSeen makes the first earned feature run as the lesson.
    SurpriseOfferManager& Open(bool tutorialSeen = true, int level = 3) {
        career::MarkFirstRunDone();
        career::OpenLevel(game, 1, level);
        // The automatic offer, which the shipped switches arm in episode 1, is kept out of the way.
        Constant::AutoPowerUpUITime = 1000;
        Stored<int>{"PowerUpTutorial"}.Set(tutorialSeen ? 1 : 0);
        // The level's booster offer comes first; the advert is to be had before a box is opened.
        game.TapWhenReady("BoosterPanel(Clone)/Panel/Close");
        // EXPECT is used because gtest's ASSERT macros return without a value, which a function
        // returning a reference cannot do. Even if the advert does not become ready, Open carries
        // on.
        EXPECT_TRUE(game.StepUntil([] { return AdsManager::Instance->IsRewardedAdReady(); }));
        // Boxes are matched by feature, not by position in the list, so reordering the list does
        // not matter. With no glue box in the level, glue would stay null.
        for (const auto& box : GameManager::Instance->powerUpsHandler->powerUpObjects)
            if (box->feature == FeatureEnum::Glue) glue = box;
        return *SurpriseOfferManager::instance;
    }

    // Opens the glue box as the player's use does, and waits for its buttons.
    void OpenGlueBox() {
        // Calling the trigger handler directly skips the walk through the yard, for tests that
        // only care about what follows the offer.
        glue->OnTriggerEnterBox();
        // A failed ASSERT leaves only this helper, and the calling test runs on. The same holds
        // for EarnFromTheYard.
        ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("LawnGlue/Box/Offer/Panel/Body/Buttons/WatchAd"); }));
    }

    // Walks up to a box of the yard, uses it with the crosshair and watches its advert: the feature's button is up.
    void EarnFromTheYard(const std::string& box, const std::string& button) {
        const std::string at = "/Hub/PowerUps/Boxes/" + box + "/Box";
        ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 20));
        // A step and a half short of the box, on the side the player comes from.
        const Vec3 gift = FindObject(at)->transform->Position();
        const Vec3 player = GameManager::Instance->player->transform->Position();
        // Height is left out of the direction so that the stand-off is measured along the ground.
        // With the gift at (4, 0.5, 2) and the player at (4, 1, 8), the direction is (0, 0, 1) and
        // the stand point is (4, 0.5, 3.5).
        const Vec3 stand = gift + Normalized(Vec3(player.x - gift.x, 0, player.z - gift.z)) * 1.5f;
        ASSERT_TRUE(
            career::PlayMoves(game, {career::GoTo(stand), career::AimAt(at + "/Gift"), career::Interact()}, 60));
        game.TapWhenReady(box + "/Box/Offer/Panel/Body/Buttons/WatchAd", 10);
        ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("PowerUpCanvas/Spot/" + button); }, 10));
    }

    // Either sign is enough to count as held: a disabled controller or a hidden joystick.
    // EXPECT_FALSE(PlayerHeld()) is thus the stricter check, since it needs both of them back.
    bool PlayerHeld() const {
        const auto& player = GameManager::Instance->playerController;
        return !player->controller3DExample->IsEnabled() || !Shown(HUD::Instance->JoyStick);
    }
    // Reads the navigation agent of the first robber only, so it says nothing about the second.
    bool RobbersHeld() const { return !GameManager::Instance->neighbor[0]->Get<engine::NavAgent>()->IsEnabled(); }
};

TEST_F(PowerUps, TheShippedSwitchShowsTheBoxesFromTheThirdLevelButNotTheGlass) {
    Open();
    const auto& boxes = GameManager::Instance->powerUpsHandler->powerUpObjects;
    // Without a minimum count the loop below would pass on an empty list and prove nothing.
    ASSERT_GE(boxes.Count(), 2);
    // Visibility is read from the parent of the box's object, the same object that the automatic
    // offer test switches off to hide a box.
    for (const auto& box : boxes)
        EXPECT_EQ(box->object->transform->Parent()->object->IsActive(), box->feature != FeatureEnum::SeeThroughGlass)
            << box->Describe();
    // The hiding rule can be asked about a collider that belongs to no scene, with only its
    // feature set. The level is 3 at this point.
    SurpriseOfferCollider glass;
    glass.feature = FeatureEnum::SeeThroughGlass;
    EXPECT_TRUE(PowerUpsHandler::ShouldHidePowerUp(glass)) << "the glass shows only from level 4 of episode 1";
    // Only the global number changes and no level is loaded. It is put back below because later
    // tests would see it too; the check in between is an EXPECT, so a failure does not skip that.
    Constant::currentEpisode = 2;
    EXPECT_TRUE(PowerUpsHandler::ShouldHidePowerUp(glass));
    Constant::currentEpisode = 1;
}

// Follows the glue from offer to end. Index 0 means the glue in FeatureImage, in
// ParvoFeatureModels and as a value on the stack.
TEST_F(PowerUps, AWatchedOfferGivesAButtonThatReplacesTheRobbersUntilTheFeatureEnds) {
    auto& manager = Open();
    OpenGlueBox();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(PlayerHeld());
    EXPECT_TRUE(RobbersHeld());
    game.Tap("LawnGlue/Box/Offer/Panel/Body/Buttons/WatchAd");
    ASSERT_TRUE(game.StepUntil([&] { return Shown(manager.FeatureImage[0]); }));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(PlayerHeld());
    EXPECT_FALSE(RobbersHeld());
    EXPECT_FALSE(Shown(glue->canvasshow));
    ASSERT_EQ(manager.FeatureStackButtons.Count(), 1);
    EXPECT_EQ(manager.FeatureStackButtons[0], 0);
    // The closing quote in the search text makes the event name match to its end, so a longer name
    // that merely begins this way is not counted. Exactly one such event is expected for one
    // advert.
    EXPECT_EQ(std::ranges::count_if(events,
                                    [](const std::string& e) {
                                        return e.find("\"Gameplay:Powerups:Interact:Collected\"") != std::string::npos;
                                    }),
              1);

    game.Tap("PowerUpCanvas/Spot/Glue");
    EXPECT_TRUE(manager.featureRunning);
    EXPECT_TRUE(Shown(manager.ParvoFeatureModels[0]));
    EXPECT_FALSE(Shown(manager.parvoGeo));
    EXPECT_FALSE(Shown(manager.DunskFeatureModels[0])) << "the hidden second robber stays out of it";
    EXPECT_TRUE(manager.FeatureStackButtons.Count() == 0);
    // Taken straight after the tap, with no time stepped, so that any walking during the next 15 s
    // shows up as distance.
    const Vec3 parvo = manager.Parvo->transform->Position();
    game.Step(15);
    EXPECT_LT(Distance(manager.Parvo->transform->Position(), parvo), 0.05f) << "glued";
    // 15 s and 16 s make 31 s since the tap, just past the end of the feature and of its button's
    // countdown.
    game.Step(16);
    EXPECT_FALSE(manager.featureRunning);
    EXPECT_TRUE(Shown(manager.parvoGeo));
    EXPECT_FALSE(Shown(manager.FeatureImage[0])) << "the button's countdown has ended";
    EXPECT_FALSE(RobbersHeld());
}

// The glue's view films Parvo from the first of its spots that sees him; put away before its time, the feature still
// gives the HUD back and lets the robbers go.
TEST_F(PowerUps, TheFeatureViewFindsParvoAndAFeatureCutShortStillEnds) {
    auto& manager = Open();
    OpenGlueBox();
    game.Tap("LawnGlue/Box/Offer/Panel/Body/Buttons/WatchAd");
    ASSERT_TRUE(game.StepUntil([&] { return Shown(manager.FeatureImage[0]); }));
    game.Tap("PowerUpCanvas/Spot/Glue");
    const auto model = manager.ParvoFeatureModels[0];
    const auto view = model->transform->FindChild("View");
    ASSERT_TRUE(view && Shown(view->object));
    // The ray leaves the camera along its line of sight, and the first thing it meets must be the
    // model. A wall between the two would be hit first and fail the name check below.
    const auto hit = Physics::Raycast(view->Position(), view->Forward(), 100, LayerMask{std::uint32_t(-65797)});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object->name, "ParvoPowerUpModel");
    EXPECT_FALSE(Shown(manager.parvoGeo));

    game.Step(2);
    // No time is stepped between this and the checks, so switching the model off has to end the
    // feature within the call, not on a later frame.
    model->SetActive(false);
    EXPECT_FALSE(manager.featureRunning);
    EXPECT_TRUE(Shown(manager.parvoGeo));
    EXPECT_FALSE(RobbersHeld());
    EXPECT_TRUE(Shown(GameManager::Instance->HUD));
}

// Seven seconds into the chicken feature Parvo's hen sets off through the ground floor, filmed by its own camera, and
// it is home again before the feature ends.
TEST_F(PowerUps, TheChickenWandersWithItsOwnCameraAndComesHome) {
    auto& manager = Open();
    // Opens the chicken box by its handler as OpenGlueBox does for the glue. Looking it up by
    // feature avoids depending on the list's order.
    for (const auto& box : GameManager::Instance->powerUpsHandler->powerUpObjects)
        if (box->feature == FeatureEnum::Chicken) box->OnTriggerEnterBox();
    game.TapWhenReady("LawnChicken/Box/Offer/Panel/Body/Buttons/WatchAd", 10);
    game.TapWhenReady("PowerUpCanvas/Spot/Chicken", 10);
    const auto model = manager.ParvoFeatureModels[static_cast<int>(FeatureEnum::Chicken)];
    ASSERT_TRUE(Shown(model));
    const auto hen = model->transform->FindChild("Body");
    const auto henView = model->transform->FindChild("HenView")->object;
    // Must be read before any time is stepped, as the hen's later distances are all measured from
    // here.
    const Vec3 home = hen->Position();
    // The steps add up from the tap: 6.9 s is just before the hen leaves, 1.6 more makes 8.5, 3
    // more makes 11.5, sixteen looks a second apart reach 27.5, and the last 1.55 gives 29.05.
    // Changing one step shifts all the checks after it.
    game.Step(6.9f);
    EXPECT_LT(Distance(hen->Position(), home), 1e-3f);
    EXPECT_FALSE(Shown(henView));
    game.Step(1.6f);
    EXPECT_TRUE(Shown(henView));
    EXPECT_FALSE(Shown(model->transform->FindChild("View")->object));
    EXPECT_GT(Distance(hen->Position(), home), 0.5f) << "it walks";
    EXPECT_LT(Distance(henView->transform->Position(), hen->Position()), 5.0f) << "its camera keeps up";
    // From 10 s the HUD is back, and Parvo's card shows the hen's small camera in his place.
    const Ref<GameObject> card = GameManager::Instance->HUD->transform->FindDescendant("ParvoHen")->object;
    const Ref<GameObject> small = hen->FindChild("HenSmall")->object;
    game.Step(3);
    EXPECT_TRUE(Shown(GameManager::Instance->HUD));
    EXPECT_TRUE(Shown(card) && Shown(small));
    EXPECT_FALSE(Shown(henView)) << "the full view goes with the feature's camera";
    // Its way is drawn at random, so a doorway may hide it for a moment; at least half the time it is in plain view.
    int seen = 0, looks = 0;
    // The step sits in the loop's increment, so the first look is taken at 11.5 s before more time
    // passes.
    for (; looks < 16; ++looks, game.Step(1)) {
        // The ray aims 0.6 above the hen's origin and is cut to the distance between the two, so
        // things behind the hen do not count as hiding it. Triggers are ignored because they do
        // not block the view.
        const Vec3 eye = small->transform->Position(), ray = hen->Position() + Vec3(0, 0.6f, 0) - eye;
        seen += !Physics::Raycast(eye, Normalized(ray), Length(ray), Physics::kRayLayers, Physics::Triggers::Ignore);
    }
    // With 16 looks, 8 clear ones are enough.
    EXPECT_GE(seen, looks / 2) << "nothing stands between the small camera and the hen";
    game.Step(1.55f);
    EXPECT_LT(Distance(hen->Position(), home), 0.3f) << "home at 29 s";
    EXPECT_FALSE(Shown(card) || Shown(small));
    ASSERT_TRUE(game.StepUntil([&] { return !manager.featureRunning; }, 3));
}

// A booster bought for coins waits on the stack under a feature earned after it, and its button comes back when the
// feature's countdown ends.
TEST_F(PowerUps, ABoughtBoosterComesBackOnTheHudOnceALaterFeatureHasCountedDown) {
    // Open is not used here because it closes the booster panel, and this test has to buy from it.
    // Its other steps are repeated, with the balance set before the level loads.
    career::MarkFirstRunDone();
    PreferenceManager::SetCurrentBalance(200);
    career::OpenLevel(game, 1, 3);
    Constant::AutoPowerUpUITime = 1000;
    Stored<int>{"PowerUpTutorial"}.Set(1);
    ASSERT_TRUE(game.StepUntil([] { return boostManager::_instance && boostManager::_instance->tmpBoosterPanel; }));
    auto& boosters = *boostManager::_instance;
    // The flags are read again by checkForRemoteConfig, after which the coin button can be tapped.
    // They are global, so they are set back to true once the purchase is made.
    Constant::isBoosterOnRAD = {false, false, false};
    boosters.tmpBoosterPanel->Get<boosterPanel>()->checkForRemoteConfig();
    game.TapWhenReady("Zapped/Coins");
    const Ref<GameObject> boosterButton = boosters.boosterImgPoint->object;
    ASSERT_TRUE(Shown(boosterButton));
    Constant::isBoosterOnRAD = {true, true, true};
    ASSERT_TRUE(game.StepUntil([] { return AdsManager::Instance->IsRewardedAdReady(); }));

    EarnFromTheYard("LawnGlue", "Glue");
    EXPECT_FALSE(Shown(boosterButton)) << "the feature's button stands in its place";
    game.Tap("PowerUpCanvas/Spot/Glue");
    // Outlasts the glue's countdown, whose end is what uncovers the booster's button.
    game.Step(31);
    EXPECT_TRUE(Shown(boosterButton));
    EXPECT_TRUE(boosters.IsBoosterEquip);
}

TEST_F(PowerUps, AFeatureEarnedWhileAnotherRunsWaitsOnTheStackUntilThatOnesCountdownEnds) {
    auto& manager = Open();
    OpenGlueBox();
    game.Tap("LawnGlue/Box/Offer/Panel/Body/Buttons/WatchAd");
    game.TapWhenReady("PowerUpCanvas/Spot/Glue", 10);
    ASSERT_TRUE(manager.featureRunning);
    // The glue has been running for a second when the second box opens, so the chicken is earned
    // while another feature is under way.
    game.Step(1);
    for (const auto& box : GameManager::Instance->powerUpsHandler->powerUpObjects)
        if (box->feature == FeatureEnum::Chicken) box->OnTriggerEnterBox();
    game.TapWhenReady("LawnChicken/Box/Offer/Panel/Body/Buttons/WatchAd", 10);
    const auto& chickenButton = manager.FeatureImage[static_cast<int>(FeatureEnum::Chicken)];
    ASSERT_TRUE(game.StepUntil([&] { return Shown(chickenButton); }, 10)) << "it flies in";
    // Guards the next check: with more than 3 s left, the 2.5 s step cannot reach the end of the
    // glue. The chicken's button is then hidden because it waits, not because something else
    // ended.
    ASSERT_GT(manager.currentTimer, 3);
    game.Step(2.5f);
    EXPECT_FALSE(Shown(chickenButton)) << "and waits out of sight";
    EXPECT_EQ(manager.FeatureStackButtons, List<int>{static_cast<int>(FeatureEnum::Chicken)});
    ASSERT_TRUE(game.StepUntil([&] { return !Shown(manager.FeatureImage[0]); }, 31)) << "the glue's countdown ends";
    EXPECT_TRUE(Shown(chickenButton));
    // The button is already visible when the glue's countdown ends, but it is given half a second
    // before it has to accept a tap.
    game.Step(0.5f);
    EXPECT_TRUE(game.CanTap("PowerUpCanvas/Spot/Chicken"));
}

// Walked into, a box that comes back around a player still standing in it does not open again for that: only a fresh
// walk into it does.
TEST_F(PowerUps, ABoxComingBackAroundThePlayerWaitsToBeWalkedIntoAfresh) {
    Open();
    Constant::PowerUpBoxesInteractive = false;  // as the remote switch leaves it by default
    const std::string offer = "LawnGlue/Box/Offer/Panel/Body/Buttons/NoThanks";
    const Vec3 at = glue->object->transform->Position();
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree(), career::WalkInto(at)}, 40));
    game.TapWhenReady(offer, 10);
    // Stepping one second at a time catches an offer that opens in between, and the message tells
    // when. The 35 s run well past the 25 s after which a box returns.
    for (int second = 0; second < 35; ++second) {
        game.Step(1);
        ASSERT_FALSE(Shown(glue->canvasshow)) << "offered again " << second << " s after, to a player standing still";
    }
    EXPECT_TRUE(Shown(glue->BoxParent)) << "the box is back";
    // Leaves the box by 2.5 units along z before walking in again, so that the second entry is a
    // real one.
    ASSERT_TRUE(career::PlayMoves(game, {career::WalkTo(at + Vec3(0, 0, -2.5f), 0.3f), career::WalkInto(at)}, 30));
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap(offer); }, 6)) << "walked into afresh, it opens";
    Constant::PowerUpBoxesInteractive = true;
}

// The parameter is true when the offer is paused over and false when it is turned down with
// NoThanks.
class PowerUpOfferLeft : public PowerUps, public ::testing::WithParamInterface<bool> {};

TEST_P(PowerUpOfferLeft, AnOfferTurnedDownOrPausedOverGivesEverythingBackAndTheBoxReturns) {
    const bool pause = GetParam();
    Open();
    if (pause) {
        // The automatic offer leaves the HUD up, and the pause screen can come over it.
        Constant::AutoPowerUpUITime = 1;
        // The delay has to be lowered before the routine is started, because Open left it at 1000.
        GameManager::Instance->powerUpsHandler->StartPowerupUTimerRoutine();
        ASSERT_TRUE(game.StepUntil([] { return GameManager::Instance->powerUpsHandler->CheckAnyUiEnable(); }));
        // Raised again so that no further automatic offer comes up during the checks after the
        // resume.
        Constant::AutoPowerUpUITime = 1000;
        HUD::Instance->OnPausePressed();
        game.Step(0.2f);
        EXPECT_FALSE(GameManager::Instance->powerUpsHandler->CheckAnyUiEnable());
        EXPECT_EQ(Time::Scale(), 0) << "the pause screen holds the time";
        game.TapWhenReady("Resume");
    } else {
        OpenGlueBox();
        game.Tap("LawnGlue/Box/Offer/Panel/Body/Buttons/NoThanks");
    }
    game.Step(0.2f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(PlayerHeld());
    EXPECT_FALSE(RobbersHeld());
    EXPECT_TRUE(Shown(GameManager::Instance->HUD));
    EXPECT_FALSE(Constant::isIadShowAuto);
    // The checks below are about the glue box, which only the turned-down branch opened itself.
    if (pause) return;
    EXPECT_FALSE(Shown(glue->BoxParent));
    // With the 0.2 s above, this makes 26.2 s since the offer was turned down, a little over the
    // 25 s wait.
    game.Step(26);
    EXPECT_TRUE(Shown(glue->BoxParent)) << "a box comes back 25 s after it was opened";
}

INSTANTIATE_TEST_SUITE_P(PowerUps, PowerUpOfferLeft, ::testing::Bool());

// The parameter is how the advert goes wrong.
class PowerUpAdvertMissed : public PowerUps, public ::testing::WithParamInterface<outside::AdvertBehaviour> {};

TEST_P(PowerUpAdvertMissed, AnAdvertNotWatchedGrantsNothingAndTellsNoReward) {
    auto& manager = Open();
    // Set only after Open, which waits for an advert to be ready under the Reward behaviour from
    // SetUp. With None in force earlier, that wait would have nothing to wait for.
    outside::surroundings.adverts = GetParam();
    OpenGlueBox();
    game.Tap("LawnGlue/Box/Offer/Panel/Body/Buttons/WatchAd");
    // Long enough for a button to have flown in if one had been granted, so that its absence means
    // something.
    game.Step(8);
    EXPECT_FALSE(Shown(manager.FeatureImage[0]));
    EXPECT_EQ(manager.FeatureStackButtons.Count(), 0);
    // Wider than the check in the glue test: an event whose name ends in Collected or in reward,
    // whatever comes before, counts as a failure.
    EXPECT_EQ(std::ranges::count_if(events,
                                    [](const std::string& e) {
                                        return e.find("Collected\"") != std::string::npos ||
                                               e.find("reward\"") != std::string::npos;
                                    }),
              0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(PlayerHeld());
    EXPECT_FALSE(RobbersHeld());
}

// Closed early, failing to show, or none to be had at all.
INSTANTIATE_TEST_SUITE_P(PowerUps, PowerUpAdvertMissed,
                         ::testing::Values(outside::AdvertBehaviour::Abandon, outside::AdvertBehaviour::Fail,
                                           outside::AdvertBehaviour::None));

TEST_F(PowerUps, TheFirstFeatureEverHoldsTheGameUntilItIsUsed) {
    auto& manager = Open(false);
    OpenGlueBox();
    game.Tap("LawnGlue/Box/Offer/Panel/Body/Buttons/WatchAd");
    ASSERT_TRUE(game.StepUntil([&] { return Shown(manager.FeatureImage[0]); }));
    // With the tutorial already seen, time runs again once the button is shown. Here it stays
    // stopped, and the player and robbers stay held, until the button is tapped.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(PlayerHeld());
    EXPECT_TRUE(RobbersHeld());
    EXPECT_TRUE(Shown(manager.TutorialhandIcon));
    EXPECT_TRUE(Constant::IsTutorialpanelEnable);
    // Armed while the lesson is up, the automatic offer waits for it.
    GameManager::Instance->powerUpsHandler->StartPowerupUTimerRoutine();
    game.Tap("PowerUpCanvas/Spot/Glue");
    // Checked without stepping, so the tap itself must end the lesson and store that it was seen.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Constant::IsTutorialpanelEnable);
    EXPECT_EQ(Stored<int>{"PowerUpTutorial"}.Get(), 1);
    EXPECT_FALSE(Shown(manager.TutorialhandIcon));
}

TEST_F(PowerUps, TheAutomaticOfferPicksAShownBoxAfterItsDelay) {
    Open();
    Constant::AutoPowerUpUITime = 10;
    const auto& handler = GameManager::Instance->powerUpsHandler;
    handler->StartPowerupUTimerRoutine();
    // 10 s of delay and half a second to spare. The offer stops time once it opens, which the
    // checks below rely on.
    game.Step(Constant::AutoPowerUpUITime + 0.5f);
    EXPECT_TRUE(handler->CheckAnyUiEnable());
    EXPECT_TRUE(Constant::isIadShowAuto);
    EXPECT_EQ(Time::Scale(), 0);
    // Tapped by its short name, because the test does not know which box was picked.
    game.TapWhenReady("NoThanks");
    EXPECT_FALSE(handler->CheckAnyUiEnable());
    EXPECT_FALSE(Constant::isIadShowAuto);
    // With every box hidden there is nothing to offer.
    for (const auto& box : handler->powerUpObjects) box->object->transform->Parent()->object->SetActive(false);
    handler->StartPowerupUTimerRoutine();
    // Waits 20 s, twice the delay, so that a late offer would still be noticed.
    game.Step(Constant::AutoPowerUpUITime * 2);
    EXPECT_FALSE(handler->CheckAnyUiEnable());
    EXPECT_EQ(Time::Scale(), 1);
}

// A box's own light comes on with its first use and goes off with its second, each use sounding its chime.
TEST(PowerUpBox, EachUseTurnsItsLightAndSoundsItsChime) {
    // The light is a separate object that starts inactive, so the first use must switch it on. The
    // box hangs at 1.5 high, where the test looks straight at it.
    LoadRoom(R"(
- {name: Glow, active: false}
- {name: Box, at: [0, 1.5, 2], BoxCollider: {size: 0.3, trigger: true}, AudioSource: {clip: Sounds/Bell, playOnEnable: false}, BoxInteractable: {Sound: ., EnabledObject: /Glow}}
)");
    const auto chime = ComponentOf<AudioSource>("Box");
    for (const bool lit : {true, false}) {
        // The chime may still be ringing from the previous use; stopped first, a playing source
        // proves that this use sounded it.
        chime->Stop();
        LookAt({0, 1.5f, 2});
        // Gives the game time to take the box as the thing looked at before the button is pressed.
        // Looking away at the end of the pass makes the second use start afresh.
        StepSeconds(0.2f);
        InteractButton()->clicked();
        EXPECT_EQ(FindObject("/Glow")->ActiveSelf(), lit);
        EXPECT_TRUE(chime->IsPlaying());
        LookAt({0, 5, -5});
        StepSeconds(0.2f);
    }
}

// Each feature, earned from its box in the yard and used from its button in a level.
struct FeatureUse {
    FeatureEnum feature;
    // The box's object name in the yard, used by EarnFromTheYard to build its paths.
    const char* box;
    // The button's object name on the HUD. It is also the suffix of the test's name, so it must be
    // unique and made of letters, digits or underscores.
    const char* button;
};

class EveryFeature : public PowerUps, public ::testing::WithParamInterface<FeatureUse> {};

TEST_P(EveryFeature, IsEarnedFromItsBoxAndUsedByItsButtonOnceUntilItsCountdownEnds) {
    const auto [feature, box, button] = GetParam();
    const bool glass = feature == FeatureEnum::SeeThroughGlass;
    // The glass box is hidden in level 3, so its case runs one level later.
    auto& manager = Open(true, glass ? 4 : 3);
    EarnFromTheYard(box, button);
    const int f = static_cast<int>(feature);
    EXPECT_EQ(manager.FeatureStackButtons.Count(), 1);
    EXPECT_FALSE(PlayerHeld()) << "the player walks on with the button up";
    game.Tap(std::string("PowerUpCanvas/Spot/") + button);
    game.Step(1);
    EXPECT_TRUE(manager.featureRunning);
    EXPECT_EQ(manager.FeatureStackButtons.Count(), 0) << "used up";
    EXPECT_FALSE(game.CanTap(std::string("PowerUpCanvas/Spot/") + button)) << "no second use while it runs";
    if (glass) {
        const auto guide = FootstepsGuideManager::instance;
        // The glass marks the item the guide currently points at. Without a valid index there
        // would be nothing to mark, and the lookup below would go out of range.
        ASSERT_TRUE(guide->currentItems.HasIndex(guide->footstepCounter));
        const Ref<GameObject> item = guide->currentItems[guide->footstepCounter]->object;
        // The mark shows over the item once the player looks its way.
        ASSERT_TRUE(career::PlayMoves(game, {career::AimAt(item->Path())}, 10));
        EXPECT_TRUE(Shown(FindObject("/HUD/Markers/Marker"))) << "the mark is over " << item->Path();
    } else {
        EXPECT_TRUE(Shown(manager.ParvoFeatureModels[f]));
        EXPECT_FALSE(Shown(manager.parvoGeo));
    }
    // With the 1 s above, at least 31 s have passed since the tap, beyond the end of each feature
    // tried here.
    game.Step(30);
    EXPECT_FALSE(manager.featureRunning);
    EXPECT_FALSE(Shown(manager.FeatureImage[f])) << "its countdown is over";
    EXPECT_TRUE(Shown(manager.parvoGeo));
    EXPECT_FALSE(RobbersHeld());
    if (glass) EXPECT_FALSE(Shown(FindObject("/HUD/Markers/Marker")));
}

INSTANTIATE_TEST_SUITE_P(PowerUps, EveryFeature,
                         ::testing::Values(FeatureUse{FeatureEnum::Glue, "LawnGlue", "Glue"},
                                           FeatureUse{FeatureEnum::Antigravity, "LawnAntigravity", "Antigravity"},
                                           FeatureUse{FeatureEnum::Chicken, "LawnChicken", "Chicken"},
                                           FeatureUse{FeatureEnum::Plunger, "LawnPlunger", "Plunger"},
                                           FeatureUse{FeatureEnum::SeeThroughGlass, "LawnGlass", "Glass"}),
                         [](const auto& info) { return std::string(info.param.button); });

// The two checks on a reachable target, a 30 degree start and an arc that ends on the aim, leave
// one possible speed. For the offset (6, 0, 0) and gravity 9.8 it is about 8.24.
TEST(PlungerThrow, ComesDownOnTheAimAtThirtyDegreesAndHasNoSpeedOnOrAboveThatLine) {
    // Height gained per unit of ground distance along the 30 degree line, about 0.577. Gravity
    // bends the arc below that line, so a target must lie under it: at (2, 1, 2) the line is 1.63
    // high and 1 is reachable, while at (4, 3, 0) it is 2.31 high and 3 is not.
    const float slope = std::tan(30 * kDegToRad);
    const struct {
        Vec3 to;
        bool reachable;
    } cases[] = {
        {{6, 0, 0}, true},          {{0, 0.5f, 8}, true}, {{-3, -1, 4}, true}, {{2, 1, 2}, true},
        {{6, 6 * slope, 0}, false}, {{4, 3, 0}, false},   {{0, 2, 0}, false},  {{0, 0, 0}, false},
    };
    // A start away from the origin shows up a calculation that uses the target's position instead
    // of the offset.
    const Vec3 from{1, 1.4f, -2};
    for (const auto& [offset, reachable] : cases) {
        const Vec3 to = from + offset;
        const auto velocity = ArrowThrower::LaunchVelocity(from, to, 9.8f);
        ASSERT_EQ(velocity.has_value(), reachable) << offset.x << " " << offset.y << " " << offset.z;
        if (!velocity) continue;
        const Vec3 v = *velocity;
        EXPECT_NEAR(std::atan2(v.y, Length(Vec2(v.x, v.z))) * kRadToDeg, 30, 0.01f);
        // Where the arc stands when it has come across the whole distance.
        const float t = Length(Vec2(offset.x, offset.z)) / Length(Vec2(v.x, v.z));
        // For the offset (6, 0, 0) the ground speed is about 7.14, so t is about 0.84 s. The rise
        // of 4.12 * 0.84 is then cancelled by the fall of 4.9 * 0.84 squared, and the arc ends
        // level with its start.
        const Vec3 landed = from + v * t + Vec3(0, -0.5f * 9.8f * t * t, 0);
        EXPECT_LT(Distance(landed, to), 0.001f) << offset.x << " " << offset.y << " " << offset.z;
    }
}

TEST_F(PowerUps, ThePlungerFliesFromTheHandAtARobberInReachAndHisPlungerModelFollows) {
    auto& manager = Open();
    EarnFromTheYard("LawnPlunger", "Plunger");
    // Parvo steps out into the yard, six metres from the player, and is held there.
    const auto player = GameManager::Instance->player;
    const Ref<GameObject> parvo = manager.Parvo;
    // Placed after the walk to the box and right before the tap, so that he has no time to wander
    // out of reach.
    parvo->transform->SetPosition(player->transform->Position() + player->transform->Forward() * 6.0f);
    game.Tap("PowerUpCanvas/Spot/Plunger");
    ASSERT_TRUE(game.StepUntil([] { return static_cast<bool>(FindObject("Plunger(Clone)")); }, 1));
    const Ref<GameObject> plunger = FindObject("Plunger(Clone)");
    EXPECT_FALSE(plunger->transform->Parent()) << "let go of";
    // Aims 0.7 above his origin, towards the body and not the feet.
    const Vec3 aim = parvo->transform->Position() + Vec3(0, 0.7f, 0);
    float nearest = Distance(plunger->transform->Position(), aim);
    // Follows the flight for up to 1.5 s, frame by frame, and keeps the closest approach, since a
    // moving plunger need not stand exactly at the aim in a frame. It may be destroyed on the way,
    // so it is tested again after each step.
    for (int frame = 0; frame < 90 && plunger; ++frame) {
        game.Step(1 / 60.0f);
        if (plunger) nearest = std::min(nearest, Distance(plunger->transform->Position(), aim));
    }
    EXPECT_LT(nearest, 0.6f) << "it reaches him";
    EXPECT_TRUE(manager.featureRunning);
    EXPECT_TRUE(Shown(manager.ParvoFeatureModels[static_cast<int>(FeatureEnum::Plunger)]));
    // The plunger's 5 s are over by now even if the flight loop ended early.
    game.Step(6);
    EXPECT_FALSE(FindObject("Plunger(Clone)")) << "gone after 5 s";
}

TEST_F(PowerUps, APlungerRefusedNextToAnAlertedRobberGivesBackTheRobbersAndTheButtons) {
    auto& manager = Open();
    EarnFromTheYard("LawnPlunger", "Plunger");
    game.Tap("PowerUpCanvas/Spot/Plunger");
    // Falls between the throw and the appearance of the models: the robbers are already held, but
    // the feature can still be refused.
    game.Step(0.4f);
    EXPECT_TRUE(RobbersHeld()) << "the throw holds them";
    // Before the models come, Parvo has noticed the player and stands right by him.
    const auto& parvo = GameManager::Instance->neighbourController[0];
    for (int frame = 0; frame < 30; ++frame) {
        // Position and alert are set again before each of the 30 frames, so that the game's own
        // updates cannot move him off or calm him before the decision falls within this half
        // second.
        parvo->transform->SetPosition(GameManager::Instance->player->transform->Position() + Vec3(1.5f, 0, 0));
        parvo->isAlert = true;
        game.Step(1 / 60.0f);
    }
    EXPECT_FALSE(manager.featureRunning);
    EXPECT_FALSE(RobbersHeld());
    EXPECT_TRUE(manager.FeatureImage[static_cast<int>(FeatureEnum::Plunger)]->Get<Button>()->interactable);
    EXPECT_EQ(manager.FeatureStackButtons.Count(), 1) << "not used: the button stays";
}

class SeeThrough : public PowerUps {
protected:
    // The item the guide currently points at. Needs a loaded level whose guide has an item at its
    // counter. Read it before the item is destroyed, as the vanishing test does.
    Ref<GameObject> Target() const {
        const auto guide = FootstepsGuideManager::instance;
        return guide->currentItems[guide->footstepCounter]->object;
    }
};

TEST_F(SeeThrough, TheFirstRevealEverEndsTheLessonAndGivesBackWhatItTook) {
    auto& manager = Open(false, 4);
    EarnFromTheYard("LawnGlass", "Glass");
    EXPECT_TRUE(Constant::IsTutorialpanelEnable);
    EXPECT_TRUE(PlayerHeld());
    // No time is stepped after this tap, so the lesson's end and the return of time, player and
    // robbers must all happen within it.
    game.Tap("PowerUpCanvas/Spot/Glass");
    EXPECT_FALSE(Constant::IsTutorialpanelEnable);
    EXPECT_EQ(Stored<int>{"PowerUpTutorial"}.Get(), 1);
    EXPECT_FALSE(Shown(manager.TutorialhandIcon));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(PlayerHeld());
    EXPECT_FALSE(RobbersHeld());
    // The colliders of both robbers' sight must be on again; left off, they could not do their
    // part in noticing the player.
    for (const auto& sight : {manager.parvoLineOfSight, manager.dunskLineOfSight})
        for (const auto& collider : sight->GetAll<engine::Collider>()) EXPECT_TRUE(collider->IsEnabled());
}

TEST_F(SeeThrough, TheMarkSitsOverTheItemSizedByItsDistanceAndAVanishedItemGivesTheButtonsBack) {
    auto& manager = Open(true, 4);
    EarnFromTheYard("LawnGlass", "Glass");
    game.Tap("PowerUpCanvas/Spot/Glass");
    const Ref<GameObject> item = Target();
    const Ref<GameObject> marker = FindObject("/HUD/Markers/Marker");
    game.Step(0.7f);
    ASSERT_TRUE(career::PlayMoves(game, {career::AimAt(item->Path())}, 10));
    ASSERT_TRUE(Shown(marker));
    const auto camera = Camera::Main();
    const Vec3 seen = camera->WorldToScreen(item->transform->Position());
    // A positive z means the item is in front of the camera. The positions are compared only when
    // the item is inside the screen, since a mark cannot sit over something out of view.
    if (seen.z > 0 && seen.x > 0 && seen.x < Screen::Width() && seen.y > 0 && seen.y < Screen::Height())
        EXPECT_LT(Distance(Canvas::ToScreen(marker->transform->Position()), Vec2(seen)), 2) << "over the item";
    const auto handler = item->Get<MarkerHandler>();
    ASSERT_TRUE(handler);
    // The size is the same at 2 and at 5, so coming closer does not swell the mark further, and it
    // shrinks to 100 at 352.5 and to 50 at 800.
    for (const auto& [distance, size] : {std::pair{2.0f, 150.0f}, {5.0f, 150.0f}, {352.5f, 100.0f}, {800.0f, 50.0f}})
        EXPECT_FLOAT_EQ(handler->SizeAt(distance), size) << distance;

    // Removes the marked item while the feature runs, which must end it early and not leave the
    // buttons locked.
    Destroy(item);
    game.Step(0.2f);
    EXPECT_FALSE(Shown(marker));
    EXPECT_FALSE(manager.featureRunning);
    for (const auto& button : manager.FeatureImage) EXPECT_TRUE(button->Get<Button>()->interactable);
}

// The desk shooter in a room of its own: the key L throws at Parvo in the player's view, or sticks the arrow into what
// its test arc meets before him.
TEST(ArrowRange, TheKeyThrowsAtARobberInViewAndSticksTheArrowWhereItsArcMeetsSomethingFirst) {
    Driver game;
    career::OpenTestRoom(game, "ArrowRange");
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 30));
    const Ref<GameObject> parvo = GameManager::Instance->neighbor[0];
    const Vec3 from = FindObject("Shooter")->transform->Position();
    // Parvo is held where the test puts him, and the player looks at him.
    parvo->Get<engine::NavAgent>()->SetEnabled(false);
    // Gives null when the aim fails or no plunger is found, and the caller's ASSERT reports it.
    // The plunger is found by name, so an earlier one must be gone before the next throw.
    const auto throwAt = [&](Vec3 at) -> Ref<GameObject> {
        parvo->transform->SetPosition(at);
        if (!career::PlayMoves(game, {career::AimAt(parvo->Path())}, 5)) return nullptr;
        game.Press(Key::L);
        game.Step(0.05f);
        return FindObject("Plunger(Clone)");
    };

    // Right by the player in the yard, where the steep test arc comes down on him.
    const Vec3 yard = from + Vec3(0.75f, -1.5f, 0.75f);
    const Ref<GameObject> arrow = throwAt(yard);
    ASSERT_TRUE(arrow);
    // No sticker means the test arc met nothing before Parvo.
    EXPECT_FALSE(arrow->Get<AdvancedArrowShooter::ArrowSticker>());
    // Along the line to him raised by the angle, as hard as the distance says (gravity has had a few frames).
    const Vec3 velocity = arrow->Get<Rigidbody>()->velocity;
    // The distance as a share of 50. The offset (0.75, -1.5, 0.75) is about 1.84 long, so near is
    // about 0.037, which gives an angle of about 31.1 degrees and a speed of about 10.7.
    const float near = Distance(from, yard) / 50;
    EXPECT_NEAR(std::acos(Dot(Normalized(velocity), Normalized(yard - from))) * kRadToDeg, 30 + 30 * near, 3);
    EXPECT_NEAR(Length(velocity), 10 + 20 * near, 1);
    // A cosine above 0.99 keeps the throw within about 8 degrees of him seen from above. The angle
    // check alone would also accept a throw raised sideways.
    EXPECT_GT(Dot(Normalized(Vec3(velocity.x, 0, velocity.z)), Normalized(Vec3(yard.x - from.x, 0, yard.z - from.z))),
              0.99f);
    game.Step(5.5f);
    EXPECT_FALSE(FindObject("Plunger(Clone)")) << "gone after 5 s";

    // In the living room, behind the front wall and the lawn before it: the arrow sticks where it lands, and stays.
    const Ref<GameObject> stuck = throwAt({5.1f, 0.3f, 20});
    ASSERT_TRUE(stuck);
    ASSERT_TRUE(stuck->Get<AdvancedArrowShooter::ArrowSticker>());
    // Turning kinematic is the sign that the arrow has stuck: physics no longer moves it, which
    // the unchanged position half a second later confirms.
    ASSERT_TRUE(game.StepUntil([&] { return stuck->Get<Rigidbody>()->kinematic; }, 4));
    const Vec3 held = stuck->transform->Position();
    game.Step(0.5f);
    EXPECT_LT(Distance(stuck->transform->Position(), held), 0.001f);
}

}  // namespace
