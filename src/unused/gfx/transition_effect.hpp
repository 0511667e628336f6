#pragma once

#include <memory>

class TGameImage;

// One stage of a slide: how it enters, holds or leaves the screen, with its scroll, zoom and optional mask.
class TTransitionEffect {
public:
    enum Kind { Plain = 0, FadeIn = 1, FadeOut = 2, CrossFade = 3 };

    virtual ~TTransitionEffect() = default;

    // A stage of `ms` milliseconds, counted in whole ticks.
    static std::shared_ptr<TTransitionEffect> Create(int kind, int ms);
    // Every field the same; the mask picture is shared.
    virtual std::shared_ptr<TTransitionEffect> CreateCopy() const;

    int EffectType = Plain;    // fades go from and to black; a cross-fade comes from the previous slide
    int Length = 0;            // ticks
    float ScrollSpeedX = 0.0f; // pixels taken off the slide's position per tick
    float ScrollSpeedY = 0.0f;
    float ZoomSpeed = 0.0f;                // added to the slide's scale per tick
    std::shared_ptr<TGameImage> MaskImage; // drawn over the slide at the screen centre
    float MaskStartSize = 1.0f;            // the mask's scale at the start of a fade
    float MaskEndSize = 1.0f;              // at its end, and throughout the other kinds
    int MaskAndFade = 0;                   // 1: a fade with a mask also darkens the screen
};
