/*
 * Runs interstitials, banners and rewarded videos over two services, one for videos and one ad
 * network. `Start` initializes both and requests the first interstitial; its callbacks raise the
 * loaded and closed flags, and showing it lowers the first and schedules the next load. The mixed
 * methods pick a service by what is ready. The banner is held apart from this and is placed again
 * when the screen turns.
 */
#include "overlay/ads_manager.h"

#include "game/save_keys.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/services/services.h"

namespace lanternfall {
namespace {

constexpr std::string_view kDefaultPlacement;
constexpr std::string_view kRewardedPlacement = "rewardedVideo";
constexpr int kBannerHeight = 50;
constexpr float kReloadSeconds = 3;

VideoAdService& Videos() { return *Services::Current().VideoAds; }
AdNetwork& Network() { return *Services::Current().Network; }

void ShowEngineAd() {
    Videos().Show(kDefaultPlacement, [](AdResult) {});
}

}  // namespace

AdsManager* AdsManager::Instance() {
    if (!_instance) {
        _instance = SceneObject::FindComponent<AdsManager>();
        if (_instance) _instance->Object().KeepAcrossScenes();
    }
    return _instance;
}

void AdsManager::OnCreate() {
    // `Instance` may have found this very object before its `OnCreate` ran; it then passes this
    // test and stays.
    if (_instance && _instance != this) return Object().Destroy();
    _instance = this;
    Object().KeepAcrossScenes();
}

void AdsManager::Start() {
    Videos().Initialize(Application::Setting("adGameId"));
    Network().Initialize();
    LoadInterstitial();
}

void AdsManager::Update() {
    // Acts only when the orientation differs from the one last noted, so a still screen costs no
    // call to the banner.
    if (!adView || Screen::Orientation() == currentScreenOrientation) return;
    SetAdViewPosition(currentAdViewPosition);
    currentScreenOrientation = Screen::Orientation();
}

void AdsManager::OnDestroy() {
    if (interstitialAd) interstitialAd->Dispose();
    Log::Info("InterstitialAdTest was destroyed!");
}

void AdsManager::LoadInterstitial() {
    interstitialAd = Network().CreateInterstitial(Application::Setting("adInterstitialPlacement"));
    // The new ad counts as not ready until a load callback raises the flag.
    isLoaded = false;
    InterstitialAd& ad = *interstitialAd;
    ad.Register(Object());
    ad.OnLoaded = [this] {
        Log::Info("Interstitial ad loaded.");
        isLoaded = true;
        // The closed flag, once raised, stays up until another ad has loaded.
        didClose = false;
    };
    ad.OnFailed = [](const std::string& error) {
        Log::Info("Interstitial ad failed to load with error: " + error);
    };
    ad.OnImpression = [] { Log::Info("Interstitial ad logged impression."); };
    ad.OnClicked = [] { Log::Info("Interstitial ad clicked."); };
    // By the time it closes, the next one may be loading: only the one that was shown is disposed.
    ad.OnClosed = [this, &ad] {
        Log::Info("Interstitial ad did close.");
        didClose = true;
        ad.Dispose();
    };
    ad.Load();
}

void AdsManager::ShowInterstitial() {
    if (!isLoaded) return LoadInterstitial();
    interstitialAd->Show();
    // Lowered at once, so that a second call before the reload does not show the same ad again but
    // requests a new one.
    isLoaded = false;
    CallLater("LoadInterstitial", &AdsManager::LoadInterstitial, kReloadSeconds);
}

void AdsManager::ShowInterstitialOrEngineAd() {
    // Read beforehand, because `ShowInterstitial` lowers the flag. Read afterwards, an
    // interstitial just shown would look like none, and the engine's ad would be shown as well.
    const bool hasInterstitial = isLoaded;
    ShowInterstitial();
    if (!hasInterstitial) ShowEngineAd();
}

void AdsManager::ShowEngineAdOrInterstitial() {
    // Here the video service comes first. The interstitial is the fallback, and if none is loaded
    // either, this call only starts a load.
    Videos().IsReady(kDefaultPlacement) ? ShowEngineAd() : ShowInterstitial();
}

void AdsManager::LoadBanner() {
    if (adView) adView->Dispose();
    adView = Network().CreateBanner(Application::Setting("adBannerPlacement"), kBannerHeight);
    adView->Register(Object());
    SetAdViewPosition(AdPosition::Top);
    // The orientation at load time becomes the one that `Update` compares with.
    adView->OnLoaded = [this] { currentScreenOrientation = Screen::Orientation(); };
    adView->Load();
}

void AdsManager::ChangePosition() {
    switch (currentAdViewPosition) {
        case AdPosition::Custom: return SetAdViewPosition(AdPosition::Top);
        case AdPosition::Top: return SetAdViewPosition(AdPosition::Bottom);
        case AdPosition::Bottom: return SetAdViewPosition(AdPosition::Custom);
    }
}

void AdsManager::SetAdViewPosition(AdPosition position) {
    // Without a banner the stored position stays as it was, so `ChangePosition` has no effect
    // then.
    if (!adView) return;
    position == AdPosition::Custom ? adView->ShowAt(0, 100) : adView->Show(position);
    currentAdViewPosition = position;
}

void AdsManager::BannerDestroy() {
    // The member is emptied before the disposal, so `Update` no longer touches the banner.
    if (adView) std::exchange(adView, nullptr)->Dispose();
    Log::Info("AdViewTest was destroyed!");
}

void AdsManager::ShowRewardedAd() {
    // Without a ready video nothing is shown and neither preference is written.
    if (Videos().IsReady(kRewardedPlacement)) Videos().Show(kRewardedPlacement, &AdsManager::HandleShowResult);
}

void AdsManager::HandleShowResult(AdResult result) {
    // A finished and a failed video each set a preference to 1, which the overlay polls and resets
    // to 0. A skipped one sets neither, so the overlay does not react to it.
    switch (result) {
        case AdResult::Failed:
            Log::Error("The ad failed to be shown.");
            return Preferences::SetInt(kVideoFailedKey, 1);
        case AdResult::Skipped: return Log::Info("The ad was skipped before reaching the end.");
        case AdResult::Finished:
            Log::Info("The ad was successfully shown.");
            return Preferences::SetInt(kVideoWatchedKey, 1);
    }
}

}  // namespace lanternfall
