/*
 * Reads and writes ini text at three levels: single lines split at "=", arrays of lines, and whole
 * files or streams. The file functions load the lines into an array, let the array functions do
 * the searching or replacing, and write the result back in one go. Sections are read by walking
 * forward: array readers share a caller-owned index, while stream readers hand back the line they
 * had to read too far.
 */
#include "common/ini_lines.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "platform/file_stream.hpp"
#include "platform/files.hpp"
#include "platform/memory_stream.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

using platform::AsciiUpper;

bool KeyMatches(const std::string& line, const std::string& upperKey) {
    return AsciiUpper(ccIniFirstString(line)) == upperKey;
}

bool StartsSection(const std::string& line) {
    return !line.empty() && line.front() == '[';
}

bool InRange(const std::vector<std::string>& lines, const int index) {
    return index >= 0 && std::size_t(index) < lines.size();
}

} // namespace

std::optional<std::vector<std::string>> vlReadIniFileLines(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (auto at = bytes->begin(); at != bytes->end();) {
        const auto end = std::find(at, bytes->end(), std::uint8_t('\n'));
        std::string line(at, end);
        std::erase(line, '\r');
        if (line.find('\0') == std::string::npos) {
            lines.push_back(std::move(line));
        }
        // The last line may end without an LF; then `end` is already the end of the bytes and
        // stepping past it would leave the buffer. An LF that closes the file adds no empty line
        // after it.
        at = end == bytes->end() ? end : end + 1;
    }
    return lines;
}

bool vlWriteIniFileLines(const std::string& path, const std::vector<std::string>& lines) {
    platform::MemoryStream content(platform::TextEncoding::Utf8);
    for (const std::string& line : lines) {
        content.WriteLine(line);
    }
    return platform::WriteFileSafely(path, content.Bytes(), vlFileSharingFor(path));
}

std::string ccIniFirstString(const std::string& line) {
    return line.substr(0, line.find('='));
}

std::string ccIniLastString(const std::string& line) {
    const std::size_t equals = line.find('=');
    // The split is at the first "=", so "PATH=a=b" gives "a=b", and a line without "=" gives an
    // empty value instead of repeating the key.
    return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

std::string ccIniLine(const std::string& key, const std::string& value) {
    return AsciiUpper(key) + "=" + value;
}

std::string ccReadIniLineFromArray(const std::vector<std::string>& lines, const std::string& key) {
    const std::string upperKey = AsciiUpper(key);
    for (const std::string& line : lines) {
        if (KeyMatches(line, upperKey)) {
            return ccIniLastString(line);
        }
    }
    return {};
}

std::vector<std::string> ccWriteIniLineInArray(const std::vector<std::string>& lines, const std::string& key,
                                               const std::string& value) {
    const std::string upperKey = AsciiUpper(key);
    std::vector<std::string> written;
    written.reserve(lines.size());
    for (const std::string& line : lines) {
        // Lines are replaced in place and none is added: a key that no line has leaves the array
        // as it was. The template must therefore already hold the key for a value to be stored.
        written.push_back(KeyMatches(line, upperKey) ? ccIniLine(upperKey, value) : line);
    }
    return written;
}

// The file is only read, so a read-only settings file or an installed template still serves.
std::string ccReadIniLine(const std::string& path, const std::string& key) {
    const std::optional<std::vector<std::string>> lines = vlReadIniFileLines(path);
    return lines ? ccReadIniLineFromArray(*lines, key) : std::string();
}

int ccWriteIniLine(const std::string& source, const std::string& destination, const std::string& key,
                   const std::string& value) {
    const std::optional<std::vector<std::string>> lines = vlReadIniFileLines(source);
    if (!lines) {
        return 0;
    }
    // The source is completely in memory before the destination is written, so both may be the
    // same path.
    return vlWriteIniFileLines(destination, ccWriteIniLineInArray(*lines, key, value)) ? 1 : 0;
}

int ccWriteIniNumber(platform::Stream& stream, const std::string& key, const int number) {
    return ccWriteIniString(stream, key, std::to_string(number));
}

int ccWriteIniString(platform::Stream& stream, const std::string& key, const std::string& value) {
    stream.WriteLine(ccIniLine(key, value));
    return 0;
}

bool ccIsSectionHeader(const std::string& name, const std::string& line) {
    // The line alone is upper-cased, so "[Level]" matches the name "LEVEL", while a name passed
    // with lower-case letters matches no line.
    return AsciiUpper(line) == "[" + name + "]";
}

int ccTestSectionHeader(const std::string& name, const std::string& line) {
    if (!ccIsSectionHeader(name, line)) {
        ccRunTimeError("[" + name + "] header hot found", 1);
    }
    return 0;
}

std::vector<std::string> ccLoadSectionArrayFromArray(const std::vector<std::string>& lines, int& index) {
    std::vector<std::string> section;
    // An index already on a "[" line gives an empty section and does not move. The caller has to
    // step over the header first, for instance with ccLoadSectionStringFromArray, or a loop over
    // sections would stand still.
    while (InRange(lines, index) && !StartsSection(lines[std::size_t(index)])) {
        section.push_back(lines[std::size_t(index)]);
        ++index;
    }
    return section;
}

std::vector<std::string> ccLoadSectionArrayFromFile(platform::Stream& stream, std::string& header) {
    std::vector<std::string> section;
    std::string line = stream.ReadLine();
    while (!StartsSection(line) && !stream.Eof()) {
        section.push_back(line);
        line = stream.ReadLine();
    }
    // The loop ends before storing the line it read last. At the end of the stream that line may
    // still belong to the section, so it is added here unless it is empty or a header.
    if (!line.empty() && !StartsSection(line)) {
        section.push_back(line);
    }
    // At the end of the stream this can be an ordinary line or an empty one, so callers must test
    // it before treating it as a header.
    header = line;
    return section;
}

std::string ccLoadSectionStringFromArray(const std::vector<std::string>& lines, int& index) {
    const std::string line = InRange(lines, index) ? lines[std::size_t(index)] : std::string();
    ++index;
    return line;
}

std::string ccLoadSectionStringFromFile(platform::Stream& stream, std::string& nextLine) {
    std::string line = stream.ReadLine();
    nextLine = stream.ReadLine();
    return line;
}
