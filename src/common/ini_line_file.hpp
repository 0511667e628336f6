#pragma once

#include "common/ini_line.hpp"
#include "platform/containers.hpp"

#include <string>

// What every flat ini file with registered keys does with its lines: take their values from the file's
// text and write them all back.

// Gives every registered line whose key is the text line's key, compared upper-cased, the text line's
// value (see ccIniFirstString and ccIniLastString).
void ccTakeIniValue(const platform::List<TIniLine>& lines, const std::string& text);

// Writes the file at the plain path anew as UTF-8, one "NAME=Value" line for each registered line in
// order, whole or not at all with the sharing of its folder. The progress code goes 5007 (started), 5008
// (each line), 5009 (writing) and 5010 (written). False when the file could not be written.
bool ccSaveIniLines(const std::string& path, const platform::List<TIniLine>& lines, int& progress);
