// Writes the bytes as the tuning-values file and reads it, then checks it as start-up does.
#include "fuzz_input.hpp"
#include "resources/globals.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
    sandbox.Write("data/resources/globals.ini", data, size);
    fuzz::Refusable([] {
        VLGlobals values;
        values.Load("globals.ini");
        values.RequireComplete();
    });
    return 0;
}
