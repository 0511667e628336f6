/*
 * Loads, decodes, copies, draws, tests and saves pictures on top of the platform layer. The two
 * loaders read a data file into memory and end the program on failure, while the two decoders take
 * bytes already in memory and answer null. Copying works on pixmaps, pixel by pixel or frame by
 * frame. Some functions change state shared by the whole drawing layer: ccCopyImage puts the mask
 * colour back, but ccCopyRect leaves the viewport reset and ccImageRectCollide leaves its
 * collision layer filled. Saved pictures get the file sharing that vlFileSharingFor picks for
 * their path.
 */
#include "common/images.hpp"

#include "common/date_time_record.hpp"
#include "common/drawing.hpp"
#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/screen_size.hpp"
#include "platform/collision.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/files.hpp"
#include "platform/image.hpp"
#include "platform/image_file.hpp"
#include "platform/memory_stream.hpp"
#include "platform/pixmap.hpp"
#include "platform/pixmap_convert.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr std::uint32_t kCollisionLayer1 = 1u;

// The message names the file as the data has it, whatever capitals the caller's name has.
[[noreturn]] void LoadFailed(const std::string& message) {
    ccRunTimeError(message, 1);
    ccEndProgram();
}

std::optional<std::vector<std::uint8_t>> DataFileBytes(const std::string& path) {
    return platform::ReadFileBytes(vlLowerCaseDataPath(path));
}

// Moves the bytes in instead of copying them; being const, they cannot be changed by one holder
// under another.
platform::EncodedPicture Shared(std::vector<std::uint8_t> bytes) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

// The rectangle copy behind both image-to-image copies; the mirrored modes read the source backwards.
void CopyRegion(const platform::Image& source, const int sx, const int sy, int w, int h,
                platform::Image& target, const int tx, const int ty, const int flipMode) {
    const platform::Pixmap& from = source.FramePixmap(0);
    // Only the two starting corners are tested. A rectangle that starts inside and runs over an
    // edge is cut below, whereas one that starts left of or above the picture is dropped whole.
    if (flipMode < 0 || flipMode > 3 || !from.Contains(sx, sy) || !target.FramePixmap(0).Contains(tx, ty)) {
        return;
    }
    // A width of 10 from sx 5 in a source 12 wide is cut to 7. A width or height of 0 or less
    // simply leaves the loops without a turn.
    w = std::min({w, from.Width() - sx, target.Width() - tx});
    h = std::min({h, from.Height() - sy, target.Height() - ty});
    // Bit 0 of the mode mirrors left to right and bit 1 top to bottom, so 3 does both.
    const bool mirrorX = (flipMode & 1) != 0;
    const bool mirrorY = (flipMode & 2) != 0;
    platform::Pixmap& to = target.LockPixmap(0);
    for (int row = 0; row < h; ++row) {
        const int sourceRow = mirrorY ? sy + h - 1 - row : sy + row;
        for (int column = 0; column < w; ++column) {
            // Mirroring runs inside the rectangle as already cut: with sx 5 and w 7, column 0
            // reads 11 and column 6 reads 5. Cutting afterwards would pick other source pixels.
            const int sourceColumn = mirrorX ? sx + w - 1 - column : sx + column;
            to.WritePixel(tx + column, ty + row, from.ReadPixel(sourceColumn, sourceRow));
        }
    }
    target.UnlockPixmap(0);
}

// Writes the low byte first, as BMP wants it: 24 goes out as 24, 0.
void WriteShort(platform::Stream& stream, const int value) {
    stream.WriteByte(std::uint8_t(value & 255));
    stream.WriteByte(std::uint8_t((value >> 8) & 255));
}

} // namespace

std::shared_ptr<platform::Image> ccLoadBitmap(const std::string& path, const int flags) {
    std::optional<std::vector<std::uint8_t>> bytes = DataFileBytes(path);
    std::shared_ptr<platform::Image> image =
        bytes ? platform::Image::CreateFromFile(Shared(std::move(*bytes)), 1, flags) : nullptr;
    // One message serves both failures, a file that could not be read and bytes that gave no
    // image. It shows the lower-cased path, the one that was really looked for.
    if (!image) {
        LoadFailed("Error loading bitmap " + vlLowerCaseDataPath(path));
    }
    return image;
}

std::shared_ptr<platform::Image> ccLoadAnimBitmap(const std::string& path, const int cellWidth,
                                                  const int cellHeight, const int firstCell,
                                                  const int cellCount, const int flags) {
    std::optional<std::vector<std::uint8_t>> bytes = DataFileBytes(path);
    std::shared_ptr<platform::Image> image =
        bytes ? platform::Image::CreateCellsFromFile(Shared(std::move(*bytes)), cellWidth, cellHeight,
                                                     firstCell, cellCount, flags)
              : nullptr;
    if (!image) {
        LoadFailed("Error loading anim bitmap " + vlLowerCaseDataPath(path));
    }
    return image;
}

std::shared_ptr<platform::Image> vlDecodeBitmap(const std::span<const std::uint8_t> bytes, const int flags) {
    // Decodes to a pixmap first, so bytes that are no picture end here as null before an image is
    // made.
    const std::optional<platform::Pixmap> picture = platform::DecodePixmap(bytes);
    return picture ? platform::Image::Create(*picture, 1, flags) : nullptr;
}

std::shared_ptr<platform::Image> vlDecodeAnimBitmap(const std::span<const std::uint8_t> bytes,
                                                    const int cellWidth, const int cellHeight,
                                                    const int firstCell, const int cellCount,
                                                    const int flags) {
    const std::optional<platform::Pixmap> picture = platform::DecodePixmap(bytes);
    return picture
               ? platform::Image::CreateCells(*picture, cellWidth, cellHeight, firstCell, cellCount, flags)
               : nullptr;
}

int ccCreateFrames(platform::Image* image) {
    if (image) {
        platform::CreateFrames(*image);
    }
    return 0;
}

// Doubles from 1 until n is reached: 100 gives 128 and 64 stays 64. n must not exceed 1073741824,
// the largest power of two a 32-bit int holds.
int ccPow2Size(const int n) {
    int size = 1;
    while (size < n) {
        size *= 2;
    }
    return size;
}

int ccMidhandle(platform::Image* image, const int centre) {
    if (image) {
        image->MidHandle(centre != 0);
    }
    return 0;
}

std::shared_ptr<platform::Image> ccCopyImage(const platform::Image* image) {
    if (!image) {
        return nullptr;
    }
    // A new image takes the layer's mask colour; the copy must keep the original's for later grabs.
    const platform::Rgb layerMask = platform::GetMaskColor();
    const platform::Rgb imageMask = image->MaskColor();
    // The mask colour belongs to the whole layer, so it is borrowed just for CreateBlank and put
    // back at once; otherwise images made later would take this image's colour.
    platform::SetMaskColor(imageMask.red, imageMask.green, imageMask.blue);
    std::shared_ptr<platform::Image> copy =
        platform::Image::CreateBlank(image->Width(), image->Height(), image->Frames(), image->Flags());
    platform::SetMaskColor(layerMask.red, layerMask.green, layerMask.blue);
    copy->SetHandle(image->HandleX(), image->HandleY());
    for (int frame = 0; frame < image->Frames(); ++frame) {
        // Assigns the whole pixmap, so the copy shares no pixels with the original; each frame is
        // unlocked before the next is locked.
        copy->LockPixmap(frame) = image->FramePixmap(frame);
        copy->UnlockPixmap(frame);
    }
    return copy;
}

int ccCopyImageRect(const platform::Image* source, const int sx, const int sy, const int w, const int h,
                    platform::Image* target, const int tx, const int ty) {
    return ccCopyImageToImage(source, sx, sy, w, h, target, tx, ty, 0);
}

int ccCopyImageToImage(const platform::Image* source, const int sx, const int sy, const int w, const int h,
                       platform::Image* target, const int tx, const int ty, const int flipMode) {
    if (source && target) {
        CopyRegion(*source, sx, sy, w, h, *target, tx, ty, flipMode);
    }
    return 0;
}

std::shared_ptr<platform::Image> vlCopyImage(const platform::Image* image, const int x, const int y,
                                             const int w, const int h) {
    if (!image || w < 1 || h < 1) {
        return nullptr;
    }
    const platform::Pixmap& source = image->FramePixmap(0);
    platform::Pixmap window(w, h);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            // Nothing is cut here: x and y may be negative or the window may run past an edge, and
            // the transparent border rests on how ReadPixel answers coordinates outside the
            // source.
            window.WritePixel(column, row, source.ReadPixel(x + column, y + row));
        }
    }
    return platform::Image::Create(window, 1, platform::kImageDefaultFlags);
}

int ccCopyRect(platform::Image* image, const int x, const int y, const int w, const int h, const int frame) {
    if (!image) {
        return 0;
    }
    platform::SetViewport(float(x), float(y), float(w), float(h));
    platform::DrawImage(*image, float(x), float(y), frame);
    // Sets the full screen, not the viewport that was there before, so a caller with its own
    // viewport must set it again.
    platform::SetViewport(0.0f, 0.0f, float(ScreenWidth), float(ScreenHeight));
    return 0;
}

int ccClipImageToViewport(platform::Image* image, const float x, const float y, const float rx,
                          const float ry, const float rw, const float rh, const int dx, const int dy) {
    if (!image) {
        return 0;
    }
    const float width = float(image->Width());
    const float height = float(image->Height());
    // Leaves early when image and rectangle lie apart; without this the sizes worked out below
    // could turn negative.
    if (x + width < rx || x >= rx + rw || y + height < ry || y >= ry + rh) {
        return 0;
    }
    // These four are how far the image sticks out on each side. An image 100 wide at x -20 against
    // rx 0 and rw 50 has left 20 and right 30, so 50 columns starting at column 20 are drawn at 0.
    const float left = std::max(0.0f, rx - x);
    const float top = std::max(0.0f, ry - y);
    const float right = std::max(0.0f, (x + width) - (rx + rw));
    const float bottom = std::max(0.0f, (y + height) - (ry + rh));
    // dx and dy are added to the place only, after the cut, so they move the visible part without
    // changing which part is visible.
    return ccDrawImageArea(*image, x + left + float(dx), y + top + float(dy), left, top, width - left - right,
                           height - top - bottom, 0);
}

int ccImageRectCollide(const std::shared_ptr<platform::Image>& image, const float x, const float y,
                       const int frame, const float rx, const float ry, const float rw, const float rh) {
    // Shapes left in the layers by earlier tests would count as hits, so they are emptied first.
    // The image is then written into layer 1 without being tested, and the rectangle is tested
    // against that layer without being written.
    platform::ResetCollisions(platform::kAllCollisionLayers);
    platform::CollideImage(image, x, y, frame, 0u, kCollisionLayer1);
    return platform::CollideRect(rx, ry, rw, rh, kCollisionLayer1, 0u).empty() ? 0 : 1;
}

int ccScreenShot(const std::string& folder) {
    const platform::Pixmap screen = platform::GrabPixmap(0, 0, ScreenWidth, ScreenHeight);
    TDateTime now;
    now.Set_DateTimeCurrent();
    const std::string name = TDateTime::Get_String(now, "YYYY-MM-DD HHNNSS screenshot.png");
    // A bare name lies in the current folder.
    const std::string path = folder.empty() ? name : folder + name;
    // An empty result means the encoding failed, and no file is then written. The conversion to
    // RGB drops the alpha channel.
    const std::vector<std::uint8_t> png = platform::EncodePng(platform::ConvertToRgb24(screen), 9);
    if (!png.empty()) {
        platform::WriteFileSafely(path, png, vlFileSharingFor(path));
    }
    return 0;
}

int ccSaveImage(const platform::Image* image, const std::string& path) {
    if (!image) {
        return 0;
    }
    // The file is built in memory first, so that WriteFileSafely gets it whole.
    platform::MemoryStream bmp;
    ccWriteBMP(bmp, image->FramePixmap(0));
    platform::WriteFileSafely(path, bmp.Bytes(), vlFileSharingFor(path));
    return 0;
}

int ccWriteBMP(platform::Stream& stream, const platform::Pixmap& pixmap) {
    constexpr int kHeaderSize = 54;
    constexpr int kInfoHeaderSize = 40;
    constexpr int kPixelsPerMetre = 2834; // 72 dots per inch
    // BMP rows are filled up to a multiple of 4 bytes: 5 pixels take 15 bytes and are rounded up
    // to 16, while 4 pixels take 12 and need no filling.
    const int rowSize = (pixmap.Width() * 3 + 3) / 4 * 4;
    const int imageSize = rowSize * pixmap.Height();
    stream.WriteChars("BM");
    // The header fields follow in the fixed BMP order, 14 bytes of file header and 40 of info
    // header, which make the 54 before the first pixel. No line may be moved or left out.
    stream.WriteInt(imageSize + kHeaderSize);
    stream.WriteInt(0);
    stream.WriteInt(kHeaderSize);
    stream.WriteInt(kInfoHeaderSize);
    stream.WriteInt(pixmap.Width());
    // A positive height tells readers that the bottom row comes first, which is why the loop below
    // counts y down.
    stream.WriteInt(pixmap.Height());
    WriteShort(stream, 1);
    WriteShort(stream, 24);
    stream.WriteInt(0);
    stream.WriteInt(imageSize);
    stream.WriteInt(kPixelsPerMetre);
    stream.WriteInt(kPixelsPerMetre);
    stream.WriteInt(0);
    stream.WriteInt(0);
    // Made once and used for every row. The pixel loop never touches the filling bytes at the end,
    // so they stay 0.
    std::vector<std::uint8_t> row(std::size_t(rowSize), 0);
    for (int y = pixmap.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < pixmap.Width(); ++x) {
            const std::uint32_t pixel = pixmap.ReadPixel(x, y);
            // BMP stores blue, green, red; alpha has no place in 24 bits and is lost.
            row[std::size_t(x) * 3] = std::uint8_t(platform::BlueOf(pixel));
            row[std::size_t(x) * 3 + 1] = std::uint8_t(platform::GreenOf(pixel));
            row[std::size_t(x) * 3 + 2] = std::uint8_t(platform::RedOf(pixel));
        }
        stream.WriteBytes(row);
    }
    return 0;
}

int ccConvertJPGToBMP(const std::string& sourcePath, const std::string& targetPath) {
    // Reads the path as given, without the lower-casing the loaders do, so capitals in it are
    // kept.
    const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFileBytes(sourcePath);
    if (bytes) {
        // Bytes that do not decode give null, which ccSaveImage skips. The temporary image lives
        // until the call is over, so the bare pointer stays valid throughout.
        ccSaveImage(vlDecodeBitmap(*bytes, platform::kImageDefaultFlags).get(), targetPath);
    }
    return 0;
}
