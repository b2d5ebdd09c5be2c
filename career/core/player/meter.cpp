/*
 * Shows the player's energy on the HUD and handles the pick-ups that restore it or add stars.
 * EnergyMeter draws from EnergyManager in two ways: the manager's update event repaints the cells,
 * and a repeating routine refreshes the timer, can count and icon. EnergyExtensive adds a refill
 * offer when it is enabled. PerkCollectible pays out through the same manager or, when no energy
 * is needed, into the stored drink count that the meter displays.
 */
#include "career/core/hands.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"

namespace Vantrel_5 {
namespace {

// An empty bar gets no offer: energy has to be above 0 and at most the given limit, with an advert
// ready and the energy tutorial already played.
bool RefillAdvertOffered(float energy, float most) {
    return energy > 0 && energy <= most && AdsManager::Instance && AdsManager::Instance->IsRewardedAdReady() &&
           PreferenceManager::IsEnergyTutorialPlayed.Get();
}

void Show(const Ref<GameObject>& thing, bool shown) {
    if (thing && thing->ActiveSelf() != shown) thing->SetActive(shown);
}

}  // namespace

void EnergyMeter::OnEnable() {
    energyManager = EnergyManager::Instance;
    // The previous loop is stopped first, so that enabling the meter again does not leave two of
    // them running. The manager is fetched before that because BindEvent and OnEnergyUpdated
    // return at once without it.
    refreshing_.Stop();
    refreshing_ = Run(Refresh());
    BindEvent();
    OnEnergyUpdated();
}

void EnergyMeter::OnStart() {
    if (durationTime && energyManager) Show(durationTime->object, energyManager->CanRefillEnergy());
}

void EnergyMeter::BindEvent() {
    if (!energyManager) return;
    // Removing before adding keeps a single registration, however often the meter is enabled or
    // bound.
    energyManager->onEnergyUpdated.Remove(this, &EnergyMeter::OnEnergyUpdated);
    energyManager->onEnergyUpdated.Add(this, &EnergyMeter::OnEnergyUpdated);
    isEventReleased = false;
}

void EnergyMeter::ReleaseEvent() {
    if (energyManager) energyManager->onEnergyUpdated.Remove(this, &EnergyMeter::OnEnergyUpdated);
    isEventReleased = true;
}

int EnergyMeter::FullCells() const {
    const int cells = energyBarElements.Count();
    if (!energyManager || cells == 0) return 0;
    // Whole points per cell: 100 energy over 5 cells is 20 each, so 59 fills 2. With fewer points
    // than cells this is 0 and no cell counts as full. A remainder can push the result past the
    // cell count (11 over 4 gives 5), which the callers' i >= full test tolerates.
    const int perCell = int(energyManager->maxEnergy) / cells;
    return perCell > 0 ? int(energyManager->currentEnergy) / perCell : 0;
}

void EnergyMeter::OnEnergyUpdated() {
    if (!energyManager) return;
    if (TimeBasedPerksManager::IsUnlimited()) {
        ChangeForUnlimiteedEnergy();
    } else {
        if (durationTime) Show(durationTime->object, true);
        Show(infiniteSymbol, false);
        if (refillBtn) Show(refillBtn->object, true);
    }
    const int full = FullCells();
    const bool red = energyManager->currentEnergy <= 20;
    for (int i = 0; i < energyBarElements.Count(); ++i) {
        if (!energyBarElements[i]) continue;
        // Emptiness is tested first, so red only colours the full cells: with five cells of 20, an
        // energy of 20 shows one red cell and 19 shows none.
        energyBarElements[i]->sprite = i >= full ? EmptySprite : red ? redSprite : filledSprite;
    }
}

void EnergyMeter::ChangeForUnlimiteedEnergy() {
    if (durationTime) Show(durationTime->object, false);
    if (infiniteSymbol && !infiniteSymbol->ActiveSelf()) {
        if (refillBtn) Show(refillBtn->object, false);
        Show(infiniteSymbol, true);
    }
    if (energyCanCount && energyCanCount->object->ActiveSelf()) {
        Show(energyCanCount->object, false);
        if (const auto parent = energyCanCount->transform->Parent()) Show(parent->object, false);
    }
}

Routine EnergyMeter::Refresh() {
    while (true) {
        if (energyManager) {
            const float energy = energyManager->currentEnergy;
            if (energyCanCount)
                energyCanCount->text = std::to_string(PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK));
            if (durationTime) {
                const bool counting = energyManager->CanRefillEnergy() && !TimeBasedPerksManager::IsUnlimited();
                Show(durationTime->object, counting);
                if (counting) durationTime->text = "00 : " + energyManager->currentTime;
            }
            if (!RefillAdvertOffered(energy, 20)) Show(RefillEnergyBtn, false);
            if (energyBarIcon) {
                const float threshold = energyManager->lowEnergyThreshold;
                if (!energyManager->IsLowEnergy()) {
                    energyBarIcon->sprite = filledState;
                    if (energyBarAnim) energyBarAnim->SetBool("EnergyAnimate", false);
                    // The icon measures only the part above the threshold: with a threshold of 20
                    // and a maximum of 100, an energy of 60 gives 0.5. The maximum must therefore
                    // differ from the threshold.
                    energyBarIcon->fill = (energy - threshold) / (energyManager->maxEnergy - threshold);
                } else {
                    energyBarIcon->sprite = lowState;
                    if (energyBarAnim) {
                        energyBarAnim->SetBool("EnergyAnimate", true);
                        // The warning plays twice as fast in the lower half of the low range, so
                        // from 10 down for a threshold of 20.
                        energyBarAnim->speed = energy <= threshold / 2 ? 2 : 1;
                    }
                }
            }
        }
        co_yield RealSeconds(waitTime);
    }
}

Routine EnergyMeter::FillEnergyBarProcedurally() {
    // The count is fixed at the start, so energy that changes during the fill is not followed.
    // Cells already showing filledSprite are skipped without a wait; red ones are filled again.
    const int full = FullCells();
    for (int i = 0; i < energyBarElements.Count(); ++i) {
        const auto cell = energyBarElements[i];
        if (!cell) continue;
        if (i >= full) {
            cell->sprite = EmptySprite;
        } else if (cell->sprite != filledSprite) {
            cell->sprite = filledSprite;
            if (const auto animator = cell->GetInChildren<Animator>()) {
                animator->speed = Time::Scale() < 1 ? 2 : 1;
                animator->SetTrigger("Animate");
            }
            co_yield RealSeconds(energyBarFillingStep);
        }
    }
    // ReleaseEvent keeps energy updates from repainting the cells during the fill; they are let
    // back in once the last cell is done.
    if (isEventReleased) BindEvent();
}

COMPONENT(EnergyMeter, Component,
          FIELDS(RefillEnergyBtn, energyBarIcon, filledState, lowState, refillBtn, filledSprite, EmptySprite, redSprite,
                 energyBarElements, durationTime, energyBarFillingStep, waitTime, energyCanCount, infiniteSymbol,
                 energyBarAnim),
          ACTIONS(BindEvent, ReleaseEvent, OnEnergyUpdated, ChangeForUnlimiteedEnergy, StartFill));

void EnergyExtensive::OnEnable() {
    // The base goes first because it sets energyManager, which OfferRefill reads.
    EnergyMeter::OnEnable();
    Run(OfferRefill());
}

Routine EnergyExtensive::OfferRefill() {
    if (energyManager) Show(RefillEnergyBtn, RefillAdvertOffered(energyManager->currentEnergy, 30));
    co_yield RealSeconds(waitTime);
}
COMPONENT(EnergyExtensive, EnergyMeter);

void PerkCollectible::OnStart() {
    // The record is kept under the object's name, so items that share a name also share their
    // collected state.
    if (isPrefBasedItem && PreferenceManager::IsObjectCollected(Name())) {
        SetActive(false);
        return;
    }
    ItemCollection::OnStart();
}

void PerkCollectible::OnInteraction() {
    // taken_ lets only the first interaction through, so the reward cannot be paid twice while
    // Collect is still waiting.
    if (std::exchange(taken_, true)) return;
    isInteractable = false;
    OnDetected(false);
    PlaySound(SoundType::ON_INTERACT);
    Run(Collect());
    PreferenceManager::MarkObjectCollected(Name());
}

Routine PerkCollectible::Collect() {
    const auto energy = EnergyManager::Instance;
    const bool mayAnimate = itemName != ItemName::ENERGY_DRINK || (energy && energy->CanRefillEnergy());
    if (objectAnimator && mayAnimate) objectAnimator->SetTrigger(objectAnimatorString);

    const auto manager = GameManager::Instance;
    const auto player = manager && manager->playerController ? manager->playerController : Find<PlayerController>();
    if (perk == PerkType::ENERGY_CAN) {
        Tween::Position(transform, transform->Position() + kUp * 0.5f, 0.5f);
        co_yield Seconds(0.5f);
        if (manager && manager->playerCam) {
            const Vec3 halfway = Lerp(transform->Position(), manager->playerCam->transform->Position(), 0.5f);
            Tween::Position(transform, halfway, 0.5f);
        }
        co_yield Seconds(0.5f);
        if (player && player->itemsHolder) player->itemsHolder->ShowItem(itemName);
        Constant::LogDesignEvent("Gameplay:EnergyDrink:Collected");
        const auto handler = player ? player->playerEnergyHandler : nullptr;
        // A drink has one outcome: it rescues a player low on energy, else tops up energy that has
        // room, else goes into stock. Without an EnergyManager it goes into stock too.
        if (energy && handler && handler->IsLowOnEnergy()) {
            handler->isLow = handler->isDrain = false;
            energy->RefillEnergyByDrink(true);
        } else if (energy && energy->CanRefillEnergy()) {
            energy->RefillEnergyByDrink(false);
        } else {
            PreferenceManager::SetItemCountInStock(ItemName::ENERGY_DRINK,
                                                   PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK) + 1);
        }
        Destroy(object, DestroyTime);
    } else if (perk == PerkType::STAR) {
        Constant::LogDesignEvent("Gameplay:Star:Collected");
        if (HUD::Instance) HUD::Instance->ShowStarFromPosition(transform->Position());
        if (manager && manager->soundManager)
            manager->soundManager->PlaySound(SoundManager::SoundEfect::CARD_COLLECTION);
        PreferenceManager::CurrentStarsBalance.Add(1);
        ++Constant::STARS;
        Constant::LogResourceEvent(ResourceFlow::Source, "Stars", 1, "StarInGameplay", "StarInGameplay");
        if (isTutorialCollectible && TutorialsHandler::instance) TutorialsHandler::instance->CompleteCurrentTutorials();
        Destroy(object, DestroyTime);
    }
}

COMPONENT(PerkCollectible, ItemCollection,
          FIELDS(perk, objectAnimator, objectAnimatorString, isTutorialCollectible, isPrefBasedItem, DestroyTime));

}  // namespace Vantrel_5
