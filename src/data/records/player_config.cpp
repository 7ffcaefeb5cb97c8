/*
 * Registers the fields of the player's tuning under the names that authored data uses, with the
 * limits on their values. The climbing settings are a described type of their own, nested in the
 * player's record as one field. A field without a limit here takes whatever number is authored.
 */
#include "data/records/player_config.h"

#include "engine/content/fields.h"

void ClimbConfig::Describe(Fields<ClimbConfig>& fields) {
    fields.Add("Layer", &ClimbConfig::Layer);
    fields.Add("RaycastHeight", &ClimbConfig::RaycastHeight);
    fields.Add("RaycastZ", &ClimbConfig::RaycastZ);
    fields.Add("RaycastDistance", &ClimbConfig::RaycastDistance).AtLeast(0);
    fields.Add("RaycastRadius", &ClimbConfig::RaycastRadius).AtLeast(0);
    fields.Add("HandDistance", &ClimbConfig::HandDistance);
    // Measured in degrees, so 0 admits level ledges and 90 reaches a vertical face.
    fields.Add("AngleThreshold", &ClimbConfig::AngleThreshold).Between(0, 90);
    fields.Add("ClimbStep", &ClimbConfig::ClimbStep);
    fields.Add("BeginOffset", &ClimbConfig::BeginOffset);
    fields.Add("TimeDo", &ClimbConfig::TimeDo).AtLeast(0);
    fields.Add("DoEase", &ClimbConfig::DoEase);
}

void PlayerConfig_VKT::Describe(Fields<PlayerConfig_VKT>& fields) {
    fields.Add("ClimbConfig", &PlayerConfig_VKT::ClimbConfig);
    // The hard threshold has to be the lower of the two. With -12 here and -5 for the normal one,
    // a landing at -15 is hard and one at -8 is normal.
    fields.Add("HardLandingVelocity", &PlayerConfig_VKT::HardLandingVelocity);
    fields.Add("NormalLandingVelocity", &PlayerConfig_VKT::NormalLandingVelocity);
    fields.Add("JumpForce", &PlayerConfig_VKT::JumpForce);
    fields.Add("HighJumpForce", &PlayerConfig_VKT::HighJumpForce);
    fields.Add("FlyVelocityLerpSpeed", &PlayerConfig_VKT::FlyVelocityLerpSpeed);
    fields.Add("BaseFlyVelocity", &PlayerConfig_VKT::BaseFlyVelocity);
    fields.Add("ClimbLadderSpeed", &PlayerConfig_VKT::ClimbLadderSpeed);
    fields.Add("VehicleBoostSpeed", &PlayerConfig_VKT::VehicleBoostSpeed);
    fields.Add("BaseMoveSpeed", &PlayerConfig_VKT::BaseMoveSpeed);
    fields.Add("BoostSpeedValue", &PlayerConfig_VKT::BoostSpeedValue);
    fields.Add("CrouchSpeedPercent", &PlayerConfig_VKT::CrouchSpeedPercent).Between(0, 1);
    // The member's default of 0 is outside this range, so the interval has to come from the
    // authored data.
    fields.Add("DamageInterval", &PlayerConfig_VKT::DamageInterval).Required().Positive();
    fields.Add("TimeRevive", &PlayerConfig_VKT::TimeRevive);
}
