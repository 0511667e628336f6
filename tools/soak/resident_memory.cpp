/*
 * Looks at the first word of each line of /proc/self/status for the resident size, divides its
 * kilobytes by 1024, else gives -1.0.
 */
#include "soak/resident_memory.hpp"

#include <fstream>
#include <string>

namespace soak {

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = -1.0;
            status >> kilobytes;
            return kilobytes < 0.0 ? -1.0 : kilobytes / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1.0;
}

} // namespace soak
