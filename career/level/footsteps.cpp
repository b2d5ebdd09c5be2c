/*
 * Leads the player along a trail of footprints to the level's next target, paid for with an advert
 * or coins, or given free. A request steps past targets already dealt with, finds a way over the
 * navigation mesh into path_, and then DrawPath sizes a pool of prints and lays them one by one
 * under a running light, with a timer to hide them. footstepCounter is the shared place in the
 * target list: picking up the current target moves it on, while later targets picked early are
 * remembered and skipped at the next request. FindPath has to fill path_ before DrawPath runs,
 * since the laying routines only read it. The smaller components start the lesson, choose between
 * the advert and coin buttons, and hide the button inside certain zones.
 */
#include "career/core/level_items.hpp"
#include "career/frontend/boosters.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "services/ui_widgets/toast.hpp"

namespace {

// With no toast on hand the message is dropped, so callers cannot rely on the player having seen
// it.
void Say(const std::string& message) {
    if (Toast::current) Toast::current->Show(message, 1.5f);
}

void ShowObject(const Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Null while the hub or its spawner is not there, so callers test the result before they read its
// target lists.
Ref<LevelData> CurrentLevel() {
    const auto hub = GameManager::Instance;
    return hub && hub->levelSpawner ? hub->levelSpawner->currentLevelObject : nullptr;
}

// Set by the first tap in showvideoAd and kept in the preferences. It separates the free lesson
// trail from the later ones that cost an advert.
bool TutorialUsed() { return PreferenceManager::FootstepsTutotialShown.Get(); }

// Two footprints a metre, halves to even, as a trail counts them.
int PrintsAlong(Vec3 a, Vec3 b) { return static_cast<int>(std::nearbyint(2 * Length(b - a))); }

}  // namespace

// Each footprint glows and dims on its own while enabled; disabled, it stays dim.
class footstepsMaterialChanger : public Component {
public:
    // How long a print stays lit in each cycle; the dim half is fixed at 0.5 s. With 0.5 here a
    // full cycle takes one second.
    float timebeforeBlink = 0.5f;
    Ref<Material> simpleColor, glowColor;

    // Recolours at most the first two children and passes over one without a renderer. ChaseLight
    // calls this directly too, so the material is not set by Blink alone.
    void Glow(bool glow) {
        for (int i = 0; i < 2 && i < transform->ChildCount(); ++i)
            if (const auto print = transform->Child(i)->object->Get<Renderer>())
                print->SetMaterial(glow ? glowColor : simpleColor);
    }

private:
    void OnEnable() override { Run(Blink()); }
    // Blink is stopped before the print is dimmed; the other way round it could still light the
    // print again.
    void OnDisable() override {
        StopAllRoutines();
        Glow(false);
    }
    Routine Blink() {
        while (true) {
            Glow(true);
            co_yield Seconds(timebeforeBlink);
            Glow(false);
            co_yield Seconds(0.5f);
        }
    }
};
COMPONENT(footstepsMaterialChanger, Component, FIELDS(timebeforeBlink, simpleColor, glowColor));

// The bobbing runs from the start whether or not the arrow is shown, so SetTarget only has to
// change targetPos for the arrow to move over a new target.
void TargetArrowHandler::OnStart() { Run(Bob()); }

// A null target leaves the arrow as it was. The position is read once, so the arrow does not
// follow a target that moves afterwards.
void TargetArrowHandler::SetTarget(Ref<Transform> target) {
    if (!target) return;
    targetPos = target->Position();
    // The view port goes off after 2.5 s by itself, while the arrow stays until disableArrow is
    // called.
    Invoke(&TargetArrowHandler::disableViewPort, 2.5f);
    if (targetBody) {
        targetBody->SetPosition(targetPos + offset);
        targetBody->object->SetActive(true);
    }
}

void TargetArrowHandler::disableArrow() {
    if (targetBody) targetBody->object->SetActive(false);
}

void TargetArrowHandler::disableViewPort() {
    if (_viewPort) _viewPort->object->SetActive(false);
}

Routine TargetArrowHandler::Bob() {
    float t = 0, step = 0.05f;
    while (true) {
        co_yield Seconds(0.05f);
        t += step;
        // The direction turns at both ends, so t runs from 0 to 1 and back in steps of 0.05, about
        // a second each way. The height thus swings between the target's own height and offset.y
        // above it; the clamp below takes off what a rounded step overshoots.
        if (t >= 1 || t <= 0) step = -step;
        const float height = std::clamp(t, 0.0f, 1.0f) * offset.y;
        if (targetBody) targetBody->SetPosition({targetPos.x + offset.x, targetPos.y + height, targetPos.z + offset.z});
    }
}

COMPONENT(TargetArrowHandler, Component, FIELDS(_viewPort, targetBody, targetPos, offset),
          ACTIONS(disableArrow, disableViewPort));

// The first manager keeps the instance; a later one does not replace it.
void FootstepsGuideManager::OnCreate() {
    if (!instance) instance = this;
}

// Only the manager that holds the instance clears it, so destroying a second one leaves the first
// reachable.
void FootstepsGuideManager::OnDestroy() {
    if (instance.Pointer() == this) instance = nullptr;
}

// The button waits for the targets: in the first levels, and until the lesson, it never shows.
void FootstepsGuideManager::OnStart() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::FOOTSTEP);
    if (!Constant::arrowenable && _TargetArrowHandler) _TargetArrowHandler->SetActive(false);
    ShowButton(false);
    if (Constant::footstepenable) Invoke(&FootstepsGuideManager::initialization, 2);
}

// Laying a trail locks the button, so a tap cannot start another request until Lay ends or is
// stopped.
void FootstepsGuideManager::OnUpdate() {
    if (footstepsButton) footstepsButton->interactable = pathAvailable && !isCoroutineRunning;
}

void FootstepsGuideManager::initialization() {
    if (Constant::currentEpisode == 1 && Constant::CurrLevel < 4) {
        ShowButton(false);
        return;
    }
    // footstepCounter is left alone here, so a repeated call carries on from the same target
    // instead of starting over.
    const auto level = CurrentLevel();
    currentItems = level ? level->footstepsTargetPoints : List<Ref<Transform>>{};
    // Taken once and used by updateFootstepsCounter as its end. It keeps matching currentItems
    // because entries are replaced later on, but not added or removed.
    itemListCount = currentItems.Count();
    target = currentItems.HasIndex(footstepCounter) ? currentItems[footstepCounter] : nullptr;
    if (const auto hub = GameManager::Instance; hub && hub->player) player = hub->player->transform;
    ShowButton(Constant::footstepenable && TutorialUsed() && footstepCounter < itemListCount);
}

void FootstepsGuideManager::ShowButton(bool show) {
    if (footstepsButton) footstepsButton->SetActive(show);
}

void FootstepsGuideManager::ShowPointer(bool show) {
    if (const auto pointer = footstepsButton ? footstepsButton->transform->FindChild("Pointer") : nullptr)
        pointer->object->SetActive(show);
}

void FootstepsGuideManager::ResetButtonScale() {
    if (footstepsButton) footstepsButton->transform->SetLocalScale({1, 1, 1});
}

// Compares game objects, not transforms or names, so two items of the same kind are told apart.
bool FootstepsGuideManager::IsUsed(const Ref<Transform>& item) const {
    return item && std::ranges::find(AlreadyUsedSteps, item->object) != AlreadyUsedSteps.end();
}

// No target, or no way there from where the player stands, is no guide.
bool FootstepsGuideManager::FindPath() {
    // Cleared first, so that a failed search leaves an empty path, which LayPath takes as nothing
    // to draw.
    path_.clear();
    if (!currentItems.HasIndex(footstepCounter) || !player) return false;
    target = currentItems[footstepCounter];
    if (!target) return false;
    // The way ends on the mesh beside the target; a way that stops short of it leads nowhere.
    const auto goal = Navigation::SamplePosition(target->Position(), sampleDistance);
    if (!goal) return false;
    const auto corners = Navigation::CalculatePath(player->Position(), *goal);
    // A partial way still returns corners, so its last corner is compared with the goal: ending
    // 0.3 away passes, ending 0.8 away counts as no way at all.
    if (corners && !corners->empty() && Length(corners->back() - *goal) > 0.5f) return false;
    if (!corners || corners->empty()) return false;
    // The way is walked from where the player stands, so the trail starts at the player's feet.
    const Vec3 start = Navigation::SamplePosition(player->Position(), sampleDistance).value_or(player->Position());
    // If the first corner is the start itself, the first leg has length zero and simply gets no
    // prints.
    path_ = {start};
    path_.insert(path_.end(), corners->begin(), corners->end());
    return true;
}

// Not a plain query: asking rebuilds path_ and, when there is one, target.
bool FootstepsGuideManager::isFootstepsAvailable() { return FindPath(); }

// Stops a trail on its way, steps past the targets already dealt with and clears the old trail; false when no
// target is left.
bool FootstepsGuideManager::SkipUsedTargets() {
    laying_.Stop();
    // A stopped routine does not reach its last lines, so the flag is cleared by hand. Left true,
    // it would keep LayPath from starting Lay and the button locked.
    isCoroutineRunning = false;
    if (currentItems.HasIndex(footstepCounter) && IsUsed(currentItems[footstepCounter])) updateFootstepsCounter();
    if (footstepCounter >= currentItems.Count()) return false;
    // With false the arrow and FootstepsAreActive are untouched; only the routines and the prints
    // go.
    footstepsDisable(false);
    return true;
}

// The first tap ever ends the lesson and lays a free trail; every later tap goes straight to
// updatePath, which then asks for an advert.
void FootstepsGuideManager::showvideoAd() {
    ResetButtonScale();
    if (TutorialUsed()) {
        Constant::LogDesignEvent("Footsteps:Rad:Tap");
        updatePath();
        return;
    }
    ShowObject(footstepsButtonTutorial, false);
    ShowButton(true);
    if (FootstepstutorialPanel)
        if (const auto label = FootstepstutorialPanel->transform->FindChild("Label"))
            if (const auto text = label->Get<Text>()) text->text = "Follow the Footsteps";
    Invoke(&FootstepsGuideManager::disableTutorial, 2);
    ShowPointer(false);
    // Has to come before the flag is set below: updatePath reads that flag, and once it is true
    // the lesson's trail would need an advert.
    updatePath();
    Constant::LogDesignEvent("Footsteps:TutorialButton:Tap");
    PreferenceManager::FootstepsTutotialShown.Set(true);
}

void FootstepsGuideManager::updatePath() {
    if (!SkipUsedTargets()) return;
    const bool found = FindPath();
    // The way is looked for before the advert is offered, so no advert plays for a target that
    // cannot be reached.
    if (!found) {
        Say("Footsteps not available in this area!");
    } else if (!TutorialUsed()) {
        DrawPath();  // the lesson's trail is free
    } else if (AdsManager::Instance && AdsManager::Instance->IsRewardedAdReady()) {
        // The first callback lays the trail as the reward, the second handles an advert that gave
        // none and loads another if needed, the third only logs. The trail uses the path found
        // before the advert began.
        AdsManager::Instance->ShowRewardedVideo(
            {this, &FootstepsGuideManager::DrawPath},
            {this,
             [] {
                 Constant::LogDesignEvent("Footsteps:RewardNotGiven");
                 if (AdsManager::Instance && !AdsManager::Instance->IsRewardedAdReady())
                     AdsManager::Instance->LoadRewardedVideo();
                 Say("Ad not available");
             }},
            {this, [] { Constant::LogDesignEvent("Footsteps:Adshown"); }}, true);
    } else {
        Say("Ad Not Available!");
    }
    if (TutorialUsed()) ShowObject(footstepsButtonTutorial, false);
}

// The coins go only once there is a trail to lay for them.
void FootstepsGuideManager::FootstepsOnCoins(int price) {
    ResetButtonScale();
    if (!SkipUsedTargets() || !FindPath()) {
        Say("Footsteps not available!");
        return;
    }
    Constant::LogDesignEvent("Footsteps:Coins:Tap");
    // A balance equal to the price is enough: with 50 coins and a price of 50 the trail is laid
    // and 0 remain.
    if (PreferenceManager::GetCurrentBalance() < price) {
        Say("Not Enough Coins");
        Constant::LogDesignEvent("Footsteps:Coins:NotEnoughCoins");
        Logger::LogError("Not Enough Coins");
        return;
    }
    Constant::LogDesignEvent("Footsteps:Coins:Tap:Success");
    PreferenceManager::SetCurrentBalance(PreferenceManager::GetCurrentBalance() - price);
    Constant::LogResourceEvent(ResourceFlow::Sink, Constant::Currency, static_cast<float>(price), "Footsteps",
                               "Footsteps");
    DrawPath();
}

// Lays a trail with neither advert nor coins. With no target left it adds no message of its own.
void FootstepsGuideManager::GenerateFootsteps() {
    if (!SkipUsedTargets()) return;
    if (FindPath())
        DrawPath();
    else
        Say("Footsteps not available in this area!");
}

// Expects FindPath to have succeeded just before; with an empty path_ nothing appears.
void FootstepsGuideManager::DrawPath() { Run(LayPath()); }

Routine FootstepsGuideManager::LayPath() {
    co_yield RealSeconds(0.1f);
    if (path_.empty()) co_return;
    FootstepsAreActive = true;
    Constant::LogDesignEvent("Footsteps:Given");
    poolCount = 0;
    // An upper bound for the prints needed, summed leg by leg. Legs of 3 m and 1.2 m give 6 and 2
    // (2.4 rounded), so 8.
    for (int i = 0; i + 1 < path_.Count(); ++i) poolCount += PrintsAlong(path_[i], path_[i + 1]);
    const auto level = CurrentLevel();
    // footstepsTargetItems is read with the same counter as the target points, so the two lists
    // must be in the same order for the arrow to stand over the trail's end.
    if (_TargetArrowHandler && Constant::arrowenable && level && level->footstepsTargetItems.HasIndex(footstepCounter))
        _TargetArrowHandler->SetTarget(level->footstepsTargetItems[footstepCounter]);
    // The pool only grows: with 5 prints on hand and 8 needed, 3 are made, and a shorter trail
    // later leaves the surplus switched off. New prints start hidden until Lay places them.
    while (footStepsAll.Count() < poolCount && footstepsPrefab) {
        const auto print = Instantiate(footstepsPrefab);
        print->SetActive(false);
        footStepsAll.Add(print->transform);
    }
    if (!isCoroutineRunning) laying_ = Run(Lay());
}

Routine FootstepsGuideManager::Lay() {
    chasing_.Stop();
    chasing_ = Run(ChaseLight());
    // Stops the previous trail's timer, which would otherwise hide the new prints partway through.
    hiding_.Stop();
    oldLength = 0;
    isCoroutineRunning = true;
    // The fraction is cut off, so a DistanceInSteps below 1 becomes 0 and no prints are laid.
    const int divisor = static_cast<int>(DistanceInSteps);
    Ref<Transform> previous;
    for (int i = 0; i + 1 < path_.Count(); ++i) {
        const Vec3 a = path_[i], b = path_[i + 1];
        // Thins the prints out: a 3 m leg has 6, and a divisor of 2 leaves 3, standing at 1, 2 and
        // 3 m. As n cannot exceed the number LayPath counted for the leg, the pool is large
        // enough.
        const int n = divisor > 0 ? PrintsAlong(a, b) / divisor : 0;
        int laid = 0;
        // Starts at 1 because the leg's first point is the end of the leg before, which has its
        // own print.
        for (int j = 1; j <= n; ++j) {
            co_yield Seconds(0.15f);
            // A print that would stand off the mesh is left out rather than dropped somewhere else.
            const auto spot = Navigation::SamplePosition(a + (b - a) * (static_cast<float>(j) / n), searchDistance);
            if (!spot || !footStepsAll.HasIndex(oldLength + laid)) continue;
            // laid rises only when a print is really placed, so pool entries are used without
            // gaps. If one of three spots is off the mesh, the next leg begins at entry 2, not 3.
            const auto print = footStepsAll[oldLength + laid++];
            print->SetPosition(*spot);
            if (previous) {
                // A print can face along the trail only once the next spot is known, so the
                // previous one is turned now. The new print borrows that rotation, and the last
                // print of the trail keeps it.
                previous->LookAt(*spot);
                print->SetRotation(previous->Rotation());
            }
            print->object->SetActive(true);
            previous = print;
        }
        oldLength += laid;
    }
    isCoroutineRunning = false;
    hiding_ = Run(HideAfter(Constant::footstepTimer));
}

// Every third print glows and the lit group moves on by one each half second: of 7 prints first 0,
// 3 and 6, then 1 and 4, then 2 and 5. The loop has no end of its own; Lay and footstepsDisable
// stop it.
Routine FootstepsGuideManager::ChaseLight() {
    for (int k = 0;; k = (k + 1) % 3) {
        for (int i = 0; i < footStepsAll.Count(); ++i)
            if (const auto light = footStepsAll[i]->object->Get<footstepsMaterialChanger>()) light->Glow(i % 3 == k);
        co_yield Seconds(0.5f);
    }
}

// Does its own clearing rather than calling footstepsDisable, which would stop hiding_, the very
// routine this runs in.
Routine FootstepsGuideManager::HideAfter(float seconds) {
    co_yield RealSeconds(seconds);
    laying_.Stop();
    isCoroutineRunning = false;
    if (_TargetArrowHandler) _TargetArrowHandler->disableArrow();
    HidePrints();
}

// Prints are switched off, not destroyed, and remain in footStepsAll for the next trail.
void FootstepsGuideManager::HidePrints() {
    for (const auto& print : footStepsAll) {
        if (const auto light = print->object->Get<footstepsMaterialChanger>()) light->SetEnabled(false);
        if (print->object->ActiveSelf()) print->object->SetActive(false);
    }
}

// With true it also takes the arrow away and logs the end of an active trail, once, since the flag
// is cleared right after. With false it ends just the routines and the prints, for callers that
// see to the arrow themselves or want it kept.
void FootstepsGuideManager::footstepsDisable(bool revive) {
    if (revive) {
        if (_TargetArrowHandler) _TargetArrowHandler->disableArrow();
        if (FootstepsAreActive) Constant::LogDesignEvent("Footsteps:disable");
        FootstepsAreActive = false;
    }
    chasing_.Stop();
    laying_.Stop();
    hiding_.Stop();
    isCoroutineRunning = false;
    HidePrints();
}

// Moves on exactly one target, used or not. Before that, once the lesson is over, the entry left
// behind is replaced by the parent that owns the item, a collection being preferred to a placer,
// because the marker is looked for on that object.
void FootstepsGuideManager::UpdateCounter() {
    if (TutorialUsed() && currentItems.HasIndex(footstepCounter) && currentItems[footstepCounter]) {
        const auto entry = currentItems[footstepCounter];
        if (const auto owner = entry->object->GetInParent<Vantrel_5::LevelBasedItemCollection>())
            currentItems[footstepCounter] = owner->transform;
        else if (const auto placer = entry->object->GetInParent<Vantrel_5::LevelBasedItemPlacer>())
            currentItems[footstepCounter] = placer->transform;
        // The guide moves past the item that the see-through power-up marks.
        if (const auto marker = currentItems[footstepCounter]->object->Get<MarkerHandler>()) marker->StopMarker();
    }
    ++footstepCounter;
    if (footstepCounter >= currentItems.Count()) ShowButton(false);
}

// Moves on at least once, then past each target already used. With the counter at 1 and targets 1
// and 2 used, it stops at 3; if the list ends first, the button goes and the player is told.
void FootstepsGuideManager::updateFootstepsCounter() {
    while (true) {
        UpdateCounter();
        if (footstepCounter >= itemListCount) {
            ShowButton(false);
            Say("No more footsteps available!");
            return;
        }
        if (!IsUsed(currentItems[footstepCounter])) return;
    }
}

// A bare single step: no marker is stopped, the button is not touched and a second used target in
// a row is not skipped.
void FootstepsGuideManager::CheckObjectIsAlreadyInUpdated() {
    if (currentItems.HasIndex(footstepCounter) && IsUsed(currentItems[footstepCounter])) ++footstepCounter;
}

// 10000 stands for not found, also for a null item. It is larger than any real index, so callers
// must test for it before comparing positions.
int FootstepsGuideManager::IndexReturn(Ref<GameObject> pickedItem) const {
    for (int i = 0; i < currentItems.Count(); ++i)
        if (pickedItem && currentItems[i] && currentItems[i]->object == pickedItem) return i;
    return 10000;
}

// Pickups count only while the button is shown, and an object already marked as used is ignored.
// The first argument has no effect.
void FootstepsGuideManager::DisableUsedFootsteps(bool, Ref<GameObject> pickedItem) {
    if (!pickedItem || !footstepsButton || !footstepsButton->object->ActiveSelf() || IsUsed(pickedItem->transform))
        return;
    // The current target was picked: the arrow and the trail go and the counter moves on by one.
    // Later targets that are already used are left for SkipUsedTargets at the next request.
    if (IndexReturn(pickedItem) == footstepCounter) {
        if (_TargetArrowHandler) _TargetArrowHandler->disableArrow();
        if (FootstepsAreActive) Constant::LogDesignEvent("Footsteps:disable");
        FootstepsAreActive = false;
        UpdateCounter();
        footstepsDisable(false);
        return;
    }
    // A second item of the same name counts for the first later target that asks for it.
    const auto collection = pickedItem->Get<Vantrel_5::LevelBasedItemCollection>();
    if (collection) {
        // Both items must agree on having the dependency component, so a plain item does not stand
        // in for a dependent one of the same name.
        const bool dependant = static_cast<bool>(pickedItem->Get<Vantrel_5::DependancyBasedItemCollection>());
        for (int i = footstepCounter + 1; i < currentItems.Count(); ++i) {
            const auto later =
                currentItems[i] ? currentItems[i]->object->Get<Vantrel_5::LevelBasedItemCollection>() : nullptr;
            if (!later || later->itemName != collection->itemName || IsUsed(currentItems[i])) continue;
            if (static_cast<bool>(currentItems[i]->object->Get<Vantrel_5::DependancyBasedItemCollection>()) !=
                dependant)
                continue;
            // With the counter at 1 and a rope wanted at 2 and 3, picking up a rope that is not in
            // the list marks only target 2; target 3 still needs its own.
            AlreadyUsedSteps.Add(currentItems[i]->object);
            break;
        }
    }
    const int index = IndexReturn(pickedItem);
    // Marks the picked item itself when it is a later target. The loop above may have done so
    // already, hence the second IsUsed test, which keeps it from being listed twice.
    if (index != 10000 && index > footstepCounter && !IsUsed(pickedItem->transform)) AlreadyUsedSteps.Add(pickedItem);
}

// Holds the robbers and the booster input until disableTutorial releases both, which showvideoAd
// schedules two seconds after the lesson's tap.
void FootstepsGuideManager::Playtutorial() {
    if (const auto hub = GameManager::Instance) hub->HoldRobbers(true);
    ShowObject(footstepsButtonTutorial, true);
    ShowObject(FootstepstutorialPanel, true);
    ShowPointer(true);
    if (boostManager::_instance) boostManager::_instance->InputFunctionality(false);
}

// Must undo everything Playtutorial held; a new hold added there needs its release here.
void FootstepsGuideManager::disableTutorial() {
    ShowObject(FootstepstutorialPanel, false);
    if (boostManager::_instance) boostManager::_instance->InputFunctionality(true);
    Constant::LogDesignEvent("Footsteps:Tutorial:Complete");
    if (const auto hub = GameManager::Instance) hub->HoldRobbers(false);
}

void FootstepsGuideManager::setTutorialEnabler() { ShowObject(tutorialPanelEnabler, true); }

COMPONENT(FootstepsGuideManager, Component,
          FIELDS(currentItems, footstepsPrefab, tutorialPanelEnabler, DistanceInSteps, pathAvailable, footstepsButton,
                 footstepsButtonTutorial, _TargetArrowHandler, sampleDistance, searchDistance, FootstepstutorialPanel),
          ACTIONS(showvideoAd, FootstepsOnCoins, initialization, UpdateCounter, CheckObjectIsAlreadyInUpdated,
                  footstepsDisable, Playtutorial, disableTutorial, setTutorialEnabler, updatePath, GenerateFootsteps,
                  DrawPath));

// Shows the advert button while an advert can be had, and the coin button otherwise.
class FootstepRADCheck : public Component {
public:
    Ref<GameObject> RADButton, CoinsButton;

private:
    // The events report only changes, so OnEnable asks for the present state itself. The
    // subscription lasts until destruction, not just while enabled, and has to be removed there so
    // no event reaches a destroyed component.
    void OnStart() override {
        AdsManager::onRewardedAdReadyEvent.Add(this, &FootstepRADCheck::Ready);
        AdsManager::onRewardedAdNotReadyEvent.Add(this, &FootstepRADCheck::NotReady);
    }
    void OnDestroy() override {
        AdsManager::onRewardedAdReadyEvent.Remove(this, &FootstepRADCheck::Ready);
        AdsManager::onRewardedAdNotReadyEvent.Remove(this, &FootstepRADCheck::NotReady);
    }
    void OnEnable() override {
        const bool ready = AdsManager::Instance && AdsManager::Instance->IsRewardedAdReady();
        ShowObject(RADButton, ready);
        ShowObject(CoinsButton, !ready);
    }
    void Ready() {
        ShowObject(RADButton, true);
        ShowObject(CoinsButton, false);
    }
    void NotReady() {
        ShowObject(RADButton, false);
        ShowObject(CoinsButton, true);
    }
};
COMPONENT(FootstepRADCheck, Component, FIELDS(RADButton, CoinsButton));

// Where the player first meets the footsteps lesson: only after the booster lesson, before the footsteps were used,
// in a level that has somewhere to lead.
class footstepsTutorialEnabler : public Component {
private:
    void OnStart() override { Invoke(&footstepsTutorialEnabler::Check, 0.2f); }
    // Until this has run, checked_ is false and a player walking in sets nothing off. If a
    // condition fails, the object switches itself off.
    void Check() {
        const auto level = CurrentLevel();
        checked_ = PreferenceManager::isBoostertutorialOpen() && !TutorialUsed() && level &&
                   !level->footstepsTargetItems.empty();
        SetActive(checked_);
    }
    void OnTriggerEnter(Collider& other) override {
        // footstepenable is asked only now, so while it is off the trigger stays in place and can
        // still start the lesson later.
        if (!checked_ || !other.HasTag(Constant::TAG::PLAYER) || !Constant::footstepenable) return;
        if (FootstepsGuideManager::instance) FootstepsGuideManager::instance->Playtutorial();
        SetActive(false);
    }

    bool checked_ = false;
};
COMPONENT(footstepsTutorialEnabler, Component);

// A zone where the footsteps are not offered: the button goes while something of the culling layer is inside.
class FootStepPlayer : public Component {
private:
    void OnTriggerEnter(Collider& other) override { Show(other, false); }
    void OnTriggerExit(Collider& other) override { Show(other, true); }
    static void Show(Collider& other, bool show) {
        // Looked up at each crossing, so the zone keeps no reference of its own and does nothing
        // while there is no guide.
        const auto guide = FootstepsGuideManager::instance;
        if (other.object->layer == 13 && guide && guide->footstepsButton) guide->footstepsButton->SetActive(show);
    }
};
COMPONENT(FootStepPlayer, Component);

// Goes when the player walks in.
class disableFootSteps : public Component {
private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Constant::TAG::PLAYER)) SetActive(false);
    }
};
COMPONENT(disableFootSteps, Component);
