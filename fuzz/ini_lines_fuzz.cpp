// Writes the bytes as an ini file, reads its lines and walks its sections and keys as the readers do.
#include "common/ini_lines.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
    sandbox.Write("lines.ini", data, size);
    fuzz::Refusable([&] {
        const auto lines = vlReadIniFileLines(sandbox.Root() + "lines.ini");
        if (!lines) {
            return;
        }
        ccReadIniLineFromArray(*lines, "KEY");
        for (const std::string& line : *lines) {
            ccIniFirstString(line);
            ccIniLastString(line);
            ccIsSectionHeader("SECTION", line);
        }
        for (int index = 0; index < static_cast<int>(lines->size());) {
            const int before = index;
            ccLoadSectionArrayFromArray(*lines, index);
            if (index <= before) {
                ++index;
            }
        }
    });
    return 0;
}
