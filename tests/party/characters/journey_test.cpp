/*
 * Plays through the menus and a practice round to follow which character is owned, chosen and
 * shown. The helpers tap what a player would tap, and the checks read both the saved status and
 * the models in the scene. A second run on the same data folder then shows what was really saved.
 */
#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/model_info.hpp"
#include "services/prefs/preference_handler.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/support/earlier_run.hpp"
#include "tests/support/purse.hpp"

// A player's own characters, from the wardrobe through a played game and the road to the next run.
namespace {

Ref<CharactersData> Characters() { return Resources::Load<CharactersData>("Party/Characters"); }
int StatusOf(std::string_view character) { return Characters()->GetCharacterUnlockStatusByName(character); }
// Tiles are named by catalogue index, so the path is looked up from the character's name.
std::string Tile(std::string_view character) {
    return fmt::format("Content/Tile{}", Characters()->GetCharacterIndexWithName(character));
}

// Empty when there is no such holder or it has no model, so a comparison fails instead of
// crashing.
std::string Shown(std::string_view tag) {
    const Ref<GameObject> holder = FindWithTag(tag);
    if (!holder) return "";
    const auto model = holder->GetInChildren<ModelInfo>(Inactive::Include);
    return model ? model->characterName : "";
}

bool IsShown(std::string_view character) {
    return std::ranges::any_of(FindAll<ModelInfo>(),
                               [&](const auto& model) { return model->characterName == character; });
}

// The road's prizes open once the menu has counted up the experience.
void Collect(Driver& game) {
    while (game.StepUntil([&] { return game.CanTap("RewardUnlockPanel(Clone)/Onward"); }, 8)) {
        game.Tap("RewardUnlockPanel(Clone)/Onward");
        game.Step(0.3f);
    }
    if (game.StepUntil([&] { return game.CanTap("BroolJourney(Clone)/Back"); }, 2))
        game.Tap("BroolJourney(Clone)/Back");
    game.Step(0.5f);
}

void Choose(Driver& game, std::string_view character) {
    game.TapWhenReady("CharactersButton");
    game.TapWhenReady("Filters/All");
    game.TapWhenReady(Tile(character));
    game.TapWhenReady("Actions/Use");
    game.Press(Key::Escape);
    game.Step(1.5f);
}

// Plays one practice round of StatueRun to its end and goes home through the reward panels.
void PlayPracticeRound(Driver& game) {
    game.TapWhenReady("StartPanel/PlayButton");
    Autoplay(game, Style::Win, 120);
    game.TapWhenReady("Onward", 10);
    game.TapWhenReady("Claim");
    game.TapWhenReady("Home");
    // A failed assertion leaves only this helper. The calling test goes on.
    ASSERT_TRUE(game.StepUntilScene("MainMenu"));
}

}  // namespace

TEST(Journey, ATrialEndsAfterAGameAndARoadCharacterEarnedInPlayIsKeptAfterARestart) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        PreferenceHandler::CurrentPlayerXp.Set(690);  // a few games short of the road's first character
        OpenMenu(game);
        Collect(game);
        // The first prizes are taken here, so the one collected after the round must come from the
        // experience it earned.
        EXPECT_EQ(StatusOf("Dash"), kLocked);

        // Makes the advert behind the Try button pay out.
        outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
        game.TapWhenReady("CharactersButton");
        game.TapWhenReady("Filters/All");
        game.TapWhenReady(Tile("Parvo"));
        game.TapWhenReady("Actions/Try");
        game.TapWhenReady("Actions/Use");
        game.Press(Key::Escape);
        game.Step(1.5f);
        EXPECT_TRUE(IsShown("Parvo"));

        OpenPractice(game, GameName::StatueRun);
        game.Step(1);
        EXPECT_EQ(Shown("Player"), "Parvo");
        PlayPracticeRound(game);
        game.Step(1);
        // Checked before the road's prizes are collected: the trial must end with the game itself.
        EXPECT_EQ(StatusOf("Parvo"), kLocked);
        EXPECT_FALSE(IsShown("Parvo"));
        // The menu must replace the tried character with one that is owned.
        EXPECT_TRUE(IsShown("Jemry"));

        Collect(game);
        EXPECT_EQ(StatusOf("Dash"), kOwned);
        Choose(game, "Dash");
        EXPECT_TRUE(IsShown("Dash"));
    });
    // Starts anew on the same folder, so everything checked from here on was read back from the
    // saves.
    Driver game({.dataFolder = data.Path()});
    OpenMenu(game);
    game.Step(3);
    EXPECT_TRUE(IsShown("Dash"));
    EXPECT_EQ(StatusOf("Parvo"), kLocked);
    // Starting from 690, the single round must have brought at least 10.
    EXPECT_GE(Purse::Now().xp, 700);
    OpenPractice(game, GameName::StatueRun);
    game.Step(1);
    EXPECT_EQ(Shown("Player"), "Dash");
}
