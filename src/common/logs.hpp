#pragma once

#include <exception>
#include <string>

// Traces and logs for the developer; the player never sees them.

// Writes the text as one line to standard output.
int vPrint(const std::string& text);

// Appends "[date time] " + the text to "log.txt" in the writable folder (in ccErrorPath while there is no
// game object). A run-time error is logged as "Exception Caught: " + its reported text. Returns 1.
int vlLogToFile(const std::string& text);
int vlLogToFile(const std::exception& error);

// Appends the line (with CR LF) to the file, creating the file when nothing is there; a file that can
// neither be created nor opened is skipped. Returns "".
std::string vlAppendTextToFile(const std::string& path, const std::string& line);
