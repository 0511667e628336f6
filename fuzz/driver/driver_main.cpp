// Fuzzes a target in process: runs its seeds, then inputs made from the inputs kept so far, and keeps every
// input that takes the reader's code somewhere no input took it before. Built with the compiler's coverage
// hooks (`make fuzz`) it is guided by them; built without, it keeps only the seeds and mutates them blind, as
// the unit tests and the sanitizer build do, where the fixed seed makes every run the same. A fault ends the
// process with the sanitizer's report, and the input that caused it is left in the input record.
//
// usage: TARGET [-runs=N] [-seconds=S] [-timeout=S] [-max_len=BYTES] [-seed=N] [-record=FILE] SEEDS...
// (SEEDS: files, or folders whose files are seeds; N counts every input run, the seeds too; 0: no limit)
#include "coverage_map.hpp"
#include "input_record.hpp"
#include "mutator.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using fuzz::Bytes;
using Clock = std::chrono::steady_clock;

struct Options {
    std::uint64_t runs = 1000000; // 0: no limit
    double seconds = 0;           // no limit
    int timeout = 10;
    // Inputs made by the fuzzer stay this small: the readers' cost grows with the input, and every fault
    // a long file shows, a short one shows too. Larger seeds are run once, whole.
    std::size_t largest = 4096;
    std::uint64_t seed = 1;
    std::string record;
    std::vector<std::string> seeds;
};

std::optional<std::string> Value(const std::string_view argument, const std::string_view name) {
    if (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
        argument[name.size()] == '=') {
        return std::string(argument.substr(name.size() + 1));
    }
    return std::nullopt;
}

Options ReadOptions(const int argc, char** const argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (const auto runs = Value(argument, "-runs")) {
            options.runs = std::stoull(*runs);
        } else if (const auto seconds = Value(argument, "-seconds")) {
            options.seconds = std::stod(*seconds);
        } else if (const auto timeout = Value(argument, "-timeout")) {
            options.timeout = std::stoi(*timeout);
        } else if (const auto largest = Value(argument, "-max_len")) {
            options.largest = std::stoull(*largest);
        } else if (const auto seed = Value(argument, "-seed")) {
            options.seed = std::stoull(*seed);
        } else if (const auto record = Value(argument, "-record")) {
            options.record = *record;
        } else if (argument.starts_with('-')) {
            throw std::invalid_argument("unknown option " + std::string(argument));
        } else {
            options.seeds.emplace_back(argument);
        }
    }
    return options;
}

Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Bytes> ReadSeeds(const std::vector<std::string>& places) {
    std::vector<Bytes> seeds;
    const auto add = [&seeds](const std::filesystem::path& file) { seeds.push_back(ReadAll(file)); };
    for (const std::string& place : places) {
        if (!std::filesystem::is_directory(place)) {
            add(place);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(place)) {
            if (entry.is_regular_file()) {
                add(entry.path());
            }
        }
    }
    return seeds;
}

// Ends the process when one input runs longer than the timeout: a reader that never finishes is a fault.
void WatchForHangs(const std::atomic<std::uint64_t>& runs, const int timeout) {
    std::thread([&runs, timeout] {
        std::uint64_t last = runs.load();
        int still = 0;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::uint64_t now = runs.load();
            still = now == last ? still + 1 : 0;
            last = now;
            if (still >= timeout) {
                std::fprintf(stderr, "fuzz: an input ran for over %d s\n", timeout);
                std::_Exit(70);
            }
        }
    }).detach();
}

// One run, on a copy of exactly the input's size so that the sanitizer sees any read past its end.
bool Run(const Bytes& input, fuzz::InputRecord* const record, std::atomic<std::uint64_t>& runs) {
    if (record) {
        record->Hold(input.data(), input.size());
    }
    const auto copy = std::make_unique<std::uint8_t[]>(input.size());
    std::copy(input.begin(), input.end(), copy.get());
    fuzz::CoverageMap::Reset();
    LLVMFuzzerTestOneInput(copy.get(), input.size());
    runs.fetch_add(1, std::memory_order_relaxed);
    return fuzz::CoverageMap::TakeNew();
}

} // namespace

int main(const int argc, char** const argv) {
    Options options;
    try {
        options = ReadOptions(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "fuzz: " << error.what() << '\n';
        return 2;
    }
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    std::unique_ptr<fuzz::InputRecord> record;
    if (!options.record.empty()) {
        record = std::make_unique<fuzz::InputRecord>(options.record);
    }
    std::atomic<std::uint64_t> runs{0};
    WatchForHangs(runs, options.timeout);
    const Clock::time_point start = Clock::now();

    std::vector<Bytes> kept;
    for (const Bytes& seed : ReadSeeds(options.seeds)) {
        // Every seed is kept when nothing measures coverage; larger ones are run whole but not mutated.
        const bool found = Run(seed, record.get(), runs);
        if ((found || fuzz::CoverageMap::EdgesSeen() == 0) && seed.size() <= options.largest) {
            kept.push_back(seed);
        }
    }
    if (kept.empty()) {
        kept.emplace_back();
    }
    const std::size_t seeds_kept = kept.size();

    fuzz::Mutator mutator(options.seed);
    const auto elapsed = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const auto out_of_time = [&] { return options.seconds > 0 && elapsed() >= options.seconds; };
    while (options.runs == 0 || runs.load(std::memory_order_relaxed) < options.runs) {
        const std::uint64_t done = runs.load(std::memory_order_relaxed);
        if (done % 256 == 0 && out_of_time()) {
            break;
        }
        // A line at every power of two from 65536 on shows a long run's progress.
        if (done >= 65536 && (done & (done - 1)) == 0) {
            std::cerr << name << ": " << done << " inputs in " << static_cast<int>(elapsed()) << " s, "
                      << kept.size() << " kept, " << fuzz::CoverageMap::EdgesSeen() << " edges\n";
        }
        const Bytes& base = kept[mutator.Below(kept.size())];
        const Bytes& other = kept[mutator.Below(kept.size())];
        Bytes input = mutator.Mutate(base, other, options.largest);
        if (Run(input, record.get(), runs)) {
            kept.push_back(std::move(input));
        }
    }
    if (record) {
        record->Clear();
    }
    const std::size_t edges = fuzz::CoverageMap::EdgesSeen();
    std::cout << name << ": " << runs.load() << " inputs in " << static_cast<int>(elapsed() + 0.5) << " s, "
              << seeds_kept << " seeds and " << kept.size() - seeds_kept << " found inputs kept, "
              << (edges > 0 ? std::to_string(edges) + " edges" : std::string("blind (no coverage hooks)"))
              << ", no finding" << std::endl;
    return 0;
}
