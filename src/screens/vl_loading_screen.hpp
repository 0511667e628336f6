#pragma once

#include "shell/screen.hpp"

#include <functional>
#include <memory>
#include <string>

class TButton;
class TLoadingBar;

namespace platform {
class Channel;
class Image;
} // namespace platform

// The start-up loading picture with its progress bar: never current itself, it is set up and drawn by the
// load screen, and the start-up loaders advance its bar between their blocking steps.
class VLLoadingScreen : public TScreen {
public:
    using DrawFunction = std::function<int()>;

    VLLoadingScreen();
    ~VLLoadingScreen() override;

    // Drops the pictures, the bar and the click-here button, then runs the custom kill function.
    int Kill() override;
    // The click-here road: once the button is clicked (or the mouse pressed) the screen fades out to
    // Destination; without a button it goes at once.
    int Logic() override;
    // One frame of the loading screen, not presented.
    int Draw() override;

    // Loads the background (when named), the bar pictures from ImagePath (the "empty" and "final"
    // pictures beside the bar are optional) and the loading picture (when named), centred on the screen.
    // No music track is set afterwards. A missing bar or loading picture is fatal.
    virtual int SpecialLoad(const std::string& background, const std::string& bar,
                            const std::string& loadingText);
    virtual int SetSteps(int steps);
    // A button centred horizontally with its top at y, shown once loading has finished; Enter or Space
    // click it.
    virtual int SetClickHereButton(const std::string& image, const std::string& mouseOverImage,
                                   const std::string& mouseOverSound, const std::string& clickSound, int y);
    // The loading picture; with flip set as a whole frame of its own, presented.
    virtual int DrawLoading(int flip);
    // One step of the bar. The last step starts the end of loading from clean input and the pointer's
    // real position.
    virtual int Progress();
    // Progress, Draw and present: what the start-up loaders call between their steps.
    virtual int MoveBar();

    std::unique_ptr<TLoadingBar> LoadingBar;
    std::unique_ptr<TButton> ClickHereButton;
    int Finished = 0;
    std::shared_ptr<platform::Image> LoadingTextImage; // drawn centred on (LoadingX, LoadingY)
    int LoadingX = 0;
    int LoadingY = 0;
    int DrawLoadingTextImage2 = 0; // LoadingTextImage2 in place of LoadingTextImage, when there is one
    std::shared_ptr<platform::Image> LoadingTextImage2;
    DrawFunction CustomDrawFunction; // called at the end of every Draw
    DrawFunction CustomKillFunction; // called at the end of Kill

protected:
    // The loading picture as SpecialLoad finds it: ImagePath + name, centred handle; fatal when missing.
    static std::shared_ptr<platform::Image> LoadCentredPicture(const std::string& name);
    // The bar picture and its optional "empty" and "final" pictures beside it.
    int LoadBar(const std::string& bar);
    // The loading picture in the middle of the screen, the bar empty, and no music track set, so none
    // plays until the title screen starts one.
    int CentreAndSilence();
    // The picture DrawLoading shows: the second one when it is chosen and exists, else the first.
    std::shared_ptr<platform::Image> ShownLoadingPicture() const;
    // Once the road is taken: the fade-out towards Destination, with its music channel and logic switch.
    int GoToDestination(const std::shared_ptr<platform::Channel>& channel, int allowAnim);
};
