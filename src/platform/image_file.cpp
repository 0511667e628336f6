/*
 * Decodes PNG and JPEG bytes into pixmaps and encodes pixmaps as PNG. DecodePixmap chooses the
 * decoder by the leading bytes, not by a file name, and both decoders check the size in the header
 * before they allocate pixels. Failures come back as an empty optional, an empty vector or false.
 * LoadPixmapFile and SavePixmapPng put file access around the same decoding and encoding.
 */
#include "platform/image_file.hpp"

#include "platform/files.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <new>

#include <jpeglib.h>
#include <png.h>

namespace platform {

namespace {

// Far beyond any picture of the game; a header that claims more is damaged or hostile, and would
// otherwise ask for gigabytes. A long strip of frames may be wide, but no picture need be large both
// ways: the pixel count has its own cap, 64 MB of pixels.
constexpr std::uint32_t kMaxSide = 16384;
// Comes to 16,777,216 pixels: 16384 x 1024 just fits, 16384 x 1025 does not.
constexpr std::uint64_t kMaxPixels = 4096 * 4096;

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    // The length is tested first because std::equal reads as many bytes as the prefix has.
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

} // namespace

// Both limits apply: 20000 x 100 is refused for its width although it has only 2 million pixels,
// and 5000 x 5000 for its 25 million pixels. A zero side is refused too.
bool PictureSizeAllowed(const std::uint32_t width, const std::uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           std::uint64_t(width) * height <= kMaxPixels;
}

namespace {

// ---- PNG decoding: libpng's simplified reader keeps its error jumps to itself.

class PngImageGuard {
public:
    explicit PngImageGuard(png_image& image) : image_(image) {}
    ~PngImageGuard() { png_image_free(&image_); }
    PngImageGuard(const PngImageGuard&) = delete;
    PngImageGuard& operator=(const PngImageGuard&) = delete;

private:
    png_image& image_;
};

std::optional<Pixmap> DecodePng(std::span<const std::uint8_t> bytes) {
    png_image image{};
    // libpng's simplified reader rejects an image whose version is not set, and it expects the
    // other fields to start at zero.
    image.version = PNG_IMAGE_VERSION;
    // Frees the reader's state on every return below, such as the one for a refused size, where
    // reading has begun but is never finished.
    const PngImageGuard guard(image);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    if (!PictureSizeAllowed(image.width, image.height))
        return std::nullopt;
    // Read before the next line overwrites the format: from there on it describes the wanted
    // output, which has an alpha byte whether or not the file had one.
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint8_t> bgra(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for rows packed without padding, which lets the loop below run over
    // the whole buffer in steps of 4.
    if (!png_image_finish_read(&image, nullptr, bgra.data(), 0, nullptr))
        return std::nullopt;

    Pixmap pixmap(int(image.width), int(image.height));
    std::uint32_t* out = pixmap.Data();
    for (std::size_t i = 0; i < bgra.size(); i += 4)
        *out++ = Argb(bgra[i + 3], bgra[i + 2], bgra[i + 1], bgra[i]);
    pixmap.SetHasAlpha(hasAlpha);
    return pixmap;
}

// ---- JPEG decoding: libjpeg reports errors through a callback that must not return, so it jumps back
// to the reading step that was running. The steps that set the jump hold nothing with a destructor.

struct JpegErrorManager {
    // Has to stay the first member: JpegFail receives only a pointer to this part and casts it to
    // the whole struct to reach the jump.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// libjpeg papers over damaged or missing data with grey and carries on; the game would rather report a
// broken file than show a half-grey background.
void JpegMessage(j_common_ptr info, int level) {
    // libjpeg passes -1 for a warning about damaged data and 0 or more for trace messages, which
    // are dropped here.
    if (level < 0)
        JpegFail(info);
}

class JpegDecoder {
public:
    explicit JpegDecoder(std::span<const std::uint8_t> bytes) {
        // jpeg_std_error fills in every handler, so the two replacements have to come after it.
        info_.err = jpeg_std_error(&errors_.base);
        errors_.base.error_exit = JpegFail;
        errors_.base.emit_message = JpegMessage;
        jpeg_create_decompress(&info_);
        // The bytes are read in place, not copied, so they have to outlive the decoder.
        jpeg_mem_src(&info_, bytes.data(), static_cast<unsigned long>(bytes.size()));
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&info_); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    std::optional<Pixmap> Decode() {
        if (!Start())
            return std::nullopt;
        // The pixmap and the row buffer belong to this function, so when ReadRows fails by a jump
        // it returns false here and both are freed in the normal way.
        Pixmap pixmap(int(info_.output_width), int(info_.output_height));
        std::vector<JSAMPLE> row(std::size_t(info_.output_width) * 3);
        if (!ReadRows(row.data(), pixmap.Data()))
            return std::nullopt;
        pixmap.SetHasAlpha(false);
        return pixmap;
    }

private:
    bool Start() {
        // setjmp gives 0 when it sets the jump and 1 when JpegFail comes back to it. Each step
        // sets its own, because jumping into a function that has already returned is undefined.
        if (setjmp(errors_.jump))
            return false;
        jpeg_read_header(&info_, TRUE);
        if (!PictureSizeAllowed(info_.image_width, info_.image_height))
            return false;
        // Belongs between the two calls: reading the header chooses a default colour space, and
        // starting the decompression fixes the output format.
        info_.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info_);
        // The row buffer holds 3 bytes a pixel, so any other count would not fit it or StoreRow.
        return info_.output_components == 3;
    }

    bool ReadRows(JSAMPLE* row, std::uint32_t* pixels) {
        if (setjmp(errors_.jump))
            return false;
        while (info_.output_scanline < info_.output_height) {
            // Worked out before the read, because jpeg_read_scanlines moves output_scanline on to
            // the next row.
            std::uint32_t* const out = pixels + std::size_t(info_.output_scanline) * info_.output_width;
            JSAMPROW rows[] = {row};
            jpeg_read_scanlines(&info_, rows, 1);
            StoreRow(row, out, info_.output_width);
        }
        // Reads on to the end of the image, so damage after the last row can still fail the
        // picture.
        jpeg_finish_decompress(&info_);
        return true;
    }

    static void StoreRow(const JSAMPLE* row, std::uint32_t* out, JDIMENSION width) {
        for (JDIMENSION x = 0; x < width; ++x)
            out[x] = Argb(255, row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }

    jpeg_decompress_struct info_{};
    JpegErrorManager errors_{};
};

// ---- PNG encoding: the classic writer, for its compression level. Errors jump back to WritePng.

[[noreturn]] void PngFail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void PngIgnoreWarning(png_structp, png_const_charp) {}

void PngAppend(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    // A C++ exception must not pass through libpng's C code, so it is turned into a flag.
    // png_error jumps away, and is called only after the handler has ended so that the exception
    // is properly destroyed.
    bool stored = true;
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    if (!stored)
        png_error(png, "out of memory");
}

// The vector needs no flushing, but given a null function libpng would use its default, which
// treats the output pointer as a FILE.
void PngFlush(png_structp) {}

class PngWriter {
public:
    // The second initializer reads png_, so png_ has to stay declared before info_. If either
    // creation fails, Write returns false.
    PngWriter()
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngIgnoreWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    bool Write(const Pixmap& pixmap, int level, std::vector<std::uint8_t>& out) {
        if (!png_ || !info_)
            return false;
        const bool alpha = pixmap.HasAlpha();
        // The packed bytes and row pointers are built here, outside WritePng, so that a jump back
        // skips no destructor. The pointers lead into bytes, which must not grow or go until the
        // writing is done.
        std::vector<std::uint8_t> bytes = PackRows(pixmap, alpha);
        std::vector<png_bytep> rows(std::size_t(pixmap.Height()));
        // A row of 10 pixels takes 40 bytes with alpha and 30 without.
        const std::size_t stride = std::size_t(pixmap.Width()) * (alpha ? 4 : 3);
        for (std::size_t y = 0; y < rows.size(); ++y)
            rows[y] = bytes.data() + y * stride;
        png_set_write_fn(png_, &out, PngAppend, PngFlush);
        return WritePng(pixmap.Width(), pixmap.Height(), alpha, level, rows.data());
    }

private:
    static std::vector<std::uint8_t> PackRows(const Pixmap& pixmap, bool alpha) {
        const std::size_t count = std::size_t(pixmap.Width()) * std::size_t(pixmap.Height());
        std::vector<std::uint8_t> bytes;
        bytes.reserve(count * (alpha ? 4 : 3));
        // Bytes are laid down in PNG's own order of red, green, blue and alpha, so png_write_png
        // needs no transform. Alpha is dropped when the pixmap is marked as having none.
        for (const std::uint32_t argb : std::span(pixmap.Data(), count)) {
            bytes.push_back(std::uint8_t(RedOf(argb)));
            bytes.push_back(std::uint8_t(GreenOf(argb)));
            bytes.push_back(std::uint8_t(BlueOf(argb)));
            if (alpha)
                bytes.push_back(std::uint8_t(AlphaOf(argb)));
        }
        return bytes;
    }

    bool WritePng(int width, int height, bool alpha, int level, png_bytepp rows) {
        // Comes before the first libpng call that can fail, since PngFail jumps back to this point
        // and the write then reports false.
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_set_IHDR(png_, info_, png_uint_32(width), png_uint_32(height), 8,
                     alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png_, level);
        png_set_rows(png_, info_, rows);
        png_write_png(png_, info_, PNG_TRANSFORM_IDENTITY, nullptr);
        return true;
    }

    png_structp png_;
    png_infop info_;
};

} // namespace

ImageFormat SniffImageFormat(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature))
        return ImageFormat::Png;
    if (StartsWith(bytes, kJpegSignature))
        return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

std::optional<Pixmap> DecodePixmap(std::span<const std::uint8_t> bytes) {
    switch (SniffImageFormat(bytes)) {
    case ImageFormat::Png:
        return DecodePng(bytes);
    case ImageFormat::Jpeg:
        return JpegDecoder(bytes).Decode();
    case ImageFormat::Unknown:
        break;
    }
    return std::nullopt;
}

std::optional<Pixmap> LoadPixmapFile(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path);
    return bytes ? DecodePixmap(*bytes) : std::nullopt;
}

// The level is held to zlib's range: 12 becomes 9, and -1 becomes 0, which stores without
// compression.
std::vector<std::uint8_t> EncodePng(const Pixmap& pixmap, int compressionLevel) {
    if (pixmap.Empty())
        return {};
    std::vector<std::uint8_t> out;
    // After a failure out may already hold the beginning of a file, so an empty vector is returned
    // in its place.
    if (!PngWriter().Write(pixmap, std::clamp(compressionLevel, 0, 9), out))
        return {};
    return out;
}

bool SavePixmapPng(const Pixmap& pixmap, const std::string& path, int compressionLevel) {
    // Encoding finishes before the file is opened, so a pixmap that cannot be encoded leaves an
    // existing file as it was.
    const std::vector<std::uint8_t> bytes = EncodePng(pixmap, compressionLevel);
    if (bytes.empty())
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing writes what is still buffered, so the test has to follow it to notice a full disk. A
    // file that could not be opened fails the same test.
    out.close();
    return !out.fail();
}

} // namespace platform
