/*
 * Loads the player's missions from the preferences, or from the catalogue when nothing usable is
 * stored, then tops up the active ones. MissionSystem counts progress on those same records
 * through RecordOf, which returns a pointer into the list, and saves after each event. An active
 * mission pays its points on completion; a reset makes it inactive, so a later ActivateMissions
 * may pick it again. The fill of the reward track is worked out here too.
 */
#include "party/shell/missions/missions_data.hpp"

#include "services/helpers/serialization.hpp"
#include "services/services.hpp"

namespace {
using SavedMissions = Serialization<MissionType, MissionCount>;
constexpr Stored<std::string> kSaved{AllMissionsData::ACTIVE_MISSIONS, ""};
}  // namespace

void AllMissionsData::OnLoad() {
    LoadMissions();
    ActivateMissions();
}

MissionCount* AllMissionsData::RecordOf(MissionType type) {
    const auto mission = std::ranges::find(activeMissions, type, &MissionData::MissionTitle);
    return mission == activeMissions.end() ? nullptr : &mission->count;
}

// Overwriting a known type keeps one record for each type. If a type comes twice, the later count
// wins in the earlier place.
void AllMissionsData::Put(MissionType type, const MissionCount& count) {
    if (MissionCount* known = RecordOf(type))
        *known = count;
    else
        activeMissions.Add({type, count});
}

void AllMissionsData::LoadMissions() {
    activeMissions.clear();
    const SavedMissions saved = ReadRecord<SavedMissions>(kSaved).value_or(SavedMissions{});
    // Keys and values are parallel lists, so unequal lengths cannot be paired and the catalogue is
    // used instead.
    if (saved.keys.empty() || saved.keys.Count() != saved.values.Count())
        for (const auto& [type, count] : allMissions) Put(type, count);
    else
        for (int i = 0; i < saved.keys.Count(); ++i) Put(saved.keys[i], saved.values[i]);
}

void AllMissionsData::ActivateMissions() {
    // With an amount of 3 and one mission active, two are missing. A completed mission that has
    // not been reset still counts as active.
    int missing = activeMissionsAmount;
    // These point into activeMissions, so that list must not grow or shrink before the last loop
    // is done.
    List<MissionCount*> candidates;
    for (auto& [type, count] : activeMissions) {
        if (count.isActive)
            --missing;
        else if (count.totalMissionCount > 0 && CanBeCompleted(type))
            candidates.Add(&count);
    }
    if (missing <= 0) return;
    Random::Shuffle(candidates);
    for (MissionCount* count : candidates | std::views::take(missing)) {
        count->isActive = true;
        // It was counted while inactive too, and one that arrived completed could never be played.
        count->currentCount = 0;
        count->isCompleted = false;
    }
    SaveMissions();
}

void AllMissionsData::SaveMissions() const { kSaved.Set(ToJson(SavedMissions(activeMissions))); }

float AllMissionsRewardData::ShareOfTrack(int points) const {
    float stretches = 0;
    int from = 0;
    for (const MissionReward& reward : missionRewards) {
        // With targets 100 and 300, 200 points fill the first stretch (2, clamped to 1) and half
        // of the second (100 / 200), so the result is 1.5 / 2 = 0.75. The lower bound of 1
        // prevents a division by zero when two targets are equal.
        stretches += Clamp01(static_cast<float>(points - from) / std::max(reward.targetPoints - from, 1));
        from = reward.targetPoints;
    }
    return stretches / std::max(missionRewards.Count(), 1);
}

// Counts and clears missions. Kept across scenes.
class MissionSystem : public Component {
public:
    Ref<AllMissionsData> missionsData;

    void UpdateMissionCount(MissionType title) {
        MissionCount* count = missionsData->RecordOf(title);
        if (count && !count->isCompleted && count->currentCount < count->totalMissionCount) {
            // An inactive mission counts and completes as well, but pays nothing. The check above
            // stops the count at the target, so completion happens once until a reset.
            count->isCompleted = ++count->currentCount == count->totalMissionCount;
            if (count->isCompleted && count->isActive) AwardPoints(count->completionPoints);
        }
        missionsData->SaveMissions();
    }

    void ResetMissionCount(MissionType title) {
        if (MissionCount* count = missionsData->RecordOf(title)) {
            count->currentCount = 0;
            count->isActive = count->isCompleted = false;
        }
        missionsData->SaveMissions();
    }

private:
    void OnCreate() override { object->Keep(); }

    void OnEnable() override {
        MissionSystemEvents::updateMissionData.Add(this, &MissionSystem::UpdateMissionCount);
        MissionSystemEvents::resetMissionData.Add(this, &MissionSystem::ResetMissionCount);
    }

    void OnDisable() override {
        MissionSystemEvents::updateMissionData.RemoveAll(this);
        MissionSystemEvents::resetMissionData.RemoveAll(this);
    }

    static void AwardPoints(int points) {
        PreferenceHandler::PlayerMissionPointsCount.Add(points);
        Toast::current->Show(fmt::format("Mission complete! <color=yellow>+{}</color>", points), 3);
    }
};

ASSET(AllMissionsData, Asset, FIELDS(activeMissionsAmount, allMissions));
ASSET(AllMissionsRewardData, Asset, FIELDS(missionRewards));
COMPONENT(MissionSystem, Component, FIELDS(missionsData));
