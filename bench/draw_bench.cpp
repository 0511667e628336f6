// One frame of a full board under the OpenGL backend at 800 x 600: the background, 600 marbles of seven
// pictures in board order, 200 clipped marbles, 300 additive particles and 40 lines of text; and the same
// frame with the aiming sight over it, its edges hard or feathered.

#include "platform/display.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/files.hpp"
#include "platform/font.hpp"
#include "platform/image.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace platform;

constexpr int kMarbleSize = 32;
constexpr int kMarbleColours = 7;
constexpr int kMarbles = 600;
constexpr int kClippedMarbles = 200;
constexpr int kParticles = 300;
constexpr int kTextLines = 40;

// The game's TrueType face at the heads-up display's size; null when the font is not installed.
std::shared_ptr<Font> GameFont() {
    const auto bytes = ReadFileBytes("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf");
    return bytes ? LoadTrueTypeFont(*bytes, 20) : nullptr;
}

Pixmap Background() {
    Pixmap picture(kLogicalWidth, kLogicalHeight);
    picture.SetHasAlpha(false);
    for (int y = 0; y < kLogicalHeight; ++y)
        for (int x = 0; x < kLogicalWidth; ++x)
            picture.WritePixel(x, y, Argb(255, x & 255, y & 255, (x ^ y) & 255));
    return picture;
}

Pixmap Disc(int size, int red, int green, int blue, bool soft) {
    Pixmap picture(size, size);
    const float radius = float(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(float(x) + 0.5f - radius, float(y) + 0.5f - radius) / radius;
            const int alpha = d >= 1.0f ? 0 : soft ? int((1.0f - d) * 255.0f) : 255;
            picture.WritePixel(x, y, Argb(alpha, red, green, blue));
        }
    return picture;
}

// The pictures and the board layout, made once with the display open.
class Board {
public:
    Board() : font_(GameFont()) {
        SetAutoMidHandle(true);
        background_ = Image::Create(Background());
        background_->MidHandle(false);
        const int colours[kMarbleColours][3] = {{230, 40, 40},  {40, 200, 40},  {40, 80, 230}, {240, 220, 40},
                                                {200, 60, 220}, {40, 220, 220}, {240, 140, 30}};
        for (const auto& c : colours)
            marbles_.push_back(Image::Create(Disc(kMarbleSize, c[0], c[1], c[2], false)));
        spark_ = Image::Create(Disc(16, 255, 255, 255, true));
        std::minstd_rand random(48271);
        for (int& colour : colourOf_)
            colour = int(random() % kMarbleColours);
        for (auto& particle : particles_)
            particle = {float(random() % 800), float(random() % 600), float(random() % 360),
                        0.5f + float(random() % 100) / 100.0f};
        for (CreateFrames(*background_); auto& marble : marbles_)
            CreateFrames(*marble);
        CreateFrames(*spark_);
    }

    void Draw() const {
        SetColor(255, 255, 255);
        SetAlpha(1.0f);
        SetBlend(BlendMode::Solid);
        DrawImage(*background_, 0, 0);
        SetBlend(BlendMode::Alpha);
        for (int i = 0; i < kMarbles; ++i)
            DrawImage(*marbles_[std::size_t(colourOf_[i])], float(40 + (i % 25) * 29),
                      float(30 + (i / 25) * 22));
        for (int i = 0; i < kClippedMarbles; ++i) {
            const float visible = float(8 + i % 24);
            DrawImageRect(*marbles_[std::size_t(colourOf_[i])], float(20 + (i % 40) * 19),
                          float(560 + i / 40 * 6), Rect{0, 0, float(kMarbleSize), visible}, 0, Point{16, 16});
        }
        SetBlend(BlendMode::Light);
        for (int i = 0; i < kParticles; ++i) {
            const Particle& p = particles_[std::size_t(i)];
            SetColor(255, 128 + i % 128, 64);
            SetAlpha(p.scale - 0.5f);
            SetRotation(p.rotation);
            SetScale(p.scale, p.scale);
            DrawImage(*spark_, p.x, p.y);
        }
        SetRotation(0);
        SetScale(1, 1);
        SetAlpha(1.0f);
        SetBlend(BlendMode::Alpha);
        SetImageFont(font_);
        for (int i = 0; i < kTextLines; ++i) {
            SetColor(255, 255, i * 6);
            DrawText("Score 1234567  Level 42", float(10 + (i % 2) * 400), float(10 + (i / 2) * 28));
        }
        SetImageFont(nullptr);
    }

private:
    struct Particle {
        float x, y, rotation, scale;
    };

    std::shared_ptr<Font> font_;
    std::shared_ptr<Image> background_;
    std::vector<std::shared_ptr<Image>> marbles_;
    std::shared_ptr<Image> spark_;
    int colourOf_[kMarbles] = {};
    Particle particles_[kParticles] = {};
};

// The sight of a nearly upright aim, as the board draws it: half-alpha green from across the cannon to the
// pointer.
void DrawSight(float feather) {
    SetBlend(BlendMode::Alpha);
    SetAlpha(0.5f);
    SetColor(0, 250, 0);
    DrawPoly(0, 0, {{390, 530}, {412, 80}, {410, 530}}, feather);
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
}

// Arguments: whether the sight is drawn, its feather in pixels.
void BoardFrame(benchmark::State& state) {
    if (!GameFont()) {
        state.SkipWithError("the game's font is not installed");
        return;
    }
    if (!OpenDisplay(kLogicalWidth, kLogicalHeight, 0, 60)) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    const bool sight = state.range(0) != 0;
    const float feather = float(state.range(1));
    {
        const Board board;
        for (auto _ : state) {
            // A moving board in play is drawn in full every frame, though this one stands still.
            CurrentDrawBackend().ForgetShownFrame();
            board.Draw();
            if (sight)
                DrawSight(feather);
            Flip(FlipSync::Immediate);
            // Reading a pixel waits until the frame is really drawn.
            benchmark::DoNotOptimize(GrabPixmap(0, 0, 1, 1));
        }
        const DrawStats stats = CurrentDrawBackend().Stats();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["state_changes"] = stats.stateChanges;
        state.counters["cores"] = std::thread::hardware_concurrency();
    }
    ShutdownDisplay();
}

BENCHMARK(BoardFrame)
    ->ArgNames({"sight", "feather"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
