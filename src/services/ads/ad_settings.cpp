#include "services/ads/ad_settings.h"

#include "engine/content/settings.h"

namespace API::Ads {

void AdsRemoteSetting::Describe(Fields<AdsRemoteSetting>& fields) {
    fields.Add("IsShowBanner", &AdsRemoteSetting::IsShowBanner);
    fields.Add("IsBannerInStart", &AdsRemoteSetting::IsBannerInStart);
    fields.Add("MaxClickBanner", &AdsRemoteSetting::MaxClickBanner);
    fields.Add("TimeBetweenShowFull", &AdsRemoteSetting::TimeBetweenShowFull);
    fields.Add("MaxClickFull", &AdsRemoteSetting::MaxClickFull);
    fields.Add("MaxClickVideo", &AdsRemoteSetting::MaxClickVideo);
    fields.Add("IsShowAOA", &AdsRemoteSetting::IsShowAOA);
    fields.Add("MaxTimeLoadAOAInStart", &AdsRemoteSetting::MaxTimeLoadAOAInStart);
    fields.Add("TimeBetweenRefocusShow", &AdsRemoteSetting::TimeBetweenRefocusShow);
    fields.Add("TimeBetweenInterRewardAOA", &AdsRemoteSetting::TimeBetweenInterRewardAOA);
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
    fields.Add("RemoteConfigKey", &AdManagerConfig::RemoteConfigKey).NotEmpty();
    fields.Add("Mediation", &AdManagerConfig::Mediation);
}

AdManagerConfig AdManagerConfig::FromSettings() { return Settings::Section<AdManagerConfig>("adverts"); }

}  // namespace API::Ads
