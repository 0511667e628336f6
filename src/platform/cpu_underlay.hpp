#pragma once

#include "platform/pixel_box.hpp"
#include "platform/pixel_set.hpp"
#include "platform/pixman_image.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace platform {

// The still layers under a frame's changing ones: the picture as a frame's first steps left it over the
// parts then painted, so that a later frame that changes only above those steps is painted from it where it
// holds them instead of from every layer. What it holds grows with each part painted, so that a sight swept
// over the board finds the board under it kept wherever it has been.
class CpuUnderlay {
public:
    // Boxes the held part may take: past them it starts again from the part kept last.
    static constexpr std::size_t kMostBoxes = 1024;

    // How many of its first steps a frame painted in part takes from the kept picture, or starts keeping:
    // the fewest that the last frames began with alike, so that layers changing in turn, as a glow and
    // a trail elsewhere, each find the layers under them kept. `same` is how many steps the frame starts
    // with drawn as the shown frame's were.
    std::size_t Settle(std::size_t same);
    // The frame's steps the kept picture holds; 0 when it holds nothing.
    std::size_t Steps() const { return steps_; }
    // The parts of the boxes that the kept picture holds, and those it does not.
    std::vector<PixelBox> Held(const std::vector<PixelBox>& boxes) const;
    std::vector<PixelBox> Missing(const std::vector<PixelBox>& boxes) const;
    // Keeps the boxes of the picture as its first `steps` steps left them, beside those kept before of
    // the same steps.
    void Keep(pixman_image_t* picture, const std::vector<PixelBox>& boxes, std::size_t steps);
    // Puts the kept picture back over the boxes, which it must hold, through the picture's clip, which must
    // let no other pixels through.
    void Restore(pixman_image_t* picture, const std::vector<PixelBox>& boxes) const;
    void Forget();

private:
    // Frames whose first steps alike Settle weighs.
    static constexpr std::size_t kFramesWeighed = 64;

    std::array<std::size_t, kFramesWeighed> sameSteps_{};
    std::size_t frame_ = 0;
    PixmanImage kept_;
    // The part held: a sight swept over the board leaves it in hundreds of boxes, which a frame asks about
    // twice.
    PixelSet held_;
    std::size_t steps_ = 0;
};

} // namespace platform
