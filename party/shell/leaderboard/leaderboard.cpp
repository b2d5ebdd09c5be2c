/*
 * Builds a ranking in which the player's points stay as they are and the rivals' points are bent
 * to fit a fixed row. OnStart gathers the player's data, then runs its steps on the shared
 * `players` list: generate, adjust, sort and display. The order matters, because the display
 * recognises the player by row number and relies on the sort having left that row in place.
 */
#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/profile/player_profile_data.hpp"
#include "services/services.hpp"

struct LeaderBoardPlayerData {
    std::string playerName;
    Sprite playerImage;
    int points = 0;
};

// The declaration order matters: GenerateDummyPlayers unpacks the name first and the picture
// second.
struct LeaderBoardPlayersInfo {
    std::string playerNames;
    Sprite playerImages;
};
RECORD(LeaderBoardPlayersInfo, playerNames, playerImages);

struct LeaderBoardPlayersData {
    List<LeaderBoardPlayersInfo> PlayerInfo;
};
RECORD(LeaderBoardPlayersData, PlayerInfo);

// The rivals on the board (Party/Rivals).
class PlayerListData : public Asset {
public:
    LeaderBoardPlayersData LeaderBoardAllPlayerList;
};
ASSET(PlayerListData, Asset, FIELDS(LeaderBoardAllPlayerList));

class LeaderboardEntry : public Component {
public:
    Ref<Text> rankText, nameText, pointsText;
    Ref<Image> playerImage, playerprofileBGDefalut, background;
    Sprite PlayerBg, PlayerProfileBG;  // for the player's own row
    Ref<Transform> playerSlot;

    // Rivals keep the prefab's look. The early return suits a freshly made entry, as it does not
    // undo the player's styling on a reused one.
    void Setup(const std::string& rank, const LeaderBoardPlayerData& playerData, bool isActualPlayer, Color rankColor) {
        rankText->text = rank;
        rankText->color = rankColor;
        nameText->text = playerData.playerName;
        playerImage->sprite = playerData.playerImage;
        pointsText->text = std::to_string(playerData.points);
        if (!isActualPlayer) return;
        playerSlot->SetLocalScale(1.04f);
        playerprofileBGDefalut->sprite = PlayerProfileBG;
        background->sprite = PlayerBg;
    }
};
COMPONENT(LeaderboardEntry, Component,
          FIELDS(rankText, nameText, pointsText, playerImage, playerprofileBGDefalut, background, PlayerBg,
                 PlayerProfileBG, playerSlot));

// A make-believe board, drawn anew at each opening around the player's trophies.
class LeaderboardManager : public Component {
public:
    Ref<PlayerListData> playerListData;
    Ref<CharactersData> charactersData;
    Ref<PlayerProfileData> name;
    Ref<PlayerTrophyData> TrophyData;
    Ref<GameObject> leaderboardEntryPrefab;
    Ref<Rect> leaderboardParent;
    Ref<ScrollView> scrollRect;
    Ref<Rect> board;  // the panel round the list, trimmed to whole rows
    int minPoints = 10, maxPoints = 500;

    // Logs the closing, and does not hide the board itself.
    void CloseLeaderBoard() { GAHandler::LogDesignEvent("LeaderBoard:Close"); }

private:
    // Counted from zero, so the player is shown as 32nd, with 31 rivals above.
    static constexpr int kPlayerRow = 31;

    static std::string GetOrdinal(int number) {
        if (number <= 0) return std::to_string(number);
        constexpr const char* kEndings[] = {"th", "st", "nd", "rd"};
        // Tests the tens digit, so 11 and 112 take "th" while 22 takes "nd". Last digits above 3
        // also use entry 0.
        const bool teen = number % 100 / 10 == 1;
        return fmt::format("{}{}", number, kEndings[teen || number % 10 > 3 ? 0 : number % 10]);
    }

    static Color GetRankColor(int rank) {
        const List<Color> podium{{0, 1, 0, 1}, {1, 0.65f, 0, 1}, {0, 0, 1, 1}};
        // Ranks start at 1 and the list at 0. Rank 4 asks for index 3, which is not there, and
        // gets white.
        return podium.HasIndex(rank - 1) ? podium[rank - 1] : Color{1, 1, 1, 1};
    }

    void OnStart() override {
        actualPlayer = {name->GetPlayerName(), charactersData->GetCurrentCharacterIcon(),
                        TrophyData->GetPlayerTrophies()};
        GenerateDummyPlayers();
        AdjustPointsForRanking();
        RankPlayers();
        DisplayLeaderboard();
        GAHandler::LogDesignEvent("LeaderBoard:Show");
    }

    void GenerateDummyPlayers() {
        for (const auto& [rival, picture] : playerListData->LeaderBoardAllPlayerList.PlayerInfo)
            players.Add({rival, picture, Random::Range(minPoints, maxPoints)});
    }

    // Puts the player among the rivals, and bends their points until that row is the right one.
    void AdjustPointsForRanking() {
        // The numbers of the fillers count the player too.
        while (players.Count() < kPlayerRow)
            players.Add({fmt::format("Dummy Player {}", players.Count() + 2), {}, Random::Range(minPoints, maxPoints)});
        // Sorting first puts the strongest rivals above the player, so fewer points need bending.
        RankPlayers();
        for (int row = 0; row < players.Count(); ++row) {
            int& points = players[row].points;
            const int gap = Random::Range(1, 10);
            // With the player at 300 and a gap of 4, a rival above with 120 rises to 304 and one
            // below with 450 drops to 296. Rivals who already fit keep their points. The gap is at
            // least 1, so nobody ties with the player.
            points = row < kPlayerRow ? std::max(points, actualPlayer.points + gap)
                                      : std::min(points, actualPlayer.points - gap);
        }
        // The filling loop above guarantees at least 31 rivals, so this position exists.
        players.insert(players.begin() + kPlayerRow, actualPlayer);
    }

    // Highest first. The second call, after the bending, puts the rivals back in order among
    // themselves; the player's row holds, since all above have more points and all below fewer.
    void RankPlayers() { std::ranges::stable_sort(players, std::greater{}, &LeaderBoardPlayerData::points); }

    void DisplayLeaderboard() {
        for (int row = 0; row < players.Count(); ++row) {
            const auto entry = Instantiate(leaderboardEntryPrefab, leaderboardParent->transform);
            entry->Get<LeaderboardEntry>()->Setup(GetOrdinal(row + 1), players[row], row == kPlayerRow,
                                                  GetRankColor(row + 1));
        }
        // Comes before the sizes are read, because trimming the board changes the visible height.
        FitWholeRows();
        const float height = leaderboardParent->LocalArea().Size().y;
        const float above = height / players.Count() * kPlayerRow;
        // Position 1 is the top. For 100 rows of 100 in a view of 1000, the player has 3100 above,
        // giving 1 - 3100 / 9000, about 0.66, which brings that row to the top of the view. Near
        // the end of a short list the result falls below 0 and is clamped.
        scrollRect->SetVerticalPosition(Clamp01(1 - above / (height - scrollRect->ViewSize().y)));
    }

    // Shortens the board by the part of a row that would show cut at the top of the list, evenly at both ends, so that
    // the list begins and ends with its padding wherever it stops.
    void FitWholeRows() {
        // The entries have just been created, so the layout must run before their sizes can be
        // measured.
        Rect::UpdateLayout();
        const auto column = leaderboardParent->Get<Layout>();
        const auto& rows = leaderboardParent->transform;
        if (!board || !column || rows->ChildCount() == 0) return;
        const float stride = rows->Child(0)->Get<Rect>()->Size().y + column->gap.y;
        const float padding = column->padding.top + column->padding.bottom;
        // The last row has no gap after it, so one gap is added before dividing. With rows of 90,
        // a gap of 10, padding of 20 and a view of 560, 550 leaves 50 over a stride of 100. Taking
        // 25 off each end leaves 510: five rows, four gaps and the padding.
        const float surplus = std::fmod(scrollRect->ViewSize().y - padding + column->gap.y, stride);
        board->inset.top += surplus / 2;
        board->inset.bottom += surplus / 2;
        Rect::Invalidate();
        // Applies the new insets now, as the caller reads the sizes straight afterwards.
        Rect::UpdateLayout();
    }

    LeaderBoardPlayerData actualPlayer;
    List<LeaderBoardPlayerData> players;
};
COMPONENT(LeaderboardManager, Component,
          FIELDS(playerListData, charactersData, name, TrophyData, leaderboardEntryPrefab, leaderboardParent,
                 scrollRect, board, minPoints, maxPoints),
          ACTIONS(CloseLeaderBoard));
