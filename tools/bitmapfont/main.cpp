// bitmapfont: renders a TrueType face into one of the game's bitmap fonts, a ".fnt" description and its
// ".bin" page (PNG data).
//
//   bitmapfont --face FILE --size PIXELS --chars RANGES [--look plain|gold] --out STEM
//
// RANGES lists character codes such as "32-126,160-255". The files written are STEM.fnt and STEM.bin.

#include "char_ranges.hpp"
#include "font_sheet.hpp"
#include "glyph_render.hpp"
#include "gold_look.hpp"

#include "platform/files.hpp"
#include "platform/image_file.hpp"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// Used between the pictures and along the page's edges, and also written as the description's
// spacing.
constexpr int kGlyphGap = 2;
constexpr int kPngCompression = 9;
const char* const kUsage =
    "usage: bitmapfont --face FILE --size PIXELS --chars RANGES [--look plain|gold] --out STEM\n";

// ParseRequest fills this by position, so the order of the fields matters.
struct Request {
    std::string face;
    int size = 0;
    std::vector<char32_t> codes;
    bool gold = false;
    std::string out;
};

int ParseSize(const std::string& text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The whole text must be a number: "12px" is refused although it starts with one.
    if (error != std::errc() || end != text.data() + text.size() || size < 4 || size > 200)
        throw std::runtime_error("--size wants a pixel size from 4 to 200");
    return size;
}

Request ParseRequest(int argc, char** argv) {
    std::map<std::string, std::string> options;
    // Arguments are read in pairs of name and value. A name without its value, a repeated name or
    // a word not starting with "--" ends in the usage text.
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || i + 1 >= argc || options.count(name))
            throw std::runtime_error(kUsage);
        options[name] = argv[i + 1];
    }
    for (const char* required : {"--face", "--size", "--chars", "--out"}) {
        if (!options.count(required))
            throw std::runtime_error(kUsage);
    }
    // The count is asked first because operator[] would add a missing "--look" and upset the size
    // test below.
    const std::string look = options.count("--look") ? options["--look"] : "plain";
    // Four options are required and "--look" may make a fifth, so a larger map means an unknown
    // name was given.
    if (options.size() != 4u + options.count("--look") || (look != "plain" && look != "gold"))
        throw std::runtime_error(kUsage);
    const auto codes = bitmapfont::ParseCharRanges(options["--chars"]);
    if (!codes)
        throw std::runtime_error("--chars wants codes or ranges such as 32-126,160-255");
    return {options["--face"], ParseSize(options["--size"]), *codes, look == "gold", options["--out"]};
}

bitmapfont::FontSheet MakeSheet(const Request& request) {
    auto faceBytes = platform::ReadFileBytes(request.face);
    if (!faceBytes)
        throw std::runtime_error("cannot read " + request.face);
    bitmapfont::RenderedFont font =
        bitmapfont::RenderFont(std::move(*faceBytes), request.size, request.codes);
    // The gold look must come before packing, since it enlarges the pictures. The outline grows
    // with the size: 30 / 12 gives 2 pixels, while 10 / 12 gives 0 and is raised to 1.
    if (request.gold)
        bitmapfont::ApplyGoldLook(font, std::max(1, request.size / 12));
    auto sheet = bitmapfont::FontSheet::Pack(std::move(font.glyphs), font.line, kGlyphGap);
    if (!sheet)
        throw std::runtime_error("the characters do not fit one page");
    // Checked before anything is written, so a font the description cannot hold leaves no files
    // behind.
    if (const auto problem = sheet->FieldProblem())
        throw std::runtime_error(*problem);
    // The sheet lies inside the optional, so without the move it would be copied.
    return std::move(*sheet);
}

void WriteFont(const Request& request, const bitmapfont::FontSheet& sheet) {
    // A font made from an OFL font may not bear its Reserved Font Name: it is named after its own file.
    const std::string faceName = std::filesystem::path(request.out).filename().string();
    const std::string pageName = faceName + ".bin";
    // Clear pixels still carry a colour, which filtering mixes in at the glyphs' edges. Plain
    // glyphs are white, so their surroundings are white too.
    const auto clear = request.gold ? bitmapfont::GoldClearColour() : platform::Argb(0, 255, 255, 255);
    const std::vector<std::uint8_t> page = platform::EncodePng(sheet.Page(clear), kPngCompression);
    // An empty page counts as a failed encoding. The page goes first, so a failure here does not
    // leave a new description without its page.
    if (page.empty() || !platform::WriteFileSafely(request.out + ".bin", page))
        throw std::runtime_error("cannot write " + request.out + ".bin");
    if (!platform::WriteFileSafely(request.out + ".fnt", sheet.Description(faceName, request.size, pageName)))
        throw std::runtime_error("cannot write " + request.out + ".fnt");
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Request request = ParseRequest(argc, argv);
        // MakeSheet finishes before WriteFont starts, so an error in reading, rendering or packing
        // leaves existing files untouched.
        WriteFont(request, MakeSheet(request));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bitmapfont: %s\n", error.what());
        return 1;
    }
}
