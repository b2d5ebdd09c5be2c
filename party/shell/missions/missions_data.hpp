#pragma once

#include "party/characters/experience/xp_data.hpp"
#include "party/shell/missions/mission_events.hpp"

struct MissionCount {
    bool isActive = false;
    int totalMissionCount = 0;
    int completionPoints = 0;
    int currentCount = 0;
    bool isCompleted = false;
};
RECORD(MissionCount, isActive, totalMissionCount, completionPoints, currentCount, isCompleted);

struct MissionData {
    MissionType MissionTitle = MissionType::PlayTournament;
    MissionCount count;
};
RECORD(MissionData, MissionTitle, count);

// The catalogue and the player's missions (Party/Missions). The active ones are topped up once a run.
class AllMissionsData : public Asset {
public:
    static constexpr char ACTIVE_MISSIONS[] = "ActiveMissions";

    int activeMissionsAmount = 0;
    List<MissionData> allMissions;

    // One record for each type, active or not, in the order in which they were first added.
    const List<MissionData>& GetData() const { return activeMissions; }
    int GetMissionCount() const { return activeMissions.Count(); }
    MissionCount* RecordOf(MissionType type);

    void LoadMissions();
    void ActivateMissions();
    void SaveMissions() const;

private:
    void OnLoad() override;
    void Put(MissionType type, const MissionCount& count);

    List<MissionData> activeMissions;
};

struct MissionReward {
    RewardType rewardType = RewardType::Gems;
    int targetPoints = 0;
    int currencyAmount = 0;
    std::string name;  // of the character, animation or emoji
};
RECORD(MissionReward, rewardType, targetPoints, currencyAmount, name);

// The reward track (Party/MissionRewards), by rising points.
class AllMissionsRewardData : public Asset {
public:
    List<MissionReward> missionRewards;

    const List<MissionReward>& GetMissionRewards() const { return missionRewards; }
    // How far along the track the points reach, when each reward takes an equal stretch of it.
    float ShareOfTrack(int points) const;
};
