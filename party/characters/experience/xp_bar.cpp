/*
 * Shows experience gained since the last showing and then opens the road if something is waiting
 * there. The menu bar first draws the old state, waits a second and works out the gain. It
 * announces a gain through a static event, so the effect needs no reference from the bar, and the
 * effect calls back when its slider has arrived. Both read the same experience data, whose stored
 * slider value is the starting point of the movement.
 */
#include "party/characters/experience/xp_manager.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/ui_widgets/animation_manager.hpp"

class BroolJourney;

// Flies new experience to the menu's bar, moves the bar and counts its text up.
class XpVfx : public AnimationManager {
public:
    static inline Event<int> AnimateXp;

    Ref<BroolJourney> profileIcon;
    Ref<Text> xpUIText;
    Ref<Slider> xpSlider;
    Ref<Particles> particleImage;
    Ref<Transform> startPoint, target;
    Ref<PlayerXpData> playerXpData;
    int maxXp = 20;  // counting steps

private:
    void OnEnable() override { AnimateXp.Add(this, &XpVfx::Animate); }
    void OnDisable() override { AnimateXp.RemoveAll(this); }
    void Animate(int amount);
    Routine CountUp(int amount);
};

// The menu's rank and experience bar. It opens the road when there is a reward to collect.
class BroolJourney : public Component {
public:
    Ref<Text> currentXpText, currentLevelText;
    Ref<Slider> xpSlider;
    Ref<PlayerXpData> playerXpDataSo;

    void SetXpData() { Show(playerXpDataSo->GetCurrentRankSliderValue()); }
    void ShowXpRewardsPanel() {
        if (!Find<XpManager>()) PopupsManager::Instance->ShowPopup(PopupName::BroolJourney);
    }

private:
    void OnEnable() override { MainMenuEvents::CheckForXpUpdate.Add(this, &BroolJourney::CheckForXpUpdate); }
    void OnDisable() override { MainMenuEvents::CheckForXpUpdate.RemoveAll(this); }
    void OnStart() override {
        // Draws the stored bar position, not the present one, because asking for the present one
        // would overwrite the start of the coming animation.
        Show(playerXpDataSo->GetCurrentRankLastSliderValue());
        CheckForXpUpdate();
    }

    void Show(float barValue) {
        currentLevelText->text = std::to_string(playerXpDataSo->GetCurrentRank());
        currentXpText->text = playerXpDataSo->OutOfRankTotal(playerXpDataSo->GetPlayerLastXp());
        xpSlider->value = barValue;
    }

    void CheckForXpUpdate() { Run(ShowGain()); }

    Routine ShowGain() {
        co_yield RealSeconds(1);
        // The last experience is clamped to the present one: 130 now and 100 last gives a gain of
        // 30.
        const int gain = playerXpDataSo->GetPlayerCurrentXp() - playerXpDataSo->GetPlayerLastXp();
        if (gain == 0) co_return SetXpData();
        XpVfx::AnimateXp(gain);
        co_yield RealSeconds(3);
        if (playerXpDataSo->IsRankUp() || playerXpDataSo->IsRewardDue()) ShowXpRewardsPanel();
    }
};
COMPONENT(BroolJourney, Component, FIELDS(currentXpText, currentLevelText, xpSlider, playerXpDataSo),
          ACTIONS(ShowXpRewardsPanel));

void XpVfx::Animate(int amount) {
    particleImage->attractor = target;
    particleImage->transform->SetPosition(startPoint->Position());
    PlayParticles(particleImage);

    // The stored value must be read before the next statement, which computes the new value and
    // stores it over the old.
    xpSlider->value = playerXpData->GetCurrentRankLastSliderValue();
    Tween::Field(xpSlider, xpSlider->value, playerXpData->GetCurrentRankSliderValue(), 1).OnComplete(this, [this] {
        profileIcon->SetXpData();
    });
    Tween::After(this, 2, [this, amount] {
        MiniGame::SoundManager::InvokeStopSound("Coins");
        Run(CountUp(amount));
    });
    Tween::After(this, 2.2f, [] { MiniGame::SoundManager::InvokePlaySound("Coins"); });
}

Routine XpVfx::CountUp(int amount) {
    const int total = playerXpData->GetPlayerCurrentXp();
    for (int step = 1; step <= maxXp; ++step) {
        // Whole-number division drops the remainder: a gain of 50 in 20 steps adds 2 a frame and
        // reaches 40, and the line after the loop supplies the last 10. With maxXp at 0 the loop
        // is skipped, so nothing divides by zero.
        xpUIText->text = playerXpData->OutOfRankTotal(total - amount + amount / maxXp * step);
        co_yield NextFrame();
    }
    xpUIText->text = playerXpData->OutOfRankTotal(total);
}

COMPONENT(XpVfx, AnimationManager,
          FIELDS(profileIcon, xpUIText, xpSlider, particleImage, startPoint, target, playerXpData, maxXp));
