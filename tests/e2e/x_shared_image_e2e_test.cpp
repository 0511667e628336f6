#include "platform/x_shared_image.hpp"

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros would replace.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <memory>

namespace {

// The event pump reads the window's events each frame: a completion of each put, which only tells that
// the server has read the picture, would be one more event for it to take every frame.
TEST(XSharedImage, APutsCompletionIsReadWithoutReachingTheEventQueue) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* const window = SDL_CreateWindow("put", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    Display* const display = info.info.x11.display;
    {
        const std::unique_ptr<platform::XSharedImage> image = platform::XSharedImage::For(window, 64, 64);
        ASSERT_NE(image, nullptr);
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        const int completion = XShmGetEventBase(display) + ShmCompletion;
        int completions = 0;
        for (int frame = 0; frame < 5; ++frame) {
            ASSERT_NE(image->Pixels(), nullptr);
            image->Put({{0, 0, 32, 32}, {32, 32, 64, 64}});
            // Whatever the server sent for the put has arrived once it answers a later request.
            XSync(display, False);
            SDL_Event event;
            while (SDL_PollEvent(&event))
                completions +=
                    event.type == SDL_SYSWMEVENT && event.syswm.msg->msg.x11.event.type == completion;
        }
        EXPECT_EQ(completions, 0);
        SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
