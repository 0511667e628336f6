#pragma once

#include "platform/containers.hpp"
#include "unused/gfx/slide.hpp"

#include <memory>
#include <string>

class TTransitionEffect;

// Slides shown one after another, optionally between two black letter-box bars.
class TSlideShow : public platform::List<TSlide> {
public:
    static std::shared_ptr<TSlideShow> Create();

    // A new slide, as TSlide::Create makes it, at the end of the show.
    std::shared_ptr<TSlide> AddSlide(const std::string& path, int flags, int centred,
                                     std::shared_ptr<TTransitionEffect> in,
                                     std::shared_ptr<TTransitionEffect> hold,
                                     std::shared_ptr<TTransitionEffect> out);
    // Kills every slide and empties the show.
    int Kill();
    // Null for an empty show.
    std::shared_ptr<TSlide> GetCurrentSlide() const;
    // Makes every picture's textures now.
    int PreCache() const;
    // One logic tick: 2 in the tick that moves on to the next slide, 1 in the tick in which the last slide
    // (or an empty show) ends, else 0.
    int Manage();
    // The current slide and the bars; 0 once the show has finished, else 1.
    int Draw();

    int CurrentSlide = 0;
    int LetterBoxHeight = 0; // height of the picture area between the bars; 0 or less: no bars
    int Finished = 0;
};
