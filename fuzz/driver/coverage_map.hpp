#pragma once

#include <cstddef>

namespace fuzz {

// The edges of the reader's code one run took, counted by the compiler's coverage hooks, and every edge and
// count bucket the runs so far have taken, so the fuzzer can tell an input that reached somewhere new.
class CoverageMap {
public:
    // Forgets the last run's counts; called before each run.
    static void Reset();
    // Folds the last run's counts into what was seen; true when the run took an edge, or an edge a number of
    // times, that no run before it did.
    static bool TakeNew();
    // The edges taken by any run so far.
    static std::size_t EdgesSeen();
};

} // namespace fuzz
