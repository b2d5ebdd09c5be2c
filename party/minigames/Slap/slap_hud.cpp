/*
 * Fills both fighters' portraits, bars and numbers at the start, then animates a side's health
 * down after a hit. UpdatePlayerHealth and UpdateAIHealth run HealthBar, which starts HealthNumber
 * for the same side and goes on beside it. Both routines ask SlapGameManager for the health again
 * on each pass, so the new value has to be stored before they are run.
 */
#include "party/minigames/Slap/slap_hud.hpp"

#include "party/characters/catalogue/characters_data.hpp"
#include "party/minigames/Slap/fighters.hpp"
#include "party/minigames/Slap/slap_ai.hpp"

namespace {

int HealthOf(bool player) { return (player ? SlapGameManager::Player() : SlapGameManager::Opponent()).MaxHealth; }

Sprite PortraitOf(Ref<GameObject> fighter) { return fighter->Get<CharacterData>()->playerImage; }

}  // namespace

void CharacterData::OnStart() {
    const auto wearer = Get<TournamentCharactersData>();
    // Without a catalogue or a worn model, playerImage keeps the sprite that its field was given.
    if (catalogue && wearer && wearer->WornModel())
        playerImage = catalogue->GetCharacterIconSprite(wearer->GetData().CharacterName);
}

// SlapHUD copies playerImage once, in its own OnStart, so the catalogue portrait must be in place
// by then.
COMPONENT(CharacterData, Component, FIELDS(playerImage, catalogue), ORDER(-1));

void SlapHUD::OnStart() {
    instance = this;
    setLevelNumber();
    UpdatePlayerUIInStart();
    UpdateAIUIInStart();
}

void SlapHUD::setLevelNumber() { levelText->text = fmt::format("Level {}", PreferenceHandler::CurrentLevel.Get()); }

void SlapHUD::UpdatePlayerUIInStart() {
    const int health = SlapGameManager::Player().MaxHealth;
    playerImage->sprite = PortraitOf(SlapGameManager::instance->player);
    playerPowerFiller->fill = float(health) / 100;
    playerHealthText->text = std::to_string(health);
}

void SlapHUD::UpdateAIUIInStart() {
    const int health = SlapGameManager::Opponent().MaxHealth;
    enemyImage->sprite = PortraitOf(SlapGameManager::instance->currentAI->object);
    enemyPowerFiller->fill = float(health) / 100;
    // A whole percentage of the stored maximum: 150 of 200 shows 75. Multiplying first matters,
    // since 150 / 200 is 0 in integers, and the maximum must not be 0.
    enemyHealthText->text = std::to_string(health * 100 / PreferenceHandler::slapAIMaxHealth.Get());
}

Routine SlapHUD::HealthBar(Ref<Image> bar, bool ofPlayer) {
    co_yield Seconds(0.15f);
    Run(ofPlayer ? UpdatePlayerUI() : UpdateAIUI());
    while (bar->fill > float(HealthOf(ofPlayer)) / 100) {
        const float quotient = float(HealthOf(ofPlayer) / 100);
        bar->fill += (quotient - bar->fill) * Clamp(Time::Delta(), 0.0f, 1.0f);
        co_yield Seconds(0.01f);
    }
}

Routine SlapHUD::HealthNumber(Ref<Text> number, Ref<Text> damage, bool ofPlayer) {
    // The count starts from the number on screen. For the player, a text of 100 and a health of 70
    // give "-30" and 30 steps of 0.04 seconds.
    int shown = ParseInt(number->text).value_or(0);
    damage->SetActive(true);
    damage->text = fmt::format("-{}", shown - HealthOf(ofPlayer));
    co_yield Seconds(0.1f);
    while (shown > 0 && shown != HealthOf(ofPlayer)) {
        co_yield Seconds(0.04f);
        number->text = std::to_string(--shown);
    }
    co_yield Seconds(0.1f);
    damage->SetActive(false);
    damage->transform->SetPosition({0, number->transform->Position().y, 0});
}

COMPONENT(SlapHUD, Component,
          FIELDS(levelText, hitMeterSlider, playerImage, playerPowerFiller, playerHealthText, DamageplayerHealthText,
                 enemyImage, enemyPowerFiller, enemyHealthText, DamageAiHealthText, pauseButton),
          ACTIONS(setLevelNumber, UpdatePlayerUIInStart, UpdateAIUIInStart, UpdatePlayerHealth, UpdateAIHealth));
