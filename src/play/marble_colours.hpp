#pragma once

#include "play/play_images.hpp"

#include <array>
#include <memory>
#include <string_view>

// One marble colour: the picture it draws in the normal set and in the colour-blind set.
struct TMarbleColour {
    std::shared_ptr<VLImage> TPlayImages::*picture;
    std::shared_ptr<VLImage> TPlayImages::*colourBlindPicture; // the normal one where there is no twin
    std::string_view pictureName;                              // as the image database knows it
    std::string_view colourBlindName;                          // empty: there is no twin
};

// The marble colours in colour-index order. assets/board/marble_colours.txt lists the same pictures for
// the data build and the tools.
inline constexpr std::array<TMarbleColour, 7> kMarbleColours{{
    {&TPlayImages::levelBall1, &TPlayImages::levelBall1_2, "levelBall1.png", "levelBall1_2.png"},
    {&TPlayImages::levelBall2, &TPlayImages::levelBall2_2, "levelBall2.png", "levelBall2_2.png"},
    {&TPlayImages::levelBall3, &TPlayImages::levelBall3_2, "levelBall3.png", "levelBall3_2.png"},
    {&TPlayImages::levelBall4, &TPlayImages::levelBall4_2, "levelBall4.png", "levelBall4_2.png"},
    {&TPlayImages::levelBall5, &TPlayImages::levelBall5_2, "levelBall5.png", "levelBall5_2.png"},
    {&TPlayImages::levelBall6, &TPlayImages::levelBall6_2, "levelBall6.png", "levelBall6_2.png"},
    {&TPlayImages::levelBall7, &TPlayImages::levelBall7, "levelBall7.png", ""},
}};

// Level files may name colours 0 up to this one.
inline constexpr int kHighestMarbleColour = int(kMarbleColours.size()) - 1;
