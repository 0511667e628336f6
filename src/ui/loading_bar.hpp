#pragma once

#include <memory>

namespace platform {
class Image;
} // namespace platform

// The progress of a fixed number of loading steps as a bar picture revealed from the left, over a plain
// framed rectangle, over a picture of the empty bar, or alone; a final picture may replace the bar once
// every step is done. The loading screen owns one.
class TLoadingBar {
public:
    virtual ~TLoadingBar() = default;

    // Takes the pictures, each given a top-left handle, and empties the bar; the mode, colours and
    // DrawEmptyUnderFinal stay. The bar picture is required; the other two may be null.
    virtual int Init(std::shared_ptr<platform::Image> image, std::shared_ptr<platform::Image> emptyImage,
                     std::shared_ptr<platform::Image> finalImage);
    // Centred horizontally on the logical screen with its top at y.
    virtual int Centre(int top);
    // A positive number of steps to completion.
    virtual int SetSteps(int steps);
    virtual int SetBackgroundColour(int red, int green, int blue);
    virtual int SetBorderColour(int red, int green, int blue);
    // One more step done; the owner calls it at most Steps times.
    virtual int Progress();
    // 1 when it drew, 0 in mode 1 without a bar picture. Leaves the solid blend, except after the final
    // picture, which leaves the alpha blend.
    virtual int Draw();

    int Mode = 0; // 0 framed rectangle under the bar, 1 empty picture under the bar, 2 the bar alone
    std::shared_ptr<platform::Image> Image;
    std::shared_ptr<platform::Image> EmptyImage;
    std::shared_ptr<platform::Image> FinalImage; // null: the full bar stays once finished
    int x = 0;
    int y = 0;
    int w = 0; // of the bar picture
    int h = 0;
    float Position = 0.0f; // revealed width of the bar picture in pixels
    float Steps = 0.0f;
    float StepSize = 0.0f; // pixels per step
    int CurrentStep = 0;
    int Finished = 0;
    int BgR = 50; // the rectangle of mode 0
    int BgG = 50;
    int BgB = 50;
    int BorderR = 0; // its border
    int BorderG = 0;
    int BorderB = 0;
    int DrawEmptyUnderFinal = 0;

private:
    int DrawUnderBar() const;
};
