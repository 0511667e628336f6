#pragma once

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/recording_backend.hpp"

#include <gtest/gtest.h>

namespace platform::test {

// Fresh global drawing state and a recording backend for each test, headless again afterwards.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDrawState();
        auto backend = std::make_unique<RecordingBackend>();
        recorder = backend.get();
        SetDrawBackend(std::move(backend));
    }
    void TearDown() override {
        SetDrawBackend(nullptr);
        ResetDrawState();
    }

    RecordingBackend* recorder = nullptr;
};

} // namespace platform::test
