/*
 * Binds the configuration fields to their names in content and sets the limits that loaded values
 * must meet. GameConfigs_VKT nests one ViewConfigs for each view, so the rules for a view apply to
 * both.
 */
#include "data/records/game_configs.h"

#include "data/records/sound_configs.h"
#include "engine/content/fields.h"

void ViewConfigs::Describe(Fields<ViewConfigs>& fields) {
    // The member's default of 0 is not a valid radius, so content has to supply one.
    fields.Add("PlayerRadius", &ViewConfigs::PlayerRadius).Required().Positive();
    // Zero is allowed here, unlike for the radius.
    fields.Add("CameraDistance", &ViewConfigs::CameraDistance).AtLeast(0);
    fields.Add("CFTLocalPosition", &ViewConfigs::CFTLocalPosition);
    fields.Add("GraphicLocalPosition", &ViewConfigs::GraphicLocalPosition);
}

void CameraRotatorConfig::Describe(Fields<CameraRotatorConfig>& fields) {
    fields.Add("MinAngleX", &CameraRotatorConfig::MinAngleX);
    fields.Add("MaxAngleX", &CameraRotatorConfig::MaxAngleX);
}

void GameConfigs_VKT::Describe(Fields<GameConfigs_VKT>& fields) {
    fields.Add("MaxHealth", &GameConfigs_VKT::MaxHealth);
    fields.Add("InitHealth", &GameConfigs_VKT::InitHealth);
    fields.Add("RecoverHealth", &GameConfigs_VKT::RecoverHealth);
    fields.Add("Audio", &GameConfigs_VKT::Audio).Required();
    // Both views must be given, since the player can switch between them during play.
    fields.Add("TPSConfigs", &GameConfigs_VKT::TPSConfigs).Required();
    fields.Add("FPSConfigs", &GameConfigs_VKT::FPSConfigs).Required();
}
