/*
 * Hands out square cells from shared 1024 x 1024 textures, each page serving one cell size and one
 * filter. Allocate takes a cell from a page with room or opens a new page, Upload fills the cell,
 * and Release returns its number to the page. Pages stay until the destructor, so the page index
 * in a Slot remains valid even when pages_ grows and moves its elements. The GL context must be
 * current for all of this, destruction included.
 */
#include "platform/gl_atlas.hpp"

#include <SDL_opengl.h>

#include <algorithm>

namespace platform {

GlAtlas::~GlAtlas() {
    for (const Page& page : pages_)
        glDeleteTextures(1, &page.texture);
}

// Doubles from 16 until the longer side fits: 20 x 40 gives 64. Allocate's limit keeps the result
// at 128 or less.
int GlAtlas::CellSizeFor(int width, int height) {
    const int side = std::max(width, height);
    int cell = 16;
    while (cell < side)
        cell *= 2;
    return cell;
}

GlAtlas::Page& GlAtlas::NewPage(int cellSize, bool filtered) {
    Page& page = pages_.emplace_back();
    page.cellSize = cellSize;
    page.filtered = filtered;
    // Size 16 has a stride of 18, so 1024 / 18 = 56 columns and 3136 cells; size 128 gives 7
    // columns and 49 cells.
    const int cells = Columns(cellSize) * Columns(cellSize);
    // Cells are handed out from the front, so the free list is kept back to front.
    for (int cell = cells - 1; cell >= 0; --cell)
        page.freeCells.push_back(cell);
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    const GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 nullptr);
    return page;
}

std::optional<GlAtlas::Slot> GlAtlas::Allocate(int width, int height, bool filtered) {
    if (width < 1 || height < 1 || std::max(width, height) > kLargestCell)
        return std::nullopt;
    const int cellSize = CellSizeFor(width, height);
    auto page = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) {
        return p.cellSize == cellSize && p.filtered == filtered && !p.freeCells.empty();
    });
    Page& chosen = page != pages_.end() ? *page : NewPage(cellSize, filtered);
    const int cell = chosen.freeCells.back();
    chosen.freeCells.pop_back();
    const int columns = Columns(cellSize);
    // The added 1 steps over the border: for size 16, cell 57 is column 1, row 1, so the frame
    // starts at 19, 19.
    return Slot{chosen.texture, int(&chosen - pages_.data()), cell, (cell % columns) * Stride(cellSize) + 1,
                (cell / columns) * Stride(cellSize) + 1};
}

// The pixmap must be at least 1 x 1 and fit the slot's cell, or the write would spill into
// neighbours. The page is left bound, so a caller that remembers its binding must bind again.
void GlAtlas::Upload(const Slot& slot, const Pixmap& pixels) {
    // The frame with its edge repeated one texel all round.
    const int width = pixels.Width() + 2;
    const int height = pixels.Height() + 2;
    std::vector<std::uint32_t> bordered(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bordered[std::size_t(y) * std::size_t(width) + std::size_t(x)] = pixels.ReadPixel(
                std::clamp(x - 1, 0, pixels.Width() - 1), std::clamp(y - 1, 0, pixels.Height() - 1));
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x - 1, slot.y - 1, width, height, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, bordered.data());
}

// The cell goes to the back of the list and is the next one handed out, so a slot may be released
// only once.
void GlAtlas::Release(const Slot& slot) {
    if (slot.page >= 0 && std::size_t(slot.page) < pages_.size())
        pages_[std::size_t(slot.page)].freeCells.push_back(slot.cell);
}

} // namespace platform
