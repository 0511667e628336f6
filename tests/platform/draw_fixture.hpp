#pragma once

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/recording_backend.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace platform::test {

// Fresh global drawing state and a recording backend for as long as it lives, headless again afterwards.
class RecordedDrawing {
public:
    RecordedDrawing() : recorder(Install()) {}
    ~RecordedDrawing() {
        RestRepeatedFrames(false);
        SetDrawBackend(nullptr);
        ResetDrawState();
    }
    RecordedDrawing(const RecordedDrawing&) = delete;
    RecordedDrawing& operator=(const RecordedDrawing&) = delete;

    RecordingBackend* const recorder;

private:
    static RecordingBackend* Install() {
        ResetDrawState();
        auto backend = std::make_unique<RecordingBackend>();
        RecordingBackend* const installed = backend.get();
        SetDrawBackend(std::move(backend));
        return installed;
    }
};

// Fresh global drawing state and a recording backend for each test, headless again afterwards.
class DrawTest : public ::testing::Test {
protected:
    RecordedDrawing drawing;
    RecordingBackend* const recorder = drawing.recorder;
};

} // namespace platform::test
