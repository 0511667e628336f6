#pragma once

#include <memory>

// A colour with opacity that an object keeps as its own and puts into the drawing state just before it
// draws; nothing clamps the values, the drawing layer takes them as they are.
class TColor {
public:
    TColor() = default;
    TColor(int red, int green, int blue, float alpha) : R(red), G(green), B(blue), Alpha(alpha) {}
    virtual ~TColor() = default;

    static std::shared_ptr<TColor> Create(int red, int green, int blue, float alpha);

    // Colour and alpha into the drawing state.
    virtual int Apply() const;
    // The colour only; the alpha stays as the caller set it.
    virtual int ApplyNoAlpha() const;
    virtual int Copy(const TColor& other);
    // The record's own values, not the drawing state's.
    virtual int Get(int& red, int& green, int& blue) const;
    virtual int GetFull(int& red, int& green, int& blue, float& alpha) const;
    // White and opaque, whatever this record holds: what every coloured object leaves behind.
    virtual int Restore() const;
    virtual int Set(int red, int green, int blue, float alpha);

    int R = 0;
    int G = 0;
    int B = 0;
    float Alpha = 1.0f;
};
