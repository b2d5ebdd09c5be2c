/*
 * Plays the result of a tournament round. The spawner lays out one tile per participant, then
 * raises SpawnTornamnetCharacters with the list, and the handler answers by standing a character
 * on each tile and writing on it whether it falls and whether it is the player's. The spawner
 * reads those two flags back to drop the losers, make the others dance and choose the next popup.
 * The handler must therefore be enabled before the event is raised, which happens once per show.
 */
#include "party/characters/catalogue/characters_data.hpp"
#include "party/minigame.hpp"
#include "party/shell/elimination/qualifying_tile.hpp"
#include "party/shell/rewards/dances.hpp"

using Tiles = List<Ref<QualifyingTile>>;

// Stands each participant of the round just played on a tile.
class PlayerEliminateHandler : public Component {
public:
    static inline Event<const Tiles&> SpawnTornamnetCharacters;

    Ref<CharactersData> charactersData;
    Ref<AnimatorController> animatorController;
    float size = 1;

private:
    void OnEnable() override { SpawnTornamnetCharacters.Add(this, &PlayerEliminateHandler::SpawnCharacters); }
    void OnDisable() override { SpawnTornamnetCharacters.RemoveAll(this); }

    void SpawnCharacters(const Tiles& tiles) {
        const List<TournamentCharacter>& records = TournamentManager::instance->currentRoundPlayersList;
        // Tiles and records are paired by index, so their counts must match. The tiles were
        // counted from currentRoundNPCs, a different source from this list; if the two disagree,
        // the tournament is given up for the main menu.
        if (records.empty() || records.Count() != tiles.Count()) {
            GAHandler::LogDesignEvent("Terminate:Tournament");
            return PopupsManager::Instance->LoadScene(EnumName(SceneNames::MainMenu));
        }
        for (int i = 0; i < records.Count(); ++i) Stand(records[i], *tiles[i]);
    }

    void Stand(const TournamentCharacter& record, QualifyingTile& tile) {
        tile.canFall = !record.IsQualified;
        tile.IsPlayer = record.IsPlayer;
        const Ref<Transform> model = charactersData->GetCharacterPrefabWithName(record.CharacterName)->transform;
        model->SetParent(tile.transform, false);
        model->SetLocalPosition({0, 0.2f, 0});
        // Multiplies the model's own scale, so that characters of different sizes keep their
        // proportions.
        model->SetLocalScale(model->LocalScale() * size);
        const Ref<Animator> animator = model->GetInChildren<Animator>();
        animator->controller = animatorController;
        PickRandomAnimation(*animator);
    }
};
COMPONENT(PlayerEliminateHandler, Component, FIELDS(charactersData, animatorController, size));

// Runs the show between two rounds: the tiles of those who are out drop, the rest dance, and the tournament moves on.
class QualifyingTileSpawner : public Component {
public:
    Ref<QualifyingTile> tilesToSpawn;
    int columns = 5;
    int columDistance = 3, rowDistance = 3;
    float rowRise = 0;  // so that no row hides the one behind it
    float waitBeforeFall = 0, danceAnimationPlayTime = 0, nextGameDelay = 0;
    Ref<Text> remainingText, winnerText;
    Actions dancing;

private:
    static constexpr int kMostInSmallGrid = 13, kMostFinalists = 3;

    void OnStart() override { Run(SetData()); }

    Routine SetData() {
        co_yield Seconds(0.1f);
        totalPlayers = TournamentManager::instance->currentRoundNPCs;
        // Must come before SpawnTiles, which lays out by `columns` and sums world positions that
        // depend on this place and scale.
        TilesPositionChanges();
        SpawnTiles(totalPlayers);
        // The list must still be in spawning order here, since the handler matches tile i with
        // record i.
        PlayerEliminateHandler::SpawnTornamnetCharacters(spawnedTiles);
        SetRemainingText(totalPlayers);
        co_yield FallTiles();
    }

    void TilesPositionChanges() {
        // More than 13 participants keep the scene's own layout. From 4 to 13 the grid gets four
        // columns and a scale of 1.25; three or fewer are finalists, at 1.5 and in a place of
        // their own.
        if (totalPlayers > kMostInSmallGrid) return;
        const Vec3 place = transform->LocalPosition();
        const bool finalists = totalPlayers <= kMostFinalists;
        transform->SetLocalPosition(finalists ? Vec3(1, place.y, -3.41f) : Vec3(2, place.y, place.z));
        transform->SetLocalScale(finalists ? 1.5f : 1.25f);
        columns = 4;
    }

    void SpawnTiles(int count) {
        Vec3 sum{0};
        for (int i = 0; i < count; ++i) {
            const Ref<QualifyingTile> tile = Instantiate(tilesToSpawn, transform);
            // With 4 columns, tile 6 goes to column 2 of row 1; at distances of 3 that is x -6 and
            // z 3.
            const int column = i % columns, row = i / columns;
            tile->transform->SetLocalPosition(Vec3(column * -columDistance, row * rowRise, row * rowDistance));
            spawnedTiles.Add(tile);
            // World positions, so the mean includes where the parent already stands: a mean x of 4
            // moves the parent by -4.
            sum += tile->transform->Position();
        }
        // The parent slides so that a grid of any size stands in the middle of the stage.
        if (count > 0) transform->Parent()->Translate(kRight * (-sum.x / count));
    }

    void SetRemainingText(int count) {
        remainingText->text = std::to_string(count);
        Tween::PunchScale(remainingText->transform, 0.3f, 0.1f);
        if (count == 1) winnerText->text = "Winner";
    }

    Routine FallTiles() {
        // Only the order of the falls becomes random. The characters are already children of their
        // tiles, so each keeps its place and its result.
        Utility::Shuffle(spawnedTiles);
        co_yield Seconds(waitBeforeFall);
        MiniGame::SoundManager::InvokePlaySound("SuspenceSFX");
        // Stays true unless the tile marked as the player's is among those that fall.
        bool playerCanPass = true;
        int remaining = totalPlayers;
        for (const auto& tile : spawnedTiles) {
            if (!tile->canFall) continue;
            SetRemainingText(--remaining);
            tile->Fall();
            if (tile->IsPlayer) playerCanPass = false;
            // The pause follows falling tiles only; a survivor is passed over at once, so the
            // rhythm does not show where one came up.
            co_yield Seconds(Random::Range(0.1f, 0.3f));
        }
        co_yield Seconds(danceAnimationPlayTime);
        // The same flag decides both loops, so each tile either falls or dances.
        for (const auto& tile : spawnedTiles)
            if (!tile->canFall) tile->Dance();
        dancing();
        co_yield Seconds(nextGameDelay);
        TournamentManager::instance->SetTournamentData();
        PopupsManager::Instance->ShowPopup(playerCanPass ? PopupName::GameSelection : PopupName::TournamentRewardPanel);
    }

    int totalPlayers = 0;
    Tiles spawnedTiles;
};
COMPONENT(QualifyingTileSpawner, Component,
          FIELDS(tilesToSpawn, columns, columDistance, rowDistance, rowRise, waitBeforeFall, danceAnimationPlayTime,
                 nextGameDelay, remainingText, winnerText, dancing));
