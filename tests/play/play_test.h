#pragma once

#include <gmock/gmock.h>

#include "game/game.h"
#include "platform/input/input_queue.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "sim/simulation.h"
#include "support/engine_test.h"

namespace lanternfall {

using Mode = SimOptions::Mode;
using Who = SimOptions::Who;

inline void ExpectNoFaults(const Simulation& run) {
    EXPECT_THAT(run.Errors(), ::testing::IsEmpty());
    EXPECT_THAT(run.Findings().Violations(), ::testing::IsEmpty());
}

inline void ExpectCleanEnd(Simulation& run, Outcome outcome = Outcome::Completed) {
    EXPECT_EQ(run.Run(), outcome) << run.Summary();
    ExpectNoFaults(run);
}

/// Null unless the running scene has a button of that name that a finger could press now.
inline const CanvasButton* PressableButton(std::string_view name) {
    for (const SceneObject* object : SceneObject::All()) {
        const auto* button = object->Name == name ? object->Get<CanvasButton>() : nullptr;
        if (button && button->CanBePressed()) return button;
    }
    return nullptr;
}

/// Waits until the button can be pressed, whatever the run's outcome so far, and taps it.
inline ::testing::AssertionResult TapWhenReady(Simulation& run, std::string_view name) {
    constexpr InputQueue::Pointer kFinger = 9;
    for (const double limit = run.Seconds() + 30; !PressableButton(name); run.Step()) {
        if (run.Seconds() > limit)
            return ::testing::AssertionFailure() << "no " << name << " in " << Scenes::ActiveName();
    }
    run.GetEngine().GetInput().Press(kFinger, CanvasRect::Of(PressableButton(name)->Object()).Center());
    run.GetEngine().GetInput().Lift(kFinger);
    run.Step();
    run.Step();
    return ::testing::AssertionSuccess();
}

}  // namespace lanternfall
