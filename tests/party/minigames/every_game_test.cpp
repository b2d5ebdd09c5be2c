/*
 * Runs the same checks on every game that has an automatic player: it can be won, paused and
 * restarted, and its tournament rounds end with the right numbers. Autoplay does the playing in a
 * given style and reports the outcome. A separate test opens each tournament game on a 4:3 screen
 * and compares the briefing card's area with the visible words and buttons, using Ink and InCanvas
 * to bring both into the same coordinates.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "engine/ui/walk.hpp"
#include "tests/players/autoplay.hpp"

// What holds for every mini-game. How often each player wins is measured by tools/survey.
namespace {

constexpr float kLongestGame = 240;

// A game is covered by the parameterized tests only if GamePlayers has an entry for it.
List<GameName> GamesWithPlayers() {
    List<GameName> games;
    for (const auto& entry : GamePlayers()) games.Add(entry.first);
    return games;
}

class EveryGame : public testing::TestWithParam<GameName> {
protected:
    // Chance has a part in most games, so the outcome is asked of one game in a few.
    bool SomePracticeEndsIn(Style style, Outcome wanted) {
        // Returns at the first attempt that ends as wanted, leaving that finished game on screen
        // for the caller to go on from.
        for (int attempt = 0; attempt < 4; ++attempt) {
            OpenPractice(game, GetParam());
            if (Autoplay(game, style, kLongestGame).outcome == wanted) return true;
        }
        return false;
    }

    Driver game;
};

TEST_P(EveryGame, GoodPlayWinsAndMovesTheLevelOnOnce) {
    ASSERT_TRUE(SomePracticeEndsIn(Style::Win, Outcome::Win));
    // Read after the win has been reported, so the level must stay the same through the 12 seconds
    // of the ending; a second advance would show here.
    const int level = PreferenceHandler::CurrentLevel.Get();
    game.Step(12);
    EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), level);
    EXPECT_FALSE(ui::Controls().empty()) << "no way on";
}

TEST_P(EveryGame, PausesResumesAndRestarts) {
    OpenPractice(game, GetParam());
    for (const char* choice : {"Resume", "Restart"}) {
        // Idle play, not just stepping, carries the game through its opening until the pause
        // button can be tapped, for at most 30 seconds. After Resume it is normally there already.
        for (int second = 0; second < 30 && !game.CanTap("PauseButton"); ++second) Autoplay(game, Style::Idle, 1);
        game.Tap("PauseButton");
        game.Step(0.5f);
        EXPECT_EQ(Time::Scale(), 0);
        game.TapWhenReady(choice);
        game.Step(0.5f);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(Scenes::ActiveName(), EnumName(GetParam()));
    // Winning isn't required after a restart, only that the game still reaches some result.
    EXPECT_NE(Autoplay(game, Style::Win, kLongestGame).outcome, Outcome::None);
}

TEST_P(EveryGame, EachOfItsRoundsResolvesWithTheRightNumberOfQualifiers) {
    const List<RoundsData> rows = Resources::Load<Tournament_RoundsSO>("Party/Rounds")->totalRounds;
    for (int round = 1; round <= rows.Count(); ++round) {
        // Rounds count from 1 and rows from 0. Rounds that can't draw this game are skipped.
        if (!rows[round - 1].sceneToLoad.Contains(GetParam())) continue;
        // An idle player must not stall the round: it has to resolve with the same number of
        // qualifiers as when the player tries to win.
        for (Style style : {Style::Win, Style::Idle}) {
            SCOPED_TRACE(fmt::format("round {}, {}", round, style));
            OpenRound(game, round, GetParam());
            ASSERT_NE(Autoplay(game, style, kLongestGame).outcome, Outcome::None);
            const TournamentManager& tournament = *TournamentManager::instance;
            EXPECT_EQ(tournament.currentRoundPlayersList.Count(), tournament.currentRoundNPCs);
            EXPECT_EQ(tournament.GetQualifiedPlayersCount(), tournament.currentRoundQualifyingLimit);
            game.Step(3);
        }
    }
}

bool IsWithin(const Transform& transform, const Transform& root) {
    // The root counts as within itself, so the briefing's own widget is left out along with its
    // descendants.
    if (&transform == &root) return true;
    for (Ref<Transform> up = transform.Parent(); up; up = up->Parent())
        if (&*up == &root) return true;
    return false;
}

// Where a label's letters are, rather than its whole rectangle.
Area Ink(Text& text, const ui::Visit& visit) {
    const Vec2 room = visit.area.Size();
    // Text that measures larger than its rectangle is held to the rectangle.
    const Vec2 size = glm::min(text.Measure(room.x), room);
    // The alignment shares out the spare room: in a label 100 wide with text 40 wide, an alignment
    // of 0.5 starts the letters 30 in.
    const Vec2 low = visit.area.min + (room - size) * Vec2(text.align);
    return Area{low, low + size}.Transformed(visit.matrix).Overlap(visit.clip);
}

Area InCanvas(const ui::Control& control) {
    // Control rectangles measure y from the opposite edge to the canvas conversion, so it is
    // flipped. At a height of 768, a control at y 100 that is 50 high spans 618 to 668.
    const float height = float(Screen::Height());
    const Vec2 low(Canvas::FromScreen({control.rect.x, height - control.rect.y - control.rect.w}));
    const Vec2 high(Canvas::FromScreen({control.rect.x + control.rect.z, height - control.rect.y}));
    return {low, high};
}

// A tournament round opens with the game's briefing card at the side, which stays a moment into play. On a 4:3 screen,
// the narrowest the game is made for, it covers none of the game's own words or buttons.
void ExpectTheBriefingClearAtFourToThree(Driver& game, int round, GameName name) {
    OpenRound(game, round, name);
    ASSERT_EQ(Scenes::ActiveName(), EnumName(name));
    int cards = 0;  // looks at the game's rules, on the briefing or on the game's own start panel
    // Looks 48 times, every quarter of a second, because the card moves and the game's words
    // change during the opening.
    for (float second = 0; second < 12; second += 0.25f) {
        Autoplay(game, Style::Idle, 0.25f);
        // Looked up again each time, since the card can disappear between looks.
        const Ref<GameObject> briefing = FindObject("Briefing");
        std::optional<Area> card;
        List<std::pair<Area, std::string>> words;
        ui::WalkScreen(true, [&](Widget& widget, const ui::Visit& visit) {
            // Widgets that are all but transparent can't be covered in any way a player would
            // notice.
            if (visit.opacity < 0.05f) return;
            if (widget.object->name == "Goal") ++cards;
            if (briefing && widget.object == briefing) card = visit.Visible();
            auto* text = dynamic_cast<Text*>(&widget);
            if (!text || text->text.empty() || (briefing && IsWithin(*widget.transform, *briefing->transform))) return;
            words.Add({Ink(*text, visit), text->text});
        });
        // Nothing to compare when the card is absent, clipped away or shrunk below half its size.
        if (!card || card->Empty() || briefing->transform->LocalScale().x < 0.5f) continue;
        for (const auto& [area, text] : words) EXPECT_TRUE(area.Overlap(*card).Empty()) << "covers \"" << text << '"';
        for (const ui::Control& control : ui::Controls())
            if (control.object->Get<Button>() && !IsWithin(*control.object->transform, *briefing->transform))
                EXPECT_TRUE(InCanvas(control).Overlap(*card).Empty()) << "covers " << control.object->Path();
        // One bad look is enough; the following ones would repeat the same failure many times.
        if (testing::Test::HasFailure()) break;
    }
    // Without this, a round whose rules never appeared would pass with nothing compared.
    EXPECT_GT(cards, 0) << "the rules never showed";
}

// Each game that a tournament round draws, in the first round that draws it.
TEST(EveryTournamentGameAtFourToThree, TheRoundsBriefingCoversNoWordsOrButtonsOfTheGame) {
    Driver game{{.width = 1024, .height = 768}};
    List<std::pair<int, GameName>> firstRounds;
    const List<RoundsData> rows = Resources::Load<Tournament_RoundsSO>("Party/Rounds")->totalRounds;
    // Walks the rounds in order and keeps a game only the first time it turns up, so each is
    // opened once, in its earliest round.
    for (int round = 1; round <= rows.Count(); ++round)
        for (const GameName name : rows[round - 1].sceneToLoad)
            if (std::ranges::none_of(firstRounds, [&](const auto& seen) { return seen.second == name; }))
                firstRounds.Add({round, name});
    // An empty list would let the loop below pass without opening a game.
    ASSERT_FALSE(firstRounds.empty());
    for (const auto& [round, name] : firstRounds) {
        SCOPED_TRACE(EnumName(name));
        ExpectTheBriefingClearAtFourToThree(game, round, name);
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(GamesWithPlayers()),
                         [](const auto& info) { return EnumName(info.param); });
// GoogleTest otherwise reports a failure when a parameterized suite ends up with no parameters, as
// it would if GamePlayers were empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryGame);

}  // namespace
