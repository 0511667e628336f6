#pragma once

#include "platform/containers.hpp"

#include <memory>
#include <string>
#include <vector>

// Text helpers: cutting at a separator, splitting into lines or fields, padding, number texts and searches
// in lists. Lengths and positions count characters (code points), never bytes. An empty separator never
// occurs in a text.

// The text before the first separator; the whole text when there is none.
std::string ccFirstStringToSub(const std::string& text, const std::string& separator);
// The text after the first separator; "" when there is none.
std::string ccLastStringToSub(const std::string& text, const std::string& separator);
// The text before the first ","; the whole text when there is none.
std::string ccFirstString(const std::string& text);
// The text before the separator; `text` keeps what follows the separator's first character. Without the
// separator the whole text comes back and `text` becomes "".
std::string ccFirstStringToSubChop(std::string& text, const std::string& separator);
// At most `length` characters from the 1-based `start`; positions before 1 count against the length.
std::string ccMid(const std::string& text, int start, int length);
std::string ccAddQuotes(const std::string& text);

// Lines split at LF with a CR just before the LF dropped; a final line end adds no empty line.
std::vector<std::string> ccSplitStringIntoLines(const std::string& text);
// Fields between separators; a final separator adds no empty field.
std::vector<std::string> vlSplitCommaSeperatedStringIntoLines(const std::string& text);
std::vector<std::string> vlSplitEqualSeperatedStringIntoLines(const std::string& text);
std::vector<std::string> vlSplitMinusSeperatedStringIntoLines(const std::string& text);

// Pads with `pad` until the text has at least `length` characters: after it, or in front of it (right
// aligned). An empty pad cannot lengthen the text, which then comes back as it is.
std::string ccPadWithChar(const std::string& text, int length, const std::string& pad);
std::string ccPadRightWithChar(const std::string& text, int length, const std::string& pad);
std::string ccPadWithZeros(const std::string& text, int length);
// "010" gives "10", "000" gives "".
std::string vlTrimLeadingZeros(const std::string& text);
// Drops every LF and CR, then the characters 0..32 at both ends.
std::string vlTrimNewline(const std::string& text);
// 1 for the codes of a-z, A-Z and 0-9.
int vlIsAlphaNum(int code);

// "+5" for values above 0, else the plain decimal text.
std::string ccIntToStringWithSign(int value);
// The value cut (not rounded) to `decimals` places, with "," every `group` digits left of the point when
// `group` is above 0, and right-aligned in width + decimals + 1 characters when `width` is not 0 ("Error"
// when it does not fit). Very large and very small magnitudes are written out in full, never as exponents.
std::string ccFormatNumber(double value, int decimals, int group, int width);
// Rounded half up to `places` decimals (as many as asked; fewer than 0 count as 0): 0.05 with 2 places
// gives "0.05", and 0.1 with 12 the float's own "0.100000001490".
std::string ccRoundFloatToString(float value, int places);
// "$1,234,567"; a negative amount gives "-$1,234".
std::string vlGetMoneyString(int amount);

// `destination` becomes slots 0..last of `source` with the slots before `first` empty; `last` -1 stands
// for the source's last slot, and slots the source does not have are empty. Returns 0.
int ccCopyStringArray(const std::vector<std::string>& source, std::vector<std::string>& destination,
                      int first, int last);
// The array without the slots first..last (0-based, inclusive; cut to the slots the array has).
std::vector<std::string> ccRemoveStringArraySlots(const std::vector<std::string>& array, int first, int last);

// The 0-based position of this very object among the non-null entries; -1 when absent.
template <typename T> int ccListIndex(const platform::List<T>& list, const T* object);
// The 0-based position of the first entry equal to `text` (case-sensitive) among the non-null entries; -1
// when absent.
int ccListStringIndex(const platform::List<std::string>& list, const std::string& text);
// Appends the non-null entries of list 2 to list 1 in order (a list added to itself is doubled once). 0 when
// either list is absent or list 2 is empty, else 1.
template <typename T> int ccAddLists(platform::List<T>* list1, const platform::List<T>* list2);

template <typename T> int ccListIndex(const platform::List<T>& list, const T* object) {
    int index = 0;
    for (const std::shared_ptr<T>& entry : list.Elements()) {
        if (!entry) {
            continue;
        }
        if (entry.get() == object) {
            return index;
        }
        ++index;
    }
    return -1;
}

template <typename T> int ccAddLists(platform::List<T>* list1, const platform::List<T>* list2) {
    if (!list1 || !list2 || list2->IsEmpty()) {
        return 0;
    }
    std::vector<std::shared_ptr<T>> entries;
    for (const std::shared_ptr<T>& entry : list2->Elements()) {
        if (entry) {
            entries.push_back(entry);
        }
    }
    for (std::shared_ptr<T>& entry : entries) {
        list1->Add(std::move(entry));
    }
    return 1;
}
