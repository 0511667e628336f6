// Writes the bytes as the game-text file and reads it as a loose file.
#include "fuzz_input.hpp"
#include "resources/game_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
    sandbox.Write("data/text/gametext.txt", data, size);
    fuzz::Refusable([] { VLGameText::Create("gametext.txt", 0); });
    return 0;
}
