#pragma once

#include "platform/services/placard.h"
#include "platform/services/services.h"

namespace lanternfall {

/// What the local stand-ins of the outside services share: the placards and the callbacks that wait for a
/// frame.
class LocalServices {
public:
    class Placard Placard;
    /// Where the banner's placard is, if one shows.
    std::optional<Rect> Banner;

    Services Make();
    void Post(std::function<void()> callback) { posted_.push_back(std::move(callback)); }

    bool Takes(const Touch& touch) { return Placard.Takes(touch); }
    void Deliver(float unscaledDelta);
    void Draw(DrawList& list) const;

private:
    std::vector<std::function<void()>> posted_;
};

}  // namespace lanternfall
