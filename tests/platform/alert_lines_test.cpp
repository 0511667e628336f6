/*
 * Alert texts are wrapped and shortened using made-up font measures, so the expected line breaks
 * can be worked out by hand. Short cases compare exact results from WrapAlertText and
 * FitAlertText. Long paths are instead split again at the line breaks, each line is measured, and
 * the joined text is compared with the original without its spaces.
 */
#include "platform/alert_lines.hpp"

#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Every character 10 wide, as in a fixed-width font.
int TenEach(const std::string_view text) {
    return 10 * int(platform::CodePointCount(text));
}

} // namespace

// At width 120 a line holds 12 characters: "This player" has 11, and adding "file" would make 16.
// The tail of a broken word shares its line with the next word, as in "' b". A character wider
// than the line still gets a line of its own, so wrapping goes forward even at width 5.
TEST(WrapAlertText, BreaksAtSpacesAndAnywhereInAWordTooWideForALine) {
    const struct {
        std::string text;
        int width;
        std::string wrapped;
    } cases[] = {
        {"Glassfall is already running.", 400, "Glassfall is already running."},
        {"This player file is damaged", 120, "This player\nfile is\ndamaged"},
        {"one\ntwo three", 50, "one\ntwo\nthree"},
        {"kept as '/home/anna/x.dat'", 100, "kept as\n'/home/ann\na/x.dat'"},
        {"a '/abcdefgh' b", 50, "a\n'/abc\ndefgh\n' b"},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9", 20, "\u00e9\u00e9\n\u00e9\u00e9\n\u00e9"},
        {"abc", 5, "a\nb\nc"},
        {"line\n\nafter a blank", 200, "line\n\nafter a blank"},
        {"", 100, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::WrapAlertText(c.text, c.width, TenEach), c.wrapped) << c.text;
    }
}

TEST(WrapAlertText, EveryLineOfALongPathFitsAFontOfUnevenWidths) {
    // Wide capitals and narrow small letters, as a proportional font has them.
    const auto uneven = [](const std::string_view text) {
        int width = 0;
        for (const char c : text) {
            width += c >= 'A' && c <= 'Z' ? 13 : c == '/' ? 4 : 7;
        }
        return width;
    };
    std::string path = "This player file is damaged: '";
    while (path.size() < 330) {
        path += "/Home Folder/WWW";
    }
    path += "/Anna.dat'";
    const std::string wrapped = platform::WrapAlertText(path, 300, uneven);
    std::string joined;
    // The last line has no break after it, so the failed search is cut down to the text's length.
    // The start then moves past the end and the loop stops.
    for (std::size_t start = 0; start <= wrapped.size();) {
        const std::size_t end = std::min(wrapped.find('\n', start), wrapped.size());
        const std::string line = wrapped.substr(start, end - start);
        EXPECT_LE(uneven(line), 300) << line;
        joined += line;
        start = end + 1;
    }
    std::string unbroken = path;
    // A break at a space replaces the space, while a break inside a word adds nothing. With spaces
    // gone from both texts, equality shows that no other character was lost, added or moved.
    std::erase(unbroken, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, unbroken);
}

// At width 60 a line holds six characters. With three lines the path shrinks to /ab...hij, which
// leaves room for ok; with one line even that does not fit, so later lines are dropped. Zero lines
// gives the same result as one.
TEST(FitAlertText, ShortensPathsInTheMiddleAndThenKeepsTheFirstLines) {
    const struct {
        std::string text;
        int width;
        int lines;
        std::string fitted;
    } cases[] = {
        {"see /abcdefghij ok", 60, 4, "see\n/abcde\nfghij\nok"},
        {"see /abcdefghij ok", 60, 3, "see\n/ab...\nhij ok"},
        {"see /abcdefghij ok", 60, 1, "see"},
        {"one two three four", 50, 2, "one\ntwo"},
        {"see /abcdefghij ok", 60, 0, "see"},
        {"a /\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9x", 60, 2, "a\n/\u00e9...x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FitAlertText(c.text, c.width, c.lines, TenEach), c.fitted)
            << c.text << " " << c.lines;
    }
}

TEST(FitAlertText, AFourThousandCharacterPathKeepsItsEndsWithinTheLines) {
    const std::string head = "The player file '/home/anna";
    const std::string tail = "/Profiles/Anna.dat' is damaged; it was set aside.";
    std::string text = head;
    // The folder number is the text's length so far, which starts at 27; that is why folder-27 is
    // expected first below.
    while (text.size() < 4000) {
        text += "/folder-" + std::to_string(text.size());
    }
    text += tail;
    const std::string fitted = platform::FitAlertText(text, 500, 12, TenEach);
    // Eleven breaks make twelve lines, so the shortened path uses the full allowance.
    EXPECT_EQ(std::count(fitted.begin(), fitted.end(), '\n'), 11) << fitted;
    std::string joined;
    for (std::size_t start = 0; start <= fitted.size();) {
        const std::size_t end = std::min(fitted.find('\n', start), fitted.size());
        EXPECT_LE(TenEach(fitted.substr(start, end - start)), 500);
        joined += fitted.substr(start, end - start);
        start = end + 1;
    }
    std::erase(joined, ' ');
    EXPECT_TRUE(joined.starts_with("Theplayerfile'/home/anna/folder-27/folder-")) << fitted;
    EXPECT_NE(joined.find("..."), std::string::npos) << fitted;
    EXPECT_TRUE(joined.ends_with("/Profiles/Anna.dat'isdamaged;itwassetaside.")) << fitted;
}
