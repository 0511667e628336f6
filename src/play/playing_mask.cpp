#include "play/playing.hpp"

#include "common/logs.hpp"
#include "common/numbers.hpp"
#include "common/pixmaps.hpp"
#include "common/screen_size.hpp"
#include "platform/pixmap.hpp"
#include "play/play_images.hpp"
#include "resources/game_image.hpp"
#include "resources/globals.hpp"
#include "resources/vl_image.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kOpen = 0x00FFFFFFu;
constexpr std::uint32_t kWall = 0xFF000000u;

// The drawing layer's picture of a database entry; null while the entry is absent or not loaded.
std::shared_ptr<platform::Image> PictureOf(const std::shared_ptr<VLImage>& entry) {
    return entry && entry->image ? entry->image->image : nullptr;
}

} // namespace

int TPlaying::UpdateMaskLayer() {
    if (!collisionMask) {
        collisionMask = std::make_unique<platform::Pixmap>(ScreenWidth, ScreenHeight);
    }
    std::fill_n(collisionMask->Data(),
                std::size_t(collisionMask->Width()) * std::size_t(collisionMask->Height()), kOpen);
    for (int y = 0; y < globals()->LevelHeight; ++y) {
        for (int x = 0; x < globals()->LevelWidth; ++x) {
            DrawTileOnMask(x, y);
        }
    }
    return 0;
}

int TPlaying::DrawTileOnMask(const int x, const int y) {
    if (IsTileWall(x, y) == 0) {
        return 0;
    }
    // The stamp's top-left corner is that of a tile centred on the tile's anchor; an absent stamp picture
    // is fatal, since the walls would let every marble through.
    ccDrawOnPixmap(PictureOf(playImages->maskLevelWall), 0, *collisionMask,
                   TileAnchorX(x) - globals()->TileWidth / 2, TileAnchorY(y) - globals()->TileHeight / 2,
                   1.0f, 1.0f);
    return 0;
}

int TPlaying::IsMaskCrash(const float x, const float y) {
    // A probe that is no number, or lies off the mask, or a board without a mask, counts as open.
    if (collisionMask && !std::isnan(x) && !std::isnan(y)) {
        const int px = ccTrunc(x);
        const int py = ccTrunc(y);
        if (collisionMask->Contains(px, py)) {
            return collisionMask->ReadPixel(px, py) == kWall ? 1 : 0;
        }
    }
    vPrint("Exception is crash");
    return 0;
}
