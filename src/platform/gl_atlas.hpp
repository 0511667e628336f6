#pragma once

#include "platform/pixmap.hpp"

#include <optional>
#include <vector>

namespace platform {

// Pages of equal square cells that small frames share, so that draws of different small pictures (marbles of
// several colours, glyphs) go out in one batch. Every frame keeps a one-texel border that repeats its edge,
// so filtering never reads a neighbour's pixels.
class GlAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kLargestCell = 128;

    // Where a frame lies: the page texture and the frame's top-left texel in it.
    struct Slot {
        unsigned texture = 0;
        int page = 0;
        int cell = 0;
        int x = 0;
        int y = 0;
    };

    GlAtlas() = default;
    GlAtlas(const GlAtlas&) = delete;
    GlAtlas& operator=(const GlAtlas&) = delete;
    ~GlAtlas();

    // Nothing for a frame larger than the largest cell.
    std::optional<Slot> Allocate(int width, int height, bool filtered);
    void Upload(const Slot& slot, const Pixmap& pixels);
    void Release(const Slot& slot);

private:
    struct Page {
        unsigned texture = 0;
        int cellSize = 0;
        bool filtered = false;
        std::vector<int> freeCells;
    };

    static int CellSizeFor(int width, int height);
    static int Stride(int cellSize) { return cellSize + 2; }
    static int Columns(int cellSize) { return kPageSize / Stride(cellSize); }
    Page& NewPage(int cellSize, bool filtered);

    std::vector<Page> pages_;
};

} // namespace platform
