#include "shell/fixed_rate_logic.hpp"

#include "common/tick_delta.hpp"
#include "common/window.hpp"
#include "shell/display_device.hpp"
#include "shell/game.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The origin is read from the display that SetWindowCoords reads, so that both see the same window.
void FollowWindow(TGame& game) {
    const platform::DesktopPoint origin = GameDisplay().WindowOrigin(game.Window.WindowHandle);
    if (origin.x != game.Window.WindowX ||
        ccFixMacWindowY(origin.y, game.Window.DesktopHeight) != game.Window.WindowY) {
        game.SetWindowCoords();
        game.SetClientCoords();
    }
}

} // namespace

TFixedRateLogic::TFixedRateLogic(MillisecondClock clock) : Clock(std::move(clock)) {
    // A conversion made before the first Init must not divide by a zero tick length.
    CalcMS();
}

int TFixedRateLogic::Init() {
    CalcMS();
    LastTime = Clock();
    NumTicks = 0;
    LastNumTicks = 1.0;
    SetDelta(1.0f);
    TTrackingVar::Init();
    First = FirstMax;
    return 0;
}

int TFixedRateLogic::Create() {
    History.assign(static_cast<std::size_t>(std::max(HistorySizeMax, 0)), 0);
    HistorySize = 1;
    HistoryCounter = 0;
    return 0;
}

int TFixedRateLogic::CalcMS() {
    MS = 1000.0f / static_cast<float>(static_cast<int>(Framerate));
    return 0;
}

int TFixedRateLogic::SetThreshold(const int threshold) {
    Threshold = threshold;
    return 0;
}

int TFixedRateLogic::Calc(TGame& game) {
    if (game.Fast != 0) {
        NumTicks = 1.0;
        Current = 1;
        return 0;
    }
    FollowWindow(game);
    const double now = Clock();
    if (now < LastTime) {
        // The count wrapped or was reset: repeat the last pass and measure from the new reading.
        NumTicks = LastNumTicks;
    } else {
        TmpMS = std::min(now - LastTime, static_cast<double>(Threshold));
        NumTicks = TicksFor(AveragedTime(), game.Window.VSync);
    }
    LastTime = now;
    LastNumTicks = NumTicks;
    if (NumTicks > maximum) {
        maximum = static_cast<int>(NumTicks);
    }
    Current = static_cast<int>(NumTicks);
    return 0;
}

int TFixedRateLogic::SetDelta(const float delta) {
    Delta() = delta * DeltaMultiplier;
    FullDelta = delta;
    return 0;
}

int TFixedRateLogic::SetDefaultFramerate(const int framerate) {
    FramerateDefault = framerate;
    Framerate = static_cast<float>(framerate);
    return 0;
}

int TFixedRateLogic::HistoryClear() {
    std::fill_n(History.begin(), std::min<std::size_t>(HistorySize, History.size()), 0);
    HistorySize = 1;
    HistoryCounter = 0;
    return 0;
}

double TFixedRateLogic::AveragedTime() {
    if (First > 0) {
        --First;
        return TmpMS;
    }
    if (History.empty()) {
        // Without a ring there is nothing to average; count the time as measured.
        return TmpMS;
    }
    History[static_cast<std::size_t>(HistoryCounter)] = static_cast<int>(TmpMS);
    const double sum = std::accumulate(History.begin(), History.begin() + HistorySize, 0.0);
    const double averaged = sum / HistorySize;
    ++HistoryCounter;
    if (HistorySize < static_cast<int>(History.size())) {
        ++HistorySize;
    }
    if (HistoryCounter >= HistorySize) {
        HistoryCounter = 0;
    }
    return averaged;
}

double TFixedRateLogic::TicksFor(const double averaged, const int vsync) const {
    if (JitterCorrection == 0) {
        return TmpMS / MS;
    }
    // With vertical sync a real change of frame rate shows as a sample far off the average, and it
    // is followed at once rather than averaged away.
    const bool farOff = TmpMS < averaged - 1 || TmpMS > averaged + 1;
    if (IgnoreHistoryOnSpeedChange != 0 && vsync == 1 && farOff) {
        return TmpMS / MS;
    }
    return averaged / MS;
}
