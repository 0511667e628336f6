#pragma once

#include "platform/containers.hpp"
#include "unused/gfx/slide_line.hpp"

#include <memory>
#include <string>

class TColor;

// Moving text lines that share one colour: changing the list's colour recolours every line.
class TSlideLineList : public platform::List<TSlideLine> {
public:
    using platform::List<TSlideLine>::Add;

    TSlideLineList();

    // A line of one segment in the list's colour, not yet started.
    std::shared_ptr<TSlideLine> Add(const std::string& text, int startX, int startY, int endX, int endY,
                                    int ms);
    int Start();
    int Manage();
    // Every line, then white.
    int Draw() const;

    std::shared_ptr<TColor> Color;
};
