#include "platform/alert_lines.hpp"

#include "platform/text.hpp"

#include <algorithm>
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

constexpr std::string_view kLeftOut = "...";

// A word of the text: where it starts, its bytes and its characters.
struct Word {
    std::size_t at = 0;
    std::size_t bytes = 0;
    std::size_t characters = 0;
};

// The word with the most characters, spaces and line breaks parting words.
Word LongestWord(const std::string_view text) {
    Word longest;
    Word current;
    for (std::size_t at = 0; at <= text.size();) {
        if (at == text.size() || text[at] == ' ' || text[at] == '\n') {
            if (current.characters > longest.characters)
                longest = current;
            current = {at + 1, 0, 0};
            ++at;
            continue;
        }
        const std::size_t length = CodePointLength(text, at);
        current.bytes += length;
        ++current.characters;
        at += length;
    }
    return longest;
}

// Where the character after the first `count` of `text` starts.
std::size_t AfterCharacters(const std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; count > 0 && at < text.size(); --count)
        at += CodePointLength(text, at);
    return at;
}

// The word keeping `kept` of its characters, as many from its start as from its end (one more from the
// start when they are odd), the rest given as "...".
std::string Shortened(const std::string_view word, const std::size_t characters, const std::size_t kept) {
    const std::size_t head = AfterCharacters(word, (kept + 1) / 2);
    const std::size_t tail = AfterCharacters(word, characters - kept / 2);
    return std::string(word.substr(0, head)) + std::string(kLeftOut) + std::string(word.substr(tail));
}

std::size_t LineCount(const std::string_view wrapped) {
    return 1 + std::size_t(std::count(wrapped.begin(), wrapped.end(), '\n'));
}

std::string FirstLines(const std::string_view wrapped, const std::size_t lines) {
    std::size_t end = 0;
    for (std::size_t line = 0; line < lines && end != std::string_view::npos; ++line)
        end = wrapped.find('\n', line == 0 ? 0 : end + 1);
    return std::string(wrapped.substr(0, end));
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

std::string FitAlertText(const std::string_view text, const int width, const int lines,
                         const TextMeasure& measure) {
    const std::size_t room = std::size_t(std::max(1, lines));
    std::string fitted(text);
    std::string wrapped = WrapAlertText(fitted, width, measure);
    while (LineCount(wrapped) > room) {
        // Only a word too wide for a line of its own (a path) is shortened; the words of a sentence stay.
        const Word word = LongestWord(fitted);
        const std::string_view whole = std::string_view(fitted).substr(word.at, word.bytes);
        if (word.characters <= kLeftOut.size() || measure(whole) <= width)
            break;
        const auto with = [&](const std::size_t kept) {
            std::string shorter = fitted;
            shorter.replace(word.at, word.bytes, Shortened(whole, word.characters, kept));
            return shorter;
        };
        // The most characters it may keep: fewer never take more lines.
        std::size_t fits = 0;
        std::size_t tooMany = word.characters - kLeftOut.size();
        while (tooMany - fits > 1) {
            const std::size_t kept = fits + (tooMany - fits) / 2;
            if (LineCount(WrapAlertText(with(kept), width, measure)) <= room)
                fits = kept;
            else
                tooMany = kept;
        }
        fitted = with(fits);
        wrapped = WrapAlertText(fitted, width, measure);
    }
    return LineCount(wrapped) > room ? FirstLines(wrapped, room) : wrapped;
}

} // namespace platform
