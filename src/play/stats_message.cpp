#include "play/stats_message.hpp"

#include "gfx/animation.hpp"
#include "play/line_position.hpp"

#include <cmath>

int TStatsMessage::Tick() {
    if (!position || !position->Animation) {
        active = 0;
        value = 0;
        fader = 0.0f;
        return 0;
    }
    position->Manage();
    // Once the animation has stopped it stands in its empty wait phase, whose ratio is 0 / 0: a message
    // must never keep that as its alpha.
    const float faded = 2.0f * position->Animation->GetRatio();
    fader = std::isnan(faded) || faded < 0.0f ? 0.0f : faded;
    if (position->IsFinished() == 1) {
        active = 0;
        value = 0;
    }
    return 0;
}
