// Keeps the libraries of the sanitizer build's GLASSFALL_PINNED_LIBRARIES loaded until the program ends.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Loads each library of the colon-separated list at start-up, never to be unloaded; the program cannot run
// its leak check without them, so one that does not load ends it at once.
struct PinnedLibraries {
    PinnedLibraries() {
        for (std::string_view list = GLASSFALL_PINNED_LIBRARIES; !list.empty();) {
            const std::size_t end = list.find(':');
            const std::string path(list.substr(0, end));
            if (!dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE)) {
                std::fprintf(stderr, "cannot keep %s loaded: %s\n", path.c_str(), dlerror());
                std::abort();
            }
            list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        }
    }
};

const PinnedLibraries pinned;

} // namespace
