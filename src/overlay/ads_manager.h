#pragma once

#include <memory>

#include "platform/scene/behaviour.h"
#include "platform/screen.h"
#include "platform/services/ads.h"

namespace lanternfall {

/// The game's one door to the two ad services. The first one stays across scenes; a later one destroys its
/// whole object, so give it an object of its own.
class AdsManager : public Behaviour {
public:
    /// Null when no scene so far has held one.
    static AdsManager* Instance();

    /// The player has closed the last interstitial.
    bool didClose = false;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadInterstitial();
    /// Starts loading one instead when none is ready.
    void ShowInterstitial();
    void ShowInterstitialOrEngineAd();
    void ShowEngineAdOrInterstitial();

    void LoadBanner();
    /// From the custom place to the top, to the bottom, and round again.
    void ChangePosition();
    void SetAdViewPosition(AdPosition position);
    void BannerDestroy();

    /// The result reaches the overlay through two preferences.
    void ShowRewardedAd();
    static void HandleShowResult(AdResult result);

private:
    static inline Handle<AdsManager> _instance;

    std::shared_ptr<InterstitialAd> interstitialAd;
    bool isLoaded = false;
    std::shared_ptr<BannerAd> adView;
    AdPosition currentAdViewPosition = AdPosition::Top;
    ScreenOrientation currentScreenOrientation = ScreenOrientation::Landscape;
};

}  // namespace lanternfall
