/*
 * Ties the fields of the advert records to their names in the stored text and sets the ranges they
 * must keep. AdsRemoteSetting is read from the remote value and from the saved preferences alike,
 * so renaming a field here affects both, while the other two records come from the settings.
 */
#include "services/ads/ad_settings.h"

#include "engine/content/settings.h"

namespace API::Ads {

void AdsRemoteSetting::Describe(Fields<AdsRemoteSetting>& fields) {
    // A record outside these ranges, whether fetched or saved, is refused whole.
    fields.Add("IsShowBanner", &AdsRemoteSetting::IsShowBanner);
    fields.Add("IsBannerInStart", &AdsRemoteSetting::IsBannerInStart);
    // Zero is a valid cap and turns the format off from the start, as a count of 0 is not below
    // it. The same goes for the two other click caps.
    fields.Add("MaxClickBanner", &AdsRemoteSetting::MaxClickBanner).AtLeast(0);
    // At 0 interstitials may follow each other without a wait.
    fields.Add("TimeBetweenShowFull", &AdsRemoteSetting::TimeBetweenShowFull).AtLeast(0);
    fields.Add("MaxClickFull", &AdsRemoteSetting::MaxClickFull).AtLeast(0);
    fields.Add("MaxClickVideo", &AdsRemoteSetting::MaxClickVideo).AtLeast(0);
    fields.Add("IsShowAOA", &AdsRemoteSetting::IsShowAOA);
    // The upper bound keeps a remote value from holding up the launch for more than a minute.
    fields.Add("MaxTimeLoadAOAInStart", &AdsRemoteSetting::MaxTimeLoadAOAInStart).Between(0, 60);
    fields.Add("TimeBetweenRefocusShow", &AdsRemoteSetting::TimeBetweenRefocusShow).AtLeast(0);
    fields.Add("TimeBetweenInterRewardAOA", &AdsRemoteSetting::TimeBetweenInterRewardAOA).AtLeast(0);
    fields.Add("IsRefocusShowAds", &AdsRemoteSetting::IsRefocusShowAds);
    fields.Add("SkipAOAInFirstTimeLogin", &AdsRemoteSetting::SkipAOAInFirstTimeLogin);
}

void MediationConfigs::Describe(Fields<MediationConfigs>& fields) {
    fields.Add("SdkKey", &MediationConfigs::SdkKey);
    fields.Add("AppOpenAdsID", &MediationConfigs::AppOpenAdsID);
    fields.Add("InterID", &MediationConfigs::InterID);
    fields.Add("BannerID", &MediationConfigs::BannerID);
    fields.Add("RewardedID", &MediationConfigs::RewardedID);
    fields.Add("BannerPosition", &MediationConfigs::BannerPosition);
    fields.Add("BannerColor", &MediationConfigs::BannerColor);
}

void AdManagerConfig::Describe(Fields<AdManagerConfig>& fields) {
    // The key is what the manager looks up among the remote values, so it has to name something.
    fields.Add("RemoteConfigKey", &AdManagerConfig::RemoteConfigKey).NotEmpty();
    fields.Add("Mediation", &AdManagerConfig::Mediation);
}

AdManagerConfig AdManagerConfig::FromSettings() { return Settings::Section<AdManagerConfig>("adverts"); }

}  // namespace API::Ads
