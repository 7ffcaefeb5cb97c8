/*
 * Lists the fields that content may set on the race's data types, with the limits they must keep,
 * and stamps a profile with the time whenever its stage is set. The ranking uses that time to
 * order those on the same stage.
 */
#include "racebots/race_data.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace NPBot {

// Goes through `SetStage` so that a new profile has a time to be ranked by from the beginning.
ProfileData::ProfileData(std::string name, int firstStage, bool isPlayer) : Name(std::move(name)), IsPlayer(isPlayer) {
    SetStage(firstStage);
}

// Setting the same stage again renews the time as well. Of two on stage 4 since 10 s and 12 s, the
// first falls behind if it is set to 4 again at 15 s.
void ProfileData::SetStage(int value) {
    stage = value;
    LastTimeUpdate = Time::Now();
}

void BotStartConfig::Describe(Fields<BotStartConfig>& fields) {
    // Has no lower limit: a negative offset starts a runner behind the player.
    fields.Add("StageOffset", &BotStartConfig::StageOffset);
    fields.Add("TotalStage", &BotStartConfig::TotalStage).AtLeast(0);
    fields.Add("MinStage", &BotStartConfig::MinStage);
}

void AreaIndex::Describe(Fields<AreaIndex>& fields) {
    fields.Add("Start", &AreaIndex::Start);
    fields.Add("End", &AreaIndex::End);
}

void NameDatas::Describe(Fields<NameDatas>& fields) { fields.Add("Names", &NameDatas::Names).NotEmpty(); }

void NPBotCalculationConfig::Describe(Fields<NPBotCalculationConfig>& fields) {
    // A chance for each check, not for each second: at 0.25 about one check in four succeeds, so
    // how often it happens also depends on the delay between checks.
    fields.Add("DieRatio", &NPBotCalculationConfig::DieRatio).Between(0, 1);
    fields.Add("RestRatio", &NPBotCalculationConfig::RestRatio).Between(0, 1);
    fields.Add("MoveSpeed", &NPBotCalculationConfig::MoveSpeed).Positive();
}

}  // namespace NPBot

void ParkourBotConfig::Describe(Fields<ParkourBotConfig>& fields) {
    fields.Add("reachTargetRange", &ParkourBotConfig::reachTargetRange).Positive();
    fields.Add("minTimeRest", &ParkourBotConfig::minTimeRest).AtLeast(0);
    fields.Add("maxTimeRest", &ParkourBotConfig::maxTimeRest).AtLeast(0);
    fields.Add("delayCheckDieConfig", &ParkourBotConfig::delayCheckDieConfig);
    fields.Add("delayCheckRestConfig", &ParkourBotConfig::delayCheckRestConfig);
    fields.Add("testConfig", &ParkourBotConfig::testConfig);
    fields.Add("goingBackConfig", &ParkourBotConfig::goingBackConfig);
    fields.Add("higherConfigs", &ParkourBotConfig::higherConfigs).NotEmpty();
    fields.Add("lowerConfigs", &ParkourBotConfig::lowerConfigs).NotEmpty();
    fields.Add("maxDie", &ParkourBotConfig::maxDie);
    fields.Add("timeRevive", &ParkourBotConfig::timeRevive).AtLeast(0);
    fields.Add("timeWaitDisconnect", &ParkourBotConfig::timeWaitDisconnect).AtLeast(0);
    fields.Add("suicideSpeed", &ParkourBotConfig::suicideSpeed);
    fields.Add("suicideForce", &ParkourBotConfig::suicideForce);
    fields.Add("suicideJumpForce", &ParkourBotConfig::suicideJumpForce);
    // A height in the world, not a distance below the runner. At -40, a fall from 5 can go down
    // 45, and one begun at or below -40 ends at once.
    fields.Add("suicideDepth", &ParkourBotConfig::suicideDepth);
    fields.Add("minFrontDistance", &ParkourBotConfig::minFrontDistance);
    fields.Add("suicideAirMove", &ParkourBotConfig::suicideAirMove);
    fields.Add("startSuicideVelocity", &ParkourBotConfig::startSuicideVelocity);
    fields.Add("gravity", &ParkourBotConfig::gravity);
    // The lowest vertical speed, so it must be negative for a runner to come down. From 0 with a
    // gravity of 10, -20 is reached after 2 s.
    fields.Add("minVelocityY", &ParkourBotConfig::minVelocityY);
}
