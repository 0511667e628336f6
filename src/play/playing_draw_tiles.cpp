/*
 * Draws the level's tiles as placed pictures: the layout code turns grid cells and tile sizes into
 * pieces, and DrawPieces finds each piece's picture in the board's picture set and draws it.
 */
#include "play/play_images.hpp"
#include "play/playing.hpp"
#include "play/tile_layout.hpp"
#include "resources/vl_image.hpp"

#include <memory>
#include <vector>

namespace {

void DrawPieces(const TPlayImages& images, const std::vector<TTilePiece>& pieces) {
    for (const TTilePiece& piece : pieces) {
        // A piece names a slot in the picture set, not a picture; a slot that is still empty is
        // passed over.
        if (const std::shared_ptr<VLImage>& picture = images.*piece.picture) {
            picture->Draw(float(piece.x), float(piece.y));
        }
    }
}

} // namespace

int TPlaying::DrawTile(const int x, const int y) {
    std::vector<TTilePiece> pieces;
    TTileLayout::AddCellPieces(level, TileSizes(), x, y, pieces);
    DrawPieces(*playImages, pieces);
    return 0;
}

int TPlaying::DrawTiles() {
    // The tiles change only with the grid, yet are some four hundred pictures a frame.
    const std::vector<TTilePiece>& pieces = tileLayout.Pieces(level, TileSizes());
    tileRun.Draw(tileLayout.Look(*playImages), [&] { DrawPieces(*playImages, pieces); });
    return 0;
}
