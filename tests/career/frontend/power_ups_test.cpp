#include <gtest/gtest.h>

#include <algorithm>

#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/boosters.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/career.hpp"

namespace {

bool Shown(const Ref<GameObject>& object) { return object && object->IsActive(); }

class PowerUps : public ::testing::Test {
protected:
    Driver game;
    List<std::string> events;
    Ref<SurpriseOfferCollider> glue;

    void SetUp() override {
        outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
        outside::surroundings.onAnalytics = [this](const std::string& event) {
            if (event.find("Powerups") != std::string::npos) events.Add(event);
        };
    }
    void TearDown() override {
        Constant::AutoPowerUpUITime = 10;
        outside::surroundings.onAnalytics = nullptr;
        outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
    }

    SurpriseOfferManager& Open(bool tutorialSeen = true) {
        career::MarkFirstRunDone();
        career::OpenLevel(game, 1, 3);
        // The automatic offer, which the shipped switches arm in episode 1, is kept out of the way.
        Constant::AutoPowerUpUITime = 1000;
        Stored<int>{"PowerUpTutorial"}.Set(tutorialSeen ? 1 : 0);
        // The level's booster offer comes first; the advert is to be had before a box is opened.
        game.TapWhenReady("BoosterPanel(Clone)/Panel/Close");
        EXPECT_TRUE(game.StepUntil([] { return AdsManager::Instance->IsRewardedAdReady(); }));
        for (const auto& box : GameManager::Instance->powerUpsHandler->powerUpObjects)
            if (box->feature == FeatureEnum::Glue) glue = box;
        return *SurpriseOfferManager::instance;
    }

    // Opens the glue box as the player's use does, and waits for its buttons.
    void OpenGlueBox() {
        glue->OnTriggerEnterBox();
        ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("LawnGlue/Box/Offer/Panel/Body/Buttons/WatchAd"); }));
    }

    bool PlayerHeld() const {
        const auto& player = GameManager::Instance->playerController;
        return !player->controller3DExample->IsEnabled() || !Shown(HUD::Instance->JoyStick);
    }
    bool RobbersHeld() const { return !GameManager::Instance->neighbor[0]->Get<engine::NavAgent>()->IsEnabled(); }
};

TEST_F(PowerUps, TheShippedSwitchShowsTheBoxesFromTheThirdLevelButNotTheGlass) {
    Open();
    const auto& boxes = GameManager::Instance->powerUpsHandler->powerUpObjects;
    ASSERT_GE(boxes.Count(), 2);
    for (const auto& box : boxes) EXPECT_TRUE(box->object->transform->Parent()->object->IsActive()) << box->Describe();
    SurpriseOfferCollider glass;
    glass.feature = FeatureEnum::SeeThroughGlass;
    EXPECT_TRUE(PowerUpsHandler::ShouldHidePowerUp(glass)) << "the glass shows only from level 4 of episode 1";
    Constant::currentEpisode = 2;
    EXPECT_TRUE(PowerUpsHandler::ShouldHidePowerUp(glass));
    Constant::currentEpisode = 1;
}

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
    const Vec3 parvo = manager.Parvo->transform->Position();
    game.Step(15);
    EXPECT_LT(Distance(manager.Parvo->transform->Position(), parvo), 0.05f) << "glued";
    game.Step(16);
    EXPECT_FALSE(manager.featureRunning);
    EXPECT_TRUE(Shown(manager.parvoGeo));
    EXPECT_FALSE(Shown(manager.FeatureImage[0])) << "the button's countdown has ended";
    EXPECT_FALSE(RobbersHeld());
}

class PowerUpOfferLeft : public PowerUps, public ::testing::WithParamInterface<bool> {};

TEST_P(PowerUpOfferLeft, AnOfferTurnedDownOrPausedOverGivesEverythingBackAndTheBoxReturns) {
    const bool pause = GetParam();
    Open();
    if (pause) {
        // The automatic offer leaves the HUD up, and the pause screen can come over it.
        Constant::AutoPowerUpUITime = 1;
        GameManager::Instance->powerUpsHandler->StartPowerupUTimerRoutine();
        ASSERT_TRUE(game.StepUntil([] { return GameManager::Instance->powerUpsHandler->CheckAnyUiEnable(); }));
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
    if (pause) return;
    EXPECT_FALSE(Shown(glue->BoxParent));
    game.Step(26);
    EXPECT_TRUE(Shown(glue->BoxParent)) << "a box comes back 25 s after it was opened";
}

INSTANTIATE_TEST_SUITE_P(PowerUps, PowerUpOfferLeft, ::testing::Bool());

TEST_F(PowerUps, AnAdvertNotWatchedGrantsNothingAndTellsNoReward) {
    auto& manager = Open();
    outside::surroundings.adverts = outside::AdvertBehaviour::Abandon;
    OpenGlueBox();
    game.Tap("LawnGlue/Box/Offer/Panel/Body/Buttons/WatchAd");
    game.Step(8);
    EXPECT_FALSE(Shown(manager.FeatureImage[0]));
    EXPECT_EQ(manager.FeatureStackButtons.Count(), 0);
    EXPECT_EQ(std::ranges::count_if(events,
                                    [](const std::string& e) {
                                        return e.find("Collected\"") != std::string::npos ||
                                               e.find("reward\"") != std::string::npos;
                                    }),
              0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PowerUps, TheFirstFeatureEverHoldsTheGameUntilItIsUsed) {
    auto& manager = Open(false);
    OpenGlueBox();
    game.Tap("LawnGlue/Box/Offer/Panel/Body/Buttons/WatchAd");
    ASSERT_TRUE(game.StepUntil([&] { return Shown(manager.FeatureImage[0]); }));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(PlayerHeld());
    EXPECT_TRUE(RobbersHeld());
    EXPECT_TRUE(Shown(manager.TutorialhandIcon));
    EXPECT_TRUE(Constant::IsTutorialpanelEnable);
    // Armed while the lesson is up, the automatic offer waits for it.
    GameManager::Instance->powerUpsHandler->StartPowerupUTimerRoutine();
    game.Tap("PowerUpCanvas/Spot/Glue");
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
    game.Step(Constant::AutoPowerUpUITime + 0.5f);
    EXPECT_TRUE(handler->CheckAnyUiEnable());
    EXPECT_TRUE(Constant::isIadShowAuto);
    EXPECT_EQ(Time::Scale(), 0);
    game.TapWhenReady("NoThanks");
    EXPECT_FALSE(handler->CheckAnyUiEnable());
    EXPECT_FALSE(Constant::isIadShowAuto);
    // With every box hidden there is nothing to offer.
    for (const auto& box : handler->powerUpObjects) box->object->transform->Parent()->object->SetActive(false);
    handler->StartPowerupUTimerRoutine();
    game.Step(Constant::AutoPowerUpUITime * 2);
    EXPECT_FALSE(handler->CheckAnyUiEnable());
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
