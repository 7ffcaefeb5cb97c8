#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace API::RemoteConfig {
class RemoteConfigManager;
}

/// The remote values that any app has.
class ApiRemoteData : public LumoExtension::Singleton<ApiRemoteData> {
public:
    static void Describe(Fields<ApiRemoteData>& fields);

    bool UseRate = false;  ///< Checkpoints may ask for a rating.
    std::string NotifySettings;

private:
    void SetUp() override;

    Ref<API::RemoteConfig::RemoteConfigManager> remoteManager;
};

/// This game's remote values.
class AppRemoteDatas_VKT : public LumoExtension::Singleton<AppRemoteDatas_VKT> {
public:
    static void Describe(Fields<AppRemoteDatas_VKT>& fields);

    int LevelShowRate = 2;   ///< Checkpoints before the rate prompt.
    int LevelShowInter = 3;  ///< Checkpoints before the first interstitial.
    bool CanShowPopupCappingTime = true;
    bool CheatReview = false;
    float TimeDelayShowFlyVehicle = 30;          ///< Seconds before help is offered after falls.
    float TimeDelayShowFlyVehicleIncrease = 30;  ///< Seconds by which that wait grows.

private:
    void SetUp() override;
};
