#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"

namespace lanternfall {

enum class AdResult { Failed, Skipped, Finished };

/// The service for video ads. An empty placement is the default one. Results arrive at the start of a frame.
class VideoAdService {
public:
    virtual ~VideoAdService() = default;

    virtual void Initialize(std::string_view gameId) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    virtual void Show(std::string_view placement, std::function<void(AdResult)> onResult) = 0;
};

/// An interstitial or a banner of the second network. Its callbacks arrive at the start of a frame, and only
/// while it is not disposed and the object that it was registered with lives.
class NetworkAd {
public:
    virtual ~NetworkAd() = default;

    std::function<void()> OnLoaded;
    std::function<void(const std::string& error)> OnFailed;
    std::function<void()> OnImpression;
    std::function<void()> OnClicked;

    virtual void Register(SceneObject& owner) = 0;
    virtual void Load() = 0;
    virtual void Dispose() = 0;
};

class InterstitialAd : public NetworkAd {
public:
    std::function<void()> OnClosed;
    std::function<void()> OnActivityDestroyed;

    virtual void Show() = 0;
};

enum class AdPosition { Custom, Top, Bottom };

class BannerAd : public NetworkAd {
public:
    virtual void Show(AdPosition position) = 0;
    /// In pixels from the screen's top left.
    virtual void ShowAt(float x, float y) = 0;
};

/// The second ad network.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize() = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(std::string_view placement) = 0;
    virtual std::shared_ptr<BannerAd> CreateBanner(std::string_view placement, int heightInPixels) = 0;
};

}  // namespace lanternfall
