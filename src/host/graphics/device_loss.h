#pragma once

namespace lanternfall {

/// Lives while the objects of a lost graphics context are destroyed, which then leave their names undeleted:
/// a lost context refuses every call, and one made in its place may give the same names to objects of its own.
class DeviceLoss {
public:
    DeviceLoss() { ++scopes_; }
    ~DeviceLoss() { --scopes_; }
    DeviceLoss(const DeviceLoss&) = delete;
    DeviceLoss& operator=(const DeviceLoss&) = delete;

    /// Contexts are current on one thread, and so are their losses.
    static bool IsUnderway() { return scopes_ > 0; }

private:
    static inline thread_local int scopes_ = 0;
};

}  // namespace lanternfall
