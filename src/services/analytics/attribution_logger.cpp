/*
 * Passes advert revenue on to the attribution back end, and starts that back end when the advert
 * manager reports that it is initialized. Both steps hang on events that OnStart subscribes to,
 * and nothing here waits for the remote values.
 */
#include "services/analytics/attribution_logger.h"

#include "engine/content/fields.h"
#include "engine/platform/application.h"
#include "sdk/attribution.h"
#include "services/ads/ad_manager.h"

namespace API::LogEvent {

void AttributionLogger::Describe(Fields<AttributionLogger>& fields) {
    // Required because both handlers use the reference without a null check.
    fields.Add("attributionObject", &AttributionLogger::attributionObject).Required();
}

void AttributionLogger::OnStart() {
    Ads::AdManager::OnAdRevenuePaid.Subscribe(this, &AttributionLogger::OnAdRevenuePaid);
    Ads::AdManager::OnInitilized.Subscribe(this, &AttributionLogger::InitializeAttribution);
}

void AttributionLogger::InitializeAttribution() { attributionObject->StartSdk(); }

// AnalyticsLogger reports the same payment under other keys ("country_code" and "ad_format" there,
// "country" and "ad_type" here), so a change to the currency or the fields has to be made in both.
void AttributionLogger::OnAdRevenuePaid(const Sdk::AdInfo& advert) {
    attributionObject->LogAdRevenue({.networkName = advert.networkName,
                                     .mediationNetwork = Sdk::AdPlatformName,
                                     .revenue = advert.revenue,
                                     .currency = "USD",
                                     .additionalParameters = {{"country", Application::GetDevice().CountryCode()},
                                                              {"ad_unit", advert.adUnitIdentifier},
                                                              {"ad_type", advert.adFormat},
                                                              {"placement", advert.placement}}});
}

}  // namespace API::LogEvent
