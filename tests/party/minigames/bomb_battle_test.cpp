/*
 * Stages falls and explosions directly instead of playing, then checks who qualifies, who wins and
 * which tiles break. BeginPractice or BeginRound must run first, because they load the scene and
 * fill the pointers that the other helpers use. Overboard and SinkBots move characters out over
 * the water, and the game itself has to notice the fall during the following steps.
 */
#include <gtest/gtest.h>

#include "party/minigames/BombBattle/bombs.hpp"
#include "party/minigames/BombBattle/game_manager.hpp"
#include "party/minigames/BombBattle/player.hpp"
#include "party/minigames/BombBattle/tiles.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using MiniGame::GameManager;

class BombBattle : public testing::Test {
protected:
    void BeginPractice() {
        OpenPractice(game, GameName::BombBattle);
        game.TapWhenReady("StartPanel/PlayButton");
        LookRound();
    }

    void BeginRound() {
        OpenRound(game, 2, GameName::BombBattle);
        // Waits up to 10 seconds for play to begin, because falls staged before that would not be
        // part of the round.
        for (int step = 0; step < 100 && !GameManager::IsGameplay(); ++step) game.Step(0.1f);
        LookRound();
    }

    // The pointers belong to the loaded scene, so this has to follow every opening.
    void LookRound() {
        manager = Find<BombBattle_GameManager>();
        player = Find<CustomControl_BombBattle>();
    }

    // Over open water, at the given height.
    void Overboard(Ref<Transform> who, float height = -1.5f) { who->SetPosition({20 + 2 * ++dropped_, height, 0}); }

    void SinkBots(int count) {
        // Takes bots from the front of the current list. The fallen leave that list, so a later
        // call goes on with the next ones still standing.
        const auto bots = manager->allNpc;
        for (int i = 0; i < count; ++i) Overboard(bots[i]->transform);
        game.Step(0.1f);
    }

    static void Blast(Vec3 point) {
        // A pooled bomb may have been used before, so it is activated and reset at the point
        // before it is set off.
        const Ref<Bomb_BombBattle> bomb = ObjectsPooler::bombPooler->GetBomb();
        bomb->SetActive(true);
        bomb->ResetBomb(point, true);
        bomb->Get<BombExplosion>()->OnExplode();
    }

    static bool Qualified(Ref<GameObject> who) {
        // Tournament records are matched by character name, since they hold the result apart from
        // the scene's objects.
        const std::string name = who->Get<TournamentCharactersData>()->GetData().CharacterName;
        return std::ranges::any_of(TournamentManager::instance->currentRoundPlayersList, [&](const auto& record) {
            return record.CharacterName == name && record.IsQualified;
        });
    }

    Driver game;
    Ref<BombBattle_GameManager> manager;
    Ref<CustomControl_BombBattle> player;

private:
    // Counts the falls so that each lands 2 units further along, at x = 22, 24, 26 and so on, and
    // no two bodies collide.
    int dropped_ = 0;
};

TEST_F(BombBattle, AtTheLimitExactlyTheSurvivorsQualifyEvenIfThePlayerIsFalling) {
    BeginRound();
    // Kept from before the first fall, because the final check needs the original order. With a
    // limit of 3, the first call sinks bots 0 and 1, the second sinks bot 2, and bots from index 3
    // on must qualify.
    const auto bots = manager->allNpc;
    const int limit = TournamentManager::instance->currentRoundEliminationLimit;
    SinkBots(limit - 1);
    EXPECT_TRUE(GameManager::IsGameplay());
    // Height 0 rather than the default -1.5 leaves the player still falling when the last needed
    // bot goes down.
    Overboard(player->transform, 0);
    SinkBots(1);
    game.Step(2);
    EXPECT_EQ(GameManager::State(), MiniGameState::Win);
    EXPECT_TRUE(Qualified(player->object));
    for (int i = 0; i < bots.Count(); ++i) EXPECT_EQ(Qualified(bots[i]), i >= limit) << i;
}

TEST_F(BombBattle, AFallenPlayerIsEliminatedAndNoFallenBotQualifies) {
    BeginRound();
    const auto bots = manager->allNpc;
    SinkBots(3);
    Overboard(player->transform);
    game.Step(2);
    EXPECT_TRUE(TournamentManager::instance->IsRoundDecided());
    EXPECT_FALSE(Qualified(player->object));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Qualified(bots[i]));
    EXPECT_EQ(TournamentManager::instance->GetQualifiedPlayersCount(), 3);
}

TEST_F(BombBattle, AFallDuringAKnockBackIsFinalAndTheLastBotChangesNothing) {
    BeginPractice();
    // The knock-back is still running when the player falls. Its end must not give control back,
    // and the bots sinking afterwards must not turn the loss into a win.
    player->PlayerHit(kRight, 1);
    Overboard(player->transform);
    game.Step(0.1f);
    SinkBots(manager->allNpc.Count());
    game.Step(1);
    EXPECT_EQ(GameManager::State(), MiniGameState::Lose);
    EXPECT_FALSE(player->IsControllerEnabled());
}

TEST_F(BombBattle, ABlastDrawsThePlayerInAndTilesBreakAtTheirLastHitUntilTheGameIsWon) {
    BeginPractice();
    // Keeps the floor whole, so the player's movement comes from the blast alone.
    Find<TilesManager>()->AllTilesIndestructable();
    const Vec3 start = player->transform->Position();
    // The blast is one unit to the right, and the player must move towards it, not away.
    Blast(start + kRight + kUp * 0.4f);
    game.Step(0.4f);
    EXPECT_GT(player->transform->Position().x, start.x + 0.3f);
    EXPECT_TRUE(player->IsControllerEnabled());

    const auto sturdy = FindAll<DestructibleTiles>().Where([](auto tile) { return tile->noOfExplosions == 2; });
    for (const auto& tile : {sturdy.front(), sturdy.back()}) tile->Indestructable = false;
    // Saved now, because the second blast destroys the tile whose position it is.
    const Vec3 first = sturdy.front()->transform->Position();
    // A tile that takes two explosions still stands after the first and is gone after the second.
    for (const bool stands : {true, false}) {
        Blast(first);
        game.Step(0.05f);
        EXPECT_EQ(bool(sturdy.front()), stands);
    }
    SinkBots(manager->allNpc.Count());
    // This tile is breakable and has not been hit, so a count of 0 shows that blasts stop counting
    // once the game is won.
    Blast(sturdy.back()->transform->Position());
    EXPECT_EQ(sturdy.back()->currentExplosion, 0);
}

}  // namespace
