#pragma once

#include <memory>

// The offset and opacity of a black drop shadow: the shadow of a style's text (through the global text
// shadow) and of dialog pictures and boxes (through Apply and Restore). Shared by reference between styles.
class TShadow {
public:
    TShadow() = default;
    TShadow(float x, float y, float alpha) : X(x), Y(y), Alpha(alpha) {}

    static std::shared_ptr<TShadow> Create(float x, float y, float alpha);

    int Init(float x, float y, float alpha);
    // Makes this the shadow of every shadowed text from now on.
    int ApplyToText() const;
    int Copy(const TShadow& other);
    // Black at the shadow's alpha, for drawing the shadow copy of a picture or rectangle.
    int Apply() const;
    // White at full alpha, whatever was set before Apply.
    int Restore() const;

    float X = 1.0f;
    float Y = 1.0f;
    float Alpha = 0.5f;
};
