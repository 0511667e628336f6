// Writes the bytes as a resource ini file with a few registered keys and reads it without saving.
#include "fuzz_input.hpp"
#include "unused/resources/vl_ini_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
    sandbox.Write("data/resources/options.ini", data, size);
    fuzz::Refusable([&] {
        VLIniFile options;
        options.FileName = ResourcesPath() + "options";
        for (const char* key : {"WIDTH", "HEIGHT", "NAME"}) {
            options.Add(key, "0");
        }
        options.Load(0, 0);
    });
    return 0;
}
