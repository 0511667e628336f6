#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Stream;
}

// Ini lines ("KEY=value") and bracketed sections ("[NAME]" and the lines under it).
//
// An ini line's key is the text before its first "=", its value everything after it; a line without "=" is
// all key. Nothing is trimmed. Keys compare after ASCII upper-casing and are written upper-cased.

// Ini files are read and written as UTF-8 text ("utf8::" streams), so every byte of a value passes through
// a read and a write unchanged.

// Every line of an ini file, read as UTF-8 text; nothing when it cannot be opened. A line ends at LF, its
// CRs dropped; a line holding a zero byte is damaged and passed over whole, so that the rest of it never
// stands as a line of its own.
std::optional<std::vector<std::string>> vlReadIniFileLines(const std::string& path);
// Writes the lines as an ini file, whole or not at all with the sharing of its folder; false when it
// cannot be written (the old file stays as it was).
bool vlWriteIniFileLines(const std::string& path, const std::vector<std::string>& lines);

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
std::string ccReadIniLine(const std::string& path, const std::string& key);
// Copies the source to the destination with the key's lines replaced, written whole or not at all with
// the sharing of its folder. 1 when done; 0 when the source cannot be read (nothing is created) or the
// destination cannot be written (the old one stays as it was).
int ccWriteIniLine(const std::string& source, const std::string& destination, const std::string& key,
                   const std::string& value);

int ccWriteIniNumber(platform::Stream& stream, const std::string& key, int number);
int ccWriteIniString(platform::Stream& stream, const std::string& key, const std::string& value);

// Whether the line, upper-cased, is exactly "[" + name + "]"; the name is given in upper case.
bool ccIsSectionHeader(const std::string& name, const std::string& line);
// A line that is not the header is fatal through ccRunTimeError: "[" + name + "] header hot found".
int ccTestSectionHeader(const std::string& name, const std::string& line);

// The lines from `index` up to the next "[" line or the end; `index` is left on that line.
std::vector<std::string> ccLoadSectionArrayFromArray(const std::vector<std::string>& lines, int& index);
// Reads up to the next "[" line or the end of the stream and leaves that last line in `header`.
std::vector<std::string> ccLoadSectionArrayFromFile(platform::Stream& stream, std::string& header);
// The line at `index` ("" past the end); `index` moves on by one either way.
std::string ccLoadSectionStringFromArray(const std::vector<std::string>& lines, int& index);
// Reads two lines: gives the first and leaves the second in `nextLine`.
std::string ccLoadSectionStringFromFile(platform::Stream& stream, std::string& nextLine);
