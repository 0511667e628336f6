#pragma once

#include <memory>

class TColor;

// A filled rectangle in a colour of its own; list boxes draw their background with one.
class TBox {
public:
    virtual ~TBox() = default;

    // A new box on which Init has run.
    static std::shared_ptr<TBox> Create(float x, float y, float width, float height,
                                        std::shared_ptr<TColor> color);

    // Without a colour nothing is drawn; with one the state is left white and opaque. Active is not read.
    virtual int Draw() const;
    virtual int Init(float x, float y, float width, float height, std::shared_ptr<TColor> color);
    // Drops the colour, after which the box draws nothing.
    virtual int Kill();

    int Active = 1;                // for the owner
    std::shared_ptr<TColor> Color; // shared with whoever made it
    float X = 0.0f;                // top-left corner
    float Y = 0.0f;
    float W = 0.0f;
    float H = 0.0f;
};
