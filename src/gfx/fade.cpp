#include "gfx/fade.hpp"

#include "common/drawing.hpp"
#include "common/host_sound.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "common/screen_size.hpp"
#include "platform/audio_channel.hpp"
#include "platform/draw.hpp"
#include "platform/image.hpp"

#include <algorithm>
#include <utility>

namespace {

// The mouse is asked first: asking it also lets the platform deliver the presses that are waiting. A quit
// request ends the run too, or the player who closed the window would wait for the whole splash.
bool PressedSinceLastLook() {
    return ccMouseButtons() != 0 || ccAnyKeyPressed() != 0 || ccQuitRequested() != 0;
}

} // namespace

int TFade::Init(const float length, std::shared_ptr<platform::Image> image,
                std::shared_ptr<platform::Channel> channel) {
    Length = length;
    Image = std::move(image);
    Channel = std::move(channel);
    return Reset();
}

int TFade::Reset() {
    StartTime = GameMillisecs();
    LastTime = StartTime;
    Elapsed = 0.0f;
    return 0;
}

int TFade::CentreImage() {
    if (!Image) {
        return 0;
    }
    X = (ScreenWidth - Image->Width()) / 2;
    Y = (ScreenHeight - Image->Height()) / 2;
    return 0;
}

int TFade::FadeDo(const int out) {
    Out = out;
    ccFlushAll();
    while (Elapsed <= Length) {
        if (PressedSinceLastLook()) {
            ccRestoreSolidMode();
            ccFlushAll();
            return -1;
        }
        const std::uint32_t now = GameMillisecs();
        Elapsed = float(MillisecsBetween(StartTime, now));
        // A fade of no length is over at once, instead of dividing by zero.
        Ratio = Length > 0.0f ? std::clamp(Elapsed / Length, 0.0f, 1.0f) : 1.0f;
        if (Out != 0) {
            Ratio = 1.0f - Ratio;
        }
        if (Background) {
            MoveBackground(now, Elapsed);
        }
        Draw();
    }
    ccRestoreSolidMode();
    return 1;
}

int TFade::WaitForTime(const float hold) {
    Out = -1;
    Reset();
    Ratio = 1.0f;
    while (Elapsed <= hold) {
        const std::uint32_t now = GameMillisecs();
        Elapsed = float(MillisecsBetween(StartTime, now));
        if (PressedSinceLastLook()) {
            return -1;
        }
        if (Background) {
            MoveBackground(now, Elapsed);
        }
        Draw();
    }
    return 0;
}

int TFade::MoveBackground(const std::uint32_t now, const float elapsed) {
    const float seconds = float(MillisecsBetween(LastTime, now)) / 1000.0f;
    BackgroundX += BackgroundXSpeed * seconds;
    BackgroundY += BackgroundYSpeed * seconds;
    BackgroundZoom += BackgroundZoomSpeed * seconds;
    if (Out == -1) {
        BackgroundAlpha = 1.0f;
    } else if (Out == 0 || Out == 1) {
        BackgroundAlpha = FadingBackgroundAlpha(elapsed);
    }
    LastTime = now;
    return 0;
}

int TFade::Draw() {
    platform::Cls();
    if (Background) {
        platform::SetBlend(platform::BlendMode::Alpha);
        platform::SetScale(BackgroundZoom, BackgroundZoom);
        platform::SetAlpha(BackgroundAlpha);
        platform::DrawImage(*Background, -BackgroundX * BackgroundZoom, -BackgroundY * BackgroundZoom, 0);
        platform::SetScale(1.0f, 1.0f);
    }
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::SetAlpha(Ratio);
    if (Image) {
        platform::DrawImage(*Image, float(X), float(Y), 0);
    }
    if (Channel) {
        Channel->SetVolume(Ratio * float(HostSound()->EffectsVolume()) / 100.0f);
    }
    return ccFlip();
}

int TFade::Full() {
    Ratio = 1.0f;
    return Draw();
}

int TFade::Zero() {
    Ratio = 0.0f;
    return Draw();
}

float TFade::FadingBackgroundAlpha(const float elapsed) const {
    // Without a fade time the background is simply there for the whole fade-in and gone at the end of the
    // fade-out, instead of dividing by zero.
    if (BackgroundFadeTime <= 0.0f) {
        return Out == 0 || elapsed < Length ? 1.0f : 0.0f;
    }
    if (Out == 0) {
        return std::min(elapsed / BackgroundFadeTime, 1.0f);
    }
    return std::max(1.0f - (elapsed - (Length - BackgroundFadeTime)) / BackgroundFadeTime, 0.0f);
}
