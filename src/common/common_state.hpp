#pragma once

#include "common/dates.hpp"
#include "common/errors.hpp"
#include "common/input.hpp"
#include "common/text_drawing.hpp"
#include "common/vl_mouse.hpp"
#include "common/web_links.hpp"

#include <string>

// Every value of the common helpers that lasts for the run, in one place so that a fresh game puts all of
// them back at once. Each concern's own header offers the accessor of its piece (inputState(), Delta(),
// ...), so that a file reading one value includes that light header and never this one.
struct TCommonState {
    TCommonState();
    // Every member back to the value it had when the game started.
    void Reset();

    TInputState input;
    VLMouse mouse;
    TTextDrawingState textDrawing;
    TErrorState errors;
    TStopWatch stopWatch;
    TWebLinkHooks webLinks;
    // The step of the current logic tick (Delta()).
    float delta = 0.0f;
    // The progress code of start-up and of the settings-file writer (DebugInt()).
    int progressCode = 0;
    // The resource folder (ResourcesPath()).
    std::string resourcesPath;
    // The number of level files (gameNumLevels()).
    int numLevels = 0;
    // The synchronisation of every flip (ccFlipSync()).
    int flipSync = 1;
};

// Made on first use, so that values read while the program's globals are built (the text shadow's start
// values, the names bound to the error and input states) already hold their start values.
TCommonState& commonState();
