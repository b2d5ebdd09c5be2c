/*
 * Runs a routine on a bot that waits for gameplay, pauses, and then rolls for whether to spawn an
 * emote above the bot's head. The cycle starts when the component is enabled and waits for
 * gameplay again in every round.
 */
#include "party/characters/catalogue/emoji_data.hpp"
#include "party/shell/frame/game_manager.hpp"
#include "party/shell/frame/participants.hpp"
#include "services/constants/utilities.hpp"

namespace {

constexpr float kSecondsBetweenRolls = 7;
constexpr int kPercentChance = 30;

RandomStream moods;

// The height above the bot's own position, chosen by game: 1.5 for TileRun, 2 for RopeWalk, and
// 2.5 for a game not named here.
float EmojiOnHeadValue(GameName game) {
    using enum GameName;
    if (game == TileRun || game == HexaDoors) return 1.5f;
    return game == RopeWalk || game == BombBattle ? 2 : 2.5f;
}

}  // namespace

// Has a bot show a random emote now and then, for as long as the game is on.
class AIEmoteController : public Component {
public:
    Ref<::EmojiDataSO> EmojiDataSO;

private:
    void OnEnable() override { Run(EmoteLoop()); }

    Routine EmoteLoop() {
        while (true) {
            co_yield Until(MiniGame::GameManager::IsGameplay);
            co_yield Seconds(kSecondsBetweenRolls);
            const Ref<IContestant> contestant = Get<IContestant>();
            // One roll in 7 seconds at 30 percent makes about one emote in 23 seconds. A bot
            // without an IContestant counts as still playing.
            if (moods.Range(0, 100) < kPercentChance && (!contestant || contestant->IsStillInGame())) ShowEmoji();
        }
    }

    void ShowEmoji() {
        // Picks from the whole catalogue, whatever the player owns.
        const auto emote = EmojiDataSO->SpawnEmoji(moods.Range(0, EmojiDataSO->GetTotalEmojiCount()), transform);
        emote->transform->SetLocalPosition(kUp * EmojiOnHeadValue(Utilities::currentGameName));
    }
};
COMPONENT(AIEmoteController, Component, FIELDS(EmojiDataSO));
