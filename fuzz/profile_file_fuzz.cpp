// Feeds the bytes to the profile-file reader.
#include "fuzz_input.hpp"
#include "profiles/profile_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox::Get();
    fuzz::Refusable([&] { vlReadProfileFileBytes({data, size}); });
    return 0;
}
