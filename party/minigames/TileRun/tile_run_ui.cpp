/*
 * Shows the level number, handles sounds as the game's state changes, and turns clicks and keys on
 * the colour buttons into jumps. A button raises the player's static event with its present
 * colour, and a swap from the tile generator changes both its look and that colour.
 */
#include "party/minigame.hpp"
#include "party/minigames/TileRun/tile_generator.hpp"
#include "party/minigames/TileRun/tile_run_player.hpp"

class UiTileJump : public MiniGameUI {
public:
    Ref<Text> levelNumber;

    void PauseBtnClick() { Pause(); }

private:
    void Gameplay() override {
        MiniGameUI::Gameplay();
        levelNumber->text = fmt::format("Level {}", PreferenceHandler::CurrentLevel.Get());
        MiniGame::SoundManager::InvokePlaySound("FanSound");
    }

    void OnLevelWin() override {
        Hush();
        MiniGameUI::OnLevelWin();
    }

    void OnLevelFail() override {
        Hush();
        // When IsRevivePlayer is off, levels from 3 on use a delay of 0.2, set before the base
        // class handles the fail.
        if (!PreferenceHandler::IsRevivePlayer.Get() && PreferenceHandler::CurrentLevel.Get() > 2)
            levelFailDelay = 0.2f;
        MiniGameUI::OnLevelFail();
    }

    static void Hush() {
        for (const char* sound : {"FanSound", "TileRunBG"}) MiniGame::SoundManager::InvokeStopSound(sound);
    }
};
COMPONENT(UiTileJump, MiniGameUI, FIELDS(levelNumber), ACTIONS(PauseBtnClick));

class TileJumpButton : public Component {
public:
    CarnivalTileType buttonType = CarnivalTileType::Green;
    Key arrowKey = Key::Left;  // besides the button's own key

    void PlayerJump() { TileRunPlayer::playerJump(buttonType); }

private:
    void OnCreate() override { btnImage = Get<Image>(); }
    void OnEnable() override { CarnivalTileGenerator::OnTileButtonSwap.Add(this, &TileJumpButton::SwapButtons); }
    void OnDisable() override { CarnivalTileGenerator::OnTileButtonSwap.RemoveAll(this); }
    void OnUpdate() override {
        // The key is ignored while time stands still.
        if (Input::KeyPressed(arrowKey) && Time::Scale() > 0) PlayerJump();
    }

    void SwapButtons(const List<Color>& TileColors) {
        // The index is the type before the swap: a green button, type 0, takes colour 0 and then
        // becomes red. The colour must therefore be set before the type.
        btnImage->color = TileColors[static_cast<int>(buttonType)];
        btnImage->color.a = 1;
        buttonType = OtherType(buttonType);
    }

    Ref<Image> btnImage;
};
COMPONENT(TileJumpButton, Component, FIELDS(buttonType, arrowKey), ACTIONS(PlayerJump));
