/*
 * Runs a prize wheel whose result is drawn before the wheel starts to turn: Spin picks a slot from
 * the attempt's table, turns the wheel to that slot's angle and sets a timer for OnSpinEnd, which
 * stores the spin count and hands over the prize. The first spin is free; later ones use up a
 * credit that WatchVideoForSpin adds from the advert's reward callback. While isWheelSpinning is
 * set, taps on spin, video and back are refused, the popup's picture follows the slot under the
 * needle, and the needle ticks. Claiming or going back only tidies the screen.
 */
#include "career/frontend/fortune_wheel.hpp"

#include "career/frontend/menu_helpers.hpp"
#include "career/teaser/mode_shell.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/tweens/object_tweens.hpp"

namespace {

// Plays a picture's slide again: in, from its start to its end, or back out.
void Slide(const Ref<GameObject>& picture, bool back) {
    const Ref<MoveTween> tween = picture ? picture->Get<MoveTween>() : nullptr;
    if (!tween) return;
    tween->reverse = back;
    // Switching the tween off and on again is what restarts it, so the direction has to be set
    // before this.
    tween->SetEnabled(false);
    tween->SetEnabled(true);
}

float SlideTime(const Ref<GameObject>& picture) {
    const Ref<MoveTween> tween = picture ? picture->Get<MoveTween>() : nullptr;
    // Without a tween the time is 0, so ClosePopupAfterSlide has no slide to wait for.
    return tween ? tween->time : 0;
}

void StopSlide(const Ref<GameObject>& picture) {
    if (!picture) return;
    // Both sources of movement are stopped, since either could go on moving a picture whose
    // position HideFortuneWheel is about to reset.
    Glide::Stop(picture);
    if (const Ref<MoveTween> tween = picture->Get<MoveTween>()) tween->SetEnabled(false);
}

void Show(const Ref<Image>& image, bool shown) {
    if (image) image->object->SetActive(shown);
}

std::string Prefix() { return menu::InTeaserMode() ? "TeaserMode" : "MainMenu"; }

}  // namespace

COMPONENT(FortuneWheelSlot, Component, FIELDS(name, rewardQuantity, rewardThumbnail, selectedImage));

int FortuneWheel::SlotUnderNeedle(float degrees, int slots) {
    const int turned = static_cast<int>(degrees);
    return ((slots + (turned - 15) / -static_cast<int>(kSlotDegrees)) % slots + slots) % slots;
}

void FortuneWheel::OnCreate() {
    if (!PreferenceManager::GetTeaserModeFirstEntry()) CheckFortuneWheelInTeaserMode();
    // Stops at the shorter of the two lists, so a spare slot or a spare reward is left alone.
    for (int slot = 0; slot < fortuneWheelSlots.Count() && slot < rewards.Count(); ++slot) {
        const auto& on = fortuneWheelSlots[slot];
        on->name = rewards[slot].name;
        if (on->rewardQuantity) on->rewardQuantity->text = fmt::format("{}x", rewards[slot].rewardQuantity);
        if (on->rewardThumbnail) on->rewardThumbnail->sprite = rewards[slot].rewardThumbnail;
        menu::Show(on->selectedImage, false);
    }
}

void FortuneWheel::CheckFortuneWheelInTeaserMode() {
    if (!menu::InTeaserMode()) return;
    // Only a ready advert schedules the gift box; the other branch asks for an advert and returns.
    if (menu::AdvertReady()) {
        Constant::LogDesignEvent("TeaserMode:FortuneWheel:rAdAvailable");
        Constant::LogDesignEvent("TeaserMode:FortuneWheel:ShowGiftBox");
        Run(ShowGiftBoxLater());
    } else {
        Constant::LogDesignEvent("TeaserMode:FortuneWheel:rAdNotAvailable");
        Constant::LogDesignEvent("TeaserMode:FortuneWheel:loadRAD");
        menu::LoadAdvert();
    }
}

Routine FortuneWheel::ShowGiftBoxLater() {
    co_yield Seconds(4);
    if (!giftBoxInTeaserMode) co_return;
    // The move is relative to the present position, so a second run would raise the box by another
    // 10.
    giftBoxInTeaserMode->transform->SetPosition(giftBoxInTeaserMode->transform->Position() + Vec3(0, 10, 0));
    giftBoxInTeaserMode->SetActive(true);
}

Sprite FortuneWheel::ForCharacter(const List<Sprite>& pictures) {
    const int character = PreferenceManager::CurrentCharacterIndex.Get();
    // Has to come before the clamp, whose upper bound would be -1 for an empty list. Otherwise an
    // index out of range takes the nearest picture: with three pictures, 5 gives the last one.
    if (pictures.empty()) return {};
    return pictures[std::clamp(character, 0, pictures.Count() - 1)];
}

void FortuneWheel::ShowFortuneWheel() {
    if (menu::InMenu() && menuBgSound) menuBgSound->mute = true;
    // Spin adds 1 at each start, so the number logged by HideFortuneWheel counts the spins after
    // the first: -1 for none, 0 for one, 2 for three.
    continuousSpin = -1;
    Constant::LogDesignEvent(Prefix() + ":FortuneWheel:Tap");
    Constant::LogDesignEvent("FortuneWheel:Show");
    // The count is stored only when a spin ends, so a popup opened before then still offers the
    // free spin.
    const bool free = PreferenceManager::GetSpinCount() == -1;
    menu::Show(freeSpinBtn, free);
    menu::Show(watchVideoAndSpinBtn, !free);
    if (bundleWithCharacterImg) {
        bundleWithCharacterImg->sprite = ForCharacter(bundlesWithCharacter);
        Show(bundleWithCharacterImg, true);
    }
    menu::Show(fortuneWheelPopup, true);
}

void FortuneWheel::Spin() {
    // A second tap while the wheel turns would pay the one prize twice; after the free spin, only a watched advert
    // gives another.
    const bool free = PreferenceManager::GetSpinCount() < 0;
    if (isWheelSpinning || (!free && spinsOwed_ == 0)) return;
    // The credit is used up as the spin begins, past the check above, so a refused call costs
    // nothing.
    if (!free) spinsOwed_ -= 1;
    isWheelSpinning = true;
    continuousSpin += 1;
    if (free) {
        Constant::LogDesignEvent(Prefix() + ":FortuneWheel:FreeSpin");
        if (menu::InTeaserMode()) menu::Show(giftBoxInTeaserMode, false);
    } else {
        Constant::LogDesignEvent("FortuneWheel:rAdDisplayed");
        Constant::LogDesignEvent("FortuneWheel:SpinStart:LoadrAd");
        menu::LoadAdvert();
    }
    // SwapPictures uses the picture without a null check and relies on this condition.
    if (bundleWithCharacterImg && bundleWithCharacterImg->object->IsActive()) Run(SwapPictures());
    for (const auto& slot : fortuneWheelSlots) menu::Show(slot->selectedImage, false);

    spinCount_ = free ? 2 : PreferenceManager::GetSpinCount();  // the free spin counts as the first and draws so
    // The free spin's count of 2 selects the second table, at index 1. Counts past the end stay on
    // the last table: with four tables, a count of 9 gives index 3. Neither the list nor the
    // chosen table may be empty, as both are indexed unchecked.
    const int attempt = std::clamp(spinCount_ - 1, 0, wheelSpinProbability.Count() - 1);
    const List<int>& table = wheelSpinProbability[attempt].indexesForResults;
    // A slot listed more than once is more likely: from {1, 1, 4}, slot 1 comes up two times in
    // three. The result counts from 1, hence the index - 1 in OnSpinEnd.
    index = table[Random::Range(0, table.Count())];
    const int turns = Random::Range(10, 20);
    // The number of turns is for show and does not alter the prize. Slot 3 with 12 turns stops at
    // 4320 - 90 + 22.5 = 4252.5 degrees, which is 292.5 within a turn. The timer below, not this
    // tween, ends the spin, so both take their length from kSpinSeconds.
    Tween::LocalRotation(fortuneWheel, {0, 0, StopAngle(index, turns)}, kSpinSeconds).Ease(Ease::OutCubic).RealTime();
    Tween::After(this, kSpinSeconds, [this] { OnSpinEnd(); });
}

// Trades the large picture for the reward popup: the first slides out, the popup appears half a
// second later, and the corner picture half a second after that. The waits use real time, as the
// wheel's tween does.
Routine FortuneWheel::SwapPictures() {
    Slide(bundleWithCharacterImg->object, true);
    if (kidOnTheCornerImg) {
        Show(kidOnTheCornerImg, false);
        StopSlide(kidOnTheCornerImg->object);
    }
    co_yield RealSeconds(0.5f);
    menu::Show(rewardRecievedPopup, true);
    co_yield RealSeconds(0.5f);
    if (kidOnTheCornerImg) {
        kidOnTheCornerImg->sprite = ForCharacter(kidsOnTheCorner);
        Show(kidOnTheCornerImg, true);
    }
}

void FortuneWheel::OnFixedUpdate() {
    // The check for empty rewards also protects SlotUnderNeedle from dividing by zero.
    if (!isWheelSpinning || !menu::Shown(fortuneWheelPopup) || !rewardThumbnail || rewards.empty()) return;
    rewardThumbnail->sprite =
        rewards[SlotUnderNeedle(fortuneWheel->LocalEulerAngles().z, rewards.Count())].rewardThumbnail;
}

void FortuneWheel::OnSpinEnd() {
    // Cleared first, so that OnFixedUpdate no longer replaces the thumbnail with the slot under
    // the needle once the prize's own picture is set below.
    isWheelSpinning = false;
    menu::Show(visualBgEffect, true);
    Tween::After(this, 5, [this] { menu::Show(visualBgEffect, false); });
    menu::Show(rewardItemBaseEffect, true);
    menu::Show(rewardRecievedClaimBtn, true);
    menu::Show(congratulationText, true);
    if (effectSound) effectSound->Play();

    const RewardItem& prize = rewards[index - 1];
    // A quantity of 3 coins reads "3 Coins", and 1 reads "1 Coin". The text is kept in a member
    // because ClaimReward logs it again later.
    rewardText_ =
        fmt::format("{} {}{}", prize.rewardQuantity, EnumName(prize.name), prize.rewardQuantity > 1 ? "s" : "");
    Constant::LogDesignEvent("FortuneWheel:SpinEnd:Reward_" + rewardText_);
    Constant::LogDesignEvent(fmt::format("FortuneWheel:AttempCount:{}:Reward_{}", spinCount_, rewardText_));
    if (rewardQuantity) rewardQuantity->text = rewardText_;
    if (rewardThumbnail) rewardThumbnail->sprite = prize.rewardThumbnail;
    PreferenceManager::UpdateSpinCount(spinCount_);
    if (fortuneWheelSlots.HasIndex(index - 1)) menu::Show(fortuneWheelSlots[index - 1]->selectedImage, true);
    // The prize is paid here and not in ClaimReward, so leaving the popup without claiming loses
    // nothing.
    GlobalInventory::globalInventoryInstance->MergeRewardInInventory(prize, "FortuneWheel");
}

void FortuneWheel::WatchVideoForSpin() {
    if (isWheelSpinning) return;
    Constant::LogDesignEvent("FortuneWheel:WatchVideoForSpin");
    if (menu::AdvertReady()) {
        Constant::LogDesignEvent("FortuneWheel:rAdDisplay");
        if (menu::InTeaserMode()) menu::Show(giftBoxInTeaserMode, false);
        // The spin is the advert's reward: one advert, one spin.
        menu::ShowAdvert({this,
                          [this] {
                              // Spin takes this credit straight back off, from 1 to 0. If the
                              // wheel is already turning, Spin returns early and the credit stays
                              // for a later call.
                              spinsOwed_ += 1;
                              Spin();
                          }},
                         {}, {}, false);
        return;
    }
    Constant::LogDesignEvent("FortuneWheel:rAdNotLoaded");
    if (menu::InTeaserMode()) menu::Show(giftBoxInTeaserMode, false);
    Constant::LogDesignEvent(Prefix() + ":FortuneWheel:loadRAD");
    menu::ToastFor("Rewarded video is not available");
    menu::LoadAdvert();
}

void FortuneWheel::ClaimReward() {
    menu::Show(visualBgEffect, false);
    Constant::LogDesignEvent("FortuneWheel:ClaimReward:" + rewardText_);
    // Hidden before the slide starts, so that a second tap cannot restart the slide and run the
    // closing routine twice.
    menu::Show(rewardRecievedClaimBtn, false);
    Slide(rewardRecievedPopup, true);
    Run(ClosePopupAfterSlide());
}

Routine FortuneWheel::ClosePopupAfterSlide() {
    // The popup has to stay active until its slide out has played; hiding it at once would cut the
    // slide off.
    co_yield RealSeconds(SlideTime(rewardRecievedPopup));
    Show(kidOnTheCornerImg, false);
    for (const auto& shown : {congratulationText, rewardItemBaseEffect, visualBgEffect, rewardRecievedPopup})
        menu::Show(shown, false);
    if (rewardQuantity) rewardQuantity->text = "";
    // ClaimReward left the tween reversed; without this the popup's next slide would run outwards.
    if (const Ref<MoveTween> tween = rewardRecievedPopup ? rewardRecievedPopup->Get<MoveTween>() : nullptr)
        tween->reverse = false;
    if (bundleWithCharacterImg) {
        bundleWithCharacterImg->sprite = ForCharacter(bundlesWithCharacter);
        Show(bundleWithCharacterImg, true);
        Slide(bundleWithCharacterImg->object, false);
    }
    // A finished spin has used up the free one, so from here on the advert button is offered.
    menu::Show(freeSpinBtn, false);
    menu::Show(watchVideoAndSpinBtn, true);
}

void FortuneWheel::HideFortuneWheel() {
    // The back button stays up while the wheel turns, so that it, and not the menu behind, takes the back key.
    if (isWheelSpinning) return;
    menu::Click();
    if (menu::InMenu() && menuBgSound) menuBgSound->mute = false;
    Constant::LogDesignEvent(fmt::format("FortuneWheel:Back:AgainSpinCount:{}", continuousSpin));
    menu::Show(fortuneWheelPopup, false);
    for (const Ref<Image>& picture : {bundleWithCharacterImg, kidOnTheCornerImg}) {
        if (!picture) continue;
        // Stopped before the position is reset, or a running slide could move the picture away
        // again. Going back in mid-slide would otherwise leave it where it stopped when the popup
        // is next opened.
        StopSlide(picture->object);
        if (const Ref<MoveTween> tween = picture->Get<MoveTween>()) {
            tween->reverse = false;
            picture->transform->SetLocalPosition(tween->StartPos);
        }
        Show(picture, false);
    }
    for (const auto& shown :
         {rewardRecievedPopup, congratulationText, rewardItemBaseEffect, visualBgEffect, rewardRecievedClaimBtn})
        menu::Show(shown, false);
    if (rewardQuantity) rewardQuantity->text = "";
    // Prizes won here may have changed the quantities that the Teaser screen shows, so they are
    // filled in again.
    if (!menu::InMenu())
        if (const auto teaser = TeaserModeUIController::Current()) teaser->FillQuantities();
}

COMPONENT(FortuneWheel, Component,
          FIELDS(rewards, fortuneWheelSlots, wheelSpinProbability, fortuneWheel, fortuneWheelPopup, freeSpinBtn,
                 watchVideoAndSpinBtn, backBtn, rewardRecievedPopup, congratulationText, rewardRecievedClaimBtn,
                 rewardItemBaseEffect, visualBgEffect, rewardThumbnail, rewardQuantity, bundleWithCharacterImg,
                 kidOnTheCornerImg, bundlesWithCharacter, kidsOnTheCorner, giftBoxInTeaserMode, menuBgSound,
                 effectSound),
          ACTIONS(ShowFortuneWheel, Spin, WatchVideoForSpin, ClaimReward, HideFortuneWheel));

void NeedleFortuneWheel::OnFixedUpdate() {
    if (!fortuneWheel || !fortuneWheel->isWheelSpinning || !wheel) return;
    // How far the wheel has turned past the last peg. With the default spacing of 45 and no
    // offset, a wheel at 50 degrees gives 5, which is below the intact angle of 12, so the needle
    // is pushed to 5 * -2 = -10 degrees.
    const float phase = std::fmod(wheel->LocalEulerAngles().z + rotationalOffset, archAngle);
    if (phase < intactAngle) {
        transform->SetLocalEulerAngles({0, 0, phase * rotationalMultiplier});
        if (playSound && wheelNeedleCollision) wheelNeedleCollision->Play();
        // One tick for each peg: the flag stays down while the peg touches the needle and is
        // raised again once it has passed.
        playSound = false;
        return;
    }
    playSound = true;
    const float needle = transform->LocalEulerAngles().z;
    const float swung = needle + bounceBackSpeed * Time::Delta();
    // A pushed needle has a negative angle, which reads as just under 360, so adding to it swings
    // it back to rest. At speed 200 and a step of 0.02 seconds, 340 becomes 344, while 358 would
    // pass 360 and is set to 0. Any angle outside 180 to 359 also goes to 0.
    transform->SetLocalEulerAngles({0, 0, needle > 180 && needle < 359 && swung < 360 ? swung : 0.0f});
}

COMPONENT(NeedleFortuneWheel, Component,
          FIELDS(fortuneWheel, wheel, bounceBackSpeed, rotationalOffset, archAngle, intactAngle, rotationalMultiplier,
                 wheelNeedleCollision));

// Shows a picture drawn from its list every so often.
class ShuffleSprites : public Component {
public:
    float waitTime = 1;
    Ref<Image> myImage;
    List<Sprite> sprites;

private:
    RandomStream look_;

    void OnEnable() override { Run(Shuffle()); }
    Routine Shuffle() {
        // An unset picture or an empty list ends the routine, which starts again when the
        // component is next enabled. The same sprite may be drawn twice running.
        while (myImage && !sprites.empty()) {
            myImage->sprite = sprites[look_.Range(0, sprites.Count())];
            co_yield Seconds(waitTime);
        }
    }
};
COMPONENT(ShuffleSprites, Component, FIELDS(waitTime, myImage, sprites));

void FortuneWheelAsGift::OpenWheel() {
    if (!fortuneWheel) return;
    // Without the shell there are no popups to check, and the wheel opens directly.
    if (const auto& shell = teaserModeUIController)
        if (menu::Shown(shell->StorePanel) || menu::Shown(shell->timeOverPopup) ||
            menu::Shown(shell->goBackConfirmationpopup))
            return;
    fortuneWheel->ShowFortuneWheel();
}
COMPONENT(FortuneWheelAsGift, Component, FIELDS(teaserModeUIController, fortuneWheel), ACTIONS(OpenWheel));

// Marks the wheel's needle.
class Needle : public Component {};
COMPONENT(Needle, Component);
