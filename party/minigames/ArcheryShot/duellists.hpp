#pragma once

#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/profile/player_profile_data.hpp"
#include "party/minigames/ArcheryShot/slings.hpp"
#include "party/shell/tournament/ai_type.hpp"

// One character's health, and its bar on the HUD.
class ArcheryHealthSystem : public Component {
public:
    Ref<::CharactersData> CharactersData;
    Ref<::PlayerProfileData> PlayerProfileData;
    Ref<Image> Icon, FillImageContainer;
    Ref<Text> CharacterName;
    float currenthealth = 100;
    int maxHealth = 100;

    // True when the character died of it; the result then follows.
    bool TakeDamage(float amountToBeDeducted, std::string_view DamageCharacter);

private:
    void OnStart() override;
    void SetHealthBarCallBack();
    void ShowLoosePanel();
    void ShowWinPanel();
};

// What the player and the bot have in common: being struck, and stepping back into line afterwards.
class ArcheryDuellist : public Component {
public:
    bool isDead = false;

    virtual ArcheryProjectileController& Sling() const = 0;
    void GiveDamage(bool isHeadShot);
    void LookAtPlayer() { Invoke(&ArcheryDuellist::LookAtPlayerCallBack, 0.3f); }

protected:
    virtual ArcheryHealthSystem& Health() const = 0;
    virtual void LookAtPlayerCallBack();

private:
    void SleepRagdoll();
};

class PlayerHandler : public ArcheryDuellist {
public:
    Ref<ArcheryHealthSystem> ArcheryPlayerHealth;
    Ref<::PlayerArcheryProjectile> PlayerArcheryProjectile;

    ArcheryProjectileController& Sling() const override { return *PlayerArcheryProjectile; }
    void OnPlayerHit(bool isHeadShot);

private:
    ArcheryHealthSystem& Health() const override { return *ArcheryPlayerHealth; }
    void LookAtPlayerCallBack() override;
    void CameraSwitch();
};

class ArcheryBotHandler : public ArcheryDuellist {
public:
    ::AiType AiType = ::AiType::weak;
    int TaskProbability = 50;  // it aims at the player when a draw from 0 to 99 is no higher
    Ref<ArcheryHealthSystem> ArcheryBotHealth;
    Ref<::AiArcheryProjectile> AiArcheryProjectile;

    ArcheryProjectileController& Sling() const override { return *AiArcheryProjectile; }
    void OnBotHit(bool isHeadShot);
    void ChangeTimerCamera() { Invoke(&ArcheryBotHandler::BotShoot, 1); }
    void SetIntelligentAi();
    void SetDumbAi();

private:
    void OnStart() override;
    ArcheryHealthSystem& Health() const override { return *ArcheryBotHealth; }
    void LookAtPlayerCallBack() override;
    void ChangeCamera();
    void BotShoot() { AiArcheryProjectile->AiShoot(); }
};
