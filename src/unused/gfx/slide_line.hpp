#pragma once

#include "gfx/animation.hpp"

#include <array>
#include <memory>
#include <string>

class TColor;

// A line of text that glides along straight segments, one segment per phase of its animation.
class TSlideLine : public TAnimation {
public:
    using Coords = std::array<float, MAX_PHASES>;

    TSlideLine();

    // One segment of `ms` milliseconds; the line is not started.
    virtual int InitLine(const std::string& line, int startX, int startY, int endX, int endY, int ms);
    // Appends a segment; a full table is left as it is.
    virtual int AddPhaseSpecial(int startX, int startY, int endX, int endY, int ms);
    // Takes the extent of the current segment.
    virtual int CalcDistance();
    // On the current segment while running; at the end of the last segment before the start and after
    // the end.
    virtual float GetX() const;
    virtual float GetY() const;
    // The animation's tick, moving on to the next segment at a phase end. Returns 0.
    int Manage() override;
    // The text in its colour with the drawing layer's current font; leaves white and alpha 1.
    virtual int Draw() const;
    virtual int AttachObject(std::shared_ptr<void> object);

    Coords StartX{};
    Coords StartY{};
    Coords EndX{};
    Coords EndY{};
    float DX = 0.0f; // extent of the current segment
    float DY = 0.0f;
    std::string text;
    std::shared_ptr<TColor> Color;
    std::shared_ptr<void> AttachedObject; // kept for the line's user

private:
    std::size_t Segment() const;
    std::size_t LastSegment() const;
};
