#include "platform/font.hpp"

#include "platform/text.hpp"

#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

namespace {

// One FreeType library for every font. Each face holds a reference, so the library outlives the last
// face even when fonts are released after this function's static during exit.
std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    static const std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library handle = nullptr;
        if (FT_Init_FreeType(&handle) != 0)
            return std::shared_ptr<FT_LibraryRec_>();
        return std::shared_ptr<FT_LibraryRec_>(handle, FT_Done_FreeType);
    }();
    return library;
}

// Coverage of one row-major FreeType bitmap as white pixels whose alpha is the coverage.
Pixmap CoveragePixmap(const FT_Bitmap& bitmap) {
    Pixmap pixmap(int(bitmap.width), int(bitmap.rows));
    if (pixmap.Empty())
        return pixmap;
    const unsigned char* row = bitmap.buffer;
    if (bitmap.pitch < 0)
        row -= std::ptrdiff_t(bitmap.pitch) * (bitmap.rows - 1);
    const int greys = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 1;
    for (int y = 0; y < pixmap.Height(); ++y, row += bitmap.pitch) {
        for (int x = 0; x < pixmap.Width(); ++x) {
            int alpha = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                alpha = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                alpha = row[x] * 255 / greys;
            pixmap.WritePixel(x, y, Argb(alpha, 255, 255, 255));
        }
    }
    return pixmap;
}

std::unique_ptr<Glyph> RenderGlyph(FT_Face face, char32_t codePoint) {
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
        return nullptr;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return nullptr;
    auto glyph = std::make_unique<Glyph>();
    glyph->pixmap = CoveragePixmap(slot->bitmap);
    glyph->offsetX = slot->bitmap_left;
    glyph->offsetY = slot->bitmap_top;
    glyph->advance = int(slot->advance.x >> 6);
    return glyph;
}

} // namespace

// The open face with the buffer it reads from, its metrics at the accepted size and the glyphs rendered
// so far.
struct TrueTypeFont::Face {
    Face(std::shared_ptr<FT_LibraryRec_> freeType, FontBytes faceBytes)
        : library(std::move(freeType)), bytes(std::move(faceBytes)) {}
    ~Face() {
        if (face)
            FT_Done_Face(face);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool Open() {
        return FT_New_Memory_Face(library.get(), bytes->data(), FT_Long(bytes->size()), 0, &face) == 0;
    }

    // FreeType refuses sizes a bitmap-only face has no strike for; such a face is used at the nearest
    // smaller size it has.
    bool SetLargestPixelSizeUpTo(int requested) {
        for (pixelSize = requested; pixelSize > 0; --pixelSize) {
            if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) == 0)
                return true;
        }
        return false;
    }

    Glyph* GlyphFor(char32_t codePoint) {
        const auto known = glyphs.find(codePoint);
        if (known != glyphs.end())
            return known->second.get();
        return glyphs.emplace(codePoint, RenderGlyph(face, codePoint)).first->second.get();
    }

    int Metric(FT_Pos value) const { return int(value >> 6); }

    const std::shared_ptr<FT_LibraryRec_> library;
    // FreeType reads the face from these bytes for as long as it is open.
    const FontBytes bytes;
    FT_Face face = nullptr;
    int pixelSize = 0;
    // Null entries remember code points the face lacks, so they are looked up once.
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> glyphs;
};

std::shared_ptr<TrueTypeFont> LoadTrueTypeFont(std::vector<std::uint8_t> bytes, int pixelSize, int style) {
    return LoadTrueTypeFont(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), pixelSize,
                            style);
}

std::shared_ptr<TrueTypeFont> LoadTrueTypeFont(FontBytes bytes, int pixelSize, int style) {
    std::shared_ptr<FT_LibraryRec_> library = SharedLibrary();
    if (!library || !bytes || bytes->empty())
        return nullptr;
    auto face = std::make_unique<TrueTypeFont::Face>(std::move(library), std::move(bytes));
    if (!face->Open() || !face->SetLargestPixelSizeUpTo(pixelSize))
        return nullptr;
    return std::shared_ptr<TrueTypeFont>(new TrueTypeFont(std::move(face), style));
}

TrueTypeFont::TrueTypeFont(std::unique_ptr<Face> face, int style) : face_(std::move(face)), style_(style) {}

TrueTypeFont::~TrueTypeFont() = default;

Glyph* TrueTypeFont::GlyphFor(char32_t codePoint) {
    return face_->GlyphFor(codePoint);
}

int TrueTypeFont::Ascender() const {
    return face_->Metric(face_->face->size->metrics.ascender);
}

int TrueTypeFont::Descender() const {
    return face_->Metric(face_->face->size->metrics.descender);
}

int TrueTypeFont::LineHeight() const {
    return face_->Metric(face_->face->size->metrics.height);
}

int TrueTypeFont::Height() const {
    return LineHeight();
}

int TrueTypeFont::PixelSize() const {
    return face_->pixelSize;
}

// Measuring renders and caches the glyphs it meets, which the next draw needs anyway; nothing a caller
// can see changes.
int TrueTypeFont::TextWidth(const std::string& utf8) const {
    int width = 0;
    for (const char32_t codePoint : DecodeUtf8(utf8)) {
        if (const Glyph* glyph = face_->GlyphFor(codePoint))
            width += glyph->advance;
    }
    return width;
}

} // namespace platform
