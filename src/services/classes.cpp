/*
 * Tells the class registry about the service components and the settings sections they read.
 */
#include "services/classes.h"

#include "engine/content/class_registry.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_settings.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/attribution_logger.h"
#include "services/app/app_manager.h"
#include "services/app/no_internet_gui.h"
#include "services/boot/loading_gui.h"
#include "services/remoteconfig/remote_config_manager.h"
#include "services/remoteconfig/remote_datas.h"

void RegisterServiceClasses(ClassRegistry& registry) {
    registry.Add<API::RemoteConfig::RemoteConfigManager, ApiRemoteData, AppRemoteDatas_VKT>();
    registry.Add<API::LogEvent::AnalyticsLogger, API::LogEvent::AttributionLogger>();
    registry.Add<API::Ads::AdManager, API::LoadingGUI>();
    registry.Add<AppManagerC_VKT, CheatReviewGroup_VKT, NoInternetGUI>();
    // RemoteConfigManager also reads these settings, for the key under which the advert values are
    // fetched.
    registry.AddSettings<API::Ads::AdManagerConfig>("adverts");
    // NoInternetGUI asks for its section by this same name, so the two must change together.
    registry.AddSettings<ConnectivitySettings>("connectivity");
}
