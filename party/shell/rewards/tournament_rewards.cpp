/*
 * Pays out a finished tournament and, on a separate screen, shows the champion dancing. The popup
 * takes the number of rounds won from TournamentManager when it is created and looks up the reward
 * for it in a Tournament_Reward asset. Coins and XP go to ClaimPanel through Offer, while gems and
 * trophies wait in the popup's own fields until Pay. The home button shows at once if no round was
 * won, otherwise only after Pay.
 */
#include "party/characters/profile/player_profile_data.hpp"
#include "party/minigame.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/rewards/claim_panel.hpp"
#include "party/shell/rewards/dances.hpp"

struct GameCompletionReward {
    int coinReward = 0, gemReward = 0, xpReward = 0, trophyReward = 0;
};
RECORD(GameCompletionReward, coinReward, gemReward, xpReward, trophyReward);

class Tournament_Reward : public Asset {
public:
    List<GameCompletionReward> gameCompletionRewards;  // for one round won, for two, ...

    GameCompletionReward ForRoundsWon(int rounds) const {
        // The list starts at one round won, so 3 rounds read entry 2. Zero rounds give an empty
        // reward without touching the list, which must have an entry for every number of rounds
        // that can be won.
        return rounds > 0 ? gameCompletionRewards[rounds - 1] : GameCompletionReward{};
    }
};
ASSET(Tournament_Reward, Asset, FIELDS(gameCompletionRewards));

// The end of a tournament: pays by the rounds won.
class RewardForTournamentPopup : public ClaimPanel {
public:
    Ref<Gems> gemsSO;
    Ref<PlayerTrophyData> playerTrophyData;
    Ref<Tournament_Reward> tournament_RewardSO;
    Ref<GameObject> overlayBlockButtons;
    Ref<Text> roundNo, gemsRewardText, trophyRewardText;
    List<Actions> dressForRoundsWon;  // from none up

private:
    std::string_view Area() const override { return "TournamentRewardPanel"; }
    RewardedPlacement DoublePlacement() const override { return RewardedPlacement::WinReward2X; }

    void OnCreate() override {
        const int roundsWon = TournamentManager::instance->lastRoundNo;
        const GameCompletionReward reward = tournament_RewardSO->ForRoundsWon(roundsWon);
        // Offer takes only coins and XP, so these two are kept here for Pay.
        gemsReward = reward.gemReward;
        trophyReward = reward.trophyReward;
        // This list starts at zero rounds, unlike the reward table: 2 rounds run entry 2, so it
        // needs one entry more than the table.
        dressForRoundsWon[roundsWon]();
        Offer(reward.coinReward, reward.xpReward);
        roundNo->text = std::to_string(roundsWon);
        gemsRewardText->text = std::to_string(gemsReward);
        trophyRewardText->text = std::to_string(trophyReward);
        // Exactly one of the two shows: with no round won there is nothing to claim, and the
        // player can leave directly.
        rewardClaimButtons->SetActive(roundsWon > 0);
        homeButton->SetActive(roundsWon == 0);
        homeButton->clicked.Add(this, &RewardForTournamentPopup::ReturnToMenu);
        GAHandler::Log(fmt::format("roundno: {}", roundsWon));
        GAHandler::LogDesignEvent(Area());
        GAHandler::LogDesignEvent("Tournament:RoundsWin:{}", roundsWon);
    }

    void Pay(bool doubled) override {
        const auto placement = doubled ? CurrencyPlacement::WinReward2X : CurrencyPlacement::TournamentReward;
        // Multiplies the stored amount in place, before the text and the payment read it, so Pay
        // must run only once per popup. Trophies are not multiplied.
        if (doubled) gemsReward *= rAdMultiplier;
        gemsRewardText->text = std::to_string(gemsReward);
        PayCoinsAndXp(placement, claimButton);
        gemsSO->IncreaseGems(gemsReward, placement, claimButton->transform);
        playerTrophyData->SetPlayerTrophies(trophyReward);
        homeButton->SetActive(true);
    }

    void ReturnToMenu() {
        MiniGame::SoundManager::PlayButtonClickSfx();
        // Goes up before the load starts, since this screen stays while the menu loads in the
        // background.
        overlayBlockButtons->SetActive(true);
        Scenes::LoadAsync(EnumName(SceneNames::MainMenu));
    }

    int gemsReward = 0, trophyReward = 0;
};
COMPONENT(RewardForTournamentPopup, ClaimPanel,
          FIELDS(gemsSO, playerTrophyData, tournament_RewardSO, overlayBlockButtons, roundNo, gemsRewardText,
                 trophyRewardText, dressForRoundsWon));

// The champion's dance, before the reward panel.
class TournamentWinScreen : public Component {
public:
    Ref<Transform> characterSpawnPoint;
    Ref<AnimatorController> playerAnimator;
    Ref<Text> name;
    Ref<PlayerProfileData> playerProfile;

private:
    void OnStart() override {
        // Must come first: the animator used below is looked up among the spawn point's children.
        MainMenuEvents::SpawnCurrentCharacter(characterSpawnPoint, playerAnimator);
        name->text = playerProfile->GetPlayerName();
        PickRandomAnimation(*characterSpawnPoint->GetInChildren<Animator>());
    }
};
COMPONENT(TournamentWinScreen, Component, FIELDS(characterSpawnPoint, playerAnimator, name, playerProfile));
