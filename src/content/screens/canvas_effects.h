#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace lanternfall {

/// Keeps a canvas element alive. It runs on real time, so it also moves while the game is paused.
class CanvasMotion : public Behaviour {
public:
    /// `Enter` rises into place whenever it is shown, `Float` bobs, and `Pulse` dims and brightens its picture.
    enum class Kind { Enter, Float, Pulse };

    Kind Moves = Kind::Enter;
    /// The share of a cycle by which this one lags.
    float Phase = 0;

    void OnEnable() override { age_ = 0; }
    void AfterUpdate() override;

private:
    void Lift(float units);

    float age_ = 0;
    float lift_ = 0;
};

/// Gives its object's text another of its lines each time that it is shown.
class TextRotation : public Behaviour {
public:
    std::vector<std::string> Lines;

    void OnEnable() override;
};

/// Shows an element for as long as something holds. It sits on another object, which stays active.
class ShownWhile : public Behaviour {
public:
    ShownWhile(SceneObject& element, std::function<bool()> condition)
        : element_(element), condition_(std::move(condition)) {}

    void AfterUpdate() override { element_.SetActive(condition_()); }

private:
    SceneObject& element_;
    std::function<bool()> condition_;
};

/// A note that goes away by itself, and sooner when one of its siblings takes its place.
class PassingNote : public Behaviour {
public:
    float Seconds = 8;

    void OnEnable() override;
    void Update() override;

private:
    float left_ = 0;
};

}  // namespace lanternfall
