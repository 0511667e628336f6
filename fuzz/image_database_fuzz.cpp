// Writes the bytes as the image database and reads it (its pictures are never found, so none is loaded).
#include "fuzz_input.hpp"
#include "resources/imdb.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
    sandbox.Write("data/resources/imdb.ini", data, size);
    fuzz::Refusable([] {
        VLIMDB database;
        database.Init("imdb.ini", "");
    });
    return 0;
}
