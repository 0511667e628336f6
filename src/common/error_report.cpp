/*
 * Prints an error first, then logs it if a log folder is set.
 */
#include "common/error_report.hpp"

#include "common/errors.hpp"
#include "platform/system.hpp"

int ccReportError(const std::string& message) {
    platform::PrintError("Glassfall: " + message);
    // With an empty path ccErrorLog prints to standard error itself, so the message would appear
    // twice.
    if (!errorState().ccErrorPath.empty()) {
        ccErrorLog(message);
    }
    return 0;
}
