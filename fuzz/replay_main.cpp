// Runs a fuzz target without a fuzzer, as a quick test: every file of the given folders once, then a fixed
// number of inputs made from them by a seeded generator (bytes flipped, cut, repeated or inserted), so a
// run gives the same inputs every time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kMutations = 400;
// Larger seeds are replayed whole but not mutated, to keep the run short.
constexpr std::size_t kLargestMutated = 64 * 1024;

Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Run(const Bytes& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

Bytes Mutate(Bytes input, std::mt19937& random) {
    const auto pick = [&random](std::size_t limit) {
        return std::uniform_int_distribution<std::size_t>(0, limit)(random);
    };
    for (std::size_t edits = 1 + pick(7); edits > 0; --edits) {
        const std::size_t at = pick(input.size());
        switch (pick(4)) {
        case 0: // a random byte
            if (at < input.size()) {
                input[at] = static_cast<std::uint8_t>(pick(255));
            }
            break;
        case 1: // an interesting byte: line ends, separators, digits, signs, high bytes
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                         static_cast<std::uint8_t>("\n\r=[]-9\0\xff\"0 "[pick(11)]));
            break;
        case 2: // cut the tail
            input.resize(at);
            break;
        case 3: // remove a run
            input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                        input.begin() + static_cast<std::ptrdiff_t>(std::min(input.size(), at + pick(16))));
            break;
        default: // repeat a run
        {
            const std::size_t end = std::min(input.size(), at + pick(64));
            const Bytes run(input.begin() + static_cast<std::ptrdiff_t>(at),
                            input.begin() + static_cast<std::ptrdiff_t>(end));
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        }
        }
    }
    return input;
}

} // namespace

int main(const int argc, char** argv) {
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path folder = argv[i];
        if (!std::filesystem::is_directory(folder)) {
            std::cerr << "not a folder: " << folder << '\n';
            return 1;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                seeds.push_back(ReadAll(entry.path()));
            }
        }
    }
    Run({});
    std::vector<const Bytes*> small;
    for (const Bytes& seed : seeds) {
        Run(seed);
        if (seed.size() <= kLargestMutated) {
            small.push_back(&seed);
        }
    }
    std::mt19937 random(20261215);
    for (int i = 0; i < kMutations && !small.empty(); ++i) {
        Run(Mutate(*small[random() % small.size()], random));
    }
    std::cout << seeds.size() << " seeds and " << (small.empty() ? 0 : kMutations) << " mutations\n";
    return 0;
}
