#pragma once

namespace soak {

// The resident memory of this process now, in megabytes, as the system counts it; none (a negative
// value) where the system does not tell.
double ResidentMegabytes();

} // namespace soak
