// Runs a fuzz target once on each input it is given, where libFuzzer is not built in (the unit tests, the
// sanitizer build): every seed must be read without a fault.
// usage: TARGET INPUT...   (INPUT: a file, or a folder whose files are inputs)
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// One run, on a copy of exactly the input's size, so that the sanitizers see any read past its end.
void RunFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto copy = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.get());
    LLVMFuzzerTestOneInput(copy.get(), bytes.size());
}

} // namespace

int main(const int argc, char** const argv) {
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    std::size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path place = argv[i];
        if (!std::filesystem::exists(place)) {
            std::cerr << name << ": no input " << place << '\n';
            return 2;
        }
        if (!std::filesystem::is_directory(place)) {
            RunFile(place);
            ++runs;
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(place)) {
            if (entry.is_regular_file()) {
                RunFile(entry.path());
                ++runs;
            }
        }
    }
    std::cout << name << ": " << runs << " inputs read, no finding\n";
    return 0;
}
