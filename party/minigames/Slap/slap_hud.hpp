#pragma once

#include "party/minigame.hpp"

class CharactersData;

// The portrait that the HUD shows of a fighter. A fighter dressed as a character from the catalogue shows that one's.
class CharacterData : public Component {
public:
    Sprite playerImage;
    Ref<::CharactersData> catalogue;

private:
    void OnStart() override;
};

// Both fighters' portraits and health, and the power meter.
class SlapHUD : public Component {
public:
    static inline Ref<SlapHUD> instance;

    Ref<Text> levelText;
    Ref<Slider> hitMeterSlider;
    Ref<Image> playerImage, playerPowerFiller;
    Ref<Text> playerHealthText, DamageplayerHealthText;
    Ref<Image> enemyImage, enemyPowerFiller;
    Ref<Text> enemyHealthText, DamageAiHealthText;
    Ref<Button> pauseButton;

    void setLevelNumber();
    void UpdatePlayerUIInStart();
    void UpdateAIUIInStart();
    void UpdatePlayerHealth() { Run(_UpdatePlayerHealth()); }
    void UpdateAIHealth() { Run(_UpdateAIHealth()); }
    Routine _UpdatePlayerHealth() { return HealthBar(playerPowerFiller, true); }
    Routine _UpdateAIHealth() { return HealthBar(enemyPowerFiller, false); }
    Routine UpdatePlayerUI() { return HealthNumber(playerHealthText, DamageplayerHealthText, true); }
    Routine UpdateAIUI() { return HealthNumber(enemyHealthText, DamageAiHealthText, false); }

private:
    void OnStart() override;

    Routine HealthBar(Ref<Image> bar, bool ofPlayer);
    // Counts down to the fighter's health, under the damage dealt.
    Routine HealthNumber(Ref<Text> number, Ref<Text> damage, bool ofPlayer);
};
