// The panels that texts and buttons stand on over the board or another screen: nothing behind one may read
// through it.

#include "data/game_data_fixture.hpp"
#include "platform/image_file.hpp"
#include "platform/pixmap.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The least alpha inside a panel's rounded edge: 4 pixels in from its sides, its corners (20 pixels
// square) left out; the panel starts `top` rows down its picture.
int LeastAlphaInside(const platform::Pixmap& picture, const int top) {
    constexpr int kInset = 4;
    constexpr int kCorner = 20;
    int least = 255;
    for (int y = top + kInset; y < picture.Height() - kInset; ++y) {
        for (int x = kInset; x < picture.Width() - kInset; ++x) {
            const bool corner = (y < top + kCorner || y >= picture.Height() - kCorner) &&
                                (x < kCorner || x >= picture.Width() - kCorner);
            if (!corner) {
                least = std::min(least, int(platform::AlphaOf(picture.ReadPixel(x, y))));
            }
        }
    }
    return least;
}

using PanelPictures = GameDataTest;

TEST_F(PanelPictures, DialogsAndEndPanelsAreOpaqueWhereTheirTextsStand) {
    const struct {
        const char* picture;
        int top;
    } panels[] = {
        {"input", 0},   {"inputlong", 0},         {"entername", 0},
        {"manager", 0}, {"levelcompleteback", 0}, {"levelback", 15}, // the deadlock's panel
    };
    for (const auto& panel : panels) {
        const std::string path = GamePath(std::string("data/graphics/") + panel.picture + ".png");
        const std::optional<platform::Pixmap> picture = platform::LoadPixmapFile(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_GE(LeastAlphaInside(*picture, panel.top), 235) << panel.picture << ": alpha 0.92 at least";
    }
}

} // namespace
