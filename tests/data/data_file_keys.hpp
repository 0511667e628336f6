#pragma once

#include <set>
#include <string>

namespace data_test {

// The names and keys the shipped text files offer the game, read by the rules of the game's readers.
// Names and keys come back upper-cased (the image database's names lower-cased, as it stores them), so
// a lookup ignores case as the game's does.

// The picture entries of an image database: the lines beginning "image =" between the line
// "[image files]" and the line "[end]".
std::set<std::string> ImageDatabaseEntries(const std::string& text);

// The keys of a text table, and the line (from 1) of its first block that is not a "[TEXT]" line, a key
// line and value lines up to the next line beginning "[" (0 when there is none); reading stops there.
struct TextTableKeys {
    std::set<std::string> keys;
    int malformedLine = 0;
};

TextTableKeys ReadTextTableKeys(const std::string& utf8);

// The keys of a tuning file's section "int", "float" or "string": line 1 is passed over; the int
// section runs to a line with "[FLOAT]" and no "=", the float section to a line with "[STRING]"; a key is
// the text before a line's first "=", less one blank just before it.
std::set<std::string> TuningKeys(const std::string& text, const std::string& section);

} // namespace data_test
