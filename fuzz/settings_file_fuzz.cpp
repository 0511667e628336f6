// Writes the bytes as a settings file with a few registered keys and reads it as the game does at start.
#include "fuzz_input.hpp"
#include "shell/ini_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
    sandbox.Write("settings.ini", data, size);
    fuzz::Refusable([&] {
        TIniFile settings;
        settings.FileName = sandbox.Root() + "settings";
        for (const char* key : {"SOUNDVOLUME", "MUSICVOLUME", "FULLSCREEN", "PLAYER"}) {
            settings.Add(key, "1");
        }
        settings.Load();
    });
    return 0;
}
