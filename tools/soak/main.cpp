#include "soak/soak_run.hpp"

#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <iostream>
#include <ostream>
#include <unistd.h>

// The game prints its own diagnostics on standard output; the soak's report stands there alone, and the
// game's lines go nowhere.
int main(int argc, char** argv) {
    const int reportFd = ::dup(STDOUT_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (reportFd < 0 || nowhere < 0 || ::dup2(nowhere, STDOUT_FILENO) < 0) {
        std::cerr << "glassfall_soak: standard output cannot be set up\n";
        return soak::kFailed;
    }
    ::close(nowhere);
    __gnu_cxx::stdio_filebuf<char> reportBuffer(reportFd, std::ios::out);
    std::ostream report(&reportBuffer);
    return soak::RunSoak(std::vector<std::string>(argv + 1, argv + argc), ".", report, std::cerr);
}
