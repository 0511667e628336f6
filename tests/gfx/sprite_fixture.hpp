#pragma once

#include "platform/draw.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/image.hpp"
#include "platform/recording_backend.hpp"
#include "resources/game_image.hpp"
#include "support/host_fixture.hpp"

#include <memory>
#include <vector>

// A game at speed 1 with whole ticks and a recording drawing backend, for objects that move and draw; the
// world gives the game (HostFixture below the shell).
template <class World> class SpriteFixtureIn : public World {
protected:
    // A white picture of `frames` frames of w x h, its handle at the centre unless `midHandle` is 0.
    static std::shared_ptr<TGameImage> Picture(const int w, const int h, const int frames = 1,
                                               const int midHandle = 1) {
        auto image = platform::Image::Create(platform::Pixmap(w * frames, h, 0xFFFFFFFFu), frames);
        return TGameImage::CreateFromImage(std::move(image), "PICTURE", midHandle);
    }

    const std::vector<platform::DrawCall>& Calls() const { return recorder->Calls(); }

    platform::test::RecordedDrawing drawing;
    platform::RecordingBackend* const recorder = drawing.recorder;
};

using SpriteFixture = SpriteFixtureIn<HostFixture>;
