#include "common/ini_lines.hpp"

#include <stdexcept>

namespace {

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
    }
    return text;
}

bool KeyMatches(const std::string& line, const std::string& upperKey) {
    return UpperAscii(ccIniFirstString(line)) == upperKey;
}

bool StartsSection(const std::string& line) {
    return !line.empty() && line.front() == '[';
}

bool InRange(const std::vector<std::string>& lines, const int index) {
    return index >= 0 && std::size_t(index) < lines.size();
}

} // namespace

std::string ccIniFirstString(const std::string& line) {
    return line.substr(0, line.find('='));
}

std::string ccIniLastString(const std::string& line) {
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

std::string ccIniLine(const std::string& key, const std::string& value) {
    return UpperAscii(key) + "=" + value;
}

std::string ccReadIniLineFromArray(const std::vector<std::string>& lines, const std::string& key) {
    const std::string upperKey = UpperAscii(key);
    for (const std::string& line : lines) {
        if (KeyMatches(line, upperKey)) {
            return ccIniLastString(line);
        }
    }
    return {};
}

std::vector<std::string> ccWriteIniLineInArray(const std::vector<std::string>& lines, const std::string& key,
                                               const std::string& value) {
    const std::string upperKey = UpperAscii(key);
    std::vector<std::string> written;
    written.reserve(lines.size());
    for (const std::string& line : lines) {
        written.push_back(KeyMatches(line, upperKey) ? ccIniLine(upperKey, value) : line);
    }
    return written;
}

// The file is only read, so a read-only settings file or an installed template still serves.
std::string ccReadIniLine(const std::string& path, const std::string& key, const IniFileAccess& files) {
    const std::optional<std::vector<std::string>> lines = files.readLines(path);
    return lines ? ccReadIniLineFromArray(*lines, key) : std::string();
}

int ccWriteIniLine(const std::string& source, const std::string& destination, const std::string& key,
                   const std::string& value, const IniFileAccess& files) {
    const std::optional<std::vector<std::string>> lines = files.readLines(source);
    if (!lines) {
        return 0;
    }
    return files.writeLines(destination, ccWriteIniLineInArray(*lines, key, value)) ? 1 : 0;
}

int ccWriteIniNumber(const IniStream& stream, const std::string& key, const int number) {
    return ccWriteIniString(stream, key, std::to_string(number));
}

int ccWriteIniString(const IniStream& stream, const std::string& key, const std::string& value) {
    stream.writeLine(ccIniLine(key, value));
    return 0;
}

bool ccIsSectionHeader(const std::string& name, const std::string& line) {
    return UpperAscii(line) == "[" + name + "]";
}

int ccTestSectionHeader(const std::string& name, const std::string& line, const IniFault& fault) {
    if (ccIsSectionHeader(name, line)) {
        return 0;
    }
    const std::string message = "[" + name + "] header hot found";
    if (!fault) {
        throw std::runtime_error(message);
    }
    fault(message, 1);
    return 0;
}

std::vector<std::string> ccLoadSectionArrayFromArray(const std::vector<std::string>& lines, int& index) {
    std::vector<std::string> section;
    while (InRange(lines, index) && !StartsSection(lines[std::size_t(index)])) {
        section.push_back(lines[std::size_t(index)]);
        ++index;
    }
    return section;
}

std::vector<std::string> ccLoadSectionArrayFromFile(const IniStream& stream, std::string& header) {
    std::vector<std::string> section;
    std::string line = stream.readLine();
    while (!StartsSection(line) && !stream.eof()) {
        section.push_back(line);
        line = stream.readLine();
    }
    if (!line.empty() && !StartsSection(line)) {
        section.push_back(line);
    }
    header = line;
    return section;
}

std::string ccLoadSectionStringFromArray(const std::vector<std::string>& lines, int& index) {
    const std::string line = InRange(lines, index) ? lines[std::size_t(index)] : std::string();
    ++index;
    return line;
}

std::string ccLoadSectionStringFromFile(const IniStream& stream, std::string& nextLine) {
    std::string line = stream.readLine();
    nextLine = stream.readLine();
    return line;
}
