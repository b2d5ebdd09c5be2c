#include "party/minigames/TileRun/tile_run_player.hpp"

#include "tests/players/game_player.hpp"

namespace {

// Looks at the next row after each landing, for as long as a person would, and presses the whole tile's colour.
class TilePicker : public GamePlayer {
    static constexpr int kReactionFrames = 16;

    void Play(Hands& hands) override {
        const Ref<TileRunPlayer> player = Find<TileRunPlayer>();
        looked_ = player->IsReady() ? looked_ + 1 : 0;
        if (looked_ < kReactionFrames) return;
        const Ref<CarnivalTile> next = player->IsOnLastRow() ? nullptr : CarnivalTile::At(player->NextPoint(), 0.1f);
        hands.TryTap(next && next->type == CarnivalTileType::Red ? "RedButton" : "GreenButton");
    }

    int looked_ = 0;
};

const PlayerOf<TilePicker> kPlayer{GameName::TileRun};

}  // namespace
