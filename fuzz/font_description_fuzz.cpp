// Feeds the bytes to the bitmap font's ".fnt" description reader.
#include "fuzz_input.hpp"
#include "platform/memory_stream.hpp"
#include "ui/bitmap_font.hpp"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox::Get();
    fuzz::Refusable([&] {
        platform::MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
        TBitmapFont font;
        font.ReadDescription(stream, 0);
    });
    return 0;
}
