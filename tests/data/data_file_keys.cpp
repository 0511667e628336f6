/*
 * Splits the text of data files into lines and gathers the names and keys found there into sets,
 * folded to one letter case, so a caller must fold the name it looks up the same way. The image
 * database and tuning readers share the splitter for 8-bit files, where a NUL ends a line. The
 * text table reader uses the in-memory splitter, where a NUL is an ordinary character. Nothing is
 * kept between calls.
 */
#include "data/data_file_keys.hpp"

#include "platform/text.hpp"

#include <vector>

namespace data_test {

namespace {

// Lines of an 8-bit data file: they end at LF, NUL or the end, and every CR is dropped.
std::vector<std::string> DataFileLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n' || c == '\0')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    // A closing line break would otherwise add an empty line: "a\n" gives one line, while "a\n\n"
    // gives "a" and one empty line.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

// Lines of a text already in memory: split at LF, dropping only a CR just before it.
std::vector<std::string> MemoryLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (end < text.size() && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string Upper(const std::string& text) {
    return platform::AsciiUpper(text);
}

std::string TrimmedOfControls(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    // Without the cast, bytes above 127 could be negative where char is signed and would be
    // trimmed as blanks.
    while (first < last && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
        --last;
    return text.substr(first, last - first);
}

std::string TuningKeyOfLine(const std::string& line) {
    std::string key = line.substr(0, line.find('='));
    if (!key.empty() && key.back() == ' ')
        key.pop_back();
    return Upper(key);
}

} // namespace

std::set<std::string> ImageDatabaseEntries(const std::string& text) {
    std::set<std::string> entries;
    bool inSection = false;
    for (const std::string& line : DataFileLines(text)) {
        const std::string lower = platform::AsciiLower(line);
        if (!inSection) {
            inSection = lower == "[image files]";
            continue;
        }
        if (lower == "[end]")
            break;
        // The prefix is tested on the line as written, so "Image =" is passed over although the
        // section lines match in any case.
        if (line.rfind("image =", 0) == 0)
            entries.insert(platform::AsciiLower(TrimmedOfControls(line.substr(line.find('=') + 1))));
    }
    return entries;
}

TextTableKeys ReadTextTableKeys(const std::string& utf8) {
    TextTableKeys table;
    const std::vector<std::string> lines = MemoryLines(utf8);
    std::size_t i = 0;
    while (i < lines.size()) {
        // The bounds test must come before the look at the next line. A "[TEXT]" line at the very
        // end, or one followed by another "[" line, has no key and counts as malformed.
        if (Upper(lines[i]) != "[TEXT]" || i + 1 >= lines.size() || lines[i + 1].rfind('[', 0) == 0) {
            table.malformedLine = int(i + 1);
            return table;
        }
        table.keys.insert(Upper(lines[i + 1]));
        // Value lines are skipped unread. One that begins with "[" would be taken for the start of
        // the next block.
        for (i += 2; i < lines.size() && lines[i].rfind('[', 0) != 0;)
            ++i;
    }
    return table;
}

std::set<std::string> TuningKeys(const std::string& text, const std::string& section) {
    std::set<std::string> keys;
    std::string current = "int";
    const std::vector<std::string> lines = DataFileLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool item = line.find('=') != std::string::npos;
        if (current == "int" && !item && line.find("[FLOAT]") != std::string::npos) {
            current = "float";
            continue;
        }
        // The key is stored before the section can change below, so a float line "A=[STRING]"
        // still yields the float key "A".
        if (item && current == section)
            keys.insert(TuningKeyOfLine(line));
        if (current == "float" && line.find("[STRING]") != std::string::npos)
            current = "string";
    }
    return keys;
}

} // namespace data_test
