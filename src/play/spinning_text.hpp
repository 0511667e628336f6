#pragma once

#include <memory>

namespace platform {
class Image;
}

// The level-complete banner: it spins and grows in, holds and fades out, in stages counted in logic ticks.
class VLSpinningText {
public:
    // Centres the picture on the screen and starts the first stage.
    int Init(const std::shared_ptr<platform::Image>& picture);
    int Logic();
    int Draw();
    // 1 once every stage has run.
    int Finish() const;

    float spinningMessageCounter = 0.0f; // ticks left in the stage
    int spinMessageState = 0;            // 0 not started, 1 spin in, 2 hold, 3 fade out, 4 done
    std::shared_ptr<platform::Image> image;
    float x = 0.0f;
    float y = 0.0f;
    float SPINNING_MESSAGE_TIME = 420.0f; // ticks of the first stage
};
