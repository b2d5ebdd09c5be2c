/*
 * Runs the round as an endless chain of timed routines: a run phase, a count during which a colour
 * is announced and the other tiles blink, the vanishing of those tiles, and their return in new
 * colours. The timer drives the picker and the tile manager. The text on the picker's label is
 * their shared state, since a tile is right when its type name equals that text. So the choice
 * must come before the blinking, and the label may be cleared only after the tiles are hidden.
 */
#include "party/minigames/RainbowTiles/tile_cycle.hpp"

#include "party/minigame.hpp"
#include "party/minigames/RainbowTiles/theme_manager.hpp"

namespace {

void ShowPulsing(Ref<Text> label, std::string text, Color pulse, float legSeconds) {
    label->text = std::move(text);
    label->color = Color::kWhite;
    // The pulse repeats forever, so the previous one has to be killed first, or two of them would
    // drive the label's colour at once.
    Tween::Kill(label);
    Tween::Tint(label, pulse, legSeconds).Forever(LoopType::PingPong);
    Tween::PunchScale(label->transform, 0.25f, 0.3f);
}

}  // namespace

void RandomColorPicker::OnStart() { currentThemeMaterials = ThemeManager::instance->GeActiveThemeMaterials(); }

// Drops the last name from the list before picking, so the theme needs at least two differently
// named materials for a pick to remain.
void RandomColorPicker::ChooseRandomColor() {
    const Ref<Material> chosen = Random::Pick(
        currentThemeMaterials.Where([this](Ref<Material> material) { return material->name != lastChosenColor; }));
    lastChosenColor = chosen->name;
    ShowPulsing(colorText, lastChosenColor, ConvertColorNameToColor(lastChosenColor), flickerRate);
    swatch->color = chosen->color;
    swatch->SetActive(true);
}

void RandomColorPicker::Clear() {
    colorText->text.clear();
    swatch->SetActive(false);
}

Color RandomColorPicker::ConvertColorNameToColor(const std::string& colorName) {
    const std::optional<Color> color = Color::Parse(colorName);
    if (!color) Log::Error("Invalid color name!");
    return color.value_or(Color::kWhite);
}

void TileManager::FlickerObjects() {
    if (!MiniGame::GameManager::IsGameplay()) return;
    tilesFlickering = true;
    MiniGame::SoundManager::InvokePlaySound("TileBlink");
    for (const auto& tile : Tiles()) {
        if (tileChosenColor->IsAnnounced(*tile))
            activeTilesTransform.Add(tile->transform);
        else
            tile->FickerColor(flickerTime, flickerRate, flickerMat);
    }
    // Raised last, so that listeners find activeTilesTransform already filled with the tiles of
    // the announced colour.
    IsFlickeringStarted();
}

void TileManager::DisableTiles() {
    MiniGame::SoundManager::InvokeStopSound("TileBlink");
    for (const auto& tile : Tiles())
        if (!tileChosenColor->IsAnnounced(*tile)) tile->SetActive(false);
}

void TileManager::EnablAllTiles() {
    for (const auto& tile : Tiles()) {
        tile->Reappear();
        tile->SelectRandomColor();
    }
    tilesFlickering = false;
    // Flag and list are reset before the event, so its listeners see the finished state.
    activeTilesTransform.clear();
    IsFlickeringStoped();
}

// Takes effect at the next "RUN" phase, because a wait already begun has read the old value.
void TileManager::CheckForIteration() { timer->tileAppearCountdown = 5; }

void TileManager::OnDisable() {
    IsFlickeringStarted.Clear();
    IsFlickeringStoped.Clear();
    MiniGame::SoundManager::InvokeStopSound("TileBlink");
}

// With 5 seconds and a flickerTime of 3, "RUN" is followed by 5 and 4, the colour is announced at
// 3, and the tiles vanish three seconds later. flickerTime must lie between 1 and the starting
// count, or no colour is announced.
Routine Timer::Countdown(int seconds) {
    began();
    ShowPulsing(timerText, "RUN", {0, 1, 0}, 0.4f);
    co_yield Seconds(tileAppearCountdown);
    for (int counter = seconds; counter > 0; --counter) {
        ShowPulsing(timerText, fmt::format("00:0{}", counter), {1, 0, 0}, 0.3f);
        ticked();
        if (counter == flickerTime) {
            tileManager->tileChosenColor->ChooseRandomColor();
            tileManager->FlickerObjects();
        }
        co_yield Seconds(1);
    }
    timerText->text = "00:00";
    TurnTilesOff();
}

void Timer::TurnTilesOff() {
    tileManager->DisableTiles();
    vanished();
    Run(Pause(tileReturnBackTime));
}

Routine Timer::Pause(int seconds) {
    co_yield Seconds(seconds + 1);
    TurnTilesOn();
    tileManager->tileChosenColor->Clear();
}

void Timer::TurnTilesOn() {
    tileManager->EnablAllTiles();
    CountdownStarter();
}

// Starts the cycle when its object is activated.
class TimerEnabler : public Component {
public:
    Ref<Timer> timer;

private:
    void OnEnable() override { timer->CountdownStarter(); }
};

COMPONENT(RandomColorPicker, Component, FIELDS(colorText, swatch, flickerRate));
COMPONENT(TileManager, Component,
          FIELDS(flickerMat, gridCreationManager, tileChosenColor, timer, flickerTime, flickerRate),
          ACTIONS(CheckForIteration));
COMPONENT(Timer, Component,
          FIELDS(tileAppearCountdown, timerTime, flickerTime, tileReturnBackTime, timerText, tileManager, began, ticked,
                 vanished),
          ACTIONS(CountdownStarter));
COMPONENT(TimerEnabler, Component, FIELDS(timer));
