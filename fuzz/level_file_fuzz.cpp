// Feeds the bytes to the level-file reader for the game's board of 23 x 17 tiles.
#include "fuzz_input.hpp"
#include "play/level_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox::Get();
    fuzz::Refusable([&] { ReadLevelFile("levels/001.ini", fuzz::Text(data, size), 23, 17); });
    return 0;
}
