#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {
class Image;
class Pixmap;
class Stream;
} // namespace platform

// Pictures as the game loads, prepares, copies and saves them. Image flags are the drawing layer's (-1 for
// its automatic flags, masked and filtered); an absent image is null.

// Loads the picture at its data path. A picture that cannot be loaded is fatal: "Error loading bitmap " +
// the path as given; never returns null.
std::shared_ptr<platform::Image> ccLoadBitmap(const std::string& path, int flags);
// Loads a frame strip: cells of cellWidth x cellHeight numbered left to right, row by row, of which
// cellCount from firstCell on become the frames. A picture that cannot be loaded or holds too few cells is
// fatal: "Error loading anim bitmap " + the path as given.
std::shared_ptr<platform::Image> ccLoadAnimBitmap(const std::string& path, int cellWidth, int cellHeight,
                                                  int firstCell, int cellCount, int flags);

// The same from a PNG or JPEG held in memory (a resource-pack item); null when the bytes do not decode or
// hold too few cells, since the caller decides whether that is fatal.
std::shared_ptr<platform::Image> vlDecodeBitmap(std::span<const std::uint8_t> bytes, int flags);
std::shared_ptr<platform::Image> vlDecodeAnimBitmap(std::span<const std::uint8_t> bytes, int cellWidth,
                                                    int cellHeight, int firstCell, int cellCount, int flags);

// Makes every frame's texture now, in frame order, so that no first draw stalls a running screen. Returns 0.
int ccCreateFrames(platform::Image* image);

// The smallest power of two not below n; 1 for n of 1 or less.
int ccPow2Size(int n);

// Centre flag set: the handle moves to the image's centre; 0: to its top-left corner. Returns 0.
int ccMidhandle(platform::Image* image, int centre);

// A copy with the same size, frames, flags, handle and mask colour, each frame's pixels copied.
std::shared_ptr<platform::Image> ccCopyImage(const platform::Image* image);
// Copies the w x h rectangle at (sx, sy) of the source's frame 0 to (tx, ty) of the target's frame 0.
// Nothing is copied unless (sx, sy) lies inside the source and (tx, ty) inside the target; the rectangle is
// cut to the source's right and bottom edges, then to the target's. Returns 0.
int ccCopyImageRect(const platform::Image* source, int sx, int sy, int w, int h, platform::Image* target,
                    int tx, int ty);
// The same, mirrored by the flip mode: 0 as it is, 1 left to right, 2 top to bottom, 3 both; any other mode
// copies nothing. Returns 0.
int ccCopyImageToImage(const platform::Image* source, int sx, int sy, int w, int h, platform::Image* target,
                       int tx, int ty, int flipMode);
// A new image with the automatic flags made from the w x h window at (x, y) of frame 0; what lies outside
// the source is transparent. Null for an absent image or an empty window.
std::shared_ptr<platform::Image> vlCopyImage(const platform::Image* image, int x, int y, int w, int h);

// Draws the frame with its handle at (x, y), clipped to the rectangle (x, y, w, h); the viewport is the
// whole logical screen afterwards. Returns 0.
int ccCopyRect(platform::Image* image, int x, int y, int w, int h, int frame);
// Draws the part of frame 0 that lies inside the rectangle (rx, ry, rw, rh), the image's top-left corner at
// (x, y), moved by (dx, dy). Returns 0.
int ccClipImageToViewport(platform::Image* image, float x, float y, float rx, float ry, float rw, float rh,
                          int dx, int dy);

// 1 when a solid pixel of the frame placed at (x, y) falls inside the rectangle, else 0. Empties every
// collision layer and leaves the frame written into layer 1.
int ccImageRectCollide(const std::shared_ptr<platform::Image>& image, float x, float y, int frame, float rx,
                       float ry, float rw, float rh);

// Saves the logical screen as "YYYY-MM-DD HHNNSS screenshot.png" (local time) in the folder, which ends in
// "/", or in the current folder when the folder is "". Failures are ignored. Returns 0.
int ccScreenShot(const std::string& folder);

// Writes frame 0 as a 24-bit BMP file at the path; an absent image or a file that cannot be written is
// skipped without a word. Returns 0.
int ccSaveImage(const platform::Image* image, const std::string& path);
// Writes the pixmap to the stream as an uncompressed 24-bit BMP file, rows bottom-up. Returns 0.
int ccWriteBMP(platform::Stream& stream, const platform::Pixmap& pixmap);
// Loads the picture at the source path as it stands and saves it with ccSaveImage; a source that cannot be
// loaded is skipped. Returns 0.
int ccConvertJPGToBMP(const std::string& sourcePath, const std::string& targetPath);
