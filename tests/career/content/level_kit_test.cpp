#include "services/constants/constant.hpp"
#include "tests/support/scene.hpp"

namespace {

// The shelf of level filters, timers and utilities, opened in a chosen level and episode.
class LevelKitRoom : public testing::Test {
protected:
    static void Open(int level, int episode) {
        Constant::CurrLevel = level;
        Constant::currentEpisode = episode;
        Scenes::Load("LevelKitRoom");
        StepFrames(2);
    }
    static bool Shown(std::string_view path) { return FindObject(path)->IsActive(); }
};

TEST_F(LevelKitRoom, FiltersKeepOrHideTheirPropsByLevelAndEpisode) {
    struct Case {
        int level, episode;
        bool onlyEpisodeOne, unset, keptHere, shown, soon, closet, lamp, lamp2;
    };
    for (const auto& c : {Case{4, 1, false, true, true, true, false, true, true, false},
                          Case{4, 2, true, true, false, true, true, true, false, true},
                          Case{6, 1, true, true, false, false, true, false, false, false}}) {
        Open(c.level, c.episode);
        SCOPED_TRACE(testing::Message() << "level " << c.level << " episode " << c.episode);
        EXPECT_EQ(Shown("/Filters/OnlyEpisodeOne"), c.onlyEpisodeOne);
        EXPECT_EQ(Shown("/Filters/Unset"), c.unset);
        EXPECT_EQ(Shown("/Filters/KeptHere"), c.keptHere);
        EXPECT_EQ(Shown("/Filters/Shown"), c.shown);
        EXPECT_EQ(Shown("/Filters/Soon"), c.soon);  // of its 0 s and 5 s, the first wins
        EXPECT_EQ(Shown("/Filters/Closet"), c.closet);
        EXPECT_EQ(Shown("/Filters/Lamp"), c.lamp);
        EXPECT_EQ(Shown("/Filters/Lamp2"), c.lamp2);
    }
}

// The house's closet, door mat, pictures and freezer each step aside in their own level of any episode.
TEST_F(LevelKitRoom, HousePiecesStepAsideInTheirOwnLevel) {
    for (const int episode : {1, 3})
        for (const int level : {3, 6, 8, 9, 10}) {
            Open(level, episode);
            SCOPED_TRACE(testing::Message() << "level " << level << " episode " << episode);
            EXPECT_EQ(Shown("/Filters/Closet"), level != 6);
            EXPECT_EQ(Shown("/HousePieces/Mat"), level != 8);
            EXPECT_EQ(Shown("/HousePieces/Picture"), level != 9);
            EXPECT_EQ(Shown("/HousePieces/Freezer"), level != 10);
        }
}

TEST_F(LevelKitRoom, TimersFireTheirEventsAfterTheirTimesAndADelayedCallOutlivesAHide) {
    Open(1, 1);
    const auto later = FindObject("/Timers/Later");
    later->SetActive(true);
    StepFrames();
    later->SetActive(false);
    const auto count = ComponentOf<Text>("/Panel/Count");
    StepSeconds(1.05f);
    EXPECT_EQ(count->text, "2");
    EXPECT_TRUE(Shown("/Timers/Second"));
    EXPECT_FALSE(Shown("/Timers/First"));
    StepSeconds(1);
    EXPECT_EQ(count->text, "1");
    EXPECT_FALSE(Shown("/Timers/Stand"));  // by an animation event of its prop, called from a template event
    EXPECT_NEAR(ComponentOf<Image>("/Panel/Fill")->fill, 1, 0.05f);
    EXPECT_TRUE(Shown("/Timers/First"));
    EXPECT_TRUE(Shown("/Timers/Bell"));
    EXPECT_FALSE(Shown("/Panel/Done"));
    StepSeconds(1);
    EXPECT_EQ(count->text, "0");
    EXPECT_TRUE(Shown("/Panel/Done"));
    StepSeconds(1);
    EXPECT_EQ(count->text, "0");
}

TEST_F(LevelKitRoom, UtilitiesPickDetachDestroyAndHideByName) {
    Open(1, 1);
    EXPECT_TRUE(Shown("/Utilities/PickA") || Shown("/Utilities/PickB"));
    EXPECT_NE(Shown("/Utilities/OneA"), Shown("/Utilities/OneB"));
    EXPECT_FALSE(FindObject("/Utilities/Spare"));
    FindObject("/Utilities/Clear")->SetActive(true);
    EXPECT_FALSE(Shown("/Utilities/Post"));
    EXPECT_FALSE(ComponentOf<BoxCollider>("/Utilities/Gate")->IsEnabled());

    const auto falls = FindObject("/Utilities/Shelf/Falls");
    const Vec3 where = falls->transform->Position();
    StepSeconds(1.1f);
    EXPECT_FALSE(falls->transform->Parent());
    EXPECT_LT(Distance(falls->transform->Position(), where), 1e-4f);
    const auto leaves = FindObject("/Utilities/Shelf/Leaves");
    leaves->SetActive(true);
    EXPECT_FALSE(leaves->transform->Parent());

    StepSeconds(1);
    EXPECT_FALSE(FindObject("Melts"));
    EXPECT_FALSE(FindObject("Thaws"));

    const auto dressed = ComponentOf<Model>("/Utilities/Dressed");
    const auto before = dressed->material;
    FindObject("/Utilities/Dresser")->SetActive(true);
    EXPECT_NE(dressed->material, before);
    EXPECT_TRUE(dressed->material);
    ASSERT_TRUE(Environment::Current()->sky);
    EXPECT_LT(Environment::Current()->sky->top.b, 0.9f);  // the dusk, not the default daylight

    FindObject("/Utilities/Hider")->SetActive(true);
    EXPECT_FALSE(Shown("/Utilities/PickA") || Shown("/Utilities/PickB"));
}

}  // namespace

namespace {

// The row comes out at the start; the spell puts its coat on the statue and blends it in at half a unit a second,
// then stops; the balloon's flag is up while the balloon is out of every camera's sight.
TEST_F(LevelKitRoom, TheRowTheSpellAndTheBalloon) {
    Open(1, 1);
    EXPECT_TRUE(Shown("/Showcase/Row/A"));
    EXPECT_TRUE(Shown("/Showcase/Row/B"));

    FindObject("/Showcase/Spell")->SetActive(true);
    StepFrames();
    const auto coat = FindObject("/Showcase/Statue")->Get<Model>()->material;
    ASSERT_TRUE(coat);
    StepSeconds(1);
    EXPECT_NEAR(coat->GetFloat("_Blend"), 0.5f, 0.03f);
    StepSeconds(1.1f);
    EXPECT_NEAR(coat->GetFloat("_Blend"), 1, 1e-4f);
    EXPECT_FALSE(FindObject("/Showcase/Spell")->Components().back()->IsEnabled());

    EXPECT_FALSE(Shown("/Showcase/Flag"));
    FindObject("/Showcase/Balloon")->transform->SetPosition({-3.4f, 80, -2.5f});
    StepFrames(2);
    EXPECT_TRUE(Shown("/Showcase/Flag"));
    FindObject("/Showcase/Balloon")->transform->SetPosition({-3.4f, 0.8f, -2.5f});
    StepFrames(2);
    EXPECT_FALSE(Shown("/Showcase/Flag"));
}

}  // namespace
