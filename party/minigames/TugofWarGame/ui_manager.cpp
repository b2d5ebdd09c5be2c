/*
 * Runs the timing bar and judges the taps on it. A pointer sweeps to and fro during play; a tap
 * sends OnTap with true on green and false elsewhere, and a cycle without a tap sends a false
 * marked as a dummy. The match result hides the bar and ends the sweep.
 */
#include "party/minigames/TugofWarGame/ui_manager.hpp"

#include "party/minigames/TugofWarGame/events.hpp"
#include "services/helpers/yoyo.hpp"

namespace {
// Shares of the sweep, not positions: with BarMaxPos at 100, green runs from x = -36 to 36.
constexpr float kGreenFrom = 0.32f, kGreenTo = 0.68f;
}

void TugOfWarUIManager::OnCreate() {
    MiniGameUI::OnCreate();
    TugOfWarGameEvent::OnPass.Add(this, &TugOfWarUIManager::GameResult);
    GreenButton->clicked.Add(this, &TugOfWarUIManager::OnGreenButtonPressed);
}

void TugOfWarUIManager::Intro() {
    MiniGameUI::Intro();
    PlayFadePanelTransition();
}

void TugOfWarUIManager::Gameplay() {
    PullButtonEnable(true);
    MiniGameUI::Gameplay();
    PlayBarAnimation();
}

void TugOfWarUIManager::OnLevelFail() {
    MiniGame::SoundManager::InvokeStopSound("RainbowTilesBGMusic");
    MiniGameUI::OnLevelFail();
}

void TugOfWarUIManager::GameResult(bool) {
    PullButtonEnable(false);
    // Ends the cycle callback along with the sweep, so no dummy pull follows the result.
    barSequence.Kill();
}

void TugOfWarUIManager::PullButtonEnable(bool enable) {
    GreenButton->SetActive(enable);
    PinBar->Parent()->SetActive(enable);
}

void TugOfWarUIManager::PlayBarAnimation() {
    // The tween starts from where the pointer stands, so it is put at the left end to sweep the
    // full width.
    PinBar->SetLocalPosition({-BarMaxPos, 0, 0});
    barSequence.Kill();
    barSequence = Tween::Sequence(this)
                      .Then(Tween::LocalPositionX(PinBar, BarMaxPos, BarDuration))
                      .Ease(Ease::Linear)
                      .Forever(LoopType::PingPong);
    // A full cycle is there and back: with BarDuration at 0.5 it takes one second.
    DOTweenYOYOExtension::OnFullYoyoCycle(barSequence, {this, &TugOfWarUIManager::EndCycle});
}

void TugOfWarUIManager::EndCycle() {
    // Reads and clears the flag in one step, so the next cycle starts untapped.
    if (!std::exchange(isButtonPressed, false)) TugOfWarGameEvent::InvokeOnTap(false, true);
}

void TugOfWarUIManager::OnGreenButtonPressed() {
    // Set for a miss too, since that tap already sends its own false.
    isButtonPressed = true;
    TugOfWarGameEvent::InvokeOnTap(CheckBarOnGreen(), false);
}

float TugOfWarUIManager::PointerPlace() const {
    // A bar of no width would divide by zero; the 0 given instead counts as off green.
    return BarMaxPos == 0 ? 0 : InverseLerp(-BarMaxPos, BarMaxPos, PinBar->LocalPosition().x);
}

bool TugOfWarUIManager::CheckBarOnGreen() {
    const bool onGreen = PointerPlace() > kGreenFrom && PointerPlace() < kGreenTo;
    ChangeBarPointerColor(onGreen ? GreenColor : RedColor);
    VintageEffectOnScreen(onGreen ? GreenEffect : RedEffect);
    (onGreen ? hit : missed)();
    return onGreen;
}

void TugOfWarUIManager::ChangeBarPointerColor(Color target) {
    const Ref<Image> pinPointer = PinBar->Get<Image>();
    target.a = pinPointer->color.a;
    colorSequence.Kill();
    colorSequence = Tween::Sequence(this)
                        .Then(Tween::Tint(pinPointer, target, 0.05f))
                        .Wait(0.25f)
                        .Then(Tween::Tint(pinPointer, WhiteColor, 0.05f));
}

void TugOfWarUIManager::VintageEffectOnScreen(Sprite sprite) {
    // A new tap replaces the flash still running, or both would fade the same picture.
    spriteSequence.Kill();
    spriteSequence = Tween::Sequence(this);
    // Two rounds of 0.6 seconds: the effect at half alpha, then the normal picture at full. The
    // sprite is swapped while the alpha is 0, so the change is not seen.
    for (const auto& [picture, alpha] : {std::pair{sprite, 0.5f}, std::pair{NormalEffect, 1.0f}})
        spriteSequence.Then(Tween::Fade(VintageEffect, 0, 0.1f))
            .Call(this, [this, picture] { VintageEffect->sprite = picture; })
            .Then(Tween::Fade(VintageEffect, alpha, 0.5f));
}

void TugOfWarUIManager::PlayFadePanelTransition() {
    FadePanel->SetActive(true);
    // The prompt appears after this wait and the fade, 1.05 seconds in all.
    Invoke(&TugOfWarUIManager::FadePanelTransition, 0.5f);
}

void TugOfWarUIManager::FadePanelTransition() {
    Tween::Fade(FadePanel, 0, 0.55f).OnComplete(this, &TugOfWarUIManager::EnableTapTopLay);
}

void TugOfWarUIManager::EnableTapTopLay() {
    tapToPlayPrompt->SetActive(true);
    FadePanel->SetActive(false);
}

COMPONENT(TugOfWarUIManager, MiniGameUI,
          FIELDS(PinBar, BarMaxPos, BarDuration, GreenButton, FadePanel, tapToPlayPrompt, RedColor, GreenColor,
                 WhiteColor, VintageEffect, GreenEffect, RedEffect, NormalEffect, hit, missed),
          ACTIONS(PauseBtnClick));
