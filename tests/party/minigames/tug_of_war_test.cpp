/*
 * Tests TugofWarGame by tapping the pull button and measuring how far the flag has moved along z.
 * Positive drift is the player's loss of ground, caused by a missed pull or by not pulling.
 * Members dragged into the drop are counted out, and a revive puts the flag and the members back.
 * The last test opens a final and compares the opposing team with the list of finalists.
 */
#include <gtest/gtest.h>

#include "party/minigames/TugofWarGame/manager.hpp"
#include "party/minigames/TugofWarGame/member.hpp"
#include "party/minigames/TugofWarGame/ui_manager.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using MiniGame::GameManager;

class TugofWarGame : public testing::Test {
protected:
    void Begin() {
        OpenPractice(game, GameName::TugofWarGame);
        game.TapWhenReady("StartPanel/PlayButton");
    }

    // Both ends of the bar are red.
    void Miss() {
        while (Find<TugOfWarUIManager>()->PointerPlace() < 0.9f) game.Step(0.02f);
        // Reached once the pointer is at 0.9 or beyond, inside the red end of the bar.
        game.Tap("PullButton");
    }

    static float Drift() { return FindWithTag("Flag")->transform->Position().z; }
    // Counts the living members of both teams together.
    static int Standing() {
        return FindAll<TugOfWarModel>().Where([](Ref<TugOfWarModel> member) { return member->alive; }).Count();
    }

    Driver game;
};

TEST_F(TugofWarGame, AMissCostsAStepButSparesTheIdlePullOfItsCycle) {
    Begin();
    Miss();
    game.Step(3);
    // The miss costs 0.2 and nothing more is added in its cycle. The next cycle passes without a
    // press and costs 0.4, which makes 0.6.
    EXPECT_NEAR(Drift(), 0.2f, 0.01f);
    game.Step(2.4f);
    EXPECT_NEAR(Drift(), 0.2f + 0.4f, 0.01f);
}

TEST_F(TugofWarGame, AMemberDraggedThroughTheDropTwiceCountsOnce) {
    Begin();
    const auto manager = Find<TugOfWarGameManager>();
    const Ref<Transform> member = FindObject("/AiGroup")->GetInChildren<TugOfWarModel>()->transform;
    // Zero lies in the drop and 5 outside it, so the member enters three times but may be
    // subtracted once only.
    for (float z : {0, 5, 0, 5, 0}) {
        member->SetPosition({0, 0, z});
        game.Step(0.06f);
    }
    EXPECT_EQ(manager->GetAiMemberCount(), manager->TotalMemberInGroup - 1);
}

TEST_F(TugofWarGame, ALossByBothTheFlagAndTheDropCountsOnceAndAReviveStartsOver) {
    Begin();
    const int level = PreferenceHandler::CurrentLevel.Get();
    const int members = Standing();
    while (game.CanTap("PullButton")) game.Tap("PullButton");
    game.Step(1.5f);
    ASSERT_EQ(GameManager::State(), MiniGameState::Lose);
    // A loss moves the level on as well, and by one only, even though the flag and the falling
    // members can both report it.
    EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), level + 1);

    // Sends the revive state directly, without going through the revive screen.
    GameManager::changeGameState(MiniGameState::ReviveExit);
    game.Step(0.5f);
    EXPECT_NEAR(Drift(), 0, 0.01f);
    EXPECT_EQ(Standing(), members);
    EXPECT_TRUE(GameManager::IsGameplay());
}

TEST_F(TugofWarGame, InTheFinalTheOtherFinalistsPullAgainstThePlayerAndTheWinnersCelebrate) {
    OpenRound(game, 3, GameName::TugofWarGame);
    game.Step(1);
    const auto rivals = FindObject("/AiGroup")->GetAllInChildren<ModelSetter>();
    // Each finalist's name must occur once among the rivals, except the player's, which must not
    // occur: the negated flag is compared as 1 or 0.
    for (const TournamentCharacter& finalist : TournamentManager::instance->currentRoundPlayersList)
        EXPECT_EQ(std::ranges::count(rivals, finalist.CharacterName,
                                     [](Ref<ModelSetter> rival) { return rival->spawningCharacterName; }),
                  !finalist.IsPlayer);
    ASSERT_EQ(Autoplay(game, Style::Win, 60).outcome, Outcome::Win);
    EXPECT_EQ(Find<CharacterSpawner>()->Get<Animator>()->StateName(), "Win");
}

}  // namespace
