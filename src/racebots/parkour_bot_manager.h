#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "framework/core/singleton.h"
#include "racebots/race_data.h"

namespace NPBot {

class ParkourBot;

/// Keeps the number of runners between a least and a most while the race is on, and ranks them with the player.
class ParkourBotManager : public LumoExtension::Singleton<ParkourBotManager> {
public:
    static void Describe(Fields<ParkourBotManager>& fields);

    /// The profile must last as long as this manager.
    void Initialize(const ProfileData& profile) { playerProfile = &profile; }
    bool IsInitialized() const { return playerProfile != nullptr; }
    const ProfileData& PlayerProfile() const { return *playerProfile; }
    void SetBotPrefab(Template<ParkourBot> prefab);

    ParkourBot& CreateBot(AreaIndex index);
    /// Without notices.
    void ClearBots();
    void UpdateConfigs();
    std::vector<Ref<ParkourBot>> GetActiveBots() const { return createdBots; }
    /// The highest stage first; within a stage, whoever got there first.
    std::vector<ProfileData> GetProfiles() const;

    /// A runner's name, and whether it has joined or left. Those who fill an empty world join unannounced.
    static inline Event<const std::string&, bool> OnConnectNotify;
    Callback OnUpdateRank;

    Ref<NPBot::NameDatas> NameDatas;
    bool IsOn = false;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void CheckCreateBot();
    bool CanCreateBot();
    bool HasCourse() const;
    AreaIndex GetIndex();
    BotStartConfig GetRandomStartConfig();
    void CreateCurrentStageBot(int playStage);
    void UpdateBotPriority();
    void OnBotDisconnect(ParkourBot& bot);

    Template<ParkourBot> botPrefab;
    int minBotNum = 0, maxBotNum = 0;
    std::vector<BotStartConfig> startConfigs;
    LumoExtension::RandomDelayCaller createDelayer;
    bool test = false, testFull = false;
    ParkourTestType testType = ParkourTestType::PathFinding;
    AreaIndex testIndex;

    std::vector<Ref<ParkourBot>> createdBots;
    std::vector<BotStartConfig> configsClone;  ///< Those not yet dealt in this round.
    const ProfileData* playerProfile = nullptr;
};

}  // namespace NPBot
