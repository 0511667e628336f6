/*
 * Checks the string helpers: cutting, splitting, padding, trimming, number formatting, and the
 * array and list functions. Most tests run a table of inputs and expected results, with rows for
 * empty input, out-of-range positions and UTF-8 characters of several bytes. Lengths and positions
 * count characters rather than bytes, which is what the rows with "Zoë" hold in place. The list
 * tests at the end also fix how null entries and null lists are treated.
 */
#include "common/strings.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// "Zoë", "é" and "日本" hold two-byte and three-byte characters.
const std::string zoe = "Zo\xc3\xab";

// The two functions are the halves around the first separator, with blanks kept. A missing or
// empty separator puts the whole text in the first half and leaves the second empty, so "noequals"
// and "noequals=" can't be told apart by the results.
TEST(Strings, CutsAtTheFirstSeparator) {
    const struct {
        std::string text;
        std::string separator;
        std::string before;
        std::string after;
    } cases[] = {{"a=b=c", "=", "a", "b=c"},
                 {"noequals", "=", "noequals", ""},
                 {"key :: value", "::", "key ", " value"},
                 {"=v", "=", "", "v"},
                 {"", "=", "", ""},
                 {"abc", "", "abc", ""},
                 {zoe + "\xc3\xa9" + "x", "\xc3\xa9", zoe, "x"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccFirstStringToSub(c.text, c.separator), c.before) << c.text;
        EXPECT_EQ(ccLastStringToSub(c.text, c.separator), c.after) << c.text;
    }
    EXPECT_EQ(ccFirstString("one,two,three"), "one");
    EXPECT_EQ(ccFirstString("single"), "single");
    EXPECT_EQ(ccAddQuotes("a b"), "\"a b\"");
}

// Chop changes its argument: the part before the separator is returned and the rest stays in the
// variable. Only one character is dropped at the cut, so "a::b" cut at "::" leaves ":b". That
// character may be several bytes long, as the two-byte é shows. Without a match the variable ends
// up empty, which lets a caller loop until nothing is left.
TEST(Strings, ChopKeepsWhatFollowsTheSeparatorsFirstCharacter) {
    const struct {
        std::string text;
        std::string separator;
        std::string result;
        std::string rest;
    } cases[] = {{"a,b,c", ",", "a", "b,c"},
                 {"a::b", "::", "a", ":b"},
                 {"abc", ",", "abc", ""},
                 {"x\xc3\xa9y", "\xc3\xa9", "x", "y"},
                 {"abc", "", "abc", ""}};
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ccFirstStringToSubChop(text, c.separator), c.result) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

// A start before 1 uses up length on positions that don't exist: start -1 with length 3 covers -1,
// 0 and 1, so only "a" remains. INT_MIN with INT_MAX ends at position -2, before the text, and the
// arithmetic on such values must not overflow.
TEST(Strings, MidCountsCharactersFromOne) {
    const struct {
        std::string text;
        int start;
        int length;
        std::string part;
    } cases[] = {{"abcdef", 2, 3, "bcd"},
                 {"abcdef", 1, 100, "abcdef"},
                 {"abcdef", 0, 3, "ab"},
                 {"abcdef", -1, 3, "a"},
                 {"abcdef", 7, 2, ""},
                 {"abcdef", 2, -1, ""},
                 {"abcdef", 3, 0, ""},
                 {zoe + "!", 3, 2, "\xc3\xab!"},
                 {"\xe6\x97\xa5\xe6\x9c\xac", 2, 1, "\xe6\x9c\xac"},
                 {"abc", INT_MIN, INT_MAX, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccMid(c.text, c.start, c.length), c.part) << c.text << " " << c.start << " " << c.length;
    }
}

// A newline ends a line rather than separating two, so "\n" is one empty line, a final newline
// adds none and an empty text has no lines.
TEST(Strings, SplitsLinesDroppingOnlyTheCrBeforeLf) {
    const struct {
        std::string text;
        Texts lines;
    } cases[] = {{"", {}},
                 {"one\r\ntwo\r\n", {"one", "two"}},
                 {"\n", {""}},
                 {"\n\n", {"", ""}},
                 {"a\n\nb", {"a", "", "b"}},
                 {"a\rb\r\nc", {"a\rb", "c"}},
                 {"last\r", {"last\r"}},
                 {"\r\n", {""}},
                 {zoe + "\n" + zoe, {zoe, zoe}}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccSplitStringIntoLines(c.text), c.lines) << c.text;
    }
}

// As with lines, a separator at the end adds no empty field, but one at the start or a doubled one
// does. A carriage return before the separator is kept here.
TEST(Strings, SplitsFieldsAtTheirSeparator) {
    EXPECT_EQ(vlSplitCommaSeperatedStringIntoLines("a,,b,"), (Texts{"a", "", "b"}));
    EXPECT_EQ(vlSplitCommaSeperatedStringIntoLines(",a"), (Texts{"", "a"}));
    EXPECT_EQ(vlSplitCommaSeperatedStringIntoLines("a\r,b"), (Texts{"a\r", "b"}));
    EXPECT_EQ(vlSplitCommaSeperatedStringIntoLines(""), Texts{});
    EXPECT_EQ(vlSplitEqualSeperatedStringIntoLines("k=v=w"), (Texts{"k", "v", "w"}));
    EXPECT_EQ(vlSplitMinusSeperatedStringIntoLines("2027-03-05"), (Texts{"2027", "03", "05"}));
}

// ccPadWithChar adds at the end and ccPadRightWithChar at the front, which pushes the text to the
// right. "Zoë" is 3 characters in 4 bytes, so padding to 5 adds 2 dots. A pad of several
// characters is added whole and may overshoot: "a" padded with "xy" to 4 grows from 1 to 3 to 5.
// An empty pad could never reach the length, so the text comes back unchanged.
TEST(Strings, PadsToALengthInCharacters) {
    const struct {
        std::string padded;
        std::string expected;
    } cases[] = {{ccPadWithZeros("7", 2), "07"},
                 {ccPadWithZeros("123", 2), "123"},
                 {ccPadWithZeros("", 3), "000"},
                 {ccPadWithZeros("5", -4), "5"},
                 {ccPadWithChar("ab", 5, "."), "ab..."},
                 {ccPadWithChar(zoe, 5, "."), zoe + ".."},
                 {ccPadWithChar("a", 3, "\xc3\xa9"), "a\xc3\xa9\xc3\xa9"},
                 {ccPadWithChar("a", 4, "xy"), "axyxy"},
                 {ccPadWithChar("abc", 9, ""), "abc"},
                 {ccPadRightWithChar("42", 5, " "), "   42"},
                 {ccPadRightWithChar(zoe, 4, "*"), "*" + zoe},
                 {ccPadRightWithChar("long", 2, " "), "long"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.padded, c.expected);
    }
}

TEST(Strings, TrimsZerosNewlinesAndBlanks) {
    EXPECT_EQ(vlTrimLeadingZeros("010"), "10");
    // A text of zeros alone becomes empty, so a caller that wants to show a number must handle
    // that case.
    EXPECT_EQ(vlTrimLeadingZeros("001"), "1");
    EXPECT_EQ(vlTrimLeadingZeros("000"), "");
    EXPECT_EQ(vlTrimLeadingZeros("7"), "7");
    EXPECT_EQ(vlTrimNewline(" \tname\r\n"), "name");
    // Newlines go from the middle of the text as well, while blanks and other control characters
    // go only from the ends.
    EXPECT_EQ(vlTrimNewline("a\r\nb"), "ab");
    // The explicit length of 7 is needed because the text starts with a zero byte, at which a
    // plain C string would end.
    EXPECT_EQ(vlTrimNewline(std::string("\0 x y \x01", 7)), "x y");
    EXPECT_EQ(vlTrimNewline(" " + zoe + " "), zoe);
    EXPECT_EQ(vlTrimNewline(" \r\n "), "");
}

TEST(Strings, AlphaNumIsAsciiLettersAndDigitsOnly) {
    for (const int code : {'a', 'z', 'A', 'Z', '0', '9'}) {
        EXPECT_EQ(vlIsAlphaNum(code), 1) << code;
    }
    // The six punctuation marks are the direct neighbours of the ranges A-Z, a-z and 0-9, so a
    // bound that is off by one shows up here.
    for (const int code : {int('@'), int('['), int('`'), int('{'), int('/'), int(':'), int(' '), 0xE9, -1}) {
        EXPECT_EQ(vlIsAlphaNum(code), 0) << code;
    }
}

TEST(Strings, WritesNumberTexts) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {{ccIntToStringWithSign(0), "0"},
                 {ccIntToStringWithSign(5), "+5"},
                 {ccIntToStringWithSign(-5), "-5"},
                 {ccFormatNumber(1234567.891, 2, 3, 0), "1,234,567.89"},
                 {ccFormatNumber(1234567.891, 0, 0, 0), "1234567"},
                 {ccFormatNumber(-123456.0, 0, 3, 0), "-123,456"},
                 {ccFormatNumber(0.999, 2, 0, 0), "0.99"},
                 {ccFormatNumber(12.0, 1, 0, 6), "    12.0"},
                 {ccFormatNumber(1234567.891, 2, 0, 3), " Error"},
                 {ccFormatNumber(1e20, 2, 0, 0), "100000000000000000000.00"},
                 {ccFormatNumber(1e-7, 3, 0, 0), "0.000"},
                 {ccFormatNumber(1234.5, 1, -3, 0), "1234.5"},
                 {ccRoundFloatToString(2.5f, 0), "3"},
                 {ccRoundFloatToString(0.05f, 2), "0.05"},
                 {ccRoundFloatToString(1.234f, 2), "1.23"},
                 {ccRoundFloatToString(7.0f, 3), "7.000"},
                 {ccRoundFloatToString(-0.05f, 2), "-0.05"},
                 {ccRoundFloatToString(-2.5f, 0), "-2"},
                 {ccRoundFloatToString(2.4f, -1), "2"},
                 {ccRoundFloatToString(-0.5f, 0), "0"},
                 {ccRoundFloatToString(0.1f, 10), "0.1000000015"},
                 {ccRoundFloatToString(0.1f, 12), "0.100000001490"},
                 {ccRoundFloatToString(1.0f / 3.0f, 20), "0.33333334326744079590"},
                 {ccRoundFloatToString(123456.789f, 12), "123456.789062500000"},
                 {ccRoundFloatToString(-1e-30f, 40), "-0.0000000000000000000000000000010000000032"},
                 {vlGetMoneyString(1234567), "$1,234,567"},
                 {vlGetMoneyString(999), "$999"},
                 {vlGetMoneyString(0), "$0"},
                 {vlGetMoneyString(-123456), "-$123,456"},
                 {vlGetMoneyString(INT_MIN), "-$2,147,483,648"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

// The result replaces the old contents and has last + 1 slots, with empty texts where nothing was
// copied: 1 to 2 gives {"", "b", "c"}. A last index of -1 means up to the end, a negative first
// index starts at 0, and slots past the source stay empty.
TEST(Strings, CopyKeepsEachTextAtItsIndex) {
    const Texts source{"a", "b", "c", "d"};
    const struct {
        int first;
        int last;
        Texts copy;
    } cases[] = {{0, -1, {"a", "b", "c", "d"}},
                 {1, 2, {"", "b", "c"}},
                 {3, 1, {}},
                 {2, 5, {"", "", "c", "d", "", ""}},
                 {-2, 0, {"a"}}};
    for (const auto& c : cases) {
        Texts destination{"old"};
        EXPECT_EQ(ccCopyStringArray(source, destination, c.first, c.last), 0);
        EXPECT_EQ(destination, c.copy) << c.first << ".." << c.last;
    }
}

// Both ends of the range are inclusive and are cut to the array, so 3 to 10 removes only "d". A
// range whose first index lies after its last removes nothing.
TEST(Strings, RemovesSlotsWithinTheArray) {
    const Texts array{"a", "b", "c", "d"};
    EXPECT_EQ(ccRemoveStringArraySlots(array, 1, 2), (Texts{"a", "d"}));
    EXPECT_EQ(ccRemoveStringArraySlots(array, 0, 0), (Texts{"b", "c", "d"}));
    EXPECT_EQ(ccRemoveStringArraySlots(array, 3, 10), (Texts{"a", "b", "c"}));
    EXPECT_EQ(ccRemoveStringArraySlots(array, -5, 1), (Texts{"c", "d"}));
    EXPECT_EQ(ccRemoveStringArraySlots(array, 2, 1), array);
}

TEST(Strings, ListSearchesSkipNullEntries) {
    platform::List<std::string> names;
    names.Add(nullptr);
    names.Add(std::make_shared<std::string>("Anna"));
    names.Add(std::make_shared<std::string>("Bob"));
    names.Add(std::make_shared<std::string>("Anna"));
    // Null entries don't count towards the index: "Bob" is the third entry but gives 1. The result
    // is therefore not a position in the list when nulls come before the match.
    EXPECT_EQ(ccListStringIndex(names, "Bob"), 1);
    EXPECT_EQ(ccListStringIndex(names, "Anna"), 0);
    EXPECT_EQ(ccListStringIndex(names, "bob"), -1);
    EXPECT_EQ(ccListStringIndex(names, ""), -1);

    platform::List<int> numbers;
    const auto seven = std::make_shared<int>(7);
    numbers.Add(nullptr);
    numbers.Add(std::make_shared<int>(7));
    numbers.Add(seven);
    // Entries are compared by address and not by value, so the other 7 earlier in the list doesn't
    // match.
    EXPECT_EQ(ccListIndex(numbers, seven.get()), 1);
    EXPECT_EQ(ccListIndex(numbers, std::make_shared<int>(7).get()), -1);
    EXPECT_EQ(ccListIndex(numbers, std::shared_ptr<int>().get()), -1);
}

TEST(Strings, AddListsAppendsTheNonNullEntries) {
    const auto first = std::make_shared<platform::List<int>>();
    const auto second = std::make_shared<platform::List<int>>();
    first->Add(std::make_shared<int>(1));
    // The result tells whether anything was appended; an empty or null list on either side leaves
    // it at 0.
    EXPECT_EQ(ccAddLists(first.get(), second.get()), 0);
    EXPECT_EQ(ccAddLists(first.get(), std::shared_ptr<platform::List<int>>().get()), 0);
    EXPECT_EQ(ccAddLists(std::shared_ptr<platform::List<int>>().get(), first.get()), 0);

    second->Add(std::make_shared<int>(2));
    second->Add(nullptr);
    second->Add(std::make_shared<int>(3));
    EXPECT_EQ(ccAddLists(first.get(), second.get()), 1);
    std::vector<int> values;
    for (const auto& entry : first->Elements()) {
        values.push_back(*entry);
    }
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(second->Count(), 3u);

    // Appending a list to itself must stop at the entries it had at the start, 3 growing to 6, or
    // the walk would chase its own additions.
    EXPECT_EQ(ccAddLists(first.get(), first.get()), 1);
    EXPECT_EQ(first->Count(), 6u);
}

} // namespace
