#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A picture in memory: 32-bit ARGB pixels (alpha in the top byte), row by row from the top-left corner.
class Pixmap {
public:
    Pixmap() = default;
    Pixmap(int width, int height, std::uint32_t fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Whether the pixels carry their own alpha; a picture without it (a JPEG) is the one the mask colour
    // makes transparent.
    bool HasAlpha() const { return hasAlpha_; }
    void SetHasAlpha(bool hasAlpha) { hasAlpha_ = hasAlpha; }

    // Reading outside the picture gives 0; writing outside it does nothing.
    std::uint32_t ReadPixel(int x, int y) const;
    void WritePixel(int x, int y, std::uint32_t argb);

    const std::uint32_t* Data() const { return pixels_.data(); }
    std::uint32_t* Data() { return pixels_.data(); }

private:
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = true;
    std::vector<std::uint32_t> pixels_;
};

constexpr std::uint32_t Argb(int a, int r, int g, int b) {
    return (std::uint32_t(a & 255) << 24) | (std::uint32_t(r & 255) << 16) | (std::uint32_t(g & 255) << 8) |
           std::uint32_t(b & 255);
}
constexpr int AlphaOf(std::uint32_t argb) {
    return int(argb >> 24);
}
constexpr int RedOf(std::uint32_t argb) {
    return int((argb >> 16) & 255);
}
constexpr int GreenOf(std::uint32_t argb) {
    return int((argb >> 8) & 255);
}
constexpr int BlueOf(std::uint32_t argb) {
    return int(argb & 255);
}

} // namespace platform
