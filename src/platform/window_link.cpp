/*
 * Holds the one shared window link, replaced whole by its setter, and maps window points through
 * it.
 */
#include "platform/window_link.hpp"

#include <cmath>

namespace platform {

namespace {
WindowLink link;
}

const WindowLink& CurrentWindowLink() {
    return link;
}

void SetWindowLink(const WindowLink& newLink) {
    link = newLink;
}

LogicalPoint WindowToLogical(float windowX, float windowY) {
    const float scale = link.scale > 0.0f ? link.scale : 1.0f;
    // Floor keeps points left of the picture negative: origin 100, scale 2 and x 99 give -0.5,
    // hence -1, where truncation would give 0.
    return {int(std::floor((windowX - link.originX) / scale)),
            int(std::floor((windowY - link.originY) / scale))};
}

} // namespace platform
