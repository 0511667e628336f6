#pragma once

#include "platform/draw.hpp"

#include <cstdint>

namespace platform {

// Draws a run of calls as a still run (draw.hpp) whose number changes whenever what the run is drawn from
// does: `Inputs` holds all that decides its picture besides the drawing state, compared at every drawing.
template <typename Inputs> class StillRun {
public:
    template <typename Calls> void Draw(const Inputs& inputs, Calls&& calls) {
        if (number_ == 0 || !(inputs == inputs_)) {
            inputs_ = inputs;
            number_ = NewStillRun();
        }
        if (BeginStillRun(number_)) {
            calls();
            EndStillRun();
        }
    }

private:
    Inputs inputs_{};
    std::uint64_t number_ = 0;
};

} // namespace platform
