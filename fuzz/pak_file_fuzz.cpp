// Feeds the bytes to the resource-pack reader as a whole pack.
#include "fuzz_input.hpp"
#include "pakfile/pakfile.hpp"
#include "platform/memory_stream.hpp"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox::Get();
    fuzz::Refusable([&] {
        platform::MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
        TPakFile pak;
        pak.ReadFromStream(stream, "fuzz.pak");
    });
    return 0;
}
