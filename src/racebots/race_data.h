#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "framework/core/callers.h"

namespace NPBot {

/// One who is ranked: the player or a runner.
struct ProfileData {
    ProfileData() = default;
    ProfileData(std::string name, int firstStage, bool isPlayer);

    int Stage() const { return stage; }
    /// Notes the time too.
    void SetStage(int value);

    std::string Name;
    bool IsPlayer = false;
    double LastTimeUpdate = 0;  ///< Game time.

private:
    int stage = 0;  ///< The number of the area it is in, from 0.
};

struct BotStartConfig {
    static void Describe(Fields<BotStartConfig>& fields);

    int StageOffset = 0;  ///< From the player's stage.
    int TotalStage = 1;   ///< How many areas it runs.
    int MinStage = 0;     ///< The start when the offset does not lead beyond the first area.
};

/// A runner joins at `Start`, and leaves on reaching `End`.
struct AreaIndex {
    static void Describe(Fields<AreaIndex>& fields);
    bool operator==(const AreaIndex&) const = default;

    int Start = 0, End = 0;
};

enum class ParkourTestType { PathFinding, Suicide };

class NameDatas : public Asset {
public:
    static void Describe(Fields<NameDatas>& fields);

    std::vector<std::string> Names;
};

/// A speed profile.
struct NPBotCalculationConfig {
    static void Describe(Fields<NPBotCalculationConfig>& fields);
    void Copy(const NPBotCalculationConfig& config) { *this = config; }

    float DieRatio = 0, RestRatio = 0;  ///< Chances, each time a check is due.
    float MoveSpeed = 20;
};

}  // namespace NPBot

/// What all runners share. Times are game seconds.
class ParkourBotConfig : public Asset {
public:
    static void Describe(Fields<ParkourBotConfig>& fields);

    float reachTargetRange = 0.5f;
    float minTimeRest = 0, maxTimeRest = 0;
    LumoExtension::Pair<float> delayCheckDieConfig, delayCheckRestConfig;
    NPBot::NPBotCalculationConfig testConfig, goingBackConfig;
    /// By how far a runner is ahead of the player, from 0, and by how far behind, from 1.
    std::vector<NPBot::NPBotCalculationConfig> higherConfigs, lowerConfigs;
    int maxDie = 1;
    float timeRevive = 0, timeWaitDisconnect = 0;
    float suicideSpeed = 0.5f, suicideForce = 0.5f, suicideJumpForce = 0.55f;
    float suicideDepth = -40;        ///< The height at which a fall ends.
    float minFrontDistance = 0.55f;  ///< How far ahead a suicide point must lie.
    bool suicideAirMove = true;
    float startSuicideVelocity = 0, gravity = 10, minVelocityY = -20;
};
