/*
 * Turns an animation's phases into movement, with the phase number picking the segment and the
 * ratio giving the place on it. The segment's extent is cached in DX and DY, so it has to be
 * recalculated whenever the phase changes.
 */
#include "unused/gfx/slide_line.hpp"

#include "common/text_drawing.hpp"
#include "gfx/color.hpp"

#include <algorithm>

// Draw uses the colour without a null test, so a line needs one from the start.
TSlideLine::TSlideLine() : Color(std::make_shared<TColor>()) {}

int TSlideLine::InitLine(const std::string& line, const int startX, const int startY, const int endX,
                         const int endY, const int ms) {
    Init(ms, 0, 0, 0, 0);
    text = line;
    StartX[0] = float(startX);
    StartY[0] = float(startY);
    EndX[0] = float(endX);
    EndY[0] = float(endY);
    CalcDistance();
    return 0;
}

int TSlideLine::AddPhaseSpecial(const int startX, const int startY, const int endX, const int endY,
                                const int ms) {
    // TotalPhases is the index of the next free slot, so it is checked before the arrays are
    // written. The return value is 0 even when the table is full.
    if (TotalPhases < 0 || TotalPhases >= MAX_PHASES) {
        return 0;
    }
    const auto phase = std::size_t(TotalPhases);
    StartX[phase] = float(startX);
    StartY[phase] = float(startY);
    EndX[phase] = float(endX);
    EndY[phase] = float(endY);
    AddPhase(ms);
    return 0;
}

int TSlideLine::CalcDistance() {
    const std::size_t segment = Segment();
    DX = EndX[segment] - StartX[segment];
    DY = EndY[segment] - StartY[segment];
    return 0;
}

// The animation counts down, so a falling ratio carries the text from a segment's start to its end.
float TSlideLine::GetX() const {
    // With a start of 100, an extent of 200 and a ratio of 0.75 left, x is 100 + 0.25 * 200 = 150.
    return Active != 0 ? StartX[Segment()] + (1.0f - GetRatio()) * DX : EndX[LastSegment()];
}

float TSlideLine::GetY() const {
    return Active != 0 ? StartY[Segment()] + (1.0f - GetRatio()) * DY : EndY[LastSegment()];
}

int TSlideLine::Manage() {
    if (TAnimation::Manage() == 1) {
        CalcDistance();
    }
    return 0;
}

int TSlideLine::Draw() const {
    Color->Apply();
    ccDrawText(text, GetX(), GetY(), 0, 0);
    Color->Restore();
    return 0;
}

int TSlideLine::AttachObject(std::shared_ptr<void> object) {
    AttachedObject = std::move(object);
    return 0;
}

std::size_t TSlideLine::Segment() const {
    // Clamped so that a phase number outside the table cannot index past the arrays.
    return std::size_t(std::clamp(CurrentPhase, 0, MAX_PHASES - 1));
}

std::size_t TSlideLine::LastSegment() const {
    // With no phases yet, -1 is clamped to slot 0.
    return std::size_t(std::clamp(TotalPhases - 1, 0, MAX_PHASES - 1));
}
