/*
 * Ties the fields of two singletons to remote keys. Describe marks each field with its key, and
 * SetUp hands the object to the config manager, which fills the fields from saved copies at once
 * and again after the fetch.
 */
#include "services/remoteconfig/remote_datas.h"

#include "engine/content/fields.h"
#include "services/remoteconfig/remote_config_manager.h"

using namespace API::RemoteConfig;

void ApiRemoteData::Describe(Fields<ApiRemoteData>& fields) {
    fields.Add("remoteManager", &ApiRemoteData::remoteManager).Required();
    // The key also names the saved copy, here "use_rate_remote_bool". After a renaming, the old
    // copy is no longer found and the default holds until a fetch brings the new key.
    fields.Add("UseRate", &ApiRemoteData::UseRate).Mark(RemoteValueAttribute{"use_rate"});
    // The key has to match the service letter for letter, so its spelling must stay.
    fields.Add("NotifySettings", &ApiRemoteData::NotifySettings).Mark(RemoteValueAttribute{"notifycation_settings"});
}

// Uses the reference unchecked, which is why Describe requires it. As a text without a saved copy
// reads as empty, `NotifySettings` may be empty after this.
void ApiRemoteData::SetUp() { remoteManager->Bind(*this); }

void AppRemoteDatas_VKT::Describe(Fields<AppRemoteDatas_VKT>& fields) {
    fields.Add("LevelShowRate", &AppRemoteDatas_VKT::LevelShowRate).Mark(RemoteValueAttribute{"level_show_rate"});
    fields.Add("LevelShowInter", &AppRemoteDatas_VKT::LevelShowInter).Mark(RemoteValueAttribute{"level_show_inter"});
    fields.Add("CanShowPopupCappingTime", &AppRemoteDatas_VKT::CanShowPopupCappingTime)
        .Mark(RemoteValueAttribute{"Can_Show_Popup_CappingTime"});
    fields.Add("CheatReview", &AppRemoteDatas_VKT::CheatReview).Mark(RemoteValueAttribute{"cheat_review"});
    fields.Add("TimeDelayShowFlyVehicle", &AppRemoteDatas_VKT::TimeDelayShowFlyVehicle)
        .Mark(RemoteValueAttribute{"time_delay_show_fly_vehicle"});
    fields.Add("TimeDelayShowFlyVehicleIncrease", &AppRemoteDatas_VKT::TimeDelayShowFlyVehicleIncrease)
        .Mark(RemoteValueAttribute{"time_delay_show_fly_vehicle_increase"});
}

void AppRemoteDatas_VKT::SetUp() {
    // Looked up in the scene rather than by reference. Without a manager the fields keep the
    // values from the header.
    if (auto* manager = Scene::FindFirst<RemoteConfigManager>()) manager->Bind(*this);
}
