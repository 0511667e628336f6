#pragma once

#include <string>

// A labelled counter whose latest and largest values can be shown as text; base of the timing probes.
class TTrackingVar {
public:
    virtual ~TTrackingVar() = default;

    // Starts counting afresh: latest and largest values 0, display width from the display limit.
    virtual int Init();
    // Draws the text of GetDisplay at (x, y) in the current drawing state.
    virtual int Display(int x, int y) const;
    // The label, then the latest and the largest value zero-padded to the display width, as "003/010".
    virtual std::string GetDisplay() const;

    int Current = 0;           // the latest value
    int maximum = 0;           // the largest value since the last Init
    int displayLimit = 999;    // the largest value worth showing
    int displayLimitChars = 3; // digits of displayLimit; shown values are padded to this width
    std::string Label;         // text shown in front of the values
};
