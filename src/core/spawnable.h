#pragma once

namespace lanternfall {

class Transform;

/// Hears the messages "Activate" and "Deactivate", which the mission sends to every component of an object
/// that it puts into play or takes out: `object.Send(&ISpawnable::Activate, spawn)`.
class ISpawnable {
public:
    virtual void Activate(const Transform& spawn) = 0;
    virtual void Deactivate() {}

protected:
    ~ISpawnable() = default;
};

}  // namespace lanternfall
