#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace lanternfall {

/// Publishes the store channel that this build was made for.
class VornSettings : public Behaviour {
public:
    // clang-format off
    enum class Appstore {
        Default, estore, wostore, mm, wanpu, gfanmarket, gfanforum, hiapk, goapk,
        appchina, meizumarket, meizuforum, zhihuiyun, vornweb, vornapp, shuaji, eoemarket, gfanrom,
        gfanpartnera, gfanpartnerb, tgbus, appoole, crossmo, coolmart, htc, nduoa, motorola
    };
    // clang-format on

    static inline Appstore appstore = Appstore::Default;
    static inline std::string appstoreName;

    Appstore mAppstore = Appstore::Default;

    void OnCreate() override;
};

}  // namespace lanternfall
