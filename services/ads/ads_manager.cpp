#include "services/ads/ads_manager.hpp"

#include "services/analytics/career_log.hpp"

void AdsManager::OnCreate() {
    if (!Instance) Instance = this;
}

void AdsManager::Log(std::string_view log, bool isGALog) {
    Constant::Log(log);
    if (isGALog) Analytics::Design(log);
}

COMPONENT(AdsManager, Component, FIELDS(waitBetweenRewardedNotLoadedRequest));

// The backend of platforms without adverts: none is ever ready, and a request gets no answer.
class DefaultAdsManager : public AdsManager {
    void Init() override {}
    void LoadRewardedVideo() override {}
    bool IsRewardedAdReady() const override { return false; }
    void ShowRewardedVideo(Callback<>, Callback<>, Callback<>, bool) override {}
};
COMPONENT(DefaultAdsManager, AdsManager);

class HuaweiAdManager : public DefaultAdsManager {};
COMPONENT(HuaweiAdManager, DefaultAdsManager);

// Creates the advert backend of the platform.
class PlatformManager : public Component {
public:
    MEMBER_ENUM(PlatformType, ANDROID_NATIVE, ANDROID_AMAZON, ANDROID_HUAWEI, IOS_NATIVE, DEFAULT);
    PlatformType currentPlatform = PlatformType::DEFAULT;

private:
    // As a child it is kept across scenes whenever this object is.
    void OnStart() override { Instantiate(Resources::Load("PluginPrefabs/" + EnumName(currentPlatform)), transform); }
};
COMPONENT(PlatformManager, Component, FIELDS(currentPlatform));
