#pragma once

#include <string>

// Writes the message as "Glassfall: " + message on standard error and, once the writable folder is chosen,
// in "ErrorLog.txt" as ccErrorLog does: every fatal message, and every problem the player or whoever helps
// them must be able to read after the game has gone, whether or not an alert also shows it.
int ccReportError(const std::string& message);
