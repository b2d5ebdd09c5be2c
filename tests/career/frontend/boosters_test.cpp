/*
 * Plays career levels through the Driver and follows a booster from the offer panel, through
 * paying by coins or advert, to the button that fires it and the cut-scene after which the robbers
 * walk again. A typical test opens a level, waits for the panel, taps a control and steps the
 * game's clock past a known delay before it looks at boostManager and GameManager. The advert
 * behaviour, boosterType and the isBoosterOnRAD flags outlive a single Driver, so a test that
 * assigns them needs them put back for the next one.
 */
#include <gtest/gtest.h>

#include "career/frontend/boosters.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/level/game_manager.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "engine/physics/queries.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/career.hpp"

namespace {

using Kind = boostManager::booster;

// An empty reference counts as not shown, so a check that something is hidden also passes once the
// object is destroyed.
bool Shown(const Ref<GameObject>& object) { return object && object->IsActive(); }
// Each link is tested before the next is followed, so this answers false, and does not crash,
// where no manager or button exists.
bool ButtonShown() {
    const auto& manager = boostManager::_instance;
    return manager && manager->boosterImgPoint && manager->boosterImgPoint->IsActive();
}

class Boosters : public ::testing::Test {
protected:
    Driver game;

    // The advert behaviour is global. Setting it on both sides of a test keeps a None or Fail from
    // leaking in or out.
    void SetUp() override { outside::surroundings.adverts = outside::AdvertBehaviour::Reward; }
    void TearDown() override { outside::surroundings.adverts = outside::AdvertBehaviour::Reward; }

    // Opens episode 1 level 3, the first that offers boosters, and waits for the offer.
    boostManager& OpenWithOffer(bool tutorialSeen = true) {
        career::MarkFirstRunDone();
        // Stored before the level opens, because the kind of first offer, lesson or plain panel,
        // depends on it.
        Stored<int>{"boosterTutorial"}.Set(tutorialSeen ? 1 : 0);
        career::OpenLevel(game, 1, 3);
        // OpenLevel marks the first-run lessons done, the booster's among them.
        if (!tutorialSeen) Stored<int>{"boosterTutorial"}.Set(0);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(game.StepUntil([] { return boostManager::_instance && boostManager::_instance->tmpBoosterPanel; }));
        return *boostManager::_instance;
    }
};

// Checks both sides of the price: 199 coins buy nothing and stay 199, while 200 buy the booster
// and leave 0.
TEST_F(Boosters, CoinsBuyABoosterOnlyWithTwoHundredAndItsButtonTakesTheStack) {
    PreferenceManager::SetCurrentBalance(199);
    auto& manager = OpenWithOffer();
    game.Step(0.3f);
    EXPECT_FALSE(GameManager::Instance->IsInputAllowed) << "the offer holds the player";
    // With no adverts and the three flags off, the offer is paid in coins. The panel is already
    // open, so checkForRemoteConfig has to run again for it to take up the change.
    outside::surroundings.adverts = outside::AdvertBehaviour::None;
    Constant::isBoosterOnRAD = {false, false, false};
    manager.tmpBoosterPanel->Get<boosterPanel>()->checkForRemoteConfig();
    game.Step(0.2f);
    game.Tap("Balloons/Coins");
    game.Step(0.5f);
    EXPECT_FALSE(manager.IsBoosterEquip);
    EXPECT_TRUE(manager.tmpBoosterPanel) << "a short purse leaves the panel open";
    EXPECT_EQ(PreferenceManager::currentBalance(), 199);
    EXPECT_TRUE(game.Sees("Not enough coins! Watch an advert for 50 more.")) << "and opens the store's short panel";
    // The store's panel has to go before the next tap can reach the booster panel beneath.
    game.Tap("Store/Tabs/Panel/Close");

    PreferenceManager::SetCurrentBalance(200);
    // Counted before the purchase, so that the check below measures only what the purchase adds.
    const int stack = SurpriseOfferManager::instance->FeatureStackButtons.Count();
    game.Tap("Zapped/Coins");
    game.Step(0.5f);
    EXPECT_TRUE(manager.IsBoosterEquip);
    EXPECT_EQ(boostManager::boosterType, Kind::zapped);
    EXPECT_EQ(PreferenceManager::currentBalance(), 0);
    EXPECT_FALSE(manager.tmpBoosterPanel);
    EXPECT_TRUE(ButtonShown());
    // Fatal on failure, because the next check reads the last element of the stack.
    ASSERT_EQ(SurpriseOfferManager::instance->FeatureStackButtons.Count(), stack + 1)
        << "a bought booster stands on the button stack as an advert's does";
    EXPECT_EQ(SurpriseOfferManager::instance
                  ->FeatureStackButtons[SurpriseOfferManager::instance->FeatureStackButtons.Count() - 1],
              -1);
    EXPECT_TRUE(GameManager::Instance->IsInputAllowed);
    // The flags are static and would otherwise stay off for the tests that tap an Advert button.
    Constant::isBoosterOnRAD = {true, true, true};
}

TEST_F(Boosters, AFiredBoosterFreezesTheRobbersGivesPlayBackAndThenLetsThemResume) {
    auto& manager = OpenWithOffer();
    game.Tap("Balloons/Advert");
    ASSERT_TRUE(game.StepUntil([&] { return manager.IsBoosterEquip; }));
    game.TapWhenReady("Booster/Button");
    EXPECT_TRUE(manager.robberInbooster);
    EXPECT_TRUE(manager.boosterRunning);
    EXPECT_TRUE(Shown(manager.SplitPanel));
    EXPECT_TRUE(Shown(manager.boosterParvo));
    EXPECT_TRUE(Shown(manager.boosterDunsk)) << "the hidden second robber acts in the cut-scene too";
    EXPECT_FALSE(Shown(GameManager::Instance->playerCam));
    EXPECT_FALSE(ButtonShown()) << "a booster fires once";
    // Taken as the freeze begins. The later distances are measured from here: under 0.05 while he
    // is held, over 0.3 once he walks.
    const Vec3 parvo = manager.Parvo->transform->Position();

    // Control comes back in two stages, the player's first and the robbers' later. This step ends
    // 0.2 s after the first.
    game.Step(manager.waitTimeToEnablePlayMode + 0.2f);
    EXPECT_FALSE(Shown(manager.SplitPanel));
    EXPECT_TRUE(Shown(GameManager::Instance->playerCam));
    EXPECT_TRUE(GameManager::Instance->IsInputAllowed);
    EXPECT_TRUE(manager.robberInbooster) << "only the player is given back control";
    EXPECT_FALSE(GameManager::Instance->neighbourController[1]->IsActive()) << "Dunsk is hidden again in episode 1";
    EXPECT_LT(Distance(manager.Parvo->transform->Position(), parvo), 0.05f);

    // Balloons take 1.5 s longer to let go.
    game.Step(manager.boosterTime + 1.5f - manager.waitTimeToEnablePlayMode);
    // The two steps add up to boosterTime + 1.7 s since the tap: waitTimeToEnablePlayMode cancels
    // out, which leaves 0.2 s beyond the balloons' release at boosterTime + 1.5 s.
    EXPECT_FALSE(manager.robberInbooster);
    EXPECT_FALSE(manager.boosterRunning);
    EXPECT_FALSE(Shown(manager.boosterParvo));
    EXPECT_TRUE(Shown(manager.parvoGeo));
    game.Step(3);
    EXPECT_GT(Distance(manager.Parvo->transform->Position(), parvo), 0.3f) << "Parvo walks on to his tasks";
}

// A reaction that ends the level puts the booster's button away with the rest of the HUD.
TEST_F(Boosters, ItsButtonGoesWithTheHudAsAReactionEndsTheLevel) {
    auto& manager = OpenWithOffer();
    game.Tap("Balloons/Advert");
    // Waits for the button to be tappable as well, or the check that it has gone could pass before
    // it ever came.
    ASSERT_TRUE(game.StepUntil([&] { return manager.IsBoosterEquip && game.CanTap("Booster/Button"); }));
    // Called directly, in place of playing a whole prank up to the reaction that ends the level.
    GameManager::Instance->neighbourController[0]->wayPointMovement->ActionForFullScreenCinematics(true);
    game.Step(0.1f);
    EXPECT_FALSE(game.CanTap("Booster/Button"));
    EXPECT_FALSE(manager.robberInbooster);
}

// Each copy is filmed from before his face with nothing between. Dunsk keeps his lookout with the van a step before
// him, where the camera would stand behind its side: he turns to where it has room.
TEST_F(Boosters, TheCutSceneFilmsEachRobbersFaceAndNotAWallBeforeHim) {
    using namespace engine::Physics;
    auto& manager = OpenWithOffer();
    game.Tap("Balloons/Advert");
    ASSERT_TRUE(game.StepUntil([&] { return manager.IsBoosterEquip; }));
    // The face is taken at the height of the copy's own camera, straight above the copy's
    // position. Only the camera's local height is used, so the point stays the same wherever the
    // camera is turned.
    const auto faceOf = [](const Ref<GameObject>& copy) {
        const Ref<GameObject> view = copy->Get<boosterRobber>()->boosterCam;
        return copy->transform->Position() + kUp * view->transform->LocalPosition().y;
    };
    const Ref<Transform> dunsk = manager.DunskGeo->transform;
    // The copy is not yet placed, so only the offset from its position to its face is used,
    // carried over to where Dunsk stands.
    const Vec3 ahead = faceOf(manager.boosterDunsk) - manager.boosterDunsk->transform->Position() + dunsk->Position();
    // A precondition of the test: something must block the view within 3 units ahead of him, or
    // the checks below would pass without the turn being needed.
    ASSERT_TRUE(Linecast(ahead, ahead + dunsk->Forward() * 3.0f, kRayLayers, Triggers::Ignore))
        << "the van before Dunsk";
    game.TapWhenReady("Booster/Button");
    ASSERT_TRUE(Shown(manager.SplitPanel));
    for (const auto& copy : {manager.boosterParvo, manager.boosterDunsk}) {
        SCOPED_TRACE(copy->Path());
        const Vec3 face = faceOf(copy), view = copy->Get<boosterRobber>()->boosterCam->transform->Position();
        EXPECT_FALSE(Linecast(face, view, kRayLayers, Triggers::Ignore));
        // The direction is flattened, so a higher or lower camera does not count against him. A
        // dot product above 0.95 allows about 18 degrees to either side.
        EXPECT_GT(Dot(copy->transform->Forward(), Normalized(WithY(view - face, 0))), 0.95f) << "he faces it";
        EXPECT_GT(Distance(face, view), 1) << "not in his face";
    }
}

TEST_F(Boosters, APanelClosedAtOnceLeavesThePlayerFree) {
    OpenWithOffer();
    game.Tap("BoosterPanel(Clone)/Panel/Close");
    // The offer cuts the input a moment after it opens. Half a second lets that moment pass, so
    // that a cut coming after the close would show.
    game.Step(0.5f);
    EXPECT_TRUE(GameManager::Instance->IsInputAllowed) << "the offer's late input cut must not outlive the panel";
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the one from Boosters.
class BoosterAdverts : public Boosters, public ::testing::WithParamInterface<outside::AdvertBehaviour> {};

TEST_P(BoosterAdverts, AnAdvertThatIsNotWatchedGivesNoBoosterAndPlayGoesOn) {
    auto& manager = OpenWithOffer();
    // Set once the offer is open and before the tap, so the parameter decides how this one advert
    // ends.
    outside::surroundings.adverts = GetParam();
    game.Tap("Slow/Advert");
    game.Step(8);
    EXPECT_FALSE(manager.IsBoosterEquip);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(manager.tmpBoosterPanel);
    EXPECT_TRUE(GameManager::Instance->IsInputAllowed);
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterAdverts,
                         ::testing::Values(outside::AdvertBehaviour::Abandon, outside::AdvertBehaviour::Fail,
                                           outside::AdvertBehaviour::None));

TEST_F(Boosters, TheFirstOfferIsTheLessonThatGivesBalloonsAndComesOnce) {
    auto& manager = OpenWithOffer(false);
    // The lesson is marked as seen when it is shown, before the player has taken anything.
    EXPECT_EQ(Stored<int>{"boosterTutorial"}.Get(), 1);
    EXPECT_TRUE(Shown(manager.tutorialHand));
    game.Tap("Take");
    game.Step(0.5f);
    EXPECT_TRUE(manager.IsBoosterEquip);
    EXPECT_EQ(boostManager::boosterType, Kind::balloons);
    EXPECT_FALSE(GameManager::Instance->IsInputAllowed) << "the lesson holds the player until the booster fires";
    EXPECT_TRUE(Shown(manager.BLockerPanel));
    // Asks for the panel again by hand. The request must come to nothing, as this level has had
    // its offer.
    manager.toggleboosterPanel(true);
    manager.spawnBoosterPanel();
    EXPECT_FALSE(manager.tmpBoosterPanel) << "the panel comes once a level";
    game.Tap("Booster/Button");
    EXPECT_FALSE(Shown(manager.BLockerPanel));
    game.Step(manager.waitTimeToEnablePlayMode + 0.2f);
    EXPECT_TRUE(GameManager::Instance->IsInputAllowed);
}

TEST_F(Boosters, TheFirstTwoLevelsOfferNoneAndAMonkeyTeaseLengthensTheNextLevelsCutScene) {
    // Stands for the booster used in the level before. It is set before the level opens, for the
    // new manager to take the longer wait of 9 from it.
    boostManager::boosterType = Kind::monkeyTease;
    career::OpenLevel(game, 1, 2);
    game.Step(6);
    ASSERT_TRUE(boostManager::_instance);
    EXPECT_FALSE(boostManager::_instance->tmpBoosterPanel);
    EXPECT_FALSE(boostManager::_instance->isPanelShown);
    EXPECT_EQ(boostManager::_instance->waitTimeToEnablePlayMode, 9);
    // The type is static, so a monkey tease left here would lengthen the cut-scene of a later
    // test's level.
    boostManager::boosterType = Kind::cry;
}

// The booster gift of a test room: walked into, it holds the burglars as a booster does, with no cut-scene, and goes.
TEST(BoosterGift, WalkedIntoItHoldsTheRobbersForTheBoostersTimeAndIsGone) {
    Driver game;
    career::OpenTestRoom(game, "BoosterGiftRoom");
    const Ref<GameObject> gift = FindObject("BoosterGift");
    ASSERT_TRUE(gift);
    const auto& boosters = *boostManager::_instance;
    ASSERT_TRUE(
        career::PlayMoves(game, {career::WaitUntilFree(), career::WalkTo(gift->transform->Position(), 0.3f)}, 30));
    ASSERT_TRUE(game.StepUntil([&] { return boosters.robberInbooster; }, 1));
    game.Step(0.3f);
    EXPECT_FALSE(gift) << "gone";
    EXPECT_FALSE(boosters.boosterRunning) << "no cut-scene";
    // Two seconds of room beyond boosterTime, as the exact moment of release does not matter here.
    EXPECT_TRUE(game.StepUntil([&] { return !boosters.robberInbooster; }, boosters.boosterTime + 2.0f));
}

// The room holds the automatic power-up offer back; the gift's going lets it come round its time later, in any level
// of the first episode but its third.
class BoosterGiftOffer : public testing::TestWithParam<int> {};

TEST_P(BoosterGiftOffer, ItsGoingLetsTheHeldPowerUpOfferComeRoundButInTheThirdLevel) {
    const int level = GetParam();
    Driver game;
    career::OpenTestRoom(game, "BoosterGiftRoom", 1, level);
    const auto offers = GameManager::Instance->powerUpsHandler;
    const Ref<GameObject> gift = FindObject("BoosterGift");
    ASSERT_TRUE(gift);
    ASSERT_TRUE(
        career::PlayMoves(game, {career::WaitUntilFree(), career::WalkTo(gift->transform->Position(), 0.3f)}, 30));
    // The offer's time runs from the gift's going, so the clock below is counted from this moment.
    ASSERT_TRUE(game.StepUntil([&] { return !gift; }, 2));
    game.Step(Constant::AutoPowerUpUITime - 0.5f);
    EXPECT_FALSE(offers->CheckAnyUiEnable());
    // The window runs from 0.5 s before AutoPowerUpUITime to 1 s after it. In level 4 the offer
    // has to appear within it, and in level 3 the wait must run out.
    EXPECT_EQ(game.StepUntil([&] { return offers->CheckAnyUiEnable(); }, 1.5f), level != 3);
}
INSTANTIATE_TEST_SUITE_P(, BoosterGiftOffer, testing::Values(4, 3));

}  // namespace
