#pragma once

#include "platform/services/ads.h"
#include "platform/services/java_bridge.h"

namespace lanternfall {

/// The outside services. They start as local stand-ins that use no network; a host or a test may replace them.
///
/// The stand-ins show the rewarded video as a five-second placard that can be skipped. Other ads report that
/// there is nothing to show, unless the setting "adPlacards" is "on".
struct Services {
    static Services& Current();

    std::shared_ptr<VideoAdService> VideoAds;
    std::shared_ptr<AdNetwork> Network;
    std::shared_ptr<JavaBridge> Java;
};

}  // namespace lanternfall
