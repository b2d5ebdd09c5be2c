#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/support/scene.hpp"

namespace {

// A floor with the player at its middle and three targets: the pins 6 m east, the chair 8 m north, and a box far off
// the floor that no path reaches. The first entry of the list is none of the guide's kinds.
class FootstepsGuide : public testing::Test {
protected:
    void SetUp() override {
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::IsLevelComplete = Constant::IsLevelFail = false;
        Constant::currentEpisode = 2;
        Constant::CurrLevel = 4;
        Constant::footstepenable = Constant::arrowenable = true;
        Constant::footstepTimer = 35;
        PreferenceManager::FootstepsTutotialShown.Set(true);
        outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
        outside::surroundings.onAnalytics = [this](const std::string& event) {
            if (event.find("Footsteps:") != std::string::npos) events.Add(event);
        };
    }
    void TearDown() override { outside::surroundings.onAnalytics = nullptr; }

    void Load(std::string_view targets = "[/Plain, /Pins, /Chair, /Away]") {
        LoadTestScene(fmt::format(R"(
- use: Services/Toast
- use: Services/Adverts
- {{name: Navigation, NavMesh: {{sources: [/Floor]}}}}
- {{name: Floor, BoxCollider: {{size: [30, 1, 30], center: [0, -0.5, 0]}}}}
- {{name: Walker, tag: Player, BoxCollider: {{size: [0.5, 1, 0.5], center: [0, 0.5, 0]}}}}
- {{name: Hub, GameManager: {{mhud: /HUD, levelFail: /Hub, levelSpawner: /Hub/Spawner, player: /Walker}}, LevelFailCaseManager: {{}}, children: [{{name: Spawner, LevelSpawner: {{}}}}]}}
- {{name: Plain, at: [3, 0, 3]}}
- {{name: Pins, at: [6, 0, 0], BoxCollider: {{size: 0.3}}, Vantrel_5.ItemCollection: {{itemName: NEEDLE}}}}
- {{name: Chair, at: [0, 0, 8], BoxCollider: {{size: 0.5, trigger: true}}, Vantrel_5.ItemPlacer: {{itemName: CUSHION}}}}
- {{name: Away, at: [60, 5, 60], BoxCollider: {{size: 0.3}}, Vantrel_5.ItemCollection: {{itemName: GLOVES}}}}
- {{name: Level, LevelData: {{footstepsTargetItems: {}}}}}
- {{use: Footsteps/arrow}}
- use: CareerHud/Hud
  FootstepsGuideManager: {{_TargetArrowHandler: /Arrow}}
)",
                                  targets));
        StepFrames();
        GameManager::Instance = ComponentOf<GameManager>("/Hub");
        GameManager::Instance->levelSpawner->currentLevelObject = ComponentOf<LevelData>("/Level");
        guide = FootstepsGuideManager::instance;
        StepSeconds(6);  // the guide reads its targets, and the HUD loads an advert
        events.clear();
    }

    List<Vec3> Prints() const {
        List<Vec3> shown;
        for (const auto& print : guide->footStepsAll)
            if (print->object->ActiveSelf()) shown.Add(print->Position());
        return shown;
    }
    bool ButtonShown() const { return guide->footstepsButton->object->ActiveSelf(); }
    Vec3 Arrow() const { return FindObject("/Arrow/Body")->transform->Position(); }
    bool ArrowShown() const { return FindObject("/Arrow/Body")->ActiveSelf(); }
    bool Logged(std::string_view event) const {
        return std::ranges::any_of(events, [&](const std::string& e) { return e.find(event) != std::string::npos; });
    }

    Ref<FootstepsGuideManager> guide;
    List<std::string> events;
};

TEST_F(FootstepsGuide, LaysATrailToTheTargetForAnAdvertWithTheArrowOverItsItem) {
    Load();
    ASSERT_TRUE(ButtonShown());
    EXPECT_EQ(guide->itemListCount, 3);  // the plain entry leads nowhere
    guide->showvideoAd();
    StepSeconds(4);
    // Six metres at two prints a metre, one in three: at a quarter, a half, three quarters and the end.
    const List<Vec3> prints = Prints();
    ASSERT_EQ(prints.Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(prints[i].x, 1.5f * (i + 1), 0.3f);
    ASSERT_TRUE(ArrowShown());
    EXPECT_NEAR(Arrow().x, 6, 0.01f);  // the pins, not the entry the trail skipped
    EXPECT_TRUE(Logged("Footsteps:Given"));

    // Picking up the pins puts the trail and the arrow away and moves on to the chair.
    guide->DisableUsedFootsteps(true, FindObject("/Pins"));
    EXPECT_FALSE(ArrowShown());
    EXPECT_TRUE(Prints().empty());
    EXPECT_EQ(guide->footstepCounter, 1);
    guide->showvideoAd();
    StepSeconds(6);
    EXPECT_FALSE(Prints().empty());
    EXPECT_NEAR(Arrow().z, 8, 0.01f);
    EXPECT_NEAR(Arrow().x, 0, 0.01f);

    // The trail fades after its time.
    StepSeconds(36);
    EXPECT_TRUE(Prints().empty());
    EXPECT_FALSE(ArrowShown());
}

TEST_F(FootstepsGuide, CoinsAreTakenOnlyWhenATrailIsLaid) {
    Load("[/Away, /Pins]");
    PreferenceManager::SetCurrentBalance(100);
    guide->FootstepsOnCoins(30);  // no way to the box
    StepSeconds(2);
    EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 100);
    EXPECT_TRUE(Prints().empty());

    // The box was dealt with; the pins come up for the coins.
    guide->DisableUsedFootsteps(true, FindObject("/Away"));
    guide->FootstepsOnCoins(30);
    StepSeconds(2);
    EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 70);
    EXPECT_EQ(Prints().Count(), 4);

    // The chair, the last target, was dealt with before its turn: nothing is left to pay for.
    Load("[/Pins, /Chair]");
    PreferenceManager::SetCurrentBalance(70);
    guide->DisableUsedFootsteps(true, FindObject("/Chair"));
    guide->DisableUsedFootsteps(true, FindObject("/Pins"));
    guide->FootstepsOnCoins(30);
    StepSeconds(2);
    EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 70);
    EXPECT_TRUE(Prints().empty());

    PreferenceManager::SetCurrentBalance(10);
    Load("[/Pins]");
    guide->FootstepsOnCoins(30);
    StepSeconds(2);
    EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 10);
    EXPECT_TRUE(Logged("Footsteps:Coins:NotEnoughCoins"));
}

TEST_F(FootstepsGuide, ALaterTargetPickedUpFirstIsSkippedWhenItComesUp) {
    Load();
    guide->DisableUsedFootsteps(true, FindObject("/Chair"));
    EXPECT_EQ(guide->footstepCounter, 0);
    guide->DisableUsedFootsteps(true, FindObject("/Pins"));
    guide->showvideoAd();
    StepSeconds(3);
    EXPECT_EQ(guide->footstepCounter, 2);  // straight to the box, which no path reaches
    EXPECT_TRUE(Prints().empty());
}

TEST_F(FootstepsGuide, WithoutTargetsThereIsNoGuide) {
    Load("[/Plain]");
    EXPECT_FALSE(ButtonShown());
    guide->showvideoAd();
    guide->FootstepsOnCoins(0);
    StepSeconds(2);
    EXPECT_TRUE(Prints().empty());
    EXPECT_FALSE(Logged("Footsteps:Given"));
}

TEST_F(FootstepsGuide, TheLessonsTrailIsFreeAndTheNextOneAsksForAnAdvert) {
    PreferenceManager::FootstepsTutotialShown.Set(false);
    outside::surroundings.adverts = outside::AdvertBehaviour::None;
    Load("[/Pins, /Chair]");
    EXPECT_FALSE(ButtonShown());  // until the lesson
    guide->Playtutorial();
    EXPECT_TRUE(FindObject("/HUD/HUDItems/FootstepsLesson")->ActiveSelf());
    guide->showvideoAd();
    StepSeconds(3);
    EXPECT_EQ(Prints().Count(), 4);
    EXPECT_TRUE(PreferenceManager::FootstepsTutotialShown.Get());
    EXPECT_FALSE(FindObject("/HUD/HUDItems/FootstepsLesson")->ActiveSelf());
    EXPECT_FALSE(FindObject("/HUD/HUDItems/FootstepsTip")->ActiveSelf());
    EXPECT_TRUE(Logged("Footsteps:Tutorial:Complete"));

    guide->DisableUsedFootsteps(true, FindObject("/Pins"));
    guide->showvideoAd();  // no advert to be had
    StepSeconds(3);
    EXPECT_TRUE(Prints().empty());
}

TEST_F(FootstepsGuide, IsNeverOfferedInTheFirstThreeLevels) {
    Constant::currentEpisode = 1;
    Constant::CurrLevel = 3;
    Load();
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(guide->itemListCount, 0);
}

}  // namespace
