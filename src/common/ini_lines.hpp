#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Ini lines ("KEY=value") and bracketed sections ("[NAME]" and the lines under it).
//
// An ini line's key is the text before its first "=", its value everything after it; a line without "=" is
// all key. Nothing is trimmed. Keys compare after ASCII upper-casing and are written upper-cased.

// How the ini helpers reach files: whole files as lines. `readLines` gives nothing when the file cannot be
// read; `writeLines` creates or replaces the file and says whether it succeeded. Values pass through a read
// and a write byte for byte, so both ends must use the same encoding.
struct IniFileAccess {
    std::function<std::optional<std::vector<std::string>>(const std::string& path)> readLines;
    std::function<bool(const std::string& path, const std::vector<std::string>& lines)> writeLines;
};

// An open text stream as the section readers and line writers see it.
struct IniStream {
    std::function<std::string()> readLine;
    std::function<bool()> eof;
    std::function<void(const std::string& line)> writeLine;
};

// Reports a fatal fault in a data file (the game passes its run-time error path). Without one the fault is
// thrown as std::runtime_error.
using IniFault = std::function<void(const std::string& message, int endFlag)>;

std::string ccIniFirstString(const std::string& line);
std::string ccIniLastString(const std::string& line);
// The line as a writer puts it: the upper-cased key, "=" and the value.
std::string ccIniLine(const std::string& key, const std::string& value);

// The value of the first line whose key matches; "" when none does.
std::string ccReadIniLineFromArray(const std::vector<std::string>& lines, const std::string& key);
// The lines with every line of a matching key replaced by ccIniLine(key, value).
std::vector<std::string> ccWriteIniLineInArray(const std::vector<std::string>& lines, const std::string& key,
                                               const std::string& value);

// "" when the file cannot be read or no line matches.
std::string ccReadIniLine(const std::string& path, const std::string& key, const IniFileAccess& files);
// Copies the source to the destination with the key's lines replaced. 1 when done; 0 when the source
// cannot be read (nothing is created) or the destination cannot be written.
int ccWriteIniLine(const std::string& source, const std::string& destination, const std::string& key,
                   const std::string& value, const IniFileAccess& files);

int ccWriteIniNumber(const IniStream& stream, const std::string& key, int number);
int ccWriteIniString(const IniStream& stream, const std::string& key, const std::string& value);

// Whether the line, upper-cased, is exactly "[" + name + "]"; the name is given in upper case.
bool ccIsSectionHeader(const std::string& name, const std::string& line);
// A line that is not the header is fatal: "[" + name + "] header hot found".
int ccTestSectionHeader(const std::string& name, const std::string& line, const IniFault& fault = {});

// The lines from `index` up to the next "[" line or the end; `index` is left on that line.
std::vector<std::string> ccLoadSectionArrayFromArray(const std::vector<std::string>& lines, int& index);
// Reads up to the next "[" line or the end of the stream and leaves that last line in `header`.
std::vector<std::string> ccLoadSectionArrayFromFile(const IniStream& stream, std::string& header);
// The line at `index` ("" past the end); `index` moves on by one either way.
std::string ccLoadSectionStringFromArray(const std::vector<std::string>& lines, int& index);
// Reads two lines: gives the first and leaves the second in `nextLine`.
std::string ccLoadSectionStringFromFile(const IniStream& stream, std::string& nextLine);
