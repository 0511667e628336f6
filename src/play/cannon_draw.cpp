#include "play/cannon.hpp"

#include "common/numbers.hpp"
#include "platform/draw_state.hpp"
#include "play/play_images.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"
#include "resources/vl_image.hpp"

#include <array>

// The cannon's pictures are drawn for the side below and turned for the other sides; the ramps and the
// base sit on the wall's side, so that the queue of marbles seems to come in from the wall.

namespace {

struct TSidePlacement {
    float rotation;
    float rampX, rampY;
    float baseX, baseY; // beyond the tile's reach, which is added per side
    float backX, backY;
};

constexpr std::array<TSidePlacement, TCannon::NUM_SIDES> kPlacements{{
    {-90.0f, 37.0f, -29.0f, 36.0f, -26.0f, -2.0f, 0.0f},   // right
    {90.0f, -37.0f, 29.0f, -36.0f, 26.0f, 2.0f, 0.0f},     // left
    {0.0f, 29.0f, 37.0f, 26.0f, 36.0f, 0.0f, -2.0f},       // below
    {-180.0f, -29.0f, -37.0f, -26.0f, -36.0f, 0.0f, 2.0f}, // above
}};

// How far the base reaches into the wall tile on that side.
void AddTileReach(const int side, float& baseX, float& baseY) {
    const float reachX = float(ccTrunc(0.6f * float(globals()->TileWidth)));
    const float reachY = float(ccTrunc(0.6f * float(globals()->TileHeight)));
    switch (side) {
    case TCannon::SIDE_RIGHT:
        baseX += reachX;
        break;
    case TCannon::SIDE_LEFT:
        baseX -= reachX;
        break;
    case TCannon::SIDE_BELOW:
        baseY += reachY;
        break;
    default:
        baseY -= reachY;
        break;
    }
}

void DrawTurned(const std::shared_ptr<VLImage>& picture, const float rotation, const float x, const float y) {
    platform::SetRotation(rotation);
    if (picture) {
        picture->Draw(x, y);
    }
    platform::SetRotation(0.0f);
}

} // namespace

int TCannon::Draw() {
    const TPlayImages& pictures = *playing->playImages;
    for (int side = 0; side < NUM_SIDES; ++side) {
        if (WallOnSide(side) == 0) {
            continue;
        }
        const TSidePlacement& placement = kPlacements[std::size_t(side)];
        DrawTurned(pictures.levelCannonRamp, placement.rotation, x + placement.rampX, y + placement.rampY);
    }
    DrawTurned(pictures.levelCannon, float(angle), x, y);
    return 0;
}

int TCannon::DrawBase() {
    const TPlayImages& pictures = *playing->playImages;
    for (int side = 0; side < NUM_SIDES; ++side) {
        if (WallOnSide(side) == 0) {
            continue;
        }
        const TSidePlacement& placement = kPlacements[std::size_t(side)];
        float baseX = x + placement.baseX;
        float baseY = y + placement.baseY;
        AddTileReach(side, baseX, baseY);
        DrawTurned(pictures.levelCannonBase, placement.rotation, baseX, baseY);
        DrawTurned(pictures.levelCannonTopBack, float(angle), x + placement.backX, y + placement.backY);
    }
    return 0;
}
