#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class VLImage;
struct TPlayImages;

// One picture of a grid cell's tile: which of the board's pictures, and the screen point it is drawn at.
struct TTilePiece {
    std::shared_ptr<VLImage> TPlayImages::*picture;
    int x;
    int y;
};

// The pictures every tile of the grid shows, worked out once a level: the board draws them every frame, and
// the grid and the sizes they follow change only when a level is read.
class TTileLayout {
public:
    using TGrid = std::vector<std::vector<int>>; // [column][row]

    // The sizes the pieces follow: the grid's columns and rows, and where its tiles lie on the screen.
    struct TSizes {
        int columns = 0;
        int rows = 0;
        int startX = 0;
        int startY = 0;
        int tileWidth = 0;
        int tileHeight = 0;
        friend bool operator==(const TSizes&, const TSizes&) = default;

        // The screen point on which the tile of a cell is centred.
        int AnchorX(int column) const { return startX + column * tileWidth; }
        int AnchorY(int row) const { return startY + row * tileHeight; }
    };

    // The code of a cell of a grid the game sizes as so many columns and rows; 0 off it.
    static int CodeAt(const TGrid& grid, int columns, int rows, int column, int row);
    // The pieces of one cell, in drawing order: the floor of an open or cannon tile, then on a wall the
    // edge that faces the open board and the inner corners where two wall arms meet.
    static void AddCellPieces(const TGrid& grid, const TSizes& sizes, int column, int row,
                              std::vector<TTilePiece>& pieces);
    // The pieces of every cell, row by row, worked out again only where the grid or the sizes changed.
    const std::vector<TTilePiece>& Pieces(const TGrid& grid, const TSizes& sizes);

    // All that decides the picture of the pieces last worked out: which pieces, and what each of the board's
    // pictures they can show draws.
    struct TLook {
        int made = 0;
        std::array<std::uint64_t, 13> pictures{};
        friend bool operator==(const TLook&, const TLook&) = default;
    };
    TLook Look(const TPlayImages& images) const;

private:
    TGrid grid_;
    TSizes sizes_;
    bool made_ = false;
    int timesMade_ = 0;
    std::vector<TTilePiece> pieces_;
};
