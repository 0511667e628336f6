#pragma once

#include <pixman.h>

#include <memory>

namespace platform {

struct PixmanUnref {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};

// One reference to a pixman picture, dropped with the owner.
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanUnref>;

} // namespace platform
