/*
 * Keeps the common helpers' run-long values in one function-local static object and hands out
 * mutable references into it, so callers read and write the shared state directly.
 */
#include "common/common_state.hpp"

#include "common/drawing.hpp"
#include "common/game_values.hpp"
#include "common/progress_code.hpp"
#include "common/resources_path.hpp"
#include "common/tick_delta.hpp"
#include "platform/system.hpp"

TCommonState::TCommonState() {
    webLinks.vlOpenPageHook = platform::OpenLocalPage;
}

// Overwrites the same object with a newly constructed one, so the page hook is set again and
// references that callers already hold stay valid.
void TCommonState::Reset() {
    *this = TCommonState();
}

TCommonState& commonState() {
    static TCommonState state;
    return state;
}

TInputState& inputState() {
    return commonState().input;
}

VLMouse& vmouse() {
    return commonState().mouse;
}

TTextDrawingState& textDrawingState() {
    return commonState().textDrawing;
}

TErrorState& errorState() {
    return commonState().errors;
}

TStopWatch& stopWatch() {
    return commonState().stopWatch;
}

TWebLinkHooks& webLinkHooks() {
    return commonState().webLinks;
}

float& Delta() {
    return commonState().delta;
}

int& DebugInt() {
    return commonState().progressCode;
}

std::string& ResourcesPath() {
    return commonState().resourcesPath;
}

int& gameNumLevels() {
    return commonState().numLevels;
}

int& ccFlipSync() {
    return commonState().flipSync;
}
