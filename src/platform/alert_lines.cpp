#include "platform/alert_lines.hpp"

#include "platform/text.hpp"

#include <vector>

namespace platform {

namespace {

// The longest start of `word` that fits, never less than one character.
std::size_t FittingStart(const std::string_view word, const int width, const TextMeasure& measure) {
    std::size_t fits = CodePointLength(word, 0);
    for (std::size_t next = fits; next < word.size();) {
        next += CodePointLength(word, next);
        if (measure(word.substr(0, next)) > width) {
            break;
        }
        fits = next;
    }
    return fits;
}

void WrapLine(std::string_view line, const int width, const TextMeasure& measure,
              std::vector<std::string>& out) {
    std::string current;
    bool started = false; // an empty word (two spaces in a row) still takes its space
    while (true) {
        const std::size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space);
        const std::string joined = started ? current + " " + std::string(word) : std::string(word);
        if (!started || measure(joined) <= width) {
            current = joined;
            started = true;
        } else {
            out.push_back(current);
            current = std::string(word);
        }
        // A single character wider than the limit stays on its line.
        while (measure(current) > width && CodePointLength(current, 0) < current.size()) {
            const std::size_t fits = FittingStart(current, width, measure);
            out.push_back(current.substr(0, fits));
            current.erase(0, fits);
        }
        if (space == std::string_view::npos) {
            break;
        }
        line.remove_prefix(space + 1);
    }
    out.push_back(current);
}

} // namespace

std::string WrapAlertText(const std::string_view text, const int width, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find('\n');
        WrapLine(rest.substr(0, end), width, measure, lines);
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    std::string wrapped = lines.front();
    for (std::size_t at = 1; at < lines.size(); ++at) {
        wrapped += "\n" + lines[at];
    }
    return wrapped;
}

} // namespace platform
